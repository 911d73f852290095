/*
 * Compares sticky positions and converts them between four words in memory and eight little-endian
 * bytes.
 */
#include "annotationrules/csnpos.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CStickyPosition, CObject)

CStickyPosition::CStickyPosition(WORD element, WORD subElement, WORD noteIndex, WORD textOffset)
    : m_words{element, subElement, noteIndex, textOffset}
{
}

BOOL CStickyPosition::IsEqual(const CStickyPosition& other) const
{
    // Four adjacent WORDs leave no padding, so comparing bytes equals comparing values.
    return std::memcmp(m_words, other.m_words, sizeof m_words) == 0;
}

BOOL CStickyPosition::IsEqualRaw(const BYTE* raw) const
{
    CStickyPosition other;
    other.SetFromRaw(raw);
    return IsEqual(other);
}

void CStickyPosition::SetFromRaw(const BYTE* raw)
{
    // Word i sits at byte 2 * i: element 201 comes from bytes C9 00 at offset 0.
    for (int i = 0; i < 4; ++i)
        m_words[i] = ReadLE16(raw + 2 * i);
}

void CStickyPosition::WriteRaw(BYTE* raw) const
{
    for (int i = 0; i < 4; ++i)
        WriteLE16(raw + 2 * i, m_words[i]);
}

std::unique_ptr<BYTE[]> CStickyPosition::CreateRaw() const
{
    auto raw = std::make_unique<BYTE[]>(kStickyRawPositionSize);
    WriteRaw(raw.get());
    return raw;
}
