#pragma once
// CStoredHilite: one highlighter mark, a stretch of article text inside one
// element (a section number, or 200 plus a table number): the element, the
// offset of the first marked character within it, and the number of marked
// characters. Two marks are equal when all three are.

#include "platform/core/CObject.h"

#include <memory>

class CStoredHilite : public CObject {
    DECLARE_DYNAMIC(CStoredHilite)
public:
    CStoredHilite() = default;
    CStoredHilite(LONG element, LONG start, LONG length);
    // From a hit packed in one word: element in bits 0 to 7, start in bits
    // 8 to 24, length in bits 25 to 31.
    explicit CStoredHilite(DWORD packedHit);
    CStoredHilite(const CStoredHilite& other) = default;
    CStoredHilite& operator=(const CStoredHilite& other) = default;

    LONG GetElement() const { return m_element; }
    LONG GetStart() const { return m_start; }
    LONG GetLength() const { return m_length; }

    void Assign(const CStoredHilite& other) { *this = other; }
    BOOL IsEqual(const CStoredHilite& other) const;
    std::unique_ptr<CStoredHilite> Clone() const { return std::make_unique<CStoredHilite>(*this); }
    void SetFromHit(DWORD packedHit);

private:
    LONG m_element = 0;
    LONG m_start = 0;
    LONG m_length = 0;
};
