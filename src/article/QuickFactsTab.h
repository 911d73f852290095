#pragma once
// CQuickFactsWin: the "Quick Facts" tab, the article's tables by title. A
// double click on a title asks the article window to open that table
// (20012 with its number); the close button is control 25.

#include "article/ArticleListTab.h"

class CQuickFactsWin : public CArticleListTab {
public:
    static constexpr UINT kCloseButtonId = 25;
    // Item data of a table entry: this plus the table number.
    static constexpr DWORD kTableItem = 65536;

    CQuickFactsWin() : CArticleListTab(kCloseButtonId) {}

    // Lists the document's tables in order; returns the table count.
    int FillList(const CArticleDocument& document);
    // Prints the document's tables, each by title with its rows below, as
    // their own print job (or their part of the print command's job).
    void Print(CArticleDocument& document);

protected:
    void OnListDblClk(HTREEITEM item, DWORD data) override;
};
