#include "platform/ui/CEdit.h"

#include "platform/core/CodePage.h"
#include "platform/core/QtText.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/Messages.h"
#include "platform/ui/EditControl.h"
#include "platform/ui/EditorBridge.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/TextEditors.h"
#include "platform/ui/VirtualKeys.h"

#include <QClipboard>
#include <QWidget>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

int Signed(WPARAM value)
{
    return static_cast<int>(static_cast<LPARAM>(value));
}

bool Held(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

CEdit::CEdit() = default;

CEdit::~CEdit()
{
    DestroyWindow();
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(EditClassName, nullptr, style, rect, parent, id);
}

BOOL CEdit::PreCreateWindow(CREATESTRUCT& cs)
{
    UseControlClass(cs, EditClassName);
    return CWnd::PreCreateWindow(cs);
}

// --- The MFC-style calls, each one message -----------------------------

BOOL CEdit::CanUndo() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANUNDO, 0, 0)); }
int CEdit::GetLineCount() const { return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0)); }
void CEdit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified), 0); }
void CEdit::GetRect(LPRECT rect) const { ::SendMessage(m_hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(rect)); }
DWORD CEdit::GetSel() const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETSEL, 0, 0)); }

void CEdit::GetSel(int& start, int& end) const
{
    DWORD first = 0;
    DWORD last = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

int CEdit::GetLine(int index, LPTSTR buffer, int maxLength) const
{
    if (!buffer || maxLength < static_cast<int>(sizeof(WORD)))
        return 0;
    const WORD size = static_cast<WORD>(std::min(maxLength, 0xFFFF));
    std::memcpy(buffer, &size, sizeof(size));
    return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
}

int CEdit::GetFirstVisibleLine() const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0));
}

UINT CEdit::GetLimitText() const { return static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }

int CEdit::LineIndex(int line) const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
}

int CEdit::LineLength(int line) const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_LINELENGTH, static_cast<WPARAM>(line), 0));
}

int CEdit::LineFromChar(int index) const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_LINEFROMCHAR, static_cast<WPARAM>(index), 0));
}

void CEdit::LimitText(int maxChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0); }
void CEdit::SetLimitText(UINT maxChars) { SendMessage(EM_SETLIMITTEXT, maxChars, 0); }

void CEdit::SetSel(DWORD selection, BOOL noScroll)
{
    SetSel(static_cast<SHORT>(LOWORD(selection)), static_cast<SHORT>(HIWORD(selection)), noScroll);
}

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
    if (!noScroll)
        SendMessage(EM_SCROLLCARET, 0, 0);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo)
{
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly), 0));
}

void CEdit::LineScroll(int lines, int chars) { SendMessage(EM_LINESCROLL, static_cast<WPARAM>(chars), lines); }
BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO, 0, 0)); }
void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER, 0, 0); }
void CEdit::Clear() { SendMessage(WM_CLEAR, 0, 0); }
void CEdit::Copy() { SendMessage(WM_COPY, 0, 0); }
void CEdit::Cut() { SendMessage(WM_CUT, 0, 0); }
void CEdit::Paste() { SendMessage(WM_PASTE, 0, 0); }

// --- The control ---------------------------------------------------------

void CEdit::OnTextChanged()
{
    Invalidate(FALSE);
    if (m_changingByProgram) {
        // One notification for the whole change, when it is done.
        m_changePending = true;
        return;
    }
    m_modified = true;
    if (NotifyOwner(*this, EN_UPDATE))
        NotifyOwner(*this, EN_CHANGE);
}

void CEdit::SetTextByProgram(LPCTSTR text, bool notify)
{
    m_changingByProgram = true;
    m_changePending = false;
    m_impl->SetText(text ? text : "");
    m_changingByProgram = false;
    m_modified = false;
    if (notify && m_changePending && NotifyOwner(*this, EN_UPDATE))
        NotifyOwner(*this, EN_CHANGE);
    m_changePending = false;
}

LRESULT CEdit::DialogCode(const MSG* msg) const
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!IsMultiLine())
        return code;
    code |= DLGC_WANTALLKEYS;
    // In a dialog, Tab and Esc stay the dialog's, and so does Enter unless
    // the edit wants it.
    if (msg && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE ||
         (msg->wParam == VK_RETURN && !(GetStyle() & ES_WANTRETURN))))
        code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
    return code;
}

void CEdit::OnCharacter(unsigned char ch)
{
    EditControlImpl& edit = *m_impl;
    const bool readOnly = (GetStyle() & ES_READONLY) != 0;
    switch (ch) {
    case 0x01: edit.Select(0, edit.Length()); return; // Ctrl+A
    case 0x03: SendMessage(WM_COPY); return;          // Ctrl+C
    case 0x16: SendMessage(WM_PASTE); return;         // Ctrl+V
    case 0x18: SendMessage(WM_CUT); return;           // Ctrl+X
    case 0x1A: SendMessage(WM_UNDO); return;          // Ctrl+Z
    default: break;
    }
    if (readOnly) {
        MessageBeep(0);
        return;
    }
    if (ch == '\b') {
        edit.Bridge().FeedKey(VK_BACK);
        return;
    }
    CString typed;
    if (ch == '\r' || ch == '\t') {
        if (!IsMultiLine())
            return;
        typed = ch == '\r' ? "\r\n" : "\t";
    } else if (ch < ' ') {
        return;
    } else {
        if ((GetStyle() & ES_NUMBER) && (ch < '0' || ch > '9')) {
            MessageBeep(0);
            return;
        }
        if (GetStyle() & ES_UPPERCASE)
            ch = codepage::ToUpper(ch);
        else if (GetStyle() & ES_LOWERCASE)
            ch = codepage::ToLower(ch);
        typed = CString(static_cast<char>(ch));
    }
    if (edit.Length() - edit.SelectionLength() + typed.GetLength() > m_limit) {
        NotifyOwner(*this, EN_MAXTEXT);
        return;
    }
    edit.ReplaceSelection(typed);
    edit.Editor().EnsureCaretVisible();
}

void CEdit::OnEditKey(UINT key)
{
    const bool shift = Held(VK_SHIFT);
    const bool control = Held(VK_CONTROL);
    // The clipboard keys of the time: Shift+Del cuts, Ctrl+Ins copies, Shift+Ins pastes.
    if (key == VK_DELETE && shift) {
        SendMessage(WM_CUT);
        return;
    }
    if (key == VK_INSERT) {
        if (control)
            SendMessage(WM_COPY);
        else if (shift)
            SendMessage(WM_PASTE);
        return;
    }
    if (key == VK_DELETE && (GetStyle() & ES_READONLY))
        return;
    // Backspace deletes through its character (WM_CHAR '\b'), which every
    // press of the key brings as well: deleting here too would take two.
    if (key == VK_BACK)
        return;
    m_impl->Bridge().FeedKey(key);
}

LRESULT CEdit::OnMouse(UINT message, WPARAM flags, LPARAM point)
{
    const POINT client{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    const UINT keys = static_cast<UINT>(flags);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const HWND self = m_hWnd;
        if (GetFocus() != this)
            SetFocus();
        if (!IsWindow(self))
            return 0;
        m_selecting = true;
        SetCapture();
        m_impl->Bridge().FeedMouse(message == WM_LBUTTONDOWN ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick,
                                   client, keys);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (m_selecting)
            m_impl->Bridge().FeedMouse(QEvent::MouseMove, client, keys);
        return 0;
    case WM_LBUTTONUP:
        if (m_selecting) {
            m_selecting = false;
            m_impl->Bridge().FeedMouse(QEvent::MouseButtonRelease, client, keys);
            if (GetCapture() == this)
                ReleaseCapture();
        }
        return 0;
    default: return 0;
    }
}

void CEdit::OnFocus(bool focused)
{
    // The editor keeps its selection while it has no focus.
    int anchor = 0;
    int position = 0;
    m_impl->Editor().Selection(anchor, position);
    m_impl->Bridge().SetFocused(focused);
    m_impl->Editor().Select(anchor, position);
    NotifyOwner(*this, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = HandleMessage(message, wParam, lParam);
    if (m_impl)
        m_impl->Bridge().SyncScrollStates();
    return result;
}

LRESULT CEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        m_impl = std::make_unique<EditControlImpl>(*this, GetStyle());
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        SetTextByProgram(cs ? cs->lpszName : nullptr, false);
        m_impl->Editor().ClearUndo();
        return result;
    }
    if (!m_impl)
        return CWnd::DefWindowProc(message, wParam, lParam);
    EditControlImpl& edit = *m_impl;
    switch (message) {
    case WM_NCDESTROY:
        m_impl.reset();
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_SETTEXT: SetTextByProgram(reinterpret_cast<LPCTSTR>(lParam), true); return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        const CString text = edit.Text();
        const size_t count = std::min<size_t>(static_cast<size_t>(text.GetLength()), wParam - 1);
        std::memcpy(buffer, text.GetString(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: return edit.Length();
    case WM_SETFONT: {
        const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        edit.Bridge().SetFont(reinterpret_cast<HFONT>(wParam));
        return result;
    }
    case WM_ENABLE:
        edit.Bridge().Editor()->setEnabled(wParam != 0);
        return 0;
    case WM_SETFOCUS: OnFocus(true); return 0;
    case WM_KILLFOCUS: OnFocus(false); return 0;
    case WM_GETDLGCODE: return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN: OnEditKey(static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: OnCharacter(static_cast<unsigned char>(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
        return OnMouse(message, wParam, lParam);
    case WM_MOUSEMOVE:
        if (m_barPress.Drag(*this, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))
            return 0;
        return OnMouse(message, wParam, lParam);
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != m_hWnd) {
            m_selecting = false;
            m_barPress.Cancel();
        }
        return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (m_barPress.Press(*this, static_cast<UINT>(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))
            return 0;
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_MOUSEWHEEL: {
        if (!IsMultiLine())
            return CWnd::DefWindowProc(message, wParam, lParam);
        const int notches = static_cast<short>(HIWORD(static_cast<DWORD>(wParam))) / WHEEL_DELTA;
        edit.Bridge().ScrollBy(SB_VERT, -notches * WheelScrollLines());
        return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
        edit.Bridge().Scroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(static_cast<DWORD>(wParam)),
                             HIWORD(static_cast<DWORD>(wParam)));
        return 0;
    case WM_PAINT:
    case WM_ERASEBKGND: return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_COPY:
        if (!(GetStyle() & ES_PASSWORD) && edit.SelectionLength() > 0)
            QGuiApplication::clipboard()->setText(ToQString(edit.SelectedText()));
        return 0;
    case WM_CUT:
        SendMessage(WM_COPY);
        SendMessage(WM_CLEAR);
        return 0;
    case WM_CLEAR:
        if (!(GetStyle() & ES_READONLY) && edit.SelectionLength() > 0)
            edit.ReplaceSelection(CString());
        return 0;
    case WM_PASTE: {
        if (GetStyle() & ES_READONLY)
            return 0;
        CString text = FromQString(QGuiApplication::clipboard()->text());
        if (!IsMultiLine()) {
            // A single line takes the pasted text up to its first line end.
            const int end = text.FindOneOf("\r\n");
            if (end >= 0)
                text = text.Left(end);
        }
        const int room = m_limit - (edit.Length() - edit.SelectionLength());
        if (text.GetLength() > room) {
            text = text.Left(std::max(0, room));
            NotifyOwner(*this, EN_MAXTEXT);
        }
        if (!text.IsEmpty())
            edit.ReplaceSelection(text);
        return 0;
    }
    case WM_UNDO:
    case EM_UNDO:
        if (!edit.Editor().CanUndo())
            return FALSE;
        edit.Editor().Undo();
        return TRUE;
    case EM_CANUNDO: return edit.Editor().CanUndo();
    case EM_EMPTYUNDOBUFFER: edit.Editor().ClearUndo(); return 0;
    case EM_GETSEL: {
        int start = 0;
        int end = 0;
        edit.GetSelection(start, end);
        if (auto* first = reinterpret_cast<DWORD*>(wParam))
            *first = static_cast<DWORD>(start);
        if (auto* last = reinterpret_cast<DWORD*>(lParam))
            *last = static_cast<DWORD>(end);
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min(start, 0xFFFF)),
                                             static_cast<WORD>(std::min(end, 0xFFFF))));
    }
    case EM_SETSEL: {
        const int length = edit.Length();
        int start = Signed(wParam);
        int end = static_cast<int>(lParam);
        if (start == -1) {
            // Only the selection goes; the caret stays where it is.
            int first = 0;
            int last = 0;
            edit.GetSelection(first, last);
            edit.Select(last, last);
            return 0;
        }
        if (end < 0 || end > length)
            end = length;
        start = std::clamp(start, 0, length);
        edit.Select(start, end);
        return 0;
    }
    case EM_REPLACESEL: {
        CString text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        const int room = m_limit - (edit.Length() - edit.SelectionLength());
        if (text.GetLength() > room)
            text = text.Left(std::max(0, room));
        edit.ReplaceSelection(text);
        if (!wParam)
            edit.Editor().ClearUndo();
        return 0;
    }
    case EM_SCROLLCARET: edit.Editor().EnsureCaretVisible(); return TRUE;
    case EM_GETMODIFY: return m_modified ? TRUE : FALSE;
    case EM_SETMODIFY: m_modified = wParam != 0; return 0;
    case EM_LIMITTEXT: m_limit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE)); return 0;
    case EM_GETLIMITTEXT: return m_limit;
    case EM_SETREADONLY:
        ModifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0);
        edit.Editor().SetReadOnly(wParam != 0);
        edit.Bridge().Editor()->update();
        return TRUE;
    case EM_GETLINECOUNT: return edit.LineCount();
    case EM_GETFIRSTVISIBLELINE: return edit.Editor().FirstVisibleLine();
    case EM_LINEINDEX: {
        int line = Signed(wParam);
        if (line == -1) {
            int start = 0;
            int end = 0;
            edit.GetSelection(start, end);
            line = edit.LineFromChar(start);
        }
        return line < 0 ? -1 : edit.LineIndex(line);
    }
    case EM_LINEFROMCHAR: {
        int position = Signed(wParam);
        if (position < 0) {
            int end = 0;
            edit.GetSelection(position, end);
        }
        return edit.LineFromChar(position);
    }
    case EM_LINELENGTH: {
        int position = Signed(wParam);
        if (position < 0) {
            int end = 0;
            edit.GetSelection(position, end);
        }
        return edit.LineLength(edit.LineFromChar(position));
    }
    case EM_GETLINE: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer)
            return 0;
        WORD size = 0;
        std::memcpy(&size, buffer, sizeof(size));
        const CString line = edit.Line(Signed(wParam));
        const int count = std::min<int>(line.GetLength(), size);
        std::memcpy(buffer, line.GetString(), static_cast<size_t>(count));
        return count;
    }
    case EM_LINESCROLL:
        edit.Bridge().ScrollBy(SB_VERT, static_cast<int>(lParam));
        edit.Bridge().ScrollBy(SB_HORZ, Signed(wParam) * 8);
        return TRUE;
    case EM_SCROLL: {
        const int before = edit.Editor().FirstVisibleLine();
        edit.Bridge().Scroll(SB_VERT, static_cast<UINT>(wParam), 0);
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(edit.Editor().FirstVisibleLine() - before), TRUE));
    }
    case EM_GETRECT:
        if (auto* rect = reinterpret_cast<RECT*>(lParam))
            GetClientRect(rect);
        return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
