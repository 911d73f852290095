// CEdit: the window procedure, one handler a message.

#include "platform/ui/CEdit.h"

#include "platform/core/QtText.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/EditControl.h"
#include "platform/ui/EditorBridge.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StandardBarRouting.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/TextEditors.h"
#include "platform/ui/TextMessageAnswers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// WPARAM is unsigned, so a caller's -1 arrives as all bits set. LPARAM has the same width and a
// sign, which brings the -1 back before the cast to int.
int Signed(WPARAM value) { return static_cast<int>(static_cast<LPARAM>(value)); }

} // namespace

// Creation comes first because it makes m_impl, which the cases in the switch rely on. Pointer
// messages are taken out before the switch, and what no case handles goes to the default
// procedure.
LRESULT CEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        return CreateEditor(wParam, lParam);
    // True before WM_NCCREATE and again after WM_NCDESTROY, when there is no editor to ask.
    if (!m_impl)
        return CWnd::DefWindowProc(message, wParam, lParam);
    if (IsPointerMessage(message))
        return OnMouse(message, wParam, lParam);
    EditControlImpl& edit = *m_impl;
    switch (message) {
    // The editor goes before the default handling, so a message arriving during that handling
    // finds m_impl null and takes the default path. The reference edit must not be used after the
    // reset.
    case WM_NCDESTROY: m_impl.reset(); return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_SETTEXT: SetTextByProgram(reinterpret_cast<LPCTSTR>(lParam), true); return TRUE;
    case WM_GETTEXT: return CopyTextOut(edit.Text(), wParam, lParam);
    case WM_GETTEXTLENGTH: return edit.Length();
    case WM_SETFONT: return ChangeFont(wParam, lParam);
    case WM_ENABLE: edit.Bridge().Editor()->setEnabled(wParam != 0); return 0;
    case WM_SETFOCUS: OnFocus(true); return 0;
    case WM_KILLFOCUS: OnFocus(false); return 0;
    case WM_GETDLGCODE: return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN: OnEditKey(static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: OnCharacter(static_cast<unsigned char>(wParam)); return 0;
    case WM_MOUSEWHEEL: return OnWheel(message, wParam, lParam);
    case WM_VSCROLL: ScrollByBar(SB_VERT, wParam); return 0;
    case WM_HSCROLL: ScrollByBar(SB_HORZ, wParam); return 0;
    case WM_COPY: CopySelection(); return 0;
    case WM_CUT: CutSelection(); return 0;
    case WM_CLEAR: ClearSelection(); return 0;
    case WM_PASTE: PasteClipboard(); return 0;
    case WM_UNDO:
    case EM_UNDO: return UndoLast();
    case EM_CANUNDO: return edit.Editor().CanUndo();
    case EM_EMPTYUNDOBUFFER: edit.Editor().ClearUndo(); return 0;
    case EM_GETSEL: return AnswerGetSel(wParam, lParam);
    case EM_SETSEL: SetSelection(Signed(wParam), static_cast<int>(lParam)); return 0;
    case EM_REPLACESEL: ReplaceSelectionBy(reinterpret_cast<LPCTSTR>(lParam), wParam != 0); return 0;
    case EM_SCROLLCARET: edit.Editor().EnsureCaretVisible(); return TRUE;
    case EM_GETMODIFY: return m_modified ? TRUE : FALSE;
    case EM_SETMODIFY: m_modified = wParam != 0; return 0;
    case EM_LIMITTEXT: SetLimit(wParam); return 0;
    case EM_GETLIMITTEXT: return m_limit;
    case EM_SETREADONLY: ChangeReadOnly(wParam != 0); return TRUE;
    case EM_GETLINECOUNT: return edit.LineCount();
    case EM_GETFIRSTVISIBLELINE: return edit.Editor().FirstVisibleLine();
    case EM_LINEINDEX: return LineIndexOf(Signed(wParam));
    case EM_LINEFROMCHAR: return edit.LineFromChar(PositionOrSelection(Signed(wParam)));
    // The message carries a character position, not a line number, so the position is first turned
    // into its line. A negative one means the line where the selection starts.
    case EM_LINELENGTH: return edit.LineLength(edit.LineFromChar(PositionOrSelection(Signed(wParam))));
    case EM_GETLINE: return CopyLineOut(Signed(wParam), lParam);
    // The message has characters in wParam and lines in lParam, the reverse of the order
    // ScrollLines takes.
    case EM_LINESCROLL: ScrollLines(static_cast<int>(lParam), Signed(wParam)); return TRUE;
    case EM_SCROLL: return ScrollByCode(static_cast<UINT>(wParam));
    case EM_GETRECT: CopyClientRect(lParam); return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CEdit::CreateEditor(WPARAM wParam, LPARAM lParam)
{
    // The default handling runs before the editor is made, because the EditControlImpl constructor
    // needs the window's handle and its host's client area.
    const LRESULT result = CWnd::DefWindowProc(WM_NCCREATE, wParam, lParam);
    m_impl = std::make_unique<EditControlImpl>(*this, GetStyle());
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    SetTextByProgram(cs ? cs->lpszName : nullptr, false);
    // The initial text is not an edit by the user, so it must not be left as a step to undo.
    m_impl->Editor().ClearUndo();
    return result;
}

LRESULT CEdit::ChangeFont(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CWnd::DefWindowProc(WM_SETFONT, wParam, lParam);
    m_impl->Bridge().SetFont(reinterpret_cast<HFONT>(wParam));
    return result;
}

LRESULT CEdit::OnMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_mouse.Take(*this, m_impl->Bridge(), message, wParam, lParam))
        return 0;
    return CWnd::DefWindowProc(message, wParam, lParam);
}

LRESULT CEdit::OnWheel(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsMultiLine())
        return CWnd::DefWindowProc(message, wParam, lParam);
    // The wheel distance is the signed high word: 120 is one notch up and -240 two notches down.
    // Up means a smaller scroll position, hence the minus: one notch up at three lines a notch
    // scrolls by -3.
    const int notches = static_cast<short>(HIWORD(static_cast<DWORD>(wParam))) / WHEEL_DELTA;
    m_impl->Bridge().ScrollBy(SB_VERT, -notches * WheelScrollLines());
    return 0;
}

void CEdit::ScrollByBar(int bar, WPARAM wParam)
{
    // The low word is the scroll action and the high word the thumb position, which Scroll reads
    // only for the two thumb actions.
    m_impl->Bridge().Scroll(bar, LOWORD(static_cast<DWORD>(wParam)), HIWORD(static_cast<DWORD>(wParam)));
}

void CEdit::CopySelection()
{
    // A password must not reach the clipboard, and an empty selection leaves the clipboard's
    // content as it was.
    if (!(GetStyle() & ES_PASSWORD) && m_impl->SelectionLength() > 0)
        QGuiApplication::clipboard()->setText(ToQString(m_impl->SelectedText()));
}

// Through the messages, so that a subclass sees the copy and the clear.
void CEdit::CutSelection()
{
    // In a read-only control the copy still takes place, and ClearSelection then leaves the text
    // alone.
    SendMessage(WM_COPY);
    SendMessage(WM_CLEAR);
}

void CEdit::ClearSelection()
{
    if (!(GetStyle() & ES_READONLY) && m_impl->SelectionLength() > 0)
        m_impl->ReplaceSelection(CString());
}

void CEdit::PasteClipboard()
{
    EditControlImpl& edit = *m_impl;
    if (GetStyle() & ES_READONLY)
        return;
    CString text = FromQString(QGuiApplication::clipboard()->text());
    if (!IsMultiLine()) {
        // A single line takes the pasted text up to its first line end.
        const int end = text.FindOneOf("\r\n");
        if (end >= 0)
            text = text.Left(end);
    }
    // The selected text is about to be replaced, so it does not count against the limit: limit 10,
    // length 8 and 3 selected leave 10 - (8 - 3) = 5. Text already over the limit can make the
    // room negative, which the max below turns into 0.
    const int room = m_limit - (edit.Length() - edit.SelectionLength());
    if (text.GetLength() > room) {
        text = text.Left(std::max(0, room));
        NotifyOwner(*this, EN_MAXTEXT);
    }
    // With nothing left to insert, the selection stays; an empty replacement would delete it.
    if (!text.IsEmpty())
        edit.ReplaceSelection(text);
}

BOOL CEdit::UndoLast()
{
    if (!m_impl->Editor().CanUndo())
        return FALSE;
    m_impl->Editor().Undo();
    return TRUE;
}

int CEdit::SelectionStart() const
{
    int start = 0;
    int end = 0;
    m_impl->GetSelection(start, end);
    return start;
}

LRESULT CEdit::AnswerGetSel(WPARAM startOut, LPARAM endOut) const
{
    int start = 0;
    int end = 0;
    m_impl->GetSelection(start, end);
    return SelectionAnswer(start, end, startOut, endOut);
}

void CEdit::SetSelection(int start, int end)
{
    const int length = m_impl->Length();
    if (start == -1) {
        // Only the selection goes; the caret stays where it is.
        int first = 0;
        int last = 0;
        m_impl->GetSelection(first, last);
        m_impl->Select(last, last);
        return;
    }
    // A negative end means the end of the text, so start 0 with end -1 selects everything.
    if (end < 0 || end > length)
        end = length;
    // The two are not put in order: start 5 with end 2 sets the anchor at 5 and the caret at 2.
    m_impl->Select(std::clamp(start, 0, length), end);
}

void CEdit::ReplaceSelectionBy(LPCTSTR replacement, bool canUndo)
{
    EditControlImpl& edit = *m_impl;
    CString text = replacement ? replacement : "";
    const int room = m_limit - (edit.Length() - edit.SelectionLength());
    if (text.GetLength() > room)
        text = text.Left(std::max(0, room));
    // Unlike a paste, an empty text goes through and deletes the selection, and text cut to fit
    // sends no EN_MAXTEXT.
    edit.ReplaceSelection(text);
    if (!canUndo)
        edit.Editor().ClearUndo();
}

void CEdit::SetLimit(WPARAM maxChars)
{
    // Zero asks for the largest limit. The smaller value is chosen while still unsigned, so a huge
    // request cannot turn negative in the cast to int.
    m_limit = maxChars == 0 ? 0x7FFFFFFE : static_cast<int>(std::min<WPARAM>(maxChars, 0x7FFFFFFE));
}

void CEdit::ChangeReadOnly(bool readOnly)
{
    // The style and the editor's own flag must change together: paste, clear and the choice of
    // colour message read the style, while the editor follows its flag.
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    m_impl->Editor().SetReadOnly(readOnly);
    // The colours are fetched when the editor paints, so a repaint is needed to show the change
    // between edit and static colours.
    m_impl->Bridge().Editor()->update();
}

int CEdit::PositionOrSelection(int position) const { return position < 0 ? SelectionStart() : position; }

LRESULT CEdit::LineIndexOf(int line) const
{
    // Only -1 stands for the line where the selection starts; other negative numbers give -1.
    if (line == -1)
        line = m_impl->LineFromChar(SelectionStart());
    return line < 0 ? -1 : m_impl->LineIndex(line);
}

LRESULT CEdit::CopyLineOut(int line, LPARAM lParam) const
{
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer)
        return 0;
    WORD size = 0;
    // The caller passes the buffer's size in its first two bytes, so it is read before the copy
    // below overwrites it. The memcpy avoids asking for an aligned buffer.
    std::memcpy(&size, buffer, sizeof(size));
    const CString text = m_impl->Line(line);
    const int count = std::min<int>(text.GetLength(), size);
    // No terminating null is written, so the caller must go by the returned count. A line past the
    // last one gives 0.
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(count));
    return count;
}

void CEdit::ScrollLines(int lines, int chars)
{
    m_impl->Bridge().ScrollBy(SB_VERT, lines);
    // The horizontal bar moves in pixels, and a character is counted as 8 of them: 3 characters
    // scroll by 24.
    m_impl->Bridge().ScrollBy(SB_HORZ, chars * 8);
}

LRESULT CEdit::ScrollByCode(UINT code)
{
    const int before = m_impl->Editor().FirstVisibleLine();
    m_impl->Bridge().Scroll(SB_VERT, code, 0);
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(m_impl->Editor().FirstVisibleLine() - before), TRUE));
}

void CEdit::CopyClientRect(LPARAM lParam) const
{
    if (auto* rect = reinterpret_cast<RECT*>(lParam))
        GetClientRect(rect);
}
