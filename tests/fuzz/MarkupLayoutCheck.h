#pragma once
// For the targets over mini-article markup (downloaded mini-articles,
// captions, credits pages): the items read from a text laid out at a few
// widths, where every line must hold the next items in order and the lines
// together every item.

#include "FuzzSupport.h"

#include "media/rules/MiniArticleMarkup.h"

#include <vector>

namespace fuzz {

inline void CheckMarkupLayout(std::vector<MarkupItem>& items)
{
    const auto measure = [](const CString& text, MarkupFont font) {
        return text.GetLength() * (font == MarkupFont::Regular ? 7 : 8);
    };
    for (int width : {0, 40, 300}) {
        std::size_t next = 0;
        for (const MarkupLineRange& line : LayoutMiniArticle(items, width, 14, 8, measure)) {
            if (line.first != next || line.last < line.first || line.last >= items.size())
                Fail("a line does not hold the next items in order");
            next = line.last + 1;
        }
        if (next != items.size())
            Fail("the lines do not hold every item");
    }
}

} // namespace fuzz
