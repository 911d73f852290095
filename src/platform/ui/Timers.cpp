/*
 * Keeps window and thread timers in one table keyed by window and id, thread timers under a null
 * window. A tick marks its entry as fired and tells the message pump; TakeFiredTimer clears the
 * mark and hands out the callback, and ticks in between are dropped. Erasing an entry destroys its
 * QTimer and loses a tick still pending.
 */
#include "platform/ui/Timers.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/MessagePump.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

#include <map>
#include <memory>

namespace {

struct TimerEntry {
    std::unique_ptr<QTimer> timer;
    TIMERPROC proc = nullptr;
    bool fired = false;
};

using TimerKey = std::pair<HWND, UINT_PTR>;

// Never destroyed: an object that outlives the program's run (a static
// one) may still kill its timer, and finds the table there, empty.
std::map<TimerKey, TimerEntry>& Timers()
{
    static auto* timers = new std::map<TimerKey, TimerEntry>;
    return *timers;
}

constexpr UINT MinimumElapse = 10;

void StartTimer(const TimerKey& key, UINT elapse, TIMERPROC proc)
{
    TimerEntry& entry = Timers()[key];
    if (!entry.timer) {
        entry.timer = std::make_unique<QTimer>();
        entry.timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(entry.timer.get(), &QTimer::timeout, [key] {
            auto it = Timers().find(key);
            if (it == Timers().end() || it->second.fired)
                return;
            it->second.fired = true;
            MessagePump::Instance().TimerFired(key.first, key.second);
        });
    }
    entry.proc = proc;
    // Setting a timer again also forgets a tick that was not yet taken.
    entry.fired = false;
    // QTimer takes an int, hence the upper bound; an interval of 0 becomes 10.
    entry.timer->start(static_cast<int>(std::min<UINT>(std::max(elapse, MinimumElapse), 0x7FFFFFFF)));
}

} // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    if (!window) {
        static UINT_PTR nextThreadId = 0x7F00;
        // An id that names no running thread timer is ignored and a fresh one given.
        const UINT_PTR threadId = (id && Timers().count({nullptr, id})) ? id : nextThreadId++;
        StartTimer({nullptr, threadId}, elapse, proc);
        return threadId;
    }
    if (!IsWindow(window))
        return 0;
    StartTimer({window, id}, elapse, proc);
    return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    return Timers().erase({window, id}) > 0 ? TRUE : FALSE;
}

UINT GetDoubleClickTime()
{
    return static_cast<UINT>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool TakeFiredTimer(HWND window, UINT_PTR id, TIMERPROC& proc)
{
    auto it = Timers().find({window, id});
    if (it == Timers().end() || !it->second.fired)
        return false;
    it->second.fired = false;
    proc = it->second.proc;
    return true;
}

void KillAllTimers()
{
    Timers().clear();
}

void KillWindowTimers(HWND window)
{
    auto& timers = Timers();
    // Keys sort by window first, so a window's timers lie together, starting at its lowest
    // possible id, 0. erase returns the next entry, which keeps the walk valid.
    for (auto it = timers.lower_bound({window, 0}); it != timers.end() && it->first.first == window;)
        it = timers.erase(it);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    return ::SetTimer(m_hWnd, id, elapse, proc);
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return ::KillTimer(m_hWnd, id);
}
