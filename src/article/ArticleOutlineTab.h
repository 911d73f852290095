#pragma once
// CArticleOutlineWin: the "Article Outline" tab. The article's section
// headings in order, with its tables and media items at their outline
// places (OutlineEntries.h); top-level headings bold, tables and media
// items with the icon of their kind. Selecting an entry asks the article
// window to bring it into view (20010: a heading or a table's heading,
// kind 0; a media item, kind 1); a double click opens a table (20012) or a
// media item in the window of its kind. The tab follows the text's
// scrolling (SelectSection) without asking for a scroll back. The close
// button is control 12.

#include "article/ArticleListTab.h"
#include "article/rules/OutlineEntries.h"

#include <vector>

class CArticleOutlineWin : public CArticleListTab {
public:
    static constexpr UINT kCloseButtonId = 12;

    CArticleOutlineWin() : CArticleListTab(kCloseButtonId) {}

    // Lists the document's outline, every entry expanded; returns the
    // section count.
    int FillOutline(CArticleDocument& document);
    // Selects the heading of the section the text shows (20011).
    void SelectSection(int section);
    // Prints the outline (headings, tables and media items by level, the
    // icons of tables and media items) as its own print job.
    void PrintOutline(CArticleDocument& document);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnListSelChanged(HTREEITEM item, DWORD data) override;
    void OnListDblClk(HTREEITEM item, DWORD data) override;

private:
    void OpenMediaItem(int item, const CString& title);

    Outline m_outline;
    std::vector<HTREEITEM> m_handles; // per outline entry
    // The item selected to follow the text: its selection notice asks for
    // no scroll.
    HTREEITEM m_followed = nullptr;
};
