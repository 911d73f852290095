/*
 * Shows a disc picture as the whole client area of a modal dialog, with two bitmap buttons placed
 * on it. The constructor registers the template and loads the picture, OnInitDialog fits the
 * window to that picture and creates the buttons, and OnPaint draws it.
 */
#include "shell/CDlgCD.h"

#include "platform/ui/CDC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CDlgCD, CDialog)

namespace {

constexpr UINT kOkNormal = 7450;
constexpr UINT kOkPressed = 7449;
constexpr UINT kCancelNormal = 7448;
constexpr UINT kCancelPressed = 7447;
constexpr CPoint kOkPosition{67, 176};
constexpr CPoint kCancelPosition{4, 176};

} // namespace

void CDlgCD::RegisterTemplate()
{
    if (FindDialogTemplate(IDD_INSERTDISC))
        return;
    DialogTemplate prompt;
    prompt.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
    prompt.cx = 135;
    prompt.cy = 168;
    prompt.caption = "Please insert the Veltrane CD";
    prompt.fontFace = "MS Sans Serif";
    prompt.pointSize = 8;
    RegisterDialogTemplate(IDD_INSERTDISC, prompt);
}

CDlgCD::CDlgCD(UINT pictureId, CWnd* parent) : CDialog(IDD_INSERTDISC, parent)
{
    RegisterTemplate();
    m_picture = std::make_unique<CDib>(pictureId);
}

CDlgCD::~CDlgCD()
{
    DestroyWindow();
}

BOOL CDlgCD::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The picture decides the size, not the template: the rectangle starts as the client area and
    // grows by caption and borders. Its left and top may turn negative, so only width and height
    // are used.
    CRect window(0, 0, m_picture->GetWidth(), m_picture->GetHeight());
    AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_ok.CreateAt(IDOK, kOkPosition, this, kOkNormal, kOkPressed);
    m_cancel.CreateAt(IDCANCEL, kCancelPosition, this, kCancelNormal, kCancelPressed);
    return TRUE;
}

// Takes the buttons down before their parent. Without a window it answers FALSE, so the destructor
// can call it after the dialog has already closed.
BOOL CDlgCD::DestroyWindow()
{
    m_ok.DestroyWindow();
    m_cancel.DestroyWindow();
    return m_hWnd ? CDialog::DestroyWindow() : FALSE;
}

BOOL CDlgCD::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CDlgCD::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc);
    m_picture->Draw(&dc, 0, 0);
}
