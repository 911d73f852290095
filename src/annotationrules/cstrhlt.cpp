/*
 * Holds a highlighter mark as three numbers and unpacks it from a one-word hit.
 */
#include "annotationrules/cstrhlt.h"

IMPLEMENT_DYNAMIC(CStoredHilite, CObject)

CStoredHilite::CStoredHilite(LONG element, LONG start, LONG length)
    : m_element(element), m_start(start), m_length(length)
{
}

CStoredHilite::CStoredHilite(DWORD packedHit)
{
    SetFromHit(packedHit);
}

BOOL CStoredHilite::IsEqual(const CStoredHilite& other) const
{
    return m_element == other.m_element && m_start == other.m_start && m_length == other.m_length;
}

void CStoredHilite::SetFromHit(DWORD packedHit)
{
    // For example, 0x14012C05 gives element 5, start 300 and length 10. The fields can hold at
    // most 255, 131071 and 127.
    m_element = static_cast<LONG>(packedHit & 0xFFu);
    m_start = static_cast<LONG>((packedHit >> 8) & 0x1FFFFu);
    m_length = static_cast<LONG>(packedHit >> 25);
}
