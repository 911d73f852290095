/*
 * Turns the edit control's member calls into window messages to its own window, and holds the
 * default handling for typed characters, keys, focus and change notices. Characters go through
 * OnCharacter and key presses through OnEditKey, and both act on the editor behind m_impl.
 * OnTextChanged then marks the text modified and tells the owner at once. While SetByProgram is
 * replacing the text, the flags m_changingByProgram and m_changePending hold that notice back, so
 * the owner hears of the whole change once, at the end.
 */
#include "platform/ui/CEdit.h"

#include "platform/core/CodePage.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/EditControl.h"
#include "platform/ui/EditorBridge.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextEditors.h"
#include "platform/ui/VirtualKeys.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

bool Held(int key)
{
    // The top bit of the 16-bit key state means "down", so a held key reads as a negative number
    // and the toggle bit plays no part.
    return GetKeyState(key) < 0;
}

} // namespace

CEdit::CEdit() = default;

CEdit::~CEdit()
{
    // The window goes while the CEdit part still exists: messages sent during destruction can
    // still reach this class's DefWindowProc and m_impl, which are gone once the base destructor
    // runs.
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
    // The buffer must at least hold the WORD that EM_GETLINE reads its size from.
    if (!buffer || maxLength < static_cast<int>(sizeof(WORD)))
        return 0;
    // The size travels in 16 bits, so it is capped first: 70000 becomes 65535, where a bare cast
    // would wrap it to 4464.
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
    // The words are sign-extended so that -1 survives the packing: 0xFFFF0000 gives start 0 and
    // end -1, which selects to the end of the text. A position above 32767 would turn negative
    // here and needs the int overload.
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

BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO, 0, 0)); }
void CEdit::Clear() { SendMessage(WM_CLEAR, 0, 0); }
void CEdit::Copy() { SendMessage(WM_COPY, 0, 0); }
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
    // Reached only for changes made outside SetByProgram, which clears the flag instead.
    m_modified = true;
    if (NotifyOwner(*this, EN_UPDATE))
        NotifyOwner(*this, EN_CHANGE);
}

void CEdit::SetTextByProgram(LPCTSTR text, bool notify)
{
    // A null text is set as an empty one. The lambda captures nothing, so it converts to the plain
    // function pointer SetByProgram takes.
    SetByProgram([](EditControlImpl& edit, const CString& value) { edit.SetText(value); }, text ? text : "", notify);
}

void CEdit::SetPathText(const CString& path)
{
    SetByProgram([](EditControlImpl& edit, const CString& value) { edit.SetPath(value); }, path, true);
}

CString CEdit::GetPathText() const
{
    return m_impl->Path();
}

// Runs `set` with the notices held back. OnTextChanged only records that something changed, so
// several changes inside `set` still give one EN_UPDATE and EN_CHANGE pair, and none at all if it
// was never called.
void CEdit::SetByProgram(void (*set)(EditControlImpl&, const CString&), const CString& text, bool notify)
{
    m_changingByProgram = true;
    m_changePending = false;
    set(*m_impl, text);
    m_changingByProgram = false;
    // Cleared before the owner is told, so that its handler already finds the text unmodified.
    m_modified = false;
    if (notify && m_changePending && NotifyOwner(*this, EN_UPDATE))
        NotifyOwner(*this, EN_CHANGE);
    m_changePending = false;
}

// A single-line edit asks for characters and arrows only; a multi-line one asks for all keys, less
// the ones given back below. With no message at hand the full multi-line answer is returned.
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
    // The shortcuts come before the read-only test, so selecting all and copying still work in a
    // read-only edit; cut, paste and undo are left to the handlers of their messages.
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
    // Backspace skips the limit check below, since it can only shorten the text.
    if (ch == '\b') {
        edit.Bridge().FeedKey(VK_BACK);
        return;
    }
    CString typed;
    if (ch == '\r' || ch == '\t') {
        if (!IsMultiLine())
            return;
        // Enter puts in two characters, and both count against the limit.
        typed = ch == '\r' ? "\r\n" : "\t";
    } else if (ch < ' ') {
        return;
    } else {
        // Only this branch filters digits, so Enter and Tab in a multi-line edit pass even with
        // ES_NUMBER.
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
    // The selection is replaced, so its length is taken off first. With a limit of 10, a full text
    // and 3 characters selected, one more gives 10 - 3 + 1 = 8 and fits; Enter at length 9 with no
    // selection gives 11 and is refused whole.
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
    // Insert ends here whatever is held with it: Ctrl wins over Shift, and alone it does nothing,
    // so the editor never sees the key.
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

void CEdit::OnFocus(bool focused)
{
    // The editor keeps its selection while it has no focus.
    int anchor = 0;
    int position = 0;
    // Saved before the focus changes and put back after it, so that SetFocused cannot alter the
    // selection. The owner is told last, so a selection made in its handler stays.
    m_impl->Editor().Selection(anchor, position);
    m_impl->Bridge().SetFocused(focused);
    m_impl->Editor().Select(anchor, position);
    NotifyOwner(*this, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = HandleMessage(message, wParam, lParam);
    // Any message may move or change the text, so the scroll states are brought up to date after
    // each one. The test comes after handling because messages can arrive while there is no
    // editor.
    if (m_impl)
        m_impl->Bridge().SyncScrollStates();
    return result;
}
