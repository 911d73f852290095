#pragma once
// The base of the article window's tab pages: a captioned panel that a
// closing hides, telling the article window that no tab is open and
// giving it the focus. The list tabs (Article Outline, Related Articles,
// Quick Facts, Online Extras) build on it in ArticleListTab.h.

#include "platform/core/Types.h"
#include "toolkit/CGENTAB.h"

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
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
};
