#pragma once
// The simplified HTML of the credits pages and mini-articles, as words with
// their styles and breaks: <P> ends a paragraph, <BR> a line; <B>, <I>,
// <U> and <RED> (each with its closing tag) set the style; other tags are
// passed over. The entities &amp; &lt; &gt; &quot; &nbsp; &copy; &reg; and
// &#n; stand for their characters; runs of blanks count as one space.
// Then the words are wrapped into lines of a width.

#include "platform/core/CString.h"

#include <functional>
#include <vector>

inline constexpr UINT MARKUP_BOLD = 0x1;
inline constexpr UINT MARKUP_ITALIC = 0x2;
inline constexpr UINT MARKUP_UNDERLINE = 0x4;
inline constexpr UINT MARKUP_RED = 0x8;

struct MarkupWord {
    enum Break { None, LineEnd, ParagraphEnd };
    CString text;
    UINT style = 0;
    bool spaceBefore = false; // a blank separates it from the word before
    Break breakAfter = None;
};

std::vector<MarkupWord> ParseMarkup(const CString& markup);

struct MarkupPlacedWord {
    int word = 0; // index into the words
    int x = 0;
};
using MarkupLine = std::vector<MarkupPlacedWord>;

// Greedy wrapping into `width` pixels; a paragraph end leaves an empty line
// before the next paragraph. A word wider than the width stands alone.
std::vector<MarkupLine> WrapMarkup(const std::vector<MarkupWord>& words, int width,
                                   const std::function<int(const CString& text, UINT style)>& measure);
