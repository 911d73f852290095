/*
 * Feeds posted messages, quit requests, painting and timers through Qt's event loop, one piece of
 * work per service event. Schedule keeps at most one such event queued; customEvent lets
 * ServiceOne do the first thing due, in that order, and schedules again while HasWork is true. The
 * main loop, modal loops and foreign modals each push a frame on m_frames, strictly nested, and
 * the innermost frame decides where a quit goes. Idle calls run only under the main loop, with no
 * modal up and no work left.
 */
#include "platform/ui/MessagePump.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/DisplayLoss.h"
#include "platform/ui/MessageDispatch.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timers.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

#include <algorithm>

namespace {

const QEvent::Type ServiceEventType = static_cast<QEvent::Type>(QEvent::User + 101);
const QEvent::Type IdleEventType = static_cast<QEvent::Type>(QEvent::User + 102);
// The exit code of a loop left for WM_QUIT.
constexpr int QuitExit = -0x7FFF0001;

int Depth(HWND window)
{
    int depth = 0;
    // Counts the parents above a child window: a top-level window has depth 0, a child of its
    // child depth 2.
    for (WindowState* s = StateOf(window); s && s->IsChild(); s = StateOf(s->parent))
        ++depth;
    return depth;
}

bool NeedsPaint(HWND window)
{
    WindowState* s = StateOf(window);
    if (!s || !s->wnd->IsWindowVisible() || WindowManager::IsLocked(window) || s->redrawOff)
        return false;
    return s->frameDirty || !s->update.isEmpty() || s->internalPaint;
}

} // namespace

MessagePump& MessagePump::Instance()
{
    // Never deleted, so the pump is still there for code that runs during static destruction.
    static MessagePump* pump = new MessagePump;
    return *pump;
}

MessagePump::MessagePump() = default;

void MessagePump::Post(const MSG& msg, MessagePayload payload)
{
    MSG copy = msg;
    if (!copy.time)
        copy.time = GetTickCount();
    // A zero time or a position of 0,0 counts as not given and is filled in here.
    if (copy.pt.x == 0 && copy.pt.y == 0)
        copy.pt = WindowManager::cursorPos;
    m_posted.push_back(PostedMessage{copy, std::move(payload)});
    Schedule();
}

void MessagePump::PostQuit(int exitCode)
{
    // The quit is a flag, not a queue entry: posted messages are served before it, and a second
    // call merely replaces the exit code.
    m_quitPending = true;
    m_quitCode = exitCode;
    Schedule();
}

void MessagePump::Schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QCoreApplication::postEvent(this, new QEvent(ServiceEventType));
}

bool MessagePump::IsIdleMessage(const MSG& msg)
{
    if (CWinApp* app = AfxGetApp())
        return app->IsIdleMessage(const_cast<MSG*>(&msg)) != FALSE;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
        // Without an application, a mouse move repeated at the same spot starts no new idle round:
        // of two moves at 10,10 the first returns true, the second false.
        const bool same = msg.message == m_lastMoveMessage && msg.pt.x == m_lastMovePos.x &&
                          msg.pt.y == m_lastMovePos.y;
        m_lastMoveMessage = msg.message;
        m_lastMovePos = msg.pt;
        return !same;
    }
    return msg.message != WM_PAINT;
}

void MessagePump::Dispatch(MSG& msg, const std::string& chars)
{
    if (!msg.time)
        msg.time = GetTickCount();
    // Done before pre-translation, so a message consumed there still restarts the idle count at 0.
    if (IsIdleMessage(msg)) {
        m_idleWanted = true;
        m_idleCount = 0;
    }
    CWinApp* app = AfxGetApp();
    const BOOL consumed = RunGuarded(
        [&] { return app ? app->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(nullptr, &msg); }, FALSE);
    if (consumed)
        return;
    // Characters follow only a key that pre-translation let pass, and queue behind messages
    // already posted. The BYTE cast keeps codes above 127 positive: 0xE9 arrives as 233, not
    // sign-extended.
    if (!chars.empty() && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)) {
        const UINT charMessage = msg.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
        for (char c : chars)
            Post(MSG{msg.hwnd, charMessage, static_cast<BYTE>(c), msg.lParam, msg.time, msg.pt});
    }
    // A timer with a callback goes straight to it; the window procedure is not called.
    if (msg.message == WM_TIMER && msg.lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg.lParam);
        RunGuarded([&] { proc(msg.hwnd, WM_TIMER, msg.wParam, GetTickCount()); return 0; }, 0);
        return;
    }
    // Looked up only now, because pre-translation may have destroyed the window.
    if (CWnd* wnd = WindowManager::Lookup(msg.hwnd))
        CallWindowProcGuarded(wnd, msg);
}

void MessagePump::SchedulePaint(HWND window)
{
    if (std::find(m_paint.begin(), m_paint.end(), window) == m_paint.end())
        m_paint.push_back(window);
    Schedule();
}

HWND MessagePump::NextWindowToPaint() const
{
    HWND best = nullptr;
    int bestDepth = 0;
    for (HWND w : m_paint) {
        if (!NeedsPaint(w))
            continue;
        const int depth = Depth(w);
        // Parents are painted before their children; at equal depth the window listed first wins.
        if (!best || depth < bestDepth) {
            best = w;
            bestDepth = depth;
        }
    }
    return best;
}

void MessagePump::PaintNow(HWND window, bool fromLoop)
{
    // Unlisted before the handlers run, so that a request they make lists the window anew instead
    // of being erased.
    m_paint.erase(std::remove(m_paint.begin(), m_paint.end(), window), m_paint.end());
    WindowState* s = StateOf(window);
    if (!s)
        return;
    if (s->frameDirty) {
        s->frameDirty = false;
        CallWindowProcGuarded(s->wnd, WM_NCPAINT, 1, 0);
        // A handler may destroy its window, so the state is fetched again after each call; the old
        // pointer could dangle.
        if (!(s = StateOf(window)))
            return;
    }
    if (!s->update.isEmpty() || s->internalPaint) {
        MSG msg{window, WM_PAINT, 0, 0, GetTickCount(), WindowManager::cursorPos};
        // From the loop, WM_PAINT passes through pre-translation and the idle check; a direct call
        // goes straight to the window procedure.
        if (fromLoop)
            Dispatch(msg);
        else
            CallWindowProcGuarded(s->wnd, msg);
        if (!(s = StateOf(window)))
            return;
        // A handler that did not validate would be asked again and again.
        s->update = QRegion();
        s->erase = false;
        s->internalPaint = false;
    }
    if (s->host)
        s->host->update();
}

bool MessagePump::PaintOne()
{
    // Windows that cannot be painted now (hidden, locked) stay listed.
    m_paint.erase(std::remove_if(m_paint.begin(), m_paint.end(), [](HWND w) { return !StateOf(w); }),
                  m_paint.end());
    const HWND window = NextWindowToPaint();
    if (!window)
        return false;
    PaintNow(window, true);
    return true;
}

void MessagePump::TimerFired(HWND window, UINT_PTR id)
{
    m_timers.push_back({window, id});
    Schedule();
}

bool MessagePump::TimerOne()
{
    while (!m_timers.empty()) {
        const FiredTimer fired = m_timers.front();
        // Removed before dispatch, so a nested loop run by the handler goes on with the next
        // timer.
        m_timers.pop_front();
        TIMERPROC proc = nullptr;
        if (!TakeFiredTimer(fired.window, fired.id, proc))
            continue; // killed, or its window gone
        MSG msg{fired.window, WM_TIMER, fired.id, reinterpret_cast<LPARAM>(proc), 0, WindowManager::cursorPos};
        Dispatch(msg);
        return true;
    }
    return false;
}

bool MessagePump::QuitEndsInnermost() const
{
    // A closing frame holds the quit back until LeaveForeignModal pops it. With a box above the
    // main loop, the box is closed first, and the main loop is left once the box has returned.
    if (m_frames.empty() || m_frames.back().closing)
        return false;
    // Ended from outside, the program waits for no box.
    if (m_endRequested && !m_frames.back().loop)
        return true;
    // WM_QUIT waits for a loop of ours; a box shown when none runs (before
    // the main loop, or after it) is the user's to answer.
    const bool oursRunning = std::any_of(m_frames.begin(), m_frames.end(),
                                         [](const ModalFrame& f) { return f.loop != nullptr; });
    return m_quitPending && oursRunning;
}

void MessagePump::RequestEnd()
{
    // Unlike the quit flag, this one stays set when the main loop returns, so boxes entered later
    // are closed too.
    m_endRequested = true;
    PostQuit(0);
    if (HasWork())
        Schedule();
}

bool MessagePump::HasWork() const
{
    // Covers the same sources as ServiceOne. Asking NextWindowToPaint, not whether m_paint is
    // empty, keeps hidden or locked windows from rescheduling the pump forever.
    return !m_posted.empty() || QuitEndsInnermost() || NextWindowToPaint() || !m_timers.empty();
}

void MessagePump::CloseFrame(size_t index)
{
    ModalFrame& frame = m_frames[index];
    // Marked before the callback runs, so that a nested request skips this frame instead of
    // closing it twice.
    frame.closing = true;
    frame.owner = nullptr;
    // The frame may move while the dialog closes.
    const std::function<void()> close = frame.close;
    if (close)
        close();
}

bool MessagePump::ServiceOne()
{
    if (!m_posted.empty()) {
        PostedMessage posted = std::move(m_posted.front());
        // Popped before dispatch, since the handler may run a nested loop that serves this same
        // queue.
        m_posted.pop_front();
        MessagePayloadScope payload(std::move(posted.payload));
        Dispatch(posted.msg);
        return true;
    }
    if (QuitEndsInnermost()) {
        ModalFrame& innermost = m_frames.back();
        if (innermost.loop) {
            m_quitLoop = innermost.loop;
            m_quitLoop->exit(QuitExit);
        } else {
            CloseFrame(m_frames.size() - 1);
        }
        // Returns false because the loop or box ends only after control gets back to it; true
        // would make ProcessPending ask again without end.
        return false;
    }
    return PaintOne() || TimerOne();
}

void MessagePump::customEvent(QEvent* event)
{
    if (event->type() == ServiceEventType) {
        // Cleared before the work is done: a handler may open a nested loop, which would get no
        // service events while the mark stood.
        m_scheduled = false;
        ServiceOne();
        if (HasWork())
            Schedule();
    } else if (event->type() == IdleEventType) {
        RunIdle();
    }
}

void MessagePump::OnAboutToBlock()
{
    if (!m_mainRunning || m_modalDepth > 0 || !m_idleWanted || m_idlePosted || HasWork())
        return;
    m_idlePosted = true;
    // Low priority lets other events already waiting go first; RunIdle therefore checks the
    // conditions again.
    QCoreApplication::postEvent(this, new QEvent(IdleEventType), Qt::LowEventPriority);
}

void MessagePump::RunIdle()
{
    m_idlePosted = false;
    if (!m_mainRunning || m_modalDepth > 0 || !m_idleWanted || HasWork())
        return;
    CWinApp* app = AfxGetApp();
    if (!app) {
        m_idleWanted = false;
        return;
    }
    // OnIdle gets 0, 1, 2 and so on until it returns FALSE or throws; each further call waits for
    // the next time Qt is about to block.
    const LONG count = m_idleCount++;
    if (!RunGuarded([&] { return app->OnIdle(count); }, FALSE))
        m_idleWanted = false;
}

int MessagePump::RunMainLoop()
{
    if (!m_hooked) {
        m_hooked = true;
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { OnAboutToBlock(); });
    }
    QEventLoop loop;
    const bool wasMainRunning = m_mainRunning;
    m_mainRunning = true;
    m_idleWanted = true;
    m_idleCount = 0;
    m_frames.push_back(ModalFrame{&loop, nullptr, {}, false});
    if (HasWork())
        Schedule();
    // With a quit already pending the loop is not entered, and the code given to PostQuit is
    // returned at once.
    if (!m_quitPending)
        loop.exec();
    m_frames.pop_back();
    m_mainRunning = wasMainRunning;
    // The loop's own exit value is ignored; the real code is in m_quitCode. Clearing both quit
    // fields lets a later main loop run.
    const int code = m_quitCode;
    m_quitPending = false;
    m_quitCode = 0;
    return code;
}

int MessagePump::RunModalLoop(QEventLoop& loop)
{
    // With the display gone Qt's loop would end the process: the dialog
    // ends at once, as one closed without a button.
    if (IsDisplayGone())
        return -1;
    ++m_modalDepth;
    m_frames.push_back(ModalFrame{&loop, nullptr, {}, false});
    if (HasWork())
        Schedule();
    const int code = loop.exec();
    m_frames.pop_back();
    --m_modalDepth;
    // A loop left for WM_QUIT says so even when something ended it again
    // before it returned.
    if (code == QuitExit || m_quitLoop == &loop) {
        m_quitLoop = nullptr;
        // The quit is still pending here, so the next frame outwards is ended in turn, down to the
        // main loop.
        Schedule();
        return -1;
    }
    return code;
}

void MessagePump::EndModal(QEventLoop& loop, int code)
{
    loop.exit(code);
}

void MessagePump::EnterForeignModal(HWND owner, std::function<void()> close)
{
    ++m_modalDepth;
    // A null loop marks a modal the pump cannot exit itself; close is its way to end it. Each call
    // needs its LeaveForeignModal in nested order, as that pops the last frame.
    m_frames.push_back(ModalFrame{nullptr, owner, std::move(close), false});
    if (HasWork())
        Schedule();
}

void MessagePump::LeaveForeignModal()
{
    --m_modalDepth;
    m_frames.pop_back();
    if (HasWork())
        Schedule();
}

void MessagePump::CloseModalsOwnedBy(HWND window)
{
    if (!window)
        return;
    // Goes from the innermost frame outwards and checks i against the size again, because a close
    // callback may already have popped frames.
    for (size_t i = m_frames.size(); i-- > 0;)
        if (i < m_frames.size() && !m_frames[i].loop && !m_frames[i].closing && m_frames[i].owner == window)
            CloseFrame(i);
}

void MessagePump::CloseForeignModals()
{
    for (size_t i = m_frames.size(); i-- > 0;)
        if (i < m_frames.size() && !m_frames[i].loop && !m_frames[i].closing)
            CloseFrame(i);
}

void MessagePump::ProcessPending()
{
    int quietRounds = 0;
    // Ends after two rounds in a row without progress, so work that arises late is still caught;
    // the round limit stops handlers that keep posting.
    for (int round = 0; round < 100000 && quietRounds < 2; ++round) {
        QCoreApplication::sendPostedEvents();
        // Asked for by type, because an ordinary pass may hold deferred deletions back until an
        // outer loop resumes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        bool progressed = false;
        while (HasWork() && ServiceOne())
            progressed = true;
        quietRounds = progressed ? 0 : quietRounds + 1;
    }
}

void MessagePump::DiscardPending()
{
    // Payloads are freed after the queue is empty, so that a destructor that
    // posts finds a consistent queue.
    std::deque<PostedMessage> discarded;
    discarded.swap(m_posted);
    // The quit request goes with the messages; listed paints, fired timers and m_endRequested are
    // kept.
    m_quitPending = false;
    m_quitCode = 0;
}
