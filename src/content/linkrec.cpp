/*
 * Decodes the digit characters of a link record. kNoDigit is ':', the character after '9', so it
 * fails the range tests here and yields 0.
 */
#include "content/linkrec.h"

#include "content/mediakind.h"

#include <array>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int LinkRecord::GetCategoryBit() const
{
    // Category '3' gives 1 << 2, which is 4.
    return IsDigit(category) && category != '0' ? 1 << (category - '1') : 0;
}

int LinkRecord::GetMediaType() const
{
    // The type digit is the index, so '3' gives MEDIA_PICTURE.
    static constexpr std::array<int, 9> kTypes{MEDIA_ARTICLE, MEDIA_ANIMATION, MEDIA_VIDEO,
                                               MEDIA_PICTURE, MEDIA_PICTUREANDSOUND, MEDIA_SIMULATION,
                                               MEDIA_MAP,     MEDIA_QTVR,      MEDIA_FURTHER};
    return type >= '0' && type <= '8' ? kTypes[static_cast<std::size_t>(type - '0')] : 0;
}

int LinkRecord::GetDisc() const
{
    return IsDigit(disc) ? disc - '0' : 0;
}
