#pragma once
// What the article layout needs of the view around it: the size of an
// inline picture, and the thumbnail windows beside media items and online
// extras. The view owns the thumbnails; a slot keeps its thumbnail from the
// pass that makes it until the view's next reset, so that a relayout at a
// new width reuses it.

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

class ArticleLayoutHost {
public:
    virtual ~ArticleLayoutHost() = default;

    // The natural size of a GIF picture held in memory; (0, 0) when it
    // cannot be decoded.
    virtual CSize GetPictureSize(const BYTE* data, DWORD length) = 0;
    // The media thumbnail of `slot` for the content number, made at
    // `topLeft` (client pixels) when the slot has none yet; its size, or
    // (0, 0) when no thumbnail can be made.
    virtual CSize PlaceMediaThumbnail(int slot, DWORD rin, CPoint topLeft) = 0;
    // The online extras the article window listed for the article.
    virtual int GetOnlineExtraCount() = 0;
    // The online-extra thumbnail of `slot` (the slot-th listed extra), made
    // at `topLeft` when it has none yet and given a width of 161 pixels when
    // `narrow` is set; its size, or (0, 0) when none can be made.
    virtual CSize PlaceOnlineExtra(int slot, CPoint topLeft, bool narrow) = 0;
};
