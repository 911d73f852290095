/*
 * Shows one line of text with an OK button at a given point. The template carries only style, size
 * and font; OnInitDialog builds the button, places it and then moves the dialog.
 */
#include "search/CNoticeDlg.h"

#include "platform/ui/CDC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

namespace {

void RegisterNoticeTemplate()
{
    // Registered once under its id; later notices find it there.
    if (FindDialogTemplate(CNoticeDlg::kTemplateId))
        return;
    DialogTemplate notice;
    notice.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    notice.cx = 183;
    notice.cy = 92;
    notice.fontFace = "MS Sans Serif";
    notice.pointSize = 8;
    RegisterDialogTemplate(CNoticeDlg::kTemplateId, notice);
}

} // namespace

CNoticeDlg::CNoticeDlg(CWnd* parent, const CString& message, LPCTSTR caption, POINT openPoint)
    : CGenericDlg(kTemplateId, caption, parent), m_message(message), m_openPoint(openPoint)
{
    RegisterNoticeTemplate();
}

CNoticeDlg::~CNoticeDlg()
{
    DestroyWindow();
}

BOOL CNoticeDlg::OnInitDialog()
{
    CGenericDlg::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    auto ok = std::make_unique<CDibButton>();
    if (ok->Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 1, 1), this, IDOK)
        && ok->LoadStateBitmaps(7462, 7461)) {
        ok->SizeToContent();
        CRect button;
        ok->GetWindowRect(&button);
        // Centred, then shifted left by the shadow: with a client width of 300, a button of 60 and
        // a shadow of 4, x is 150 - 30 - 4 = 116.
        ok->SetWindowPos(nullptr, client.Width() / 2 - button.Width() / 2 - GetShadowWidth(),
                         client.Height() - button.Height() - GetShadowHeight() - 7, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_ok = std::move(ok);
    }
    SetWindowPos(nullptr, m_openPoint.x, m_openPoint.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The keys come to the notice, not to the word box the search was typed
    // in: Enter presses OK, Esc cancels.
    if (m_ok)
        m_ok->SetFocus();
    else
        SetFocus();
    // FALSE keeps the focus set above; TRUE would let the dialog code choose a control.
    return FALSE;
}

BOOL CNoticeDlg::DestroyWindow()
{
    // The button goes while its parent window still exists. The destructor may call this again:
    // without a window it just answers FALSE.
    m_ok.reset();
    return GetSafeHwnd() ? CWnd::DestroyWindow() : FALSE;
}

void CNoticeDlg::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    DrawCaption(&dc);
    if (m_message.IsEmpty())
        return;
    CRect client;
    GetClientRect(&client);
    CRect text(client.left + 7, client.top + 29, client.right - 12, client.bottom - 30);
    dc.SetBkMode(TRANSPARENT);
    // DT_VCENTER works only together with DT_SINGLELINE, so a long message is not wrapped.
    dc.DrawText(m_message, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
