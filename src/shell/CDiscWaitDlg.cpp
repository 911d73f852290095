/*
 * Asks a drive repeatedly whether its disc can be read. WaitFor puts the question once and opens
 * the modal dialog only when the answer is missing or unreadable. A timer then repeats it through
 * Poll, which stores the first readable answer in m_found before OnTimer ends the dialog with
 * IDOK.
 */
#include "shell/CDiscWaitDlg.h"

#include "platform/ui/CDC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CDiscWaitDlg, CDialog)

namespace {

constexpr UINT IDD_DISCWAIT = 136;
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kCancelNormal = 7448;
constexpr UINT kCancelPressed = 7447;
constexpr WORD kBackground = 10;

void RegisterWaitTemplate()
{
    if (FindDialogTemplate(IDD_DISCWAIT))
        return;
    DialogTemplate wait;
    wait.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
    wait.cx = 160;
    wait.cy = 44;
    wait.caption = "Please insert the Veltrane CD";
    RegisterDialogTemplate(IDD_DISCWAIT, wait);
}

} // namespace

CDiscWaitDlg::CDiscWaitDlg(CDiscVolumes& volumes, const DiscDrive& drive, CWnd* parent)
    : CDialog(IDD_DISCWAIT, parent), m_volumes(volumes), m_drive(drive)
{
    RegisterWaitTemplate();
}

CDiscWaitDlg::~CDiscWaitDlg()
{
    DestroyWindow();
}

std::optional<DiscDrive> CDiscWaitDlg::WaitFor(CDiscVolumes& volumes, const DiscDrive& drive, CWnd* parent)
{
    if (auto now = volumes.Refresh(drive); now && now->readable)
        return now;
    CDiscWaitDlg dialog(volumes, drive, parent);
    // The conditional copies the drive, so the result outlives the local dialog; cancelling and
    // running out of polls both give none.
    return dialog.DoModal() == IDOK ? dialog.GetDrive() : std::nullopt;
}

BOOL CDiscWaitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_cancel.CreateAt(IDCANCEL, CPoint(client.right - 68, client.bottom - 26), this, kCancelNormal, kCancelPressed);
    SetTimer(kPollTimer, kPollInterval);
    return TRUE;
}

bool CDiscWaitDlg::Poll()
{
    const auto now = m_volumes.Refresh(m_drive);
    if (!now || !now->readable)
        return false;
    m_found = now;
    return true;
}

void CDiscWaitDlg::OnTimer(UINT_PTR id)
{
    if (id != kPollTimer)
        return CDialog::OnTimer(id);
    // Poll is tested first, so success on the sixtieth tick still counts; only failed polls raise
    // m_polls.
    if (Poll()) {
        KillTimer(kPollTimer);
        EndDialog(IDOK);
    } else if (++m_polls >= kMaxPolls) {
        KillTimer(kPollTimer);
        EndDialog(IDRETRY);
    }
}

void CDiscWaitDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Must precede the fill: PALETTEINDEX refers to the palette selected in the DC.
    CAppPaletteDC palette(&dc);
    dc.FillSolidRect(&client, PALETTEINDEX(kBackground));
    dc.SetBkMode(TRANSPARENT);
    // Ends 4 pixels above the Cancel button, whose top is at bottom - 26.
    CRect text(8, 8, client.right - 8, client.bottom - 30);
    dc.DrawText("Reading the disc...", &text, DT_LEFT | DT_TOP | DT_WORDBREAK);
}
