// CRichEditCtrl: the window procedure, one handler a message.

#include "platform/ui/CRichEditCtrl.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/EditorBridge.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/RtfReader.h"
#include "platform/ui/StandardBarRouting.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/TextMessageAnswers.h"

#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Null when the handle's object is not a rich edit control, or when there is no object.
CRichEditCtrl* RichEditOf(HWND window) { return dynamic_cast<CRichEditCtrl*>(CWnd::FromHandle(window)); }

} // namespace

// The view exists from WM_NCCREATE to WM_NCDESTROY; outside that span the base class answers.
// Mouse messages are taken out before the switch, and the rest go to a handler or straight to the
// view.
LRESULT CRichEditCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        return CreateView(wParam, lParam);
    // The handlers below use m_view without a test of their own and rely on this one.
    if (!m_view)
        return CWnd::DefWindowProc(message, wParam, lParam);
    if (IsPointerMessage(message))
        return OnMouse(message, wParam, lParam);
    RichTextView& view = *m_view;
    switch (message) {
    // This destroys the object that view refers to, so nothing after the reset may use it.
    case WM_NCDESTROY: m_view.reset(); return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_SETTEXT: SetPlainText(reinterpret_cast<LPCTSTR>(lParam)); return TRUE;
    case WM_GETTEXT: return CopyTextOut(view.PlainText(), wParam, lParam);
    case WM_GETTEXTLENGTH: return view.PlainText().GetLength();
    case WM_SETFONT: return ChangeFont(wParam, lParam);
    case WM_ENABLE: view.Bridge().Editor()->setEnabled(wParam != 0); return 0;
    case WM_SETFOCUS: OnFocus(true); return 0;
    case WM_KILLFOCUS: OnFocus(false); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
    case WM_KEYDOWN: view.Bridge().FeedKey(static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: OnCharacter(static_cast<unsigned char>(wParam)); return 0;
    // The cast to short keeps the sign of the turn: a high word of 0xFF88 is -120, one notch down.
    case WM_MOUSEWHEEL: ScrollByWheel(static_cast<short>(HIWORD(static_cast<DWORD>(wParam)))); return 0;
    case WM_VSCROLL: ScrollByBar(SB_VERT, wParam); return 0;
    case WM_HSCROLL: ScrollByBar(SB_HORZ, wParam); return 0;
    case WM_COPY: view.Copy(); return 0;
    // Accepted without any effect on the text.
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR: return 0;
    case EM_STREAMIN: return ReadStream(static_cast<int>(wParam), reinterpret_cast<EDITSTREAM*>(lParam));
    case EM_SETBKGNDCOLOR: return SetBackgroundByMessage(wParam != 0, static_cast<COLORREF>(lParam));
    case EM_GETEVENTMASK: return static_cast<LRESULT>(m_eventMask);
    // Stores the new mask and answers with the old one, so a caller can restore it later.
    case EM_SETEVENTMASK: return static_cast<LRESULT>(std::exchange(m_eventMask, static_cast<DWORD>(lParam)));
    case EM_EXLIMITTEXT:
    case EM_LIMITTEXT: m_limit = lParam > 0 ? static_cast<long>(lParam) : 32767; return 0;
    case EM_GETLIMITTEXT: return m_limit;
    case EM_EXGETSEL: CopySelectionOut(reinterpret_cast<CHARRANGE*>(lParam)); return 0;
    case EM_EXSETSEL: SelectRange(reinterpret_cast<const CHARRANGE*>(lParam)); return 0;
    case EM_GETSEL: return AnswerGetSel(wParam, lParam);
    case EM_SETSEL: view.Select(static_cast<long>(static_cast<LPARAM>(wParam)), static_cast<long>(lParam)); return 0;
    case EM_GETCHARFORMAT: return CopyCharFormatOut(reinterpret_cast<CHARFORMAT*>(lParam));
    case EM_GETPARAFORMAT: return CopyParaFormatOut(reinterpret_cast<PARAFORMAT*>(lParam));
    case EM_HIDESELECTION: view.SetHideSelection(wParam != 0); return 0;
    case EM_REQUESTRESIZE: SendResizeRequest(); return 0;
    case EM_SETREADONLY: RecordReadOnly(wParam != 0); return TRUE;
    case EM_GETLINECOUNT: return view.LineCount();
    case EM_GETFIRSTVISIBLELINE: return view.FirstVisibleLine();
    case EM_LINESCROLL: view.ScrollToLine(std::max(0, view.FirstVisibleLine() + static_cast<int>(lParam))); return TRUE;
    case EM_SCROLLCARET: return TRUE;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// The base class handles the message first, then the view is made and connected, and last the
// window's initial text is put in.
LRESULT CRichEditCtrl::CreateView(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CWnd::DefWindowProc(WM_NCCREATE, wParam, lParam);
    m_view = std::make_unique<RichTextView>(*this);
    // The callbacks below keep the handle and not this, and look the control up when they run; if
    // it is no longer found they do nothing.
    const HWND window = m_hWnd;
    EditorBridge& bridge = m_view->Bridge();
    bridge.SetFont(nullptr);
    bridge.scrolled = [window](int bar) {
        CRichEditCtrl* control = RichEditOf(window);
        if (!control)
            return;
        // The repaint is needed after any scroll; only the notification depends on the event mask.
        control->Invalidate(FALSE);
        if (control->m_eventMask & ENM_SCROLL)
            NotifyOwner(*control, bar == SB_VERT ? EN_VSCROLL : EN_HSCROLL);
    };
    // With the bridge as context object, Qt drops this connection when the bridge is destroyed.
    if (auto* editor = qobject_cast<QTextEdit*>(bridge.Editor()))
        QObject::connect(editor, &QTextEdit::selectionChanged, &bridge, [window] {
            if (CRichEditCtrl* control = RichEditOf(window))
                control->OnSelectionChanged();
        });
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    // A missing creation record or an empty title leaves the view as it was made. The text limit
    // applies to this first text too.
    if (cs && cs->lpszName && *cs->lpszName)
        m_view->Insert(ReadPlainText(cs->lpszName), false, m_limit);
    return result;
}

// A null text counts as an empty one. Unlike the initial text in CreateView, this change is
// followed by OnContentChanged.
void CRichEditCtrl::SetPlainText(LPCTSTR text)
{
    m_view->Insert(ReadPlainText(text ? text : ""), false, m_limit);
    OnContentChanged();
}

// The view gets the same font handle as the base class, whose answer is returned.
LRESULT CRichEditCtrl::ChangeFont(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CWnd::DefWindowProc(WM_SETFONT, wParam, lParam);
    m_view->Bridge().SetFont(reinterpret_cast<HFONT>(wParam));
    return result;
}

// The view is updated before the owner is told, so an owner that queries the control from its
// handler meets the new state.
void CRichEditCtrl::OnFocus(bool focused)
{
    m_view->Bridge().SetFocused(focused);
    NotifyOwner(*this, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

// Mouse messages that the helper does not take fall through to the base class.
LRESULT CRichEditCtrl::OnMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_mouse.Take(*this, m_view->Bridge(), message, wParam, lParam))
        return 0;
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CRichEditCtrl::ScrollByWheel(short delta)
{
    const int notches = delta / WHEEL_DELTA;
    m_view->ScrollToLine(std::max(0, m_view->FirstVisibleLine() - notches * WheelScrollLines()));
}

// The low word is the scroll code; the high word is the thumb position, which has meaning only for
// the thumb codes.
void CRichEditCtrl::ScrollByBar(int bar, WPARAM wParam)
{
    m_view->Bridge().Scroll(bar, LOWORD(static_cast<DWORD>(wParam)), HIWORD(static_cast<DWORD>(wParam)));
}

// With systemColour set, the passed colour is ignored and the current window colour is used.
LRESULT CRichEditCtrl::SetBackgroundByMessage(bool systemColour, COLORREF colour)
{
    return static_cast<LRESULT>(m_view->SetBackground(systemColour ? GetSysColor(COLOR_WINDOW) : colour));
}

// The two parameters are passed on raw; in Win32 they are optional pointers for the start and the
// end.
LRESULT CRichEditCtrl::AnswerGetSel(WPARAM startOut, LPARAM endOut) const
{
    long start = 0;
    long end = 0;
    m_view->GetSelection(start, end);
    return SelectionAnswer(start, end, startOut, endOut);
}

// GetSelection fills long variables while the record holds LONG, hence the two locals. A null
// range is ignored.
void CRichEditCtrl::CopySelectionOut(CHARRANGE* range) const
{
    if (!range)
        return;
    long start = 0;
    long end = 0;
    m_view->GetSelection(start, end);
    range->cpMin = static_cast<LONG>(start);
    range->cpMax = static_cast<LONG>(end);
}

// A null range leaves the selection as it is.
void CRichEditCtrl::SelectRange(const CHARRANGE* range)
{
    if (range)
        m_view->Select(range->cpMin, range->cpMax);
}

// The view fills the caller's record and its result is the answer; a null record gives 0.
LRESULT CRichEditCtrl::CopyCharFormatOut(CHARFORMAT* format) const
{
    return format ? static_cast<LRESULT>(m_view->SelectionCharFormat(*format)) : 0;
}

LRESULT CRichEditCtrl::CopyParaFormatOut(PARAFORMAT* format) const
{
    return format ? static_cast<LRESULT>(m_view->ParagraphFormat(*format)) : 0;
}

// ModifyStyle takes the bits to remove, then those to add, so ES_READONLY goes in exactly one of
// the two places.
void CRichEditCtrl::RecordReadOnly(bool readOnly)
{
    // The display never takes typing; the style only records the wish.
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
}
