#pragma once
// One display line of the article text view, and the fixed capacities of
// the view's tables. A text line names a stretch of its section's text; a
// picture line names a picture in the document's picture data; the lines
// beside a thumbnail carry the thumbnail's kind and slot. Offsets are kept
// at their full width, so that a long section or a large picture is never
// cut to 16 bits.

#include "platform/core/Types.h"

// Capacities of the view's tables. Appending stops at each of them.
inline constexpr int kMaxArticleLines = 7000;
inline constexpr int kMaxInlinePictures = 99;
inline constexpr int kMaxMediaThumbnails = 200;
inline constexpr int kMaxOnlineExtras = 50;
inline constexpr int kMaxLinkAnchors = 1000;
inline constexpr int kMaxLinkRectangles = 100;

enum class ArticleLineKind : BYTE {
    Text = 0,
    Picture = 1,
    MediaLeft = 2,
    MediaRight = 3,
    ExtraLeft = 4,
    ExtraRight = 5,
};

struct ArticleLine {
    int section = 0;
    int element = 0;
    int elementCount = 0;   // elements of the section
    int lineInElement = 0;  // 0 = the element's first line
    int elementLines = 0;   // lines of the element
    DWORD offset = 0;       // section text offset; a picture's offset in the picture data
    DWORD characters = 0;   // characters on the line; a picture's byte length
    int x = 0;              // client x of the first character
    int run = 0;            // format run holding the first character
    DWORD runStart = 0;     // section text offset at which that run starts
    int hit = 0;            // first search hit that ends after the line's start
    ArticleLineKind kind = ArticleLineKind::Text;
    int thumbnail = 0;      // media or online-extra slot for the thumbnail kinds

    bool IsPicture() const { return kind == ArticleLineKind::Picture; }
    bool IsMediaThumbnail() const { return kind == ArticleLineKind::MediaLeft || kind == ArticleLineKind::MediaRight; }
    bool IsExtraThumbnail() const { return kind == ArticleLineKind::ExtraLeft || kind == ArticleLineKind::ExtraRight; }
    bool IsThumbnailAtRight() const { return kind == ArticleLineKind::MediaRight || kind == ArticleLineKind::ExtraRight; }
    // The picture that opens the article: the first element of section 0.
    bool IsOpeningPictureLine() const { return IsPicture() && section == 0 && element == 0; }
    DWORD End() const { return offset + characters; }
};
