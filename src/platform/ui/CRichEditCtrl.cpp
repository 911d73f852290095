#include "platform/ui/CRichEditCtrl.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/Messages.h"
#include "platform/ui/EditorBridge.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/RtfReader.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/SystemMetrics.h"

#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

namespace {

constexpr LONG kStreamChunk = 4096;
// A stream longer than this is cut there: a callback that never ends
// cannot hold the program.
constexpr size_t kMaxStreamBytes = 16u * 1024u * 1024u;

CRichEditCtrl* RichEditOf(HWND window)
{
    return dynamic_cast<CRichEditCtrl*>(CWnd::FromHandle(window));
}

} // namespace

CRichEditCtrl::CRichEditCtrl() = default;

CRichEditCtrl::~CRichEditCtrl()
{
    DestroyWindow();
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(RichEditClassName, nullptr, style, rect, parent, id);
}

BOOL CRichEditCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    UseControlClass(cs, RichEditClassName);
    return CWnd::PreCreateWindow(cs);
}

long CRichEditCtrl::StreamIn(int format, EDITSTREAM& stream)
{
    return static_cast<long>(SendMessage(EM_STREAMIN, static_cast<WPARAM>(format), reinterpret_cast<LPARAM>(&stream)));
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL systemColour, COLORREF colour)
{
    return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, static_cast<WPARAM>(systemColour), static_cast<LPARAM>(colour)));
}

DWORD CRichEditCtrl::GetEventMask() const { return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETEVENTMASK, 0, 0)); }

DWORD CRichEditCtrl::SetEventMask(DWORD mask)
{
    return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask)));
}

void CRichEditCtrl::LimitText(long maxChars) { SendMessage(EM_EXLIMITTEXT, 0, maxChars); }
long CRichEditCtrl::GetLimitText() const { return static_cast<long>(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }

void CRichEditCtrl::GetSel(long& start, long& end) const
{
    CHARRANGE range;
    ::SendMessage(m_hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    start = range.cpMin;
    end = range.cpMax;
}

void CRichEditCtrl::SetSel(long start, long end)
{
    CHARRANGE range{static_cast<LONG>(start), static_cast<LONG>(end)};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

CString CRichEditCtrl::GetSelText() const
{
    return m_view ? m_view->SelectedText() : CString();
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& format) const
{
    format.cbSize = sizeof(format);
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& format) const
{
    format.cbSize = sizeof(format);
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format)));
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly), 0));
}

int CRichEditCtrl::GetLineCount() const { return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0)); }

int CRichEditCtrl::GetFirstVisibleLine() const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0));
}

void CRichEditCtrl::LineScroll(int lines, int chars) { SendMessage(EM_LINESCROLL, static_cast<WPARAM>(chars), lines); }

void CRichEditCtrl::HideSelection(BOOL hide, BOOL permanent)
{
    SendMessage(EM_HIDESELECTION, static_cast<WPARAM>(hide), permanent);
}

void CRichEditCtrl::RequestResize() { SendMessage(EM_REQUESTRESIZE, 0, 0); }
long CRichEditCtrl::GetTextLength() const { return GetWindowTextLength(); }

LRESULT CRichEditCtrl::ReadStream(int format, EDITSTREAM* stream)
{
    if (!stream || !stream->pfnCallback)
        return 0;
    std::string bytes;
    BYTE chunk[kStreamChunk];
    stream->dwError = 0;
    while (bytes.size() < kMaxStreamBytes) {
        // What the callback leaves unwritten reads as nothing.
        std::memset(chunk, 0, sizeof(chunk));
        LONG count = 0;
        const DWORD error = stream->pfnCallback(stream->dwCookie, chunk, kStreamChunk, &count);
        if (error != 0) {
            stream->dwError = error;
            break;
        }
        // A callback that claims more than it was given room for is held to the room.
        count = std::clamp<LONG>(count, 0, kStreamChunk);
        if (count == 0)
            break;
        bytes.append(reinterpret_cast<const char*>(chunk), static_cast<size_t>(count));
    }
    const RtfDocument document = (format & SF_RTF) ? ReadRtf(bytes) : ReadPlainText(bytes);
    const long inserted = m_view->Insert(document, (format & SFF_SELECTION) != 0, m_limit);
    OnContentChanged();
    return inserted;
}

void CRichEditCtrl::OnContentChanged()
{
    const HWND self = m_hWnd;
    Invalidate(FALSE);
    if (m_eventMask & ENM_CHANGE)
        if (!NotifyOwner(*this, EN_CHANGE))
            return;
    if (IsWindow(self) && (m_eventMask & ENM_REQUESTRESIZE))
        SendResizeRequest();
}

void CRichEditCtrl::SendResizeRequest()
{
    CWnd* target = NotificationTarget(*this);
    if (!target || !m_view)
        return;
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    REQRESIZE request;
    request.nmhdr.hwndFrom = m_hWnd;
    request.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    request.nmhdr.code = EN_REQUESTRESIZE;
    // The window's size at which its client area holds the whole text.
    request.rc = CRect(0, 0, window.Width(), window.Height() - client.Height() + m_view->NeededHeight());
    target->SendMessage(WM_NOTIFY, request.nmhdr.idFrom, reinterpret_cast<LPARAM>(&request));
}

void CRichEditCtrl::OnSelectionChanged()
{
    CWnd* target = NotificationTarget(*this);
    if (!(m_eventMask & ENM_SELCHANGE) || !target || !m_view)
        return;
    long start = 0;
    long end = 0;
    m_view->GetSelection(start, end);
    SELCHANGE change;
    change.nmhdr.hwndFrom = m_hWnd;
    change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    change.nmhdr.code = EN_SELCHANGE;
    change.chrg = CHARRANGE{static_cast<LONG>(start), static_cast<LONG>(end)};
    change.seltyp = start == end ? 0 : 1;
    target->SendMessage(WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

void CRichEditCtrl::OnCharacter(unsigned char ch)
{
    switch (ch) {
    case 0x01: m_view->Select(0, -1); return; // Ctrl+A
    case 0x03: m_view->Copy(); return;        // Ctrl+C
    default: MessageBeep(0); return;          // the text is not to be changed
    }
}

LRESULT CRichEditCtrl::OnMouse(UINT message, WPARAM flags, LPARAM point)
{
    const POINT client{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    const UINT keys = static_cast<UINT>(flags);
    EditorBridge& bridge = m_view->Bridge();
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
        bridge.FeedMouse(message == WM_LBUTTONDOWN ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, client,
                         keys);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (m_selecting)
            bridge.FeedMouse(QEvent::MouseMove, client, keys);
        return 0;
    case WM_LBUTTONUP:
        if (m_selecting) {
            m_selecting = false;
            bridge.FeedMouse(QEvent::MouseButtonRelease, client, keys);
            if (GetCapture() == this)
                ReleaseCapture();
        }
        return 0;
    default: return 0;
    }
}

LRESULT CRichEditCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = HandleMessage(message, wParam, lParam);
    if (m_view)
        m_view->Bridge().SyncScrollStates();
    return result;
}

LRESULT CRichEditCtrl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        m_view = std::make_unique<RichTextView>(*this);
        const HWND window = m_hWnd;
        EditorBridge& bridge = m_view->Bridge();
        bridge.SetFont(nullptr);
        bridge.scrolled = [window](int bar) {
            CRichEditCtrl* control = RichEditOf(window);
            if (!control)
                return;
            control->Invalidate(FALSE);
            if (control->m_eventMask & ENM_SCROLL)
                NotifyOwner(*control, bar == SB_VERT ? EN_VSCROLL : EN_HSCROLL);
        };
        if (auto* editor = qobject_cast<QTextEdit*>(bridge.Editor()))
            QObject::connect(editor, &QTextEdit::selectionChanged, &bridge, [window] {
                if (CRichEditCtrl* control = RichEditOf(window))
                    control->OnSelectionChanged();
            });
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs && cs->lpszName && *cs->lpszName)
            m_view->Insert(ReadPlainText(cs->lpszName), false, m_limit);
        return result;
    }
    if (!m_view)
        return CWnd::DefWindowProc(message, wParam, lParam);
    RichTextView& view = *m_view;
    switch (message) {
    case WM_NCDESTROY:
        m_view.reset();
        return CWnd::DefWindowProc(message, wParam, lParam);
    case WM_SETTEXT:
        view.Insert(ReadPlainText(lParam ? reinterpret_cast<LPCTSTR>(lParam) : ""), false, m_limit);
        OnContentChanged();
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        const CString text = view.PlainText();
        const size_t count = std::min<size_t>(static_cast<size_t>(text.GetLength()), wParam - 1);
        std::memcpy(buffer, text.GetString(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: return view.PlainText().GetLength();
    case WM_SETFONT: {
        const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
        view.Bridge().SetFont(reinterpret_cast<HFONT>(wParam));
        return result;
    }
    case WM_ENABLE: view.Bridge().Editor()->setEnabled(wParam != 0); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        view.Bridge().SetFocused(message == WM_SETFOCUS);
        NotifyOwner(*this, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
    case WM_KEYDOWN: view.Bridge().FeedKey(static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: OnCharacter(static_cast<unsigned char>(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP: return OnMouse(message, wParam, lParam);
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
        const int notches = static_cast<short>(HIWORD(static_cast<DWORD>(wParam))) / WHEEL_DELTA;
        view.ScrollToLine(std::max(0, view.FirstVisibleLine() - notches * WheelScrollLines()));
        return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
        view.Bridge().Scroll(message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(static_cast<DWORD>(wParam)),
                             HIWORD(static_cast<DWORD>(wParam)));
        return 0;
    case WM_COPY: view.Copy(); return 0;
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR: return 0;
    case EM_STREAMIN: return ReadStream(static_cast<int>(wParam), reinterpret_cast<EDITSTREAM*>(lParam));
    case EM_SETBKGNDCOLOR:
        return static_cast<LRESULT>(
            view.SetBackground(wParam ? GetSysColor(COLOR_WINDOW) : static_cast<COLORREF>(lParam)));
    case EM_GETEVENTMASK: return static_cast<LRESULT>(m_eventMask);
    case EM_SETEVENTMASK: {
        const DWORD previous = m_eventMask;
        m_eventMask = static_cast<DWORD>(lParam);
        return static_cast<LRESULT>(previous);
    }
    case EM_EXLIMITTEXT:
    case EM_LIMITTEXT: m_limit = lParam > 0 ? static_cast<long>(lParam) : 32767; return 0;
    case EM_GETLIMITTEXT: return m_limit;
    case EM_EXGETSEL:
        if (auto* range = reinterpret_cast<CHARRANGE*>(lParam)) {
            long start = 0;
            long end = 0;
            view.GetSelection(start, end);
            range->cpMin = static_cast<LONG>(start);
            range->cpMax = static_cast<LONG>(end);
        }
        return 0;
    case EM_EXSETSEL:
        if (const auto* range = reinterpret_cast<const CHARRANGE*>(lParam))
            view.Select(range->cpMin, range->cpMax);
        return 0;
    case EM_GETSEL: {
        long start = 0;
        long end = 0;
        view.GetSelection(start, end);
        if (auto* first = reinterpret_cast<DWORD*>(wParam))
            *first = static_cast<DWORD>(start);
        if (auto* last = reinterpret_cast<DWORD*>(lParam))
            *last = static_cast<DWORD>(end);
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min(start, 0xFFFFL)),
                                             static_cast<WORD>(std::min(end, 0xFFFFL))));
    }
    case EM_SETSEL: view.Select(static_cast<long>(static_cast<LPARAM>(wParam)), static_cast<long>(lParam)); return 0;
    case EM_GETCHARFORMAT:
        if (auto* format = reinterpret_cast<CHARFORMAT*>(lParam))
            return static_cast<LRESULT>(view.SelectionCharFormat(*format));
        return 0;
    case EM_GETPARAFORMAT:
        if (auto* format = reinterpret_cast<PARAFORMAT*>(lParam))
            return static_cast<LRESULT>(view.ParagraphFormat(*format));
        return 0;
    case EM_HIDESELECTION: view.SetHideSelection(wParam != 0); return 0;
    case EM_REQUESTRESIZE: SendResizeRequest(); return 0;
    case EM_SETREADONLY:
        // The display never takes typing; the style only records the wish.
        ModifyStyle(wParam ? 0 : ES_READONLY, wParam ? ES_READONLY : 0);
        return TRUE;
    case EM_GETLINECOUNT: return view.LineCount();
    case EM_GETFIRSTVISIBLELINE: return view.FirstVisibleLine();
    case EM_LINESCROLL:
        view.ScrollToLine(std::max(0, view.FirstVisibleLine() + static_cast<int>(lParam)));
        return TRUE;
    case EM_SCROLLCARET: return TRUE;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
