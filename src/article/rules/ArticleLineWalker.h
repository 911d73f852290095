#pragma once
// The segments of one text line: runs of characters of one font and one
// colouring, left to right, as the view draws them. The marking selection
// comes first, then the text selection, then the stored highlighter marks,
// then the search hits. The hit test walks the same segments.

#include "article/rules/ArticleLine.h"
#include "platform/core/Types.h"

#include <vector>

class ArticleSelection;
class ArticleTextMetrics;
class CArticleSection;
class CHitList;

// The stored highlighter marks of the article on show.
class ArticleHighlights {
public:
    virtual ~ArticleHighlights() = default;
    // Whether a mark of section s overlaps offset .. offset + count; the
    // first such mark's start and length (it covers start .. start + length).
    virtual bool FindHighlight(int section, DWORD offset, DWORD count, DWORD& start, DWORD& length) = 0;
};

// What colours a line. Any member may be absent.
struct LineColouring {
    const ArticleSelection* marking = nullptr;
    const ArticleSelection* selection = nullptr;
    ArticleHighlights* highlights = nullptr;
    const CHitList* hits = nullptr;
};

struct TextSegment {
    int font = 0;
    DWORD offset = 0;
    DWORD count = 0;
    int x = 0;
    int width = 0;
    int rise = 0; // pixels below the line's top
    COLORREF text = 0;
    COLORREF background = 0;
};

// The segments of a text line of `section`; `preformatted` lines are in the
// fixed font whatever their runs say.
std::vector<TextSegment> WalkTextLine(const ArticleLine& line, const CArticleSection& section, bool preformatted,
                                      const LineColouring& colouring, int lineHeight, ArticleTextMetrics& metrics);

// The C library's white space: space, tab, line feed, vertical tab, form
// feed, carriage return.
bool IsTextSpace(char ch);

// The section text offset of the character under client x on line
// `index`: the line's first character left of its text, its last right of
// it, for a line without characters the last of the line above in the same
// section; moved back over white space.
DWORD HitTestLine(const std::vector<ArticleLine>& lines, int index, const CArticleSection& section,
                  bool preformatted, int x, const LineColouring& colouring, int lineHeight,
                  ArticleTextMetrics& metrics);

// The word around offset o of a line ending (exclusive) at lineEnd: from
// the first character after white space (not before the start of the
// element's text, `elementStart`) to the last before white space (not
// beyond the line).
void GetWordBounds(const CArticleSection& section, DWORD o, DWORD elementStart, DWORD lineEnd, DWORD& wordStart,
                   DWORD& wordEnd);
