#pragma once
// The article laid out again for the printer, and cut into pages. The
// lines are made as on the screen (CArticleLayout) with the printer's
// metric and a 100-pixel left margin, element by element into a table
// that grows with the printout; pages are cut whenever a page's lines are
// ready, so a section longer than a page prints on as many pages as it
// needs.

#include "article/rules/ArticleLine.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <optional>
#include <vector>

class ArticleLayoutHost;
class ArticleSelection;
class ArticleTextMetrics;
class CArticleDocument;

// What the article window asks the view to print (one request per item).
enum ArticlePrintMode : int {
    kPrintSelectedText = 0x40,
    kPrintCurrentPage = 0x80,
    kPrintCurrentSection = 0x100,
    kPrintEntireArticle = 0x200,
};

// The left margin of the printed text, and what the text width leaves on
// the right as well.
inline constexpr int kPrintMargin = 100;

struct ArticlePrintRange {
    int firstSection = 0;
    int endSection = 0;          // exclusive
    CString caption;             // of every page (the entire article: none)
    bool numberPages = false;    // "Page %d" from page 2 on
    bool firstPageOnly = false;
    // The selected text, for the selected-text printout.
    bool selectionOnly = false;
    DWORD selectionStart = 0;    // in the first section
    DWORD selectionEnd = 0;      // in the last section
};

// The sections and captions of a printout; `topSection` is the section of
// the top line on the screen. Without a selection the selected-text
// printout is empty.
ArticlePrintRange GetArticlePrintRange(int mode, int topSection, int sectionCount, const ArticleSelection& selection);

// The caption of page `page` (from 1).
CString GetArticlePageCaption(const ArticlePrintRange& range, int page);

// The printed lines of the range, `width` pixels wide. Pictures, the
// opening picture too, are printed where their elements stand; they are
// left out with `noPictures`, when the range does not start at section 0,
// and for the selected text; a left-out picture still takes its place in
// the picture order. A picture gets as many
// printer lines as it has screen lines (`screenLineHeight`), so that
// printing scales it to the page. Elements outside the selection are left
// out; those that overlap it print whole.
std::vector<ArticleLine> LayoutArticleForPrint(const CArticleDocument& document, const ArticlePrintRange& range,
                                               int width, bool noPictures, int screenLineHeight,
                                               ArticleTextMetrics& metrics, ArticleLayoutHost& host);

struct ArticlePrintPage {
    int first = 0;
    int end = 0; // exclusive
};

// Cuts the lines into pages of `linesPerPage` (at least 1): a picture that
// would cross a page's end starts the next page, unless it starts the page
// (then it is scaled into the page). A page is cut as soon as its lines
// are there; `maxPages` < 0 sets no limit.
std::vector<ArticlePrintPage> PaginateArticle(const std::vector<ArticleLine>& lines, int linesPerPage,
                                              int maxPages);
