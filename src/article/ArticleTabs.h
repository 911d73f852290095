#pragma once
// The base of the article window's tab pages: a captioned panel that a
// closing hides, telling the article window that no tab is open and
// giving it the focus. The list tabs (Article Outline, Related Articles,
// Quick Facts) build on it in ArticleListTab.h; the Online Extras tab is
// here, at its least: it paints its entries as text (none until the online
// services list them).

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

class COnlineExtrasWin : public CArticleTabPanel {
public:
    // Lists the online extras of the article and appends their references
    // to the list; returns how many it listed.
    int SetArticle(DWORD rin, CReferenceList* list);
};
