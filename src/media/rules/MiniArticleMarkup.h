#pragma once
// The simplified markup of the mini-article view, cut into word items and
// wrapped into lines. Tags: P and /P end a paragraph; STRONG / B (and TITLE,
// HEAD), I, U, RED and their closing forms set attribute bits on the item
// that follows; HTML and BODY are passed over; any other tag shows as text.
// Line ends (CR LF or LF) are dropped and end no line.
// Entities: "&#n;" is the character n mod 256 (character 0 included),
// "&reg;" and "&copy;" their signs; others are dropped. Tags do not nest:
// an item's attributes are the bits of the tags just before it, else those
// of the item before.
//
// The item table grows with the text, and items and lines are indexed at
// full width, so a long downloaded text is laid out whole.

#include "platform/core/CString.h"

#include <functional>
#include <optional>
#include <vector>

inline constexpr UINT kMarkupBold = 0x200;
inline constexpr UINT kMarkupBoldEnd = 0x400;
inline constexpr UINT kMarkupItalic = 0x800;
inline constexpr UINT kMarkupItalicEnd = 0x1000;
inline constexpr UINT kMarkupUnderline = 0x8000;
inline constexpr UINT kMarkupUnderlineEnd = 0x100;
inline constexpr UINT kMarkupRed = 0x2000;
inline constexpr UINT kMarkupRedEnd = 0x4000;

struct MarkupItem {
    enum Break : unsigned char { None = 0, LineEnd = 1, ParagraphEnd = 2 };
    // What the item shows as laid out: its parsed text, without the leading
    // blanks when it starts a line.
    CString text;
    // The text as parsed; every layout starts again from it, so a blank
    // dropped at a line start comes back when a wider layout joins the lines.
    CString parsed;
    int left = 0, top = 0, right = 0, bottom = 0;
    Break breakAfter = None;
    int mark = 0;
    UINT attributes = 0;
    UINT startBits = 0;
    UINT endBits = 0;
};

enum class MarkupFont { Regular, Bold, BoldItalic, BoldUnderlined };

struct MarkupDisplay {
    std::optional<MarkupFont> font;
    std::optional<bool> red; // true: red, false: the normal text colour
};

// What an item's attributes select; only exact single values change anything.
MarkupDisplay DisplayFor(UINT attributes);

std::vector<MarkupItem> ParseMiniArticleMarkup(const CString& markup);

struct MarkupLineRange {
    std::size_t first = 0;
    std::size_t last = 0;
};

// Wraps the items into `width` pixels from the left margin, lines of
// `lineHeight`; fills each item's rectangle and line-end break and answers
// the lines. `measure` gives a text's width in a font.
std::vector<MarkupLineRange> LayoutMiniArticle(std::vector<MarkupItem>& items, int width, int lineHeight,
                                               int leftMargin,
                                               const std::function<int(const CString&, MarkupFont)>& measure);
