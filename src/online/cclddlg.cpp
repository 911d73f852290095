/*
 * Runs a download behind a modal strip and turns its end into a result and a text. CCloudDlg holds
 * the common course: DoModal clears the last outcome, OnInitDialog places the strip, makes the bar
 * and calls QueueRequest, and posted messages then move the bar and end the dialog. The derived
 * dialogs differ in the text they pass up and the request they queue. The manager is looked up
 * through CCloud::Instance at each use and tested for null.
 */
#include "online/cclddlg.h"

#include "content/WindowProtocol.h"
#include "content/conlinrf.h"
#include "online/ccloud.h"
#include "onlinerules/DownloadProgress.h"
#include "platform/net/NetCodes.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCloudDlg, CDialog)

namespace {

constexpr UINT kProgressId = 1008;
// How often the strip looks where the status line is: the frame can be
// moved, sized or restored while the download runs.
constexpr UINT_PTR kFollowTimerId = 1;
constexpr UINT kFollowInterval = 200;

void RegisterProgressTemplate()
{
    if (FindDialogTemplate(CCloudDlg::kTemplateId))
        return;
    DialogTemplate dialog;
    // A borderless popup placed over the status line, so that it also runs
    // without a frame (a child of the frame would wait in the frame that its
    // modal loop disables). As a tool window owned by the frame it stays
    // with the frame and out of the task bar.
    dialog.style = WS_POPUP | DS_SETFONT;
    dialog.exStyle = WS_EX_TOOLWINDOW;
    dialog.cx = 212;
    dialog.cy = 76;
    DialogItemTemplate text;
    text.className = "STATIC";
    text.text = "Downloading %1.  Please Wait...";
    text.id = 1007;
    text.x = 33;
    text.y = 17;
    text.cx = 144;
    text.cy = 28;
    DialogItemTemplate cancel;
    cancel.className = "BUTTON";
    cancel.text = "Cancel";
    cancel.id = IDCANCEL;
    cancel.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
    cancel.x = 55;
    cancel.y = 50;
    cancel.cx = 100;
    cancel.cy = 15;
    dialog.items = {text, cancel};
    RegisterDialogTemplate(CCloudDlg::kTemplateId, dialog);
}

// Searches the table from the front; a code that is not in it gets the fallback text.
CString ByMinor(long minor, std::initializer_list<std::pair<long, const char*>> texts, const char* otherwise)
{
    for (const auto& [code, text] : texts) {
        if (code == minor)
            return text;
    }
    return otherwise;
}

} // namespace

// The major code picks the source of the failure and the minor code the reason within it, so
// kFileError with 13 reads "File error: The disk is full." Unknown codes still get a text, which
// leaves the empty string to kDone alone.
CString CloudErrorText(long major, long minor)
{
    CString text;
    switch (major) {
    case netcode::kDone: return {};
    case netcode::kFileError:
        return "File error: " + ByMinor(minor,
                                        {{3, "All or part of the path is invalid."},
                                         {4, "The permitted number of open files was exceeded."},
                                         {5, "The file could not be accessed."},
                                         {10, "There was a hardware error."},
                                         {11, "SHARE.EXE was not loaded, or a shared region was locked."},
                                         {13, "The disk is full."}},
                                        "Unexpected or undocumented error.");
    case netcode::kRemoteError:
        // This side's own two reasons for ending a download.
        if (minor == netcode::kRemoteTooLarge)
            return "Remote error: The file is larger than this program accepts.";
        if (minor == netcode::kRemoteDeadline)
            return "Remote error: The download took longer than this program allows.";
        // The table below covers 16492 to 16500 without a gap. Anything outside, such as 16501, is
        // reported by its number here, so the empty fallback at the end is not reached.
        if (minor < 16492 || minor > 16500) {
            text.Format("Remote error %ld: unknown or undocumented error.", minor);
            return text;
        }
        return "Remote error: " + ByMinor(minor,
                                          {{16492, "No remote error."},
                                           {16493, "General failure."},
                                           {16494, "No route to remote host."},
                                           {16495, "Connection reset by remote host."},
                                           {16496, "Connection aborted by local system."},
                                           {16497, "No resources available on host."},
                                           {16498, "Connection closed."},
                                           {16499, "No access to host."},
                                           {16500, "Host not found."}},
                                          "");
    case netcode::kServerError:
        return "Server error: " + ByMinor(minor,
                                          {{200, "No error.  The request succeeded."},
                                           {403, "The token didn't include the ISP_USED CGI varialbe."},
                                           {404, "The requested file does not exist or is not accessible."},
                                           {500, "Failed because of a database or other server-side error."}},
                                          "Unknown or unexpected server error.");
    default:
        text.Format("Unknown or undocumented TRUE/IP error.  Major code %ld, Minor code %ld", major, minor);
        return text;
    }
}

CCloudDlg::CCloudDlg(const CString& progressText, CWnd* parent)
    : CDialog(kTemplateId, parent), m_progressText(progressText)
{
    RegisterProgressTemplate();
}

CCloudDlg::~CCloudDlg()
{
    DestroyWindow();
}

const CMessageMap* CCloudDlg::GetMessageMap() const
{
    using M = CMessageMap;
    // The entries use the same names that CCloud registers for its messages, so the posted numbers
    // match. Messages not listed here go on to CDialog's map.
    static const CMessageMap map(CDialog::GetMessageMap(),
                                 {
                                     M::Registered(kCloudDownloadProgressMessage, &CCloudDlg::OnDownloadProgress),
                                     M::Registered(kCloudDownloadDoneMessage, &CCloudDlg::OnDownloadDone),
                                 });
    return &map;
}

INT_PTR CCloudDlg::DoModal()
{
    m_major = 0;
    m_minor = 0;
    m_errorText.Empty();
    m_ended = false;
    m_cancelled = false;
    const INT_PTR result = CDialog::DoModal();
    // Any other result, such as the -1 of a dialog that could not be made, becomes 0, so callers
    // need to test just for 1.
    return result == 1 ? 1 : 0;
}

int CCloudDlg::GetProgressPosition() const
{
    return m_progress.GetSafeHwnd() ? m_progress.GetPos() : 0;
}

// Without a manager or a live status line this does nothing, and the strip keeps its place.
void CCloudDlg::PlaceOverStatusLine()
{
    CCloud* cloud = CCloud::Instance();
    CWnd* status = cloud ? cloud->StatusLine() : nullptr;
    if (!status || !status->GetSafeHwnd())
        return;
    // A popup is placed in screen coordinates, where the status line is.
    CRect rect;
    status->GetWindowRect(&rect);
    CRect strip;
    GetWindowRect(&strip);
    // The timer comes here about five times a second, so a strip that is visible and already in
    // place is left alone.
    if (rect != strip || !IsWindowVisible())
        SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
}

void CCloudDlg::OnTimer(UINT_PTR id)
{
    if (id != kFollowTimerId) {
        CDialog::OnTimer(id);
        return;
    }
    PlaceOverStatusLine();
}

BOOL CCloudDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(AfxGetAppName());
    PlaceOverStatusLine();
    SetTimer(kFollowTimerId, kFollowInterval);
    CRect client;
    GetClientRect(&client);
    // The place of the bar is worked out from the client area, so the strip must have been laid
    // over the status line first.
    m_progress.Create(WS_CHILD | WS_VISIBLE, ProgressBarPlace(client), this, kProgressId);
    // Needed when there is no status line, because PlaceOverStatusLine then returns without
    // showing the strip.
    ShowWindow(SW_SHOW);
    // Queued last, when the window and the bar exist, since the request reports to this window by
    // posted messages. A refusal ends the dialog with 0 and leaves both codes at 0 and the error
    // text empty.
    if (!QueueRequest()) {
        m_ended = true;
        EndDialog(0);
    }
    return TRUE;
}

void CCloudDlg::OnCancel()
{
    // The request is withdrawn by window handle, so this comes before EndDialog, while the handle
    // is still valid.
    if (CCloud* cloud = CCloud::Instance())
        cloud->CancelRequestsFor(GetSafeHwnd());
    m_ended = true;
    m_cancelled = true;
    EndDialog(0);
}

LRESULT CCloudDlg::OnDownloadProgress(WPARAM percent, LPARAM)
{
    if (m_progress.GetSafeHwnd())
        m_progress.SetPos(static_cast<int>(static_cast<INT_PTR>(percent)));
    return 0;
}

LRESULT CCloudDlg::OnDownloadDone(WPARAM major, LPARAM minor)
{
    // Codes and text are stored before EndDialog, because callers read them after DoModal has
    // returned.
    m_major = static_cast<int>(major);
    m_minor = static_cast<int>(minor);
    m_errorText = CloudErrorText(m_major, m_minor);
    if (CCloud* cloud = CCloud::Instance())
        cloud->CancelRequestsFor(GetSafeHwnd());
    m_ended = true;
    EndDialog(m_major == netcode::kDone ? 1 : 0);
    return 0;
}

// Paints the whole background itself, white with a line along the top edge; TRUE tells the system
// that no further erasing is needed.
BOOL CCloudDlg::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, PALETTERGB(255, 255, 255));
    dc->MoveTo(0, 0);
    dc->LineTo(client.right, 0);
    return TRUE;
}

void CCloudDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont font;
    // The text grows with the strip: a client height of 20 gives a font height of 16. The lower
    // bound matters at a height of 4, where the result would be 0 and ask for a default size.
    font.CreateFont(std::max(1, static_cast<int>(client.Height()) - 4), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(10, 2, m_progressText);
    // font is declared after dc and so is destroyed before it; it must no longer be selected by
    // then.
    dc.SelectObject(old);
}

namespace {

CString ReferenceProgressText(const COnlineReference& reference)
{
    CString text;
    text.Format("Downloading \"%s\".  Please wait...", reference.GetTitle().GetString());
    return text;
}

} // namespace

// Keeps a reference to the caller's object, not a copy. That object must outlive the dialog,
// because QueueRequest reads it when the dialog opens.
CCloudReferenceDlg::CCloudReferenceDlg(const COnlineReference& reference, CWnd* parent)
    : CCloudDlg(ReferenceProgressText(reference), parent), m_reference(reference)
{
}

// A missing manager gives FALSE just like a refused request, so OnInitDialog ends the dialog the
// same way for both.
BOOL CCloudReferenceDlg::QueueRequest()
{
    CCloud* cloud = CCloud::Instance();
    return cloud && cloud->TransferFile(m_reference.GetResourceName(), this, CCloud::DownloadDoneMessage(),
                                        CCloud::DownloadProgressMessage());
}

// Stores the address in a member of its own, so unlike the reference dialog it does not lean on
// the caller's object later.
CCloudFileDlg::CCloudFileDlg(const CString& address, const CString& progressText, CWnd* parent)
    : CCloudDlg(progressText, parent), m_address(address)
{
}

BOOL CCloudFileDlg::QueueRequest()
{
    CCloud* cloud = CCloud::Instance();
    return cloud && cloud->TransferFile(m_address, this, CCloud::DownloadDoneMessage(), CCloud::DownloadProgressMessage());
}

CCloudUpdatesDlg::CCloudUpdatesDlg(CWnd* parent) : CCloudDlg("Downloading Updates file.  Please wait...", parent) {}

// No address is passed: the manager knows where the updates index lies, and the dialog adds just
// itself and the two messages.
BOOL CCloudUpdatesDlg::QueueRequest()
{
    CCloud* cloud = CCloud::Instance();
    return cloud && cloud->RequestUpdateFile(this, CCloud::DownloadDoneMessage(), CCloud::DownloadProgressMessage());
}
