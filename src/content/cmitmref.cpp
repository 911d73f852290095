/*
 * Adds nine numeric values to a plain reference and carries them along when it is copied.
 */
#include "content/cmitmref.h"

IMPLEMENT_DYNAMIC(CMediaItemReference, CReference)

CMediaItemReference::CMediaItemReference() : CReference(originKeywordHit) {}

std::unique_ptr<CReference> CMediaItemReference::Clone() const
{
    // The base version would make a plain CReference and lose the values.
    auto copy = std::make_unique<CMediaItemReference>();
    copy->Assign(*this);
    return copy;
}

void CMediaItemReference::Assign(const CMediaItemReference& other)
{
    if (&other == this)
        return;
    CReference::operator=(other);
    m_values = other.m_values;
}

DWORD CMediaItemReference::GetValue(int index) const
{
    // The range test comes before the cast, so a negative index never reaches the array.
    return index >= 0 && index < kValueCount ? m_values[static_cast<std::size_t>(index)] : 0;
}

void CMediaItemReference::SetValue(int index, DWORD value)
{
    if (index >= 0 && index < kValueCount)
        m_values[static_cast<std::size_t>(index)] = value;
}
