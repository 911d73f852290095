#pragma once
// CCreditsDlg: the Help About box. It first shows the product title, the
// two ownership notices and three buttons; Acknowledgments or Credits grow
// the box to nearly the screen's height and show that page (a
// simplified-HTML file, CreditsPages.h) in a scrolling text view; OK
// shrinks the box again and Close ends the dialog.

#include "toolkit/CGENDLG.h"
#include "toolkit/cdibbtn.h"

#include <array>
#include <memory>

class CMiniArticleView;

// A bitmap button that writes its window text over its bitmap.
class CCreditButton : public CDibButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override;
};

class CCreditsDlg : public CGenericDlg {
public:
    static constexpr UINT kTemplateId = 188;
    static constexpr UINT kAcknowledgmentsButton = 11041;
    static constexpr UINT kCreditsButton = 11042;
    static constexpr UINT kCloseButton = 11043;
    static constexpr UINT kOkButton = 11044;

    explicit CCreditsDlg(CWnd* parent);
    ~CCreditsDlg() override;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;

    BOOL IsExpanded() const { return m_expanded; }
    const CString& GetPageName() const { return m_pageName; }
    const CRect& GetPageRect() const { return m_pageRect; }
    CSize GetInitialSize() const { return m_initialSize; }
    // The views of the pages; null when a page could not be read.
    CMiniArticleView* GetCreditsView() const { return m_creditsView.get(); }
    CMiniArticleView* GetAcknowledgmentsView() const { return m_acknowledgmentsView.get(); }
    CCreditButton* GetButton(UINT id) const;

    // The dialog template (id 188), registered once.
    static void RegisterTemplate();

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    const CMessageMap* GetMessageMap() const override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;

private:
    void OnAcknowledgmentsButton();
    void OnCreditsButton();
    // Close ends the dialog as OK, without collapsing it first.
    void OnCloseButton();
    std::unique_ptr<CMiniArticleView> LoadPage(const char* fileName);
    void ShowPage(const char* name, CMiniArticleView* shown, CMiniArticleView* hidden);
    void Expand();
    void Collapse();
    void LayOut();
    void ShowView(CMiniArticleView* view, BOOL show);

    // Acknowledgments, Credits, Close, OK.
    std::array<std::unique_ptr<CCreditButton>, 4> m_buttons;
    CSize m_buttonSize;
    CString m_pageName;
    CRect m_pageNameRect;
    CRect m_pageRect;
    CSize m_initialSize;
    BOOL m_expanded = FALSE;
    std::unique_ptr<CMiniArticleView> m_acknowledgmentsView;
    std::unique_ptr<CMiniArticleView> m_creditsView;
};
