#pragma once
// CRelatedArticlesWin: the "Related Articles" tab. The article's related
// entries in a tree: related articles with the article icon, headings
// that group the entries below them in bold, entries marked as under a
// top-level entry as its children. A double click on a related article
// opens it in the article window (0x401 to the frame); headings open
// nothing. The close button is control 10.

#include "article/ArticleListTab.h"

class CRelatedArticlesWin : public CArticleListTab {
public:
    static constexpr UINT kCloseButtonId = 10;
    static constexpr int kArticleIcon = 140;

    CRelatedArticlesWin() : CArticleListTab(kCloseButtonId) {}

    // Lists the document's related entries; returns their count.
    int FillList(CArticleDocument& document);
    // Prints the related entries (top-level ones bold, the ones under
    // them indented) as their own print job.
    void Print(CArticleDocument& document);

protected:
    void OnListDblClk(HTREEITEM item, DWORD data) override;
};
