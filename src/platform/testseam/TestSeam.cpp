/*
 * Drives the user interface from tests: it builds mouse, wheel and key events and sends them
 * straight to the widget found for them, reads back pixels and menu state, and answers message
 * boxes and modal dialogs through hooks. After sending input the calls process pending messages,
 * so a test sees the effects on return. The held mouse buttons are shared state: presses and
 * releases change them, and the mouse and wheel events carry them. EnsureApplication has to come
 * before anything that needs widgets.
 */
#include "platform/testseam/TestSeam.h"

#include "platform/core/QtText.h"
#include "platform/testseam/TestSeamQt.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/ScriptHooks.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <string>

namespace {

// Lives across calls: a MouseDown without its MouseUp leaves the button held in the mouse events
// that follow, in later tests too.
Qt::MouseButtons g_held = Qt::NoButton;

Qt::KeyboardModifiers ModifiersOf(UINT keys)
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (keys & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (keys & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (keys & uitest::ALT_KEY)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

Qt::MouseButton QtButton(uitest::Button button)
{
    switch (button) {
    case uitest::Button::Right: return Qt::RightButton;
    case uitest::Button::Middle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

// The top-level host at a screen point, topmost first, and the widget in it
// that Qt would deliver the event to.
QWidget* WidgetAt(POINT screen, QWidget** topLevel)
{
    // The first pass takes only windows with WS_EX_TOPMOST, the second the others, so a topmost
    // window wins wherever it stands in the list.
    for (bool topmostPass : {true, false})
        for (HWND handle : WindowManager::TopLevels()) {
            WindowState* s = StateOf(handle);
            if (!s || !s->host || !s->host->isVisible() || ((s->exStyle & WS_EX_TOPMOST) != 0) != topmostPass)
                continue;
            const QPoint local = s->host->mapFromGlobal(QPoint(screen.x, screen.y));
            // A point outside a window's region falls through to the windows after it, even when
            // it is inside the rectangle.
            if (!s->host->rect().contains(local) || (s->region && !s->region->contains(local)))
                continue;
            *topLevel = s->host;
            QWidget* child = s->host->childAt(local);
            return child ? child : s->host.data();
        }
    return nullptr;
}

void SendMouse(QEvent::Type type, POINT screen, Qt::MouseButton button, UINT keys)
{
    QWidget* top = nullptr;
    QWidget* target = WidgetAt(screen, &top);
    if (!target)
        return;
    const QPointF global(screen.x, screen.y);
    // One point in three systems: with the host at (100,50) and the child at (10,20) inside it,
    // screen (130,90) is (30,40) in the scene and (20,20) locally.
    const QPointF local = target->mapFromGlobal(global);
    const QPointF scene = top->mapFromGlobal(global);
    QMouseEvent event(type, local, scene, global, button, g_held, ModifiersOf(keys));
    QApplication::sendEvent(target, &event);
}

QWidget* KeyTarget()
{
    // As the desktop does: an open menu takes the keys.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    // The focus window comes first; the active window gets the keys only when the focus has no
    // host.
    for (HWND handle : {WindowManager::focus, WindowManager::active})
        if (WindowState* s = StateOf(handle); s && s->host)
            return s->host;
    return nullptr;
}

struct KeyName {
    UINT vk;
    int qt;
    const char* text;
};

constexpr KeyName NamedKeys[] = {
    {VK_BACK, Qt::Key_Backspace, "\b"}, {VK_TAB, Qt::Key_Tab, "\t"},      {VK_RETURN, Qt::Key_Return, "\r"},
    {VK_SHIFT, Qt::Key_Shift, ""},      {VK_CONTROL, Qt::Key_Control, ""}, {VK_MENU, Qt::Key_Alt, ""},
    {VK_ESCAPE, Qt::Key_Escape, "\x1B"}, {VK_SPACE, Qt::Key_Space, " "},  {VK_PRIOR, Qt::Key_PageUp, ""},
    {VK_NEXT, Qt::Key_PageDown, ""},    {VK_END, Qt::Key_End, ""},         {VK_HOME, Qt::Key_Home, ""},
    {VK_LEFT, Qt::Key_Left, ""},        {VK_UP, Qt::Key_Up, ""},           {VK_RIGHT, Qt::Key_Right, ""},
    {VK_DOWN, Qt::Key_Down, ""},        {VK_INSERT, Qt::Key_Insert, ""},   {VK_DELETE, Qt::Key_Delete, ""},
};

void SendKey(QEvent::Type type, UINT vk, UINT keys, bool autoRepeat)
{
    QWidget* target = KeyTarget();
    if (!target)
        return;
    int qtKey = 0;
    QString text;
    const bool shift = (keys & MK_SHIFT) != 0;
    if (vk >= 'A' && vk <= 'Z') {
        // The letter codes run in step in both sets: 'C' is two after 'A', so it becomes
        // Qt::Key_C, with the text "c", or "C" with shift.
        qtKey = Qt::Key_A + static_cast<int>(vk - 'A');
        text = QChar(static_cast<char16_t>(shift ? vk : vk + ('a' - 'A')));
    } else if (vk >= '0' && vk <= '9') {
        qtKey = Qt::Key_0 + static_cast<int>(vk - '0');
        text = QChar(static_cast<char16_t>(vk));
    } else if (vk >= VK_F1 && vk <= VK_F24) {
        // Function keys leave the text empty, as they type nothing.
        qtKey = Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    } else {
        for (const KeyName& name : NamedKeys)
            if (name.vk == vk) {
                qtKey = name.qt;
                text = QString::fromLatin1(name.text);
            }
    }
    // A key that none of the branches knows is dropped without an event.
    if (!qtKey)
        return;
    // With Ctrl or Alt held the key is a command, so it carries no text that a control could
    // insert.
    if (keys & (MK_CONTROL | uitest::ALT_KEY))
        text.clear();
    QKeyEvent event(type, qtKey, ModifiersOf(keys), text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

QAction* FindAction(QWidget* container, UINT id)
{
    for (QAction* action : container->actions()) {
        // An action that opens a submenu is searched, never compared itself. The search goes depth
        // first and the first match wins.
        if (QMenu* menu = action->menu()) {
            if (QAction* found = FindAction(menu, id))
                return found;
        } else if (!action->isSeparator() && action->property(kMenuCommandProperty).toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

QMenuBar* BarOf(HWND frame)
{
    WindowState* s = StateOf(frame);
    return s ? s->menuBar.data() : nullptr;
}

} // namespace

namespace uitest {

void EnsureApplication(const char* programName)
{
    // An application made elsewhere is kept as it is, and the name is ignored then.
    if (QCoreApplication::instance())
        return;
    // QApplication keeps references to argc and argv, so these must live as long as it does; hence
    // the statics, with the string holding the bytes argv points to.
    static int argc = 1;
    static std::string name;
    name = programName ? programName : "vt_tests";
    static char* argv[] = {name.data(), nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    // Otherwise Qt would ask the application to quit as soon as a test closes its last window.
    QApplication::setQuitOnLastWindowClosed(false);
}

void ProcessMessages()
{
    MessagePump::Instance().ProcessPending();
}

bool RunFor(int milliseconds, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        ProcessMessages();
        if (done && done())
            return true;
        // A short run of Qt's own loop, ended by the timer after about 5 ms, lets timers and other
        // events fire between two checks without spinning.
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // A last round after the time is up. With 0 milliseconds the loop is skipped and this is the
    // only check; without a condition the answer is false.
    ProcessMessages();
    return done && done();
}

void DiscardPendingMessages()
{
    MessagePump::Instance().DiscardPending();
}

COLORREF WindowPixel(HWND window, int x, int y)
{
    WindowState* s = StateOf(window);
    return s ? s->surface.GetPixel(x, y) : 0;
}

COLORREF ClientPixel(HWND window, int x, int y)
{
    WindowState* s = StateOf(window);
    // Shifts from client to window coordinates: with a client area starting at (4,23), client
    // (0,0) reads surface pixel (4,23).
    return s ? s->surface.GetPixel(x + s->client.left, y + s->client.top) : 0;
}

const QImage& WindowImage(HWND window)
{
    // Gives the returned reference something lasting to refer to when the window is unknown.
    static const QImage none;
    WindowState* s = StateOf(window);
    return s ? s->surface.Image() : none;
}

QImage ComposedImage(HWND window)
{
    WindowState* s = StateOf(window);
    // Grabbing the host renders its child widgets too, whereas the window's surface is one
    // window's own picture.
    return s && s->host ? s->host->grab().toImage() : QImage();
}

QWidget* HostWidget(HWND window)
{
    WindowState* s = StateOf(window);
    return s ? s->host.data() : nullptr;
}

void SystemResize(HWND window, int width, int height)
{
    if (WindowState* s = StateOf(window); s && s->host && s->host->isWindow())
        s->host->resize(width, height);
    ProcessMessages();
}

COLORREF WindowPicture::Pixel(int x, int y) const
{
    // Outside the picture the answer has its top byte set, which no colour made by RGB has, so it
    // cannot be mistaken for a pixel.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0xFFFFFFFF;
    // Rows lie one after another: at a width of 100, pixel (5,2) is entry 205.
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

bool WindowPicture::SavePng(const char* path) const
{
    QImage image(m_width, m_height, QImage::Format_RGB32);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const COLORREF c = Pixel(x, y);
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return image.save(QString::fromLocal8Bit(path), "PNG");
}

WindowPicture ComposedPicture(HWND window)
{
    // An unknown window gives a null image, hence a picture of size 0 by 0.
    const QImage image = ComposedImage(window).convertToFormat(QImage::Format_RGB32);
    WindowPicture picture;
    picture.m_width = image.width();
    picture.m_height = image.height();
    picture.m_pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the colour is
            // rebuilt from its parts and not copied.
            picture.m_pixels.push_back(RGB(qRed(p), qGreen(p), qBlue(p)));
        }
    return picture;
}

void SetMessageBoxResponder(std::function<int(const MessageBoxCall&)> responder)
{
    // An empty function removes the hook; wrapped like the others it would throw when a message
    // box called it.
    if (!responder) {
        MessageBoxHook() = nullptr;
        return;
    }
    MessageBoxHook() = [responder](const MessageBoxRequest& request) {
        return responder(MessageBoxCall{request.text, request.caption, request.type, request.owner});
    };
}

MessageBoxScript::MessageBoxScript(std::deque<int> answers) : m_answers(std::move(answers))
{
    // The answers are used up in order and IDOK follows when they run out: with two answers, the
    // third box gets IDOK. The responder holds a pointer to this object, so the object must stay
    // where it is while installed.
    SetMessageBoxResponder([this](const MessageBoxCall& call) {
        m_calls.push_back(call);
        if (m_answers.empty())
            return IDOK;
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

MessageBoxScript::~MessageBoxScript()
{
    // Must not outlive the object, whose address the responder holds.
    SetMessageBoxResponder(nullptr);
}

void SetModalDialogHandler(std::function<void(CDialog&)> handler)
{
    ModalDialogHook() = std::move(handler);
}

bool OpenMenuBarPopup(HWND frame, int index)
{
    QMenuBar* bar = BarOf(frame);
    if (!bar)
        return false;
    const QList<QAction*> actions = bar->actions();
    if (index < 0 || index >= actions.size() || !actions[index]->menu())
        return false;
    // Sends only the signal that precedes showing, so whatever updates the items on opening runs
    // without a popup appearing and taking the keys.
    emit actions[index]->menu()->aboutToShow();
    ProcessMessages();
    return true;
}

MenuItemView MenuBarItem(HWND frame, UINT id)
{
    QMenuBar* bar = BarOf(frame);
    QAction* action = bar ? FindAction(bar, id) : nullptr;
    if (!action)
        return {};
    return MenuItemView{true, action->isEnabled(), action->isChecked(), FromQString(action->text())};
}

bool ChooseMenuBarItem(HWND frame, UINT id)
{
    QMenuBar* bar = BarOf(frame);
    QAction* action = bar ? FindAction(bar, id) : nullptr;
    // A disabled item is refused here, as triggering it would do nothing and the test would not
    // notice.
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    ProcessMessages();
    return true;
}

POINT ToScreen(HWND window, POINT client)
{
    if (CWnd* wnd = CWnd::FromHandle(window))
        wnd->ClientToScreen(&client);
    return client;
}

void MouseMove(POINT screen, UINT keys)
{
    // A move names no button of its own; the held ones travel in the event and make it a drag.
    SendMouse(QEvent::MouseMove, screen, Qt::NoButton, keys);
    ProcessMessages();
}

void MouseDown(POINT screen, Button button, UINT keys)
{
    // Added before the event is sent: Qt counts the pressed button among the held ones in a press.
    g_held |= QtButton(button);
    SendMouse(QEvent::MouseButtonPress, screen, QtButton(button), keys);
    ProcessMessages();
}

void MouseUp(POINT screen, Button button, UINT keys)
{
    // Taken out before the event is sent: in a release Qt no longer counts the button as held.
    g_held &= ~QtButton(button);
    SendMouse(QEvent::MouseButtonRelease, screen, QtButton(button), keys);
    ProcessMessages();
}

void Click(POINT screen, Button button, UINT keys)
{
    MouseDown(screen, button, keys);
    MouseUp(screen, button, keys);
}

void MouseLeave(HWND topLevel)
{
    if (WindowState* s = StateOf(topLevel); s && s->host) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(s->host, &leave);
    }
    ProcessMessages();
}

void DoubleClick(POINT screen, Button button, UINT keys)
{
    // Follows Qt's order for a double click: press, release, double-click event, release. The
    // second press has its own event type, so MouseDown cannot send it and the held button is set
    // by hand.
    Click(screen, button, keys);
    g_held |= QtButton(button);
    SendMouse(QEvent::MouseButtonDblClick, screen, QtButton(button), keys);
    ProcessMessages();
    MouseUp(screen, button, keys);
}

void Wheel(POINT screen, int delta, UINT keys)
{
    QWidget* top = nullptr;
    QWidget* target = WidgetAt(screen, &top);
    // Qt hands a wheel event it did not get from the window system to its
    // receiver only, never on to the parents: it goes to the host itself.
    while (target && !dynamic_cast<WndHost*>(target))
        target = target->parentWidget();
    if (!target)
        return;
    const QPointF global(screen.x, screen.y);
    // The delta is vertical and in eighths of a degree: 120 is one notch of a usual wheel, 15
    // degrees, and a positive value turns away from the user.
    QWheelEvent event(target->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), g_held, ModifiersOf(keys),
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    ProcessMessages();
}

void KeyDown(UINT virtualKey, UINT keys, bool autoRepeat)
{
    SendKey(QEvent::KeyPress, virtualKey, keys, autoRepeat);
    ProcessMessages();
}

void KeyUp(UINT virtualKey, UINT keys)
{
    SendKey(QEvent::KeyRelease, virtualKey, keys, false);
    ProcessMessages();
}

void PressKey(UINT virtualKey, UINT keys)
{
    KeyDown(virtualKey, keys);
    KeyUp(virtualKey, keys);
}

void TypeText(const char* text)
{
    for (const char* p = text; p && *p; ++p) {
        // Looked up again for each character, because handling the one before may have moved the
        // focus or closed a popup.
        QWidget* target = KeyTarget();
        if (!target)
            return;
        // Converts one byte at a time, so the text must use a single byte for each character.
        const QString character = ToQString(std::string_view(p, 1));
        const QChar upper = character.toUpper().at(0);
        // Qt's key codes match upper-case ASCII: 'a' becomes 0x41, which is Qt::Key_A. Beyond
        // ASCII the key is unknown and the text alone tells the character.
        const int qtKey = upper.unicode() < 0x80 ? static_cast<int>(upper.unicode()) : static_cast<int>(Qt::Key_unknown);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // No shift is reported for capitals; the text already carries the case.
            QKeyEvent event(type, qtKey, Qt::NoModifier, character);
            QApplication::sendEvent(target, &event);
        }
        ProcessMessages();
    }
}

} // namespace uitest
