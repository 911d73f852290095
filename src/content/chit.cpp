/*
 * Packs three fields into one word by mask and shift. Values too large lose their high bits: part
 * 300 is stored as 44, length 130 as 2.
 */
#include "content/chit.h"

CHit::CHit(UINT part, UINT offset, UINT length)
    : m_value((part & kPartMask) | ((static_cast<DWORD>(offset) << kOffsetShift) & kOffsetMask) |
              (static_cast<DWORD>(length) << kLengthShift))
{
}

void CHit::SetPart(UINT part)
{
    m_value = (m_value & ~kPartMask) | (part & kPartMask);
}

void CHit::SetOffset(UINT offset)
{
    m_value = (m_value & ~kOffsetMask) | ((static_cast<DWORD>(offset) << kOffsetShift) & kOffsetMask);
}

void CHit::SetLength(UINT length)
{
    m_value = (m_value & ~(~DWORD{0} << kLengthShift)) | (static_cast<DWORD>(length) << kLengthShift);
}
