#pragma once
// CStickyPosition: where a sticky note sits in its topic, as four unsigned
// 16-bit words: element (a section number, or 200 plus the table number),
// sub-element (a finer place the host chooses), note number (among the
// notes at the same place) and text offset (of the line the note was placed
// on, within the element). All four are 0 for notes on maps and media.
//
// The raw position is the same four words as consecutive little-endian
// 16-bit values, 8 bytes: the form in which positions travel in messages.

#include "platform/core/CObject.h"

#include <memory>

inline constexpr int kStickyRawPositionSize = 8;

class CStickyPosition : public CObject {
    DECLARE_DYNAMIC(CStickyPosition)
public:
    explicit CStickyPosition(WORD element = 0, WORD subElement = 0, WORD noteIndex = 0, WORD textOffset = 0);
    CStickyPosition(const CStickyPosition& other) = default;
    CStickyPosition& operator=(const CStickyPosition& other) = default;

    WORD GetElement() const { return m_words[0]; }
    WORD GetSubElement() const { return m_words[1]; }
    WORD GetNoteIndex() const { return m_words[2]; }
    WORD GetTextOffset() const { return m_words[3]; }

    BOOL IsEqual(const CStickyPosition& other) const;
    // raw holds kStickyRawPositionSize bytes.
    BOOL IsEqualRaw(const BYTE* raw) const;
    void Assign(const CStickyPosition& other) { *this = other; }
    std::unique_ptr<CStickyPosition> Clone() const { return std::make_unique<CStickyPosition>(*this); }

    void SetFromRaw(const BYTE* raw);
    // Writes the raw position into kStickyRawPositionSize bytes.
    void WriteRaw(BYTE* raw) const;
    std::unique_ptr<BYTE[]> CreateRaw() const;

private:
    WORD m_words[4];
};
