#pragma once
// One paint of the article text view: the whole lines from the top line
// down, text lines segment by segment in their colours, picture lines as one
// band with the picture, the link rectangles of the lines on screen, and the
// background below the last whole line. Only lines that exist are read.

#include "article/rules/ArticleLineWalker.h"
#include "platform/core/Geometry.h"

class ArticleLinkRects;
class ArticlePainter;
class ArticleTextMetrics;
class CArticleDocument;
class CArticleLayout;
class CArticleSection;

// The thumbnail windows standing on the lines; they paint themselves.
class ArticleThumbnailSink {
public:
    virtual ~ArticleThumbnailSink() = default;
    // The thumbnail beside a line drawn again is repainted over the text
    // background (`media` clear: an online-extra thumbnail).
    virtual void InvalidateThumbnail(bool media, int slot) = 0;
};

struct ArticlePaintRequest {
    const CArticleDocument* document = nullptr;
    const CArticleLayout* layout = nullptr;
    int topLine = 0;
    CRect client;
    LineColouring colouring;
    // A selection or a marking is being dragged: thumbnails are left alone.
    bool selecting = false;
};

class CArticlePaintPass {
public:
    CArticlePaintPass(ArticlePainter& painter, ArticleTextMetrics& metrics, ArticleThumbnailSink* thumbnails);

    // Paints the lines on screen and rebuilds the link rectangles. The
    // whole client area is cleared first when `clearFirst` is set (it is
    // cleared afterwards). Returns where the opening picture was drawn
    // (empty when it is not on screen).
    CRect Paint(const ArticlePaintRequest& request, ArticleLinkRects& links, bool& clearFirst);

    // Draws text line `index` at y (Part of Paint; the view also draws
    // single lines).
    void DrawTextLine(const ArticlePaintRequest& request, const CArticleSection& section, int index, int y,
                      bool& clearFirst);

private:
    // Draws the picture of the picture line `index` and returns the index
    // of its last line.
    int DrawPictureLines(const ArticlePaintRequest& request, int index, int y, CRect& openingPicture);

    ArticlePainter& m_painter;
    ArticleTextMetrics& m_metrics;
    ArticleThumbnailSink* m_thumbnails;
};
