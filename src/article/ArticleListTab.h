#pragma once
// CArticleListTab: the captioned panel of the article window's list tabs
// (Article Outline, Related Articles, Quick Facts). Under its caption bar it
// holds an owner-drawn close button at (4, 3) and, below a black rule at
// y = 26, a tree list (control 100) that fills the rest of the client area.
// The close button or WM_CLOSE hides the tab and tells the article window
// that no tab is open; presses on the panel itself do nothing. The list's
// selection and double-click notifications reach the derived tab.

#include "article/ArticleTabs.h"
#include "toolkit/CListWin.h"
#include "toolkit/cdibbtn.h"

class ArticleTextOwner;

class CArticleListTab : public CArticleTabPanel {
    DECLARE_DYNAMIC(CArticleListTab)
public:
    static constexpr UINT kListId = 100;
    // The top of the list, just below the rule under the close button.
    static constexpr int kListTop = 27;

    CVTListWnd& GetList() { return m_list; }
    CDibButton& GetCloseButton() { return m_closeButton; }

    COLORREF GetCaptionColor() override;
    COLORREF GetCaptionTextColor() override;
    COLORREF GetShadowColor() override;

protected:
    explicit CArticleListTab(UINT closeButtonId);

    // Inserts one item last under `parent` (TVI_ROOT for the top level).
    HTREEITEM InsertListItem(HTREEITEM parent, const CString& text, DWORD data, int image = 0, UINT state = 0);
    // The article window the tab stands in, as its text view's owner.
    ArticleTextOwner* GetArticleWindow() const;

    // The list's notifications with the item they concern and its data.
    virtual void OnListSelChanged(HTREEITEM, DWORD) {}
    virtual void OnListDblClk(HTREEITEM, DWORD) {}

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnLButtonDown(UINT, CPoint) override {}
    void OnLButtonUp(UINT, CPoint) override {}
    const CMessageMap* GetMessageMap() const override;

private:
    void OnListNotifySelChanged(NMHDR* header, LRESULT* result);
    void OnListNotifyDblClk(NMHDR* header, LRESULT* result);

    UINT m_closeButtonId;
    CDibButton m_closeButton;
    CVTListWnd m_list;
};
