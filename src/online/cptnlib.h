#pragma once
// CPartnerLibraryWin: the small popup of the Plus window that offers the
// Vovireza Razavud partner library: a picture about the service with the
// buttons "Enter Vovireza Razavud" (opens the service's address in the web
// browser through CCloud; the popup stays) and "Cancel" (closes it). It
// posts "CPartnerLibraryWin::mPartnerLibraryDisplaying" to its parent, 1
// when made and 0 when destroyed, so the Plus window disables its other
// controls meanwhile. The object deletes itself after its window is gone:
// its owner only creates it and destroys the window.

#include "platform/ui/CWnd.h"
#include "toolkit/cdib.h"
#include "toolkit/cdibbtn.h"

#include <memory>

class CPartnerLibraryWin : public CWnd {
    DECLARE_DYNAMIC(CPartnerLibraryWin)
public:
    static constexpr int kWidth = 391;
    static constexpr int kHeight = 303;
    static constexpr UINT kEnterId = 1;
    static constexpr UINT kCancelId = 2;

    static UINT DisplayingMessage();

    CPartnerLibraryWin();
    ~CPartnerLibraryWin() override;

    // A hidden child "Vovireza Razavud" of 391 x 303 pixels at (0, 0).
    BOOL Create(CWnd* parent, UINT id);
    void OnEnter();
    void OnCancel();

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void PostNcDestroy() override;

private:
    void NotifyParent(WPARAM shown);

    std::unique_ptr<CDib> m_picture;
    CDibButton m_enterButton;
    CDibButton m_cancelButton;
    HWND m_parent = nullptr;
};
