/*
 * Runs dialogs built from templates, either modeless through Create and CreateIndirect or in a
 * nested event loop through DoModal. Both routes meet in CreateFromTemplate, which sizes the
 * dialog from its font, creates the window and its controls, and then sends WM_INITDIALOG. Key
 * presses go from PreTranslateMessage to IsDialogMessage, which moves the focus or sends button
 * commands. EndDialog only records the result and stops the loop or hides the window; DoModal
 * destroys a modal window once its loop is over. UpdateData wraps the field exchange and turns a
 * validation exception into FALSE.
 */
#include "platform/ui/CDialog.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScriptHooks.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowGeometry.h"

#include <QEventLoop>
#include <QTimer>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

// The nested loop of a modal dialog.
class ModalLoop {
public:
    QEventLoop loop;
};

namespace {

// The sample the dialog's average character width is measured on.
constexpr char BaseUnitSample[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

} // namespace

std::function<void(CDialog&)>& ModalDialogHook()
{
    // Empty until someone assigns through the returned reference, so DoModal tests it before each
    // use.
    static std::function<void(CDialog&)> hook;
    return hook;
}

// Does not return: the exception unwinds DoDataExchange and UpdateData catches it. When saving,
// the control at fault first gets the focus with its text selected.
void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
        AfxThrowUserException();
    if (CWnd* control = CWnd::FromHandle(m_lastControl)) {
        control->SetFocus();
        control->SendMessage(EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_templateId(templateId)
{
    m_nIDHelp = templateId;
}

CDialog::~CDialog()
{
    // In this destructor virtual calls reach CDialog's versions, so overrides in a derived class
    // no longer see the messages of this late destruction.
    if (m_hWnd)
        DestroyWindow();
}

const DialogTemplate* CDialog::ResolveTemplate() const
{
    // A template given directly wins over the id. Only its address is kept, so it must outlive the
    // dialog's use of it.
    return m_template ? m_template : FindDialogTemplate(m_templateId);
}

void CDialog::ComputeBaseUnits(const DialogTemplate& dialogTemplate)
{
    m_font.DeleteObject();
    // CreatePointFont takes tenths of a point, so 9 points are passed as 90.
    m_font.CreatePointFont(dialogTemplate.pointSize * 10, dialogTemplate.fontFace);
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(&m_font);
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    const CSize extent = dc.GetTextExtent(BaseUnitSample, 52);
    dc.SelectObject(old);
    // Rounds the average width of the 52 letters: an extent of 330 gives 330 / 26 = 12, then 13 /
    // 2 = 6.
    m_baseUnits = CSize((extent.cx / 26 + 1) / 2, metrics.tmHeight);
    if (m_baseUnits.cx <= 0 || m_baseUnits.cy <= 0)
        m_baseUnits = CSize(6, 13);
}

// Horizontal dialog units are quarters of the base width and vertical ones eighths of the base
// height. With base units of 6 by 13, x 50 becomes 75 and y 14 becomes 23 after rounding. The
// units are set by ComputeBaseUnits, which must run first.
void CDialog::MapDialogRect(LPRECT rect) const
{
    if (!rect)
        return;
    rect->left = MulDiv(rect->left, m_baseUnits.cx, 4);
    rect->right = MulDiv(rect->right, m_baseUnits.cx, 4);
    rect->top = MulDiv(rect->top, m_baseUnits.cy, 8);
    rect->bottom = MulDiv(rect->bottom, m_baseUnits.cy, 8);
}

// Returns FALSE if the window could not be built or was destroyed while it initialised. TRUE does
// not mean the dialog is still wanted: a handler may have called EndDialog, which DoModal checks
// for.
BOOL CDialog::CreateFromTemplate(const DialogTemplate& t, CWnd* owner)
{
    ComputeBaseUnits(t);
    CRect client(t.x, t.y, t.x + t.cx, t.y + t.cy);
    MapDialogRect(client);
    CRect frame(0, 0, client.Width(), client.Height());
    AdjustWindowRectEx(frame, t.style, FALSE, t.exStyle);
    // The adjusted frame starts at negative coordinates, so adding them puts the client area, not
    // the frame, at the template's position.
    CPoint origin(client.left + frame.left, client.top + frame.top);
    const bool child = (t.style & WS_CHILD) != 0;
    // Template positions are relative to the owner's client area. A child window keeps them so,
    // while a popup needs screen coordinates.
    if (!(t.style & DS_ABSALIGN) && owner && !child)
        owner->ClientToScreen(&origin);

    m_controls.clear();
    // WS_VISIBLE is held back so that the dialog does not appear before its controls exist and it
    // has been placed.
    if (!CreateEx(t.exStyle, AFX_DIALOG_CLASS, t.caption, t.style & ~WS_VISIBLE, origin.x, origin.y, frame.Width(),
                  frame.Height(), owner ? owner->m_hWnd : nullptr, 0))
        return FALSE;
    // Message handlers may destroy the window, so the handle is kept to ask IsWindow about later.
    const HWND self = m_hWnd;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), FALSE);
    for (const DialogItemTemplate& item : t.items) {
        std::unique_ptr<CWnd> control = MakeDialogControl(item.className);
        CRect r(item.x, item.y, item.x + item.cx, item.y + item.cy);
        MapDialogRect(r);
        if (!control ||
            !control->CreateEx(item.exStyle, item.className, item.text, item.style | WS_CHILD, r, this, item.id)) {
            // One control that fails takes the whole dialog down.
            if (IsWindow(self))
                DestroyWindow();
            return FALSE;
        }
        control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), FALSE);
        m_controls.push_back(std::move(control));
    }
    // The position before initialisation, compared below to see whether a handler moved the
    // dialog.
    CRect created;
    GetWindowRect(created);
    CWnd* first = GetNextDlgTabItem(nullptr);
    if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first ? first->m_hWnd : nullptr), 0) && IsWindow(self)) {
        // A nonzero answer leaves the focus to the dialog. The first tab item is looked up again
        // because the handler may have changed which controls can take it.
        if (CWnd* focus = GetNextDlgTabItem(nullptr))
            GotoDlgCtrl(focus);
    }
    if (!IsWindow(self))
        return FALSE;
    if (!child) {
        // A dialog that did not place itself while it initialised is
        // centred on its owner; every dialog stays inside the work area.
        CRect placed;
        GetWindowRect(placed);
        if ((t.style & DS_CENTER) || placed.TopLeft() == created.TopLeft())
            CenterWindow();
        KeepInsideWorkArea(m_hWnd);
    }
    // A modal dialog is shown by DoModal instead.
    if ((t.style & WS_VISIBLE) && !m_runningModal)
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    // Drops an earlier direct template, which would otherwise win over the new id.
    m_template = nullptr;
    m_pParentWnd = parent;
    const DialogTemplate* t = ResolveTemplate();
    return t ? CreateFromTemplate(*t, parent ? parent : AfxGetMainWnd()) : FALSE;
}

BOOL CDialog::CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* parent)
{
    m_template = &dialogTemplate;
    m_pParentWnd = parent;
    return CreateFromTemplate(dialogTemplate, parent ? parent : AfxGetMainWnd());
}

// Creates nothing yet: DoModal reads the stored template and parent later.
BOOL CDialog::InitModalIndirect(const DialogTemplate& dialogTemplate, CWnd* parent)
{
    m_template = &dialogTemplate;
    m_pParentWnd = parent;
    return TRUE;
}

// Returns the value given to EndDialog, or -1 if there is no template, the window already exists,
// creation fails or the dialog is destroyed from outside.
INT_PTR CDialog::DoModal()
{
    const DialogTemplate* t = ResolveTemplate();
    if (!t || m_hWnd)
        return -1;
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : AfxGetMainWnd();
    if (owner && !owner->m_hWnd)
        owner = nullptr;
    // The owner may be destroyed while the loop runs, so its handle is kept and looked up
    // afterwards.
    const HWND ownerHandle = owner ? owner->m_hWnd : nullptr;
    // An owner that was already disabled, for example by another modal dialog, must not be enabled
    // at the end.
    const bool disableOwner = owner && owner->IsWindowEnabled();
    if (disableOwner)
        owner->EnableWindow(FALSE);

    m_nModalResult = -1;
    m_runningModal = true;
    // The flags are set before creation, because WM_INITDIALOG may already call EndDialog. The
    // loop is then skipped and its result kept.
    m_continueModal = true;
    if (CreateFromTemplate(*t, owner) && m_continueModal) {
        if (!IsWindowVisible())
            ShowWindow(SW_SHOWNORMAL);
        m_loop = std::make_unique<ModalLoop>();
        if (ModalDialogHook()) {
            // The script runs inside the loop; a dialog it leaves open is cancelled.
            QTimer::singleShot(0, &m_loop->loop, [this] {
                if (!m_continueModal)
                    return;
                ModalDialogHook()(*this);
                // The hook may have ended the dialog itself, and a loop that is leaving for a quit
                // must not be given a cancel result.
                if (m_continueModal && m_loop && !MessagePump::Instance().IsLeavingForQuit(m_loop->loop))
                    EndDialog(IDCANCEL);
            });
        }
        // Showing the window can run handlers that end the dialog while m_loop is still null, so
        // the flag is checked again.
        if (m_continueModal) {
            const int code = MessagePump::Instance().RunModalLoop(m_loop->loop);
            if (code == -1 && m_continueModal)
                m_nModalResult = -1;
        }
        m_loop.reset();
    }
    m_runningModal = false;
    m_continueModal = false;
    // The owner is enabled before the dialog is hidden; a disabled window could not take the
    // activation, which would go elsewhere.
    if (disableOwner && IsWindow(ownerHandle))
        CWnd::FromHandle(ownerHandle)->EnableWindow(TRUE);
    if (m_hWnd)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (CWnd* o = CWnd::FromHandle(ownerHandle); o && o->IsWindowVisible())
        o->SetActiveWindow();
    if (m_hWnd)
        DestroyWindow();
    m_controls.clear();
    return m_nModalResult;
}

// The loop does not exist yet during WM_INITDIALOG, so then only the flag and the result are set.
// A modeless dialog is hidden, not destroyed, and its creator has to destroy it.
void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    if (m_runningModal) {
        m_continueModal = false;
        if (m_loop)
            MessagePump::Instance().EndModal(m_loop->loop, result);
    } else if (m_hWnd) {
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    // TRUE asks CreateFromTemplate to set the initial focus; an override that sets it itself
    // returns FALSE.
    return TRUE;
}

void CDialog::OnOK()
{
    // Failed validation keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

// Only CUserException, which Fail throws, becomes FALSE. Other exceptions pass through to the
// caller.
BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
        return TRUE;
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (!control)
        return;
    control->SetFocus();
    // Controls that report DLGC_HASSETSEL get all their text selected, so typing replaces it.
    if (control->SendMessage(WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        control->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::SetDefID(UINT id)
{
    SendMessage(DM_SETDEFID, id, 0);
}

// The low word is the id and the high word the DC_HASDEFID mark, so callers take LOWORD.
DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}

// Returns TRUE when the key was used up here. Only WM_KEYDOWN for the dialog or a window inside it
// is considered.
BOOL CDialog::IsDialogMessage(MSG* msg)
{
    if (!m_hWnd || !msg || msg->message != WM_KEYDOWN)
        return FALSE;
    CWnd* target = FromHandle(msg->hwnd);
    if (!target || (target != this && !IsChild(target)))
        return FALSE;
    // The focused control is asked first which keys it wants for itself; those are left for normal
    // dispatch.
    const UINT code = static_cast<UINT>(target->SendMessage(WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)));
    if (code & DLGC_WANTALLKEYS)
        return FALSE;
    CWnd* control = target != this ? target : nullptr;
    switch (msg->wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return FALSE;
        // A negative key state means Shift is down, which reverses the direction.
        GotoDlgCtrl(GetNextDlgTabItem(control, GetKeyState(VK_SHIFT) < 0));
        return TRUE;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if ((code & DLGC_WANTARROWS) || !control)
            return FALSE;
        if (CWnd* next = GetNextDlgGroupItem(control, msg->wParam == VK_LEFT || msg->wParam == VK_UP))
            GotoDlgCtrl(next);
        return TRUE;
    case VK_RETURN: {
        UINT id = LOWORD(GetDefID());
        // A focused push button takes Enter in place of the default button.
        if (control && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            id = static_cast<UINT>(control->GetDlgCtrlID());
        CWnd* button = GetDlgItem(static_cast<int>(id));
        // A missing button still gets its command, so Enter works in a dialog without an OK
        // button. A disabled one only beeps.
        if (button && !button->IsWindowEnabled()) {
            MessageBeep(0);
            return TRUE;
        }
        SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        return TRUE;
    }
    case VK_ESCAPE: {
        CWnd* cancel = GetDlgItem(IDCANCEL);
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
        return IsDialogMessage(msg);
    return FALSE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A modal dialog destroyed from outside (its owner went) ends its loop.
    if (message == WM_NCDESTROY && m_runningModal && m_continueModal) {
        m_continueModal = false;
        m_nModalResult = -1;
        if (m_loop)
            MessagePump::Instance().EndModal(m_loop->loop, -1);
    }
    if (message == WM_INITDIALOG && !DispatchTableMessage(CMessageMap::Kind::Message, message, wParam, lParam, result)) {
        *result = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

const CMessageMap* CDialog::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::Command(IDOK, &CDialog::OnOKCommand),
        M::Command(IDCANCEL, &CDialog::OnCancelCommand),
    });
    return &map;
}

void CDialog::RestoreFocus()
{
    CWnd* saved = FromHandle(m_savedFocus);
    // The saved control may have been destroyed, disabled or hidden since; the first tab item then
    // takes the focus.
    if (saved && IsChild(saved) && saved->IsWindowEnabled() && saved->IsWindowVisible())
        saved->SetFocus();
    else if (CWnd* first = GetNextDlgTabItem(nullptr))
        GotoDlgCtrl(first);
    else if (GetFocus() != this)
        // No control takes the focus: the dialog holds it, so that its keys
        // (Esc, Enter) reach it and not the window it disabled.
        SetFocus();
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: return EraseWithDialogBrush(message, wParam, lParam);
    // Closing goes through the IDCANCEL command, so an OnCancel override sees it, and the window
    // is not destroyed here.
    case WM_CLOSE: ClickCancel(); return 0;
    case DM_GETDEFID: return MAKELONG(static_cast<WORD>(m_defId), DC_HASDEFID);
    case DM_SETDEFID: m_defId = static_cast<UINT>(wParam); return TRUE;
    case WM_INITDIALOG: return TRUE;
    case WM_ACTIVATE: OnActivationChange(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0); return 0;
    case WM_SETFOCUS: RestoreFocus(); return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CDialog::EraseWithDialogBrush(UINT message, WPARAM wParam, LPARAM lParam)
{
    CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    // The brush is asked for by message, so a handler can change the background. Without a DC or
    // brush the default erase runs.
    const auto brush = reinterpret_cast<HBRUSH>(SendMessage(WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(m_hWnd)));
    if (!dc || !brush)
        return CWnd::DefWindowProc(message, wParam, lParam);
    CRect client;
    GetClientRect(client);
    dc->FillRect(client, CBrush::FromHandle(brush));
    return TRUE;
}

void CDialog::ClickCancel()
{
    CWnd* cancel = GetDlgItem(IDCANCEL);
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
}

// Remembers the focused control on deactivation and restores it on activation. Focus outside the
// dialog is not saved, and a minimized dialog is left alone.
void CDialog::OnActivationChange(bool active, bool minimized)
{
    if (!active) {
        if (CWnd* focus = GetFocus(); focus && IsChild(focus))
            m_savedFocus = focus->m_hWnd;
    } else if (!minimized) {
        CWnd* focus = GetFocus();
        // Focus already inside the dialog is kept, for instance on a control that was just
        // clicked.
        if (!focus || (focus != this && !IsChild(focus)))
            RestoreFocus();
    }
}
