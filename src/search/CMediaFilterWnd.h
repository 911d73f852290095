#pragma once
// CMediaFilterWnd: the "Filter" popup of the search tab. The user ticks the
// media kinds to keep, or NONE for no filtering (unticking the last kind
// ticks NONE and gives it the focus); OK sends the owner 0x7E9 (0, 0),
// hides, then sends 0x7E8 (0, mask); Cancel sends 0x7E9 and hides, the ticks
// staying as they were left; a press on the close box sends 0x7E9
// (SC_CLOSE, 0) before the panel closes. Its buttons and texts stand on the
// popup's cream. While it is shown a keyboard hook of
// the thread takes Tab (the focus moves down the buttons), Enter (OK) and
// Esc (Cancel) wherever the focus is; their releases go on to the window,
// every other key to the next hook. The popup owns its buttons, fonts and
// hook; the owner (the search tab) outlives it.

#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/WindowsHooks.h"
#include "search/rules/MediaFilterState.h"
#include "toolkit/CGENTAB.h"
#include "toolkit/cdibbtn.h"
#include "toolkit/cradiobtn.h"

#include <array>
#include <memory>

inline constexpr UINT kSearchFilterMaskMessage = 0x7E8;
inline constexpr UINT kSearchFilterClosedMessage = 0x7E9;

class CMediaFilterWnd : public CGenericTabWin {
public:
    static constexpr UINT kWindowId = 500;
    static constexpr UINT kOkId = 111;
    static constexpr UINT kCancelId = 110;

    CMediaFilterWnd();
    ~CMediaFilterWnd() override;

    // The window "Filter", 197 by 228 pixels at the point of the parent.
    BOOL Create(POINT point, CWnd* parent, CWnd* owner);
    COLORREF GetCaptionColor() override;
    COLORREF GetCaptionTextColor() override;

    void OnCheck(UINT id);
    void OnOK();
    void OnCancel();
    const MediaFilterState& GetState() const { return m_state; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    void OnNcLButtonDown(UINT hitTest, CPoint point) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;
    void OnShowWindow(BOOL show, UINT status) override;
    const CMessageMap* GetMessageMap() const override;

private:
    void ShowState();
    void FocusNextCheck();
    void InstallHook();
    void RemoveHook();
    // The thread's keyboard hook while the popup is shown.
    static LRESULT KeyboardProc(int code, WPARAM key, LPARAM flags);

    // The one popup whose hook is installed.
    static CMediaFilterWnd* s_hooked;
    HHOOK m_hook = nullptr;

    CWnd* m_owner = nullptr;
    MediaFilterState m_state;
    std::array<std::unique_ptr<CRadioButton>, kMediaFilterKinds.size()> m_checks;
    CDibButton m_ok;
    CDibButton m_cancel;
    CFont m_titleFont;
    CFont m_checkFont;
    CBrush m_background;
};
