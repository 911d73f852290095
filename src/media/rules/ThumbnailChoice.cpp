/*
 * Chooses an item's first-line source and thumbnail kind from its media kind, number and flags
 * alone, keeping no state.
 */
#include "media/rules/ThumbnailChoice.h"

#include "content/mediakind.h"

FirstLineSource FirstLineSourceFor(int kind, DWORD number, bool available)
{
    if (available && kind != MEDIA_MINIARTICLE && number < kFirstOnlineNumber)
        return FirstLineSource::Disc;
    // Numbers from 10,000,000 up count as online even when available. An available mini-article
    // numbered 500 fails both tests and gets None.
    if (!available || number >= kFirstOnlineNumber)
        return FirstLineSource::Online;
    return FirstLineSource::None;
}

ThumbnailKind ThumbnailKindFor(int kind, bool hasLinkedItem)
{
    switch (kind) {
    case MEDIA_ARTICLE:
    case MEDIA_TABLE:
        return ThumbnailKind::Text;
    case MEDIA_MINIARTICLE:
        return ThumbnailKind::MiniArticle;
    case MEDIA_MAP:
        return ThumbnailKind::Map;
    case MEDIA_FURTHER:
        return ThumbnailKind::Movie;
    default:
        if (!IsSingleMediaKind(kind))
            return ThumbnailKind::None;
        return hasLinkedItem ? ThumbnailKind::Movie : ThumbnailKind::Picture;
    }
}
