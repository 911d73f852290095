#pragma once
// CHit: one place in an item packed into one 32-bit word: part in bits 0-7
// (section 0..199, 200 + table number, 220 for hot spots of a picture),
// character offset in bits 8-24 and length in bits 25-31.

#include "platform/core/Types.h"

#include <memory>

class CHit {
public:
    CHit() = default;
    CHit(UINT part, UINT offset, UINT length);
    explicit CHit(DWORD packed) : m_value(packed) {}
    CHit(const CHit&) = default;
    CHit& operator=(const CHit&) = default;
    virtual ~CHit() = default;

    UINT GetPart() const { return m_value & kPartMask; }
    UINT GetOffset() const { return (m_value & kOffsetMask) >> kOffsetShift; }
    UINT GetLength() const { return m_value >> kLengthShift; }
    DWORD GetValue() const { return m_value; }

    // Each replaces one field, the value cut to the field's width.
    void SetPart(UINT part);
    void SetOffset(UINT offset);
    void SetLength(UINT length);
    void SetValue(DWORD packed) { m_value = packed; }

    bool operator==(const CHit& other) const { return m_value == other.m_value; }
    std::unique_ptr<CHit> Clone() const { return std::make_unique<CHit>(*this); }

private:
    static constexpr DWORD kPartMask = 0xFF;
    static constexpr int kOffsetShift = 8;
    static constexpr DWORD kOffsetMask = 0x1FFFF00;
    static constexpr int kLengthShift = 25;

    DWORD m_value = 0;
};
