#pragma once
// Platform code only: the message queue and the message loop over Qt's
// event loop.
//
// Posted messages wait in a queue of our own, drained in order through a
// Qt event, one message per event so that input keeps flowing. When the
// queue is empty, windows with something to paint get WM_PAINT, then
// timers that fired get WM_TIMER (the order Windows keeps). Every message
// the loop dispatches goes through the application's PreTranslateMessage
// first. Idle processing (CWinApp::OnIdle) runs in the main loop only,
// when Qt is about to wait for events and nothing of ours is pending; a
// dispatched message other than WM_PAINT or a mouse move that did not move
// starts a new idle sequence at count 0. Modal loops never call it.
//
// WM_QUIT ends the loops from the innermost out: our own modal loops, and
// the loops of Qt's dialogs and menus (foreign modal loops) that run inside
// one of ours, so that a request to end the program is never held by an
// open box; once the end is requested from outside (RequestEnd), boxes
// shown where no loop of ours runs end as well. A foreign modal loop also
// ends when the window that owns it is destroyed.

#include "platform/ui/MessagePayload.h"
#include "platform/ui/WinTypes.h"

#include <QObject>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QEventLoop;

class MessagePump : public QObject {
public:
    static MessagePump& Instance();

    // A posted message; its payload (if any) is freed when the message
    // is dispatched and not taken, or discarded.
    void Post(const MSG& msg, MessagePayload payload = {});
    void PostQuit(int exitCode);

    // Dispatches a message the loop retrieved (posted, input, paint or
    // timer): pre-translation, then the window procedure (or the timer's
    // callback). `chars` are the characters a key-down translates to; they
    // are posted as WM_CHAR (WM_SYSCHAR with Alt) unless the key-down was
    // consumed by pre-translation.
    void Dispatch(MSG& msg, const std::string& chars = {});

    // A window has an update region or a dirty frame.
    void SchedulePaint(HWND window);
    // Paints one window now (WM_NCPAINT, WM_PAINT) if it needs it; through
    // pre-translation when the loop does it, sent directly for UpdateWindow.
    void PaintNow(HWND window, bool fromLoop);
    // A timer's interval elapsed; its WM_TIMER waits until the queue is empty.
    void TimerFired(HWND window, UINT_PTR id);

    // The main loop of CWinApp::Run: runs until WM_QUIT, with idle
    // processing; returns the exit code.
    int RunMainLoop();
    // A modal loop (dialogs): runs until EndModal or WM_QUIT; returns the
    // code given to EndModal, or -1 for WM_QUIT (which stays pending for
    // the loops outside).
    int RunModalLoop(QEventLoop& loop);
    void EndModal(QEventLoop& loop, int code);
    // Whether the loop is on its way out because of WM_QUIT.
    bool IsLeavingForQuit(const QEventLoop& loop) const { return m_quitLoop == &loop; }
    // A modal loop that is not ours (a message box, a Qt dialog or menu),
    // owned by a top-level window (or none): no idle inside it. `close`
    // ends it; the pump calls it once, when its owner is destroyed or when
    // WM_QUIT is pending and it is the innermost loop.
    void EnterForeignModal(HWND owner, std::function<void()> close);
    void LeaveForeignModal();
    // The window is being destroyed: the foreign modal loops it owns end.
    void CloseModalsOwnedBy(HWND window);
    // Ends every foreign modal loop now (an end requested again while no
    // loop of ours runs, as when the program is on its way out).
    void CloseForeignModals();
    bool InModalLoop() const { return m_modalDepth > 0; }
    // The program is being ended from outside (a termination signal): from
    // now on no box holds it. A box open or shown later ends at once, also
    // where no loop of ours runs (before the main loop or after it, as a
    // save that fails on the way out shows one), and WM_QUIT is posted.
    void RequestEnd();
    // Back to normal, for a program run anew in the same process.
    void ForgetEndRequest() { m_endRequested = false; }
    bool IsEndRequested() const { return m_endRequested; }

    // Tests: dispatches everything pending (posted messages, paints,
    // timers that fired, Qt's events) until nothing is left.
    void ProcessPending();

    bool HasWork() const;
    // Forgets queued messages (freeing their payloads) and a pending quit.
    void DiscardPending();

protected:
    void customEvent(QEvent* event) override;

private:
    MessagePump();
    void Schedule();
    bool ServiceOne();
    bool PaintOne();
    bool TimerOne();
    void OnAboutToBlock();
    void RunIdle();
    bool IsIdleMessage(const MSG& msg);
    HWND NextWindowToPaint() const;

    struct FiredTimer {
        HWND window;
        UINT_PTR id;
    };

    struct PostedMessage {
        MSG msg;
        MessagePayload payload;
    };

    // A running loop: ours (`loop`) or a foreign one (`close`).
    struct ModalFrame {
        QEventLoop* loop = nullptr;
        HWND owner = nullptr;
        std::function<void()> close;
        bool closing = false;
    };
    bool QuitEndsInnermost() const;
    void CloseFrame(size_t index);

    std::deque<PostedMessage> m_posted;
    std::vector<HWND> m_paint;
    std::deque<FiredTimer> m_timers;
    bool m_scheduled = false;
    bool m_quitPending = false;
    bool m_endRequested = false;
    int m_quitCode = 0;
    std::vector<ModalFrame> m_frames;  // the running loops, innermost last
    QEventLoop* m_quitLoop = nullptr;  // the loop left last for WM_QUIT
    int m_modalDepth = 0;
    bool m_mainRunning = false;
    bool m_idleWanted = false;
    bool m_idlePosted = false;
    LONG m_idleCount = 0;
    POINT m_lastMovePos{-1, -1};
    UINT m_lastMoveMessage = 0;
    bool m_hooked = false;
};
