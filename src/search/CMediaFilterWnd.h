#pragma once
// CMediaFilterWnd: the "Filter" popup of the search tab. The user ticks the
// media kinds to keep, or NONE for no filtering; OK sends the owner 0x7E9
// (0, 0), hides, then sends 0x7E8 (0, mask); Cancel sends 0x7E9 and hides,
// the ticks staying as they were left. Shown, it gives the focus to a
// ticked button; Tab moves it down the buttons, Enter acts as OK and Esc as
// Cancel. The popup owns its buttons and
// fonts; the owner (the search tab) outlives it.

#include "platform/ui/CFont.h"
#include "search/MediaFilterState.h"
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
    void OnShowWindow(BOOL show, UINT status) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowState();
    void FocusNextCheck();

    CWnd* m_owner = nullptr;
    MediaFilterState m_state;
    std::array<std::unique_ptr<CRadioButton>, kMediaFilterKinds.size()> m_checks;
    CDibButton m_ok;
    CDibButton m_cancel;
    CFont m_titleFont;
    CFont m_checkFont;
};
