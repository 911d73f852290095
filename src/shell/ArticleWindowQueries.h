#pragma once
// What the frame's menu asks of the article window beyond the operations
// of every main window: the selected text of its text view (Edit Copy) and
// whether the article on show has highlights (Clear Article Highlights).
// The article window implements it; the frame finds it on the window.

#include "platform/core/CString.h"

#include <memory>

class CArticleWindowQueries {
public:
    virtual ~CArticleWindowQueries();
    // The text view's selection as a new string; null when the window has
    // no text view or nothing is selected.
    virtual std::unique_ptr<CString> GetSelectedArticleText() = 0;
    virtual BOOL HasArticleHighlights() = 0;
};
