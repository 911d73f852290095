#pragma once
// For the tests of the views that lay out mini-article markup (mini-articles,
// captions): a word found among the items a view laid out.

#include "media/rules/MiniArticleMarkup.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

// The index of the first item whose text, without its trailing spaces, is
// `text`; a test failure and 0 when there is none.
inline int FindMarkupItem(const std::vector<MarkupItem>& items, const char* text)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        CString trimmed = items[i].text;
        trimmed.TrimRight();
        if (trimmed == text)
            return static_cast<int>(i);
    }
    ADD_FAILURE() << "no item " << text;
    return 0;
}
