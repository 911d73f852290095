#include "platform/ui/WindowsHooks.h"

#include "platform/ui/InputRouting.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/VirtualKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct Hook {
    HHOOK handle;
    HOOKPROC procedure;
};

// The keyboard hooks, the one installed last at the end.
std::vector<Hook>& Hooks()
{
    static std::vector<Hook> hooks;
    return hooks;
}

LPARAM KeystrokeFlags(const QKeyEvent& event, UINT vk)
{
    LPARAM flags = 1;
    flags |= static_cast<LPARAM>(event.nativeScanCode() & 0xFF) << 16;
    if (IsExtendedKey(event.key()))
        flags |= KF_EXTENDED_BIT;
    if (event.modifiers() & Qt::AltModifier)
        flags |= KF_ALTDOWN_BIT;
    const bool release = event.type() == QEvent::KeyRelease;
    if (release || event.isAutoRepeat() || IsKeyDown(vk))
        flags |= KF_REPEAT_BIT;
    if (release)
        flags |= KF_UP_BIT;
    return flags;
}

LRESULT CallFrom(std::size_t below, int code, WPARAM wParam, LPARAM lParam)
{
    // Each procedure may unhook itself: the chain is walked over a copy.
    const std::vector<Hook> hooks = Hooks();
    if (below == 0 || below > hooks.size())
        return 0;
    return hooks[below - 1].procedure(code, wParam, lParam);
}

// Hands the application's key events to the hooks. Qt offers a key event
// to the application's filters for the first widget that receives it and
// again for each parent it propagates to; the hooks see it once. A
// propagation step is the same event, of the same kind and key, offered to
// a parent of the widget that had it before (events made one after another
// on the stack may share an address, so the address alone does not tell).
class KeyboardHookFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !receiver->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(receiver);
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (IsPropagation(key, widget))
            return m_consumed;
        m_event = event;
        m_type = event->type();
        m_key = key.key();
        m_modifiers = key.modifiers();
        m_receiver = widget;
        m_consumed = false;
        const UINT vk = VirtualKeyOf(key);
        if (!vk)
            return false;
        m_consumed = CallFrom(Hooks().size(), HC_ACTION, vk, KeystrokeFlags(key, vk)) != 0;
        return m_consumed;
    }

private:
    bool IsPropagation(const QKeyEvent& key, const QWidget* widget) const
    {
        return &key == m_event && key.type() == m_type && key.key() == m_key && key.modifiers() == m_modifiers
            && m_receiver && m_receiver != widget && widget->isAncestorOf(m_receiver);
    }

    const QEvent* m_event = nullptr;
    QEvent::Type m_type = QEvent::None;
    int m_key = 0;
    Qt::KeyboardModifiers m_modifiers;
    QPointer<QWidget> m_receiver;
    bool m_consumed = false;
};

// Made once and kept: a procedure may unhook itself (and so remove the
// filter) while the filter is calling it.
KeyboardHookFilter& Filter()
{
    static KeyboardHookFilter filter;
    return filter;
}

} // namespace

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(QThread::currentThreadId()));
}

HHOOK SetWindowsHookEx(int idHook, HOOKPROC procedure, HINSTANCE, DWORD threadId)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (idHook != WH_KEYBOARD || !procedure || !app || threadId != GetCurrentThreadId()
        || QThread::currentThread() != app->thread())
        return nullptr;
    static std::uintptr_t lastHandle = 0;
    const auto handle = reinterpret_cast<HHOOK>(++lastHandle);
    if (Hooks().empty())
        app->installEventFilter(&Filter());
    Hooks().push_back(Hook{handle, procedure});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    std::vector<Hook>& hooks = Hooks();
    const auto found = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
    if (!hook || found == hooks.end())
        return FALSE;
    hooks.erase(found);
    if (hooks.empty())
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(&Filter());
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    const std::vector<Hook>& hooks = Hooks();
    const auto found = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& h) { return h.handle == hook; });
    if (found == hooks.end())
        return 0;
    return CallFrom(static_cast<std::size_t>(found - hooks.begin()), code, wParam, lParam);
}
