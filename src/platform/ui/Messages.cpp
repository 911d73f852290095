/*
 * Delivers messages to window procedures and turns an exception thrown by a handler into an answer
 * for the caller. Sent messages are looked up and handled at once through CallWindowProcGuarded,
 * while posted ones go to MessagePump. Each guarded call links its message into a chain on the
 * stack, whose innermost entry CurrentMessage returns. Registered message numbers and the clock
 * behind GetTickCount last for the whole run.
 */
#include "platform/ui/Messages.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageDispatch.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/WindowManager.h"

#include <QElapsedTimer>

#include <map>
#include <new>
#include <stdexcept>

namespace {

// The messages being handled, innermost last. Each frame lives on the
// stack of the call that handles it.
struct MessageFrame {
    MSG msg;
    MessageFrame* outer;
};
MessageFrame* g_innermost = nullptr;

class FrameScope {
public:
    // The initialiser saves the old g_innermost as the outer frame before the body replaces it.
    // Copying is barred because g_innermost points into this object.
    explicit FrameScope(const MSG& msg) : m_frame{msg, g_innermost} { g_innermost = &m_frame; }
    ~FrameScope() { g_innermost = m_frame.outer; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    MessageFrame m_frame;
};

const QElapsedTimer& StartTime()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
// Starts the clock with the program.
const bool g_clockStarted = (StartTime(), true);

LRESULT AnswerForFailedHandler(const MSG* msg)
{
    if (!msg)
        return 0;
    // A handler that threw may have left its update region in place; unless it is validated, the
    // window would be asked to paint, and fail, again.
    if (msg->message == WM_PAINT)
        if (CWnd* wnd = CWnd::FromHandle(msg->hwnd))
            wnd->ValidateRect(nullptr);
    return msg->message == WM_CREATE ? -1 : 0;
}

LRESULT HandleFrameworkException(CException* e, const MSG* msg)
{
    LRESULT answer;
    if (CWinApp* app = AfxGetApp()) {
        answer = app->ProcessWndProcException(e, msg);
    } else {
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError();
        answer = AnswerForFailedHandler(msg);
    }
    // Freed here after either branch, so ProcessWndProcException must not delete the exception
    // itself.
    e->Delete();
    return answer;
}

} // namespace

const MSG* CurrentMessage()
{
    return g_innermost ? &g_innermost->msg : nullptr;
}

LRESULT ReportHandlerException(const MSG* msg)
{
    try {
        // Rethrows the exception in flight to sort it by type, so this function may be called only
        // while a catch block is active; elsewhere the bare throw terminates the program.
        throw;
    } catch (CException* e) {
        return HandleFrameworkException(e, msg);
    } catch (const std::bad_alloc&) {
        return HandleFrameworkException(new CMemoryException, msg);
    } catch (const std::exception& e) {
        CString text;
        text.Format("An unexpected error occurred: %s", e.what());
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return AnswerForFailedHandler(msg);
    } catch (...) {
        AfxMessageBox("An unexpected error occurred.", MB_OK | MB_ICONEXCLAMATION);
        return AnswerForFailedHandler(msg);
    }
}

LRESULT CallWindowProcGuarded(CWnd* wnd, const MSG& msg)
{
    // Stays linked while the catch block runs, so CurrentMessage still gives the failed message
    // when reporting starts.
    FrameScope frame(msg);
    try {
        return wnd->WindowProc(msg.message, msg.wParam, msg.lParam);
    } catch (...) {
        return ReportHandlerException(&msg);
    }
}

LRESULT CallWindowProcGuarded(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcGuarded(wnd, MSG{wnd->m_hWnd, message, wParam, lParam, GetTickCount(), WindowManager::cursorPos});
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = WindowManager::Lookup(window);
    return wnd ? CallWindowProcGuarded(wnd, message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window && !WindowManager::Lookup(window))
        return FALSE;
    MessagePump::Instance().Post(MSG{window, message, wParam, lParam, 0, {}});
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    MessagePump::Instance().PostQuit(exitCode);
}

UINT RegisterWindowMessage(LPCTSTR name)
{
    if (!name || !*name)
        return 0;
    struct NoCase {
        bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
    };
    static std::map<CString, UINT, NoCase> numbers;
    auto it = numbers.find(name);
    if (it != numbers.end())
        return it->second;
    // Names are never removed, so the count gives the next free number: 0xC000, then 0xC001. When
    // the range is used up nothing is stored, and known names keep their numbers.
    const UINT number = WM_REGISTERED_FIRST + static_cast<UINT>(numbers.size());
    if (number > WM_REGISTERED_LAST)
        return 0;
    numbers.emplace(name, number);
    return number;
}

DWORD GetTickCount()
{
    (void)g_clockStarted;
    // With a 32-bit DWORD the count wraps to 0 after about 49.7 days.
    return static_cast<DWORD>(StartTime().elapsed());
}
