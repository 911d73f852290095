/*
 * Forms the calling side of the rich-text control and its reports to the owner. Many methods only
 * pack their arguments into a message to the control's own window, which DefWindowProc passes to
 * HandleMessage before it brings the scroll state up to date. ReadStream gathers a whole stream,
 * parses it and inserts it into m_view; OnContentChanged then repaints and sends the notifications
 * that m_eventMask asks for.
 */
#include "platform/ui/CRichEditCtrl.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/EditorBridge.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/RtfReader.h"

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

} // namespace

CRichEditCtrl::CRichEditCtrl() = default;

CRichEditCtrl::~CRichEditCtrl()
{
    // Destroyed while this class's overrides and m_view still exist; the base destructor would
    // come too late for both.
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
    // The message carries the address of the caller's structure. SendMessage returns only after
    // the message is handled, so the caller can read dwError from it afterwards.
    return static_cast<long>(SendMessage(EM_STREAMIN, static_cast<WPARAM>(format), reinterpret_cast<LPARAM>(&stream)));
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL systemColour, COLORREF colour)
{
    return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, static_cast<WPARAM>(systemColour), static_cast<LPARAM>(colour)));
}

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
    // Asks the view directly instead of sending a message; without a view the answer is an empty
    // string.
    return m_view ? m_view->SelectedText() : CString();
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& format) const
{
    // Set here so that callers need not fill in the size before asking.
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

long CRichEditCtrl::GetTextLength() const { return GetWindowTextLength(); }

LRESULT CRichEditCtrl::ReadStream(int format, EDITSTREAM* stream)
{
    // Without a callback the present text stays and no notification goes out.
    if (!stream || !stream->pfnCallback)
        return 0;
    std::string bytes;
    BYTE chunk[kStreamChunk];
    stream->dwError = 0;
    // The size is tested before each chunk, so full chunks stop at exactly 16 MB (4096 chunks of
    // 4096 bytes), while uneven ones can pass it by up to 4095 bytes.
    while (bytes.size() < kMaxStreamBytes) {
        // What the callback leaves unwritten reads as nothing.
        std::memset(chunk, 0, sizeof(chunk));
        LONG count = 0;
        const DWORD error = stream->pfnCallback(stream->dwCookie, chunk, kStreamChunk, &count);
        // An error drops the chunk it came with, but the bytes gathered before it are still parsed
        // and inserted.
        if (error != 0) {
            stream->dwError = error;
            break;
        }
        // A callback that claims more than it was given room for is held to the room.
        count = std::clamp<LONG>(count, 0, kStreamChunk);
        // Zero bytes mean the end of the stream; a negative count was clamped to 0 and ends it
        // too.
        if (count == 0)
            break;
        bytes.append(reinterpret_cast<const char*>(chunk), static_cast<size_t>(count));
    }
    // Parsing waits for the whole stream, so an RTF control word split between two chunks is read
    // in one piece.
    const RtfDocument document = (format & SF_RTF) ? ReadRtf(bytes) : ReadPlainText(bytes);
    const long inserted = m_view->Insert(document, (format & SFF_SELECTION) != 0, m_limit);
    OnContentChanged();
    return inserted;
}

void CRichEditCtrl::OnContentChanged()
{
    // The owner may destroy this control while it handles EN_CHANGE. The handle is therefore
    // copied first, and after the notification no member is read until NotifyOwner's result and
    // IsWindow have been checked. ReadStream, for the same reason, uses only a local after this
    // method.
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
    // Window height less client height is what borders and bars take up: a window of 104 with a
    // client area of 100 and text needing 240 asks for 244.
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
    // The type is 0 for a bare caret and 1 for selected text.
    change.seltyp = start == end ? 0 : 1;
    target->SendMessage(WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

void CRichEditCtrl::OnCharacter(unsigned char ch)
{
    // Ctrl with a letter arrives as the letter's place in the alphabet, hence 1 for A and 3 for C.
    switch (ch) {
    case 0x01: m_view->Select(0, -1); return; // Ctrl+A
    case 0x03: m_view->Copy(); return;        // Ctrl+C
    default: MessageBeep(0); return;          // the text is not to be changed
    }
}

LRESULT CRichEditCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = HandleMessage(message, wParam, lParam);
    // Looked up after the handler, because the message just handled may be the one that made the
    // view.
    if (m_view)
        m_view->Bridge().SyncScrollStates();
    return result;
}
