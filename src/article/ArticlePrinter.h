#pragma once
// One printout of the article text: the print dialog, the print fonts made
// against the printer, the lines laid out again and cut into pages, and
// each page with its header, title, caption, text, pictures and footer.
// Stored highlighter marks print underlined; search hits, links, the
// selection and thumbnails do not show.

#include "article/rules/ArticlePrintLayout.h"

class ArticleHighlights;
class ArticleLayoutHost;
class CArticleDocument;
class CWnd;

inline constexpr const char* kArticlePrintDocumentName = "Veltrane Multimedia Encyclopedia Article";

class ArticlePrinter {
public:
    // `pictureSizes` measures pictures for the layout; `screenLineHeight`
    // is the view's line height, by which pictures are scaled.
    ArticlePrinter(const CArticleDocument& document, ArticleHighlights& highlights, ArticleLayoutHost& pictureSizes,
                   int screenLineHeight);

    // Runs the print dialog over `parent` and prints the range; the pages
    // printed (0 after a cancelled dialog or one without a printer).
    int Print(CWnd* parent, const ArticlePrintRange& range);

private:
    const CArticleDocument& m_document;
    ArticleHighlights& m_highlights;
    ArticleLayoutHost& m_pictureSizes;
    int m_screenLineHeight;
};
