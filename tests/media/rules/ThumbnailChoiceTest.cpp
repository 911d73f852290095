/*
 * Checks two pure choices with tables of input and expected result: which thumbnail a media kind
 * gets, and where an article's first line comes from. Each row is independent, and a failing row
 * prints its input, so a new case needs only a new row.
 */
#include "media/rules/ThumbnailChoice.h"

#include "content/mediakind.h"

#include <gtest/gtest.h>

namespace {

TEST(ThumbnailChoiceTest, KindTable)
{
    // A linked picture becomes a movie thumbnail, while a table stays text even when linked. Two
    // kinds joined with a bitwise or, zero and a negative kind all give None.
    const struct {
        int kind;
        bool linked;
        ThumbnailKind made;
    } cases[] = {
        {MEDIA_ARTICLE, false, ThumbnailKind::Text},
        {MEDIA_TABLE, true, ThumbnailKind::Text},
        {MEDIA_MINIARTICLE, false, ThumbnailKind::MiniArticle},
        {MEDIA_MAP, true, ThumbnailKind::Map},
        {MEDIA_FURTHER, false, ThumbnailKind::Movie},
        {MEDIA_PICTURE, false, ThumbnailKind::Picture},
        {MEDIA_PICTURE, true, ThumbnailKind::Movie},
        {MEDIA_VIDEO, false, ThumbnailKind::Picture},
        {MEDIA_SOUND, true, ThumbnailKind::Movie},
        {MEDIA_QTVR, false, ThumbnailKind::Picture},
        {0, false, ThumbnailKind::None},
        {MEDIA_ARTICLE | MEDIA_PICTURE, false, ThumbnailKind::None},
        {MEDIA_PICTURE | MEDIA_SOUND, true, ThumbnailKind::None},
        {-1, false, ThumbnailKind::None},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ThumbnailKindFor(row.kind, row.linked), row.made) << std::hex << row.kind << " " << row.linked;
}

TEST(ThumbnailChoiceTest, FirstLineSource)
{
    // For an article the number decides: 10'001'234 is online whatever the flag says. For a mini
    // article the flag decides.
    const struct {
        int kind;
        DWORD number;
        bool available;
        FirstLineSource source;
    } cases[] = {
        {MEDIA_ARTICLE, 1234, true, FirstLineSource::Disc},
        {MEDIA_ARTICLE, 10'001'234, true, FirstLineSource::Online},
        {MEDIA_ARTICLE, 10'001'234, false, FirstLineSource::Online},
        {MEDIA_MINIARTICLE, 901, true, FirstLineSource::None},
        {MEDIA_MINIARTICLE, 901, false, FirstLineSource::Online},
    };
    for (const auto& row : cases)
        EXPECT_EQ(FirstLineSourceFor(row.kind, row.number, row.available), row.source) << row.number;
}

} // namespace
