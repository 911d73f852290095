#pragma once
// The four tab pages of the article window, at their least: a captioned
// panel with the list it shows (the section headings, the related
// articles, the tables; the online extras of the article, none until the
// online services list them). A tab that closes itself hides, tells the
// article window that no tab is open and gives it the focus.

#include "platform/core/CStringArray.h"
#include "toolkit/CGENTAB.h"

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

class CQuickFactsWin : public CArticleTabPanel {
public:
    int Fill(const CArticleDocument& document);
    // Prints the titles of the document's tables as their own print job.
    void Print(const CArticleDocument& document);
};

class COnlineExtrasWin : public CArticleTabPanel {
public:
    // Lists the online extras of the article and appends their references
    // to the list; returns how many it listed.
    int SetArticle(DWORD rin, CReferenceList* list);
};
