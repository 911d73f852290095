#pragma once
// CArticleLayout: the line table of the article text view and the passes
// that fill it. A pass lays out whole sections of a CArticleDocument, element
// by element, breaking text at spaces and hyphens with the fonts of its
// format runs (FitText), placing inline pictures on lines of their own and
// thumbnails beside media items and online extras. Sections are laid out
// in order, a few at a time; the table keeps what earlier passes made.
//
// Every table has a fixed capacity (ArticleLine.h): a full line table takes
// no more lines, later pictures, thumbnails and link anchors are dropped,
// and every index taken from the article data is checked before it is used.

#include "article/rules/ArticleLine.h"
#include "article/rules/ArticleLinkTable.h"
#include "article/rules/PictureIndex.h"
#include "platform/core/Types.h"

#include <vector>

class ArticleElementCursor;
class ArticleLayoutHost;
class ArticleTextMetrics;
class CArticleDocument;
class CArticleSection;
class CHitList;
class FormatRunCursor;

class CArticleLayout {
public:
    struct Fit {
        DWORD characters = 0;
        int width = 0;
    };

    // `iconWidth` is the system icon width; the text starts two pixels
    // right of it, leaving room for the note icons.
    explicit CArticleLayout(int iconWidth = 32);

    // Pass targets: the first sections of an article, one more section.
    static constexpr int kFirstSections = -1;
    static constexpr int kOneMoreSection = -2;
    static constexpr int kInitialSections = 7;

    // The section a pass lays out to (exclusive) for a target: 7 for
    // kFirstSections, one more than laid out for kOneMoreSection, else the
    // target; never beyond the section count.
    int GetEndSection(int target, int sectionCount) const;
    // The text width of a client area `clientRight` wide: 12 pixels less,
    // but never 268 or narrower.
    static int GetTextWidth(int clientRight);
    // Idle time lays out one more section on every tenth call.
    static bool IsIdleLayoutCall(long count) { return count % 10 == 5; }

    // Forgets the article: lines, pictures, counters, links, opening picture.
    void Reset();
    // Forgets the lines for a relayout at a new width. The picture index is
    // kept; the thumbnails (the host's) are reused by the next pass.
    void ClearLines();

    // One pass: lays out the sections from the first not yet laid out to
    // `endSection` - 1 (capped at the section count) with `width` pixels
    // for the text. The first pass of an article also builds the link
    // table; the picture data is scanned once. Returns TRUE when this was
    // the first pass of the article.
    bool LayoutSections(const CArticleDocument& document, int endSection, int width, ArticleTextMetrics& metrics,
                        ArticleLayoutHost& host);

    // Finds the inline pictures of the document's picture data (once per
    // article), for layouts that call LayoutElement themselves.
    void PreparePictures(const CArticleDocument& document);
    // Passes over the next inline picture without laying it out.
    void SkipPicture();

    // Takes the line height from font 0 of the metric (at least 1 pixel).
    void UpdateLineHeight(ArticleTextMetrics& metrics);

    // Lays out element `e` of section `s` from line `first` with the
    // available width; returns the lines it wrote.
    int LayoutElement(const CArticleDocument& document, const CArticleSection& section,
                      const ArticleElementCursor& element, int s, int e, int first, int width,
                      ArticleTextMetrics& metrics, ArticleLayoutHost& host);

    // The characters of `text` (at most `length`, starting at section text
    // offset `lineStart` inside the run of `runs`) that fit in `available`
    // pixels, and their width. Three quarters of the estimated characters
    // are measured at a time; the last measure is corrected character by
    // character. On the screen a zero-width character of the mathematics
    // font is taken (`print` clear).
    static Fit FitText(int available, const char* text, DWORD length, FormatRunCursor runs, DWORD lineStart,
                       ArticleTextMetrics& metrics, bool print);
    // The width of the section text [from, to) in the fonts of its runs;
    // `runs` is at or before `from`.
    static int MeasureText(const CArticleSection& section, FormatRunCursor runs, DWORD from, DWORD to,
                           ArticleTextMetrics& metrics);

    int GetIconMargin() const { return m_iconWidth + 2; }
    int GetLineHeight() const { return m_lineHeight; }
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    const ArticleLine& GetLine(int index) const { return m_lines[static_cast<std::size_t>(index)]; }
    const std::vector<ArticleLine>& GetLines() const { return m_lines; }
    int GetSectionsLaidOut() const { return m_sectionsLaidOut; }
    // The line that holds the end of the first search hit (or the offset of
    // a single part link); 0 when the pass met none.
    int GetFirstHitLine() const { return m_firstHitLine; }
    const ArticleLinkTable& GetLinks() const { return m_links; }
    // Content number of the opening picture; 0 when the article has none.
    DWORD GetOpeningPictureNumber() const { return m_openingPicture; }
    int GetMediaCount() const { return m_mediaCount; }
    int GetExtraCount() const { return m_extraCount; }
    void SetNarrowExtras(bool narrow) { m_narrowExtras = narrow; }

private:
    struct Thumbnail {
        int lines = 0;
        int width = 0;
    };

    int LayoutPicture(const CArticleDocument& document, const ArticleElementCursor& element, int first, int width,
                      ArticleLayoutHost& host);
    Thumbnail PlaceThumbnail(const CArticleDocument& document, const ArticleElementCursor& element, int first,
                             ArticleLayoutHost& host);
    void WriteThumbnailLines(int first, Thumbnail thumbnail, ArticleLineKind kind, int slot);
    // The first hit that ends after `offset` and is not in an earlier
    // section; moves the first-hit line to `line` for hit 0 of section s.
    int FindHit(const CHitList* hits, int s, DWORD offset, int line);
    ArticleLine& LineAt(int index);
    // Cuts the table after the element's lines and stamps them with the
    // element's place and line count.
    int Finish(int first, int count, int s, int e, int elementCount);
    // Moves the text beside a thumbnail at the right out of its way.
    void MakeRoomForRightThumbnail(int first, int thumbnailLines, int thumbnailWidth);
    // Adds an empty line after the element's `made` lines (counting it);
    // false when the table is full.
    bool AddBlankLine(int first, int& made, DWORD end, const FormatRunCursor& runs, const CHitList* hits, int s);

    // Where the last element laid out left the format runs of its section,
    // so that the next element of that section goes on from there.
    struct RunPlace {
        int section = -1;
        const char* text = nullptr;
        int run = 0;
        DWORD runStart = 0;
    };

    int m_iconWidth;
    RunPlace m_runPlace;
    int m_lineHeight = 15;
    std::vector<ArticleLine> m_lines;
    int m_sectionsLaidOut = 0;
    int m_firstHitLine = 0;
    PictureIndex m_pictures;
    int m_currentPicture = 0;
    int m_mediaCounter = 0;
    int m_mediaCount = 0;
    int m_extraCounter = 0;
    int m_extraCount = 0;
    ArticleLinkTable m_links;
    DWORD m_openingPicture = 0;
    bool m_narrowExtras = true;
};
