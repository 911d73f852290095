#pragma once
// The four tab pages of the article window, at their least: a captioned
// panel with the list it shows (the section headings, the related
// articles, the tables; the online extras of the article, none until the
// online services list them). A tab that closes itself hides, tells the
// article window that no tab is open and gives it the focus.

#include "platform/core/CStringArray.h"
#include "toolkit/CGENTAB.h"
#include "toolkit/CListWin.h"

#include <memory>

class CArticleDocument;
class CReferenceList;

class CArticleTabPanel : public CGenericTabWin {
    DECLARE_DYNAMIC(CArticleTabPanel)
public:
    ~CArticleTabPanel() override;
    // A hidden child with the panel's window name as its caption.
    BOOL Create(LPCTSTR name, const RECT& rect, CWnd* parent);
    void OnClose() override;

protected:
    void SetEntries(std::unique_ptr<CStringArray> entries);
    int GetEntryCount() const { return m_entries ? m_entries->GetSize() : 0; }
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;

private:
    std::unique_ptr<CStringArray> m_entries;
};

class CArticleOutlineWin : public CArticleTabPanel {
public:
    // The section headings; returns the section count.
    int Fill(const CArticleDocument& document);
    // Prints the outline (headings, tables and media items by level) as
    // its own print job.
    void PrintOutline(CArticleDocument& document);
};

class CRelatedArticlesWin : public CArticleTabPanel {
public:
    int Fill(const CArticleDocument& document);
    // Prints the related entries (top-level ones bold, the ones under
    // them indented) as their own print job.
    void Print(CArticleDocument& document);
};

// The article's tables by title in a list (control 100); a double click
// asks the article window to open that table (20012 with its number).
class CQuickFactsWin : public CArticleTabPanel {
public:
    static constexpr UINT kListId = 100;
    // Item data of a table entry: this plus the table number.
    static constexpr DWORD kTableItem = 65536;

    int Fill(const CArticleDocument& document);
    CVTListWnd& GetList() { return m_list; }
    // Prints the titles of the document's tables as their own print job.
    void Print(const CArticleDocument& document);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CVTListWnd m_list;
};

class COnlineExtrasWin : public CArticleTabPanel {
public:
    // Lists the online extras of the article and appends their references
    // to the list; returns how many it listed.
    int SetArticle(DWORD rin, CReferenceList* list);
};
