/*
 * Keeps a Qt editor and the window control around it in step. An event filter takes the editor's
 * key, mouse and wheel events and routes them to the control's host; FeedKey and FeedMouse later
 * give the editor fresh events built from the control's messages. m_feeding is set while they do
 * so, which lets the filter tell these events from new input and pass them on. Scroll state is
 * copied from the editor's scroll bars to the control when a bar changes, before a paint and once
 * more from the event loop. Colours are asked for just before a paint.
 */
#include "platform/ui/EditorBridge.h"

#include "platform/ui/CFont.h"
#include "platform/ui/CGdiObject.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/FaceMapping.h"
#include "platform/ui/FontRealizer.h"
#include "platform/ui/GdiObjectData.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputRouting.h"
#include "platform/ui/QtColors.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

// Only keys that move, delete or break a line are listed. The 0 for others makes FeedKey drop
// them.
int QtKeyOf(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_RETURN: return Qt::Key_Return;
    default: return 0;
    }
}

Qt::KeyboardModifiers HeldModifiers()
{
    Qt::KeyboardModifiers modifiers;
    // GetKeyState sets the top bit of its 16-bit result while a key is down, so a held key reads
    // as negative.
    if (GetKeyState(VK_SHIFT) < 0)
        modifiers |= Qt::ShiftModifier;
    if (GetKeyState(VK_CONTROL) < 0)
        modifiers |= Qt::ControlModifier;
    return modifiers;
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}

} // namespace

QFont QtFontOf(HFONT font)
{
    if (!font)
        font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    // Starts zeroed, so a handle with no CFont behind it still gives the face mapping defined
    // values to work on.
    LOGFONT log{};
    if (CFont* object = CFont::FromHandle(font))
        object->GetLogFont(&log);
    const FaceChoice face = MapFace(log);
    const std::shared_ptr<const RealizedFont> realized = SharedRealization(log);
    QFont result(face.family);
    // Qt refuses a pixel size of zero or less and takes weights from 1 to 1000, so both are
    // brought into range.
    result.setPixelSize(std::max(1, realized->pixelSize));
    result.setWeight(static_cast<QFont::Weight>(std::clamp(face.weight, 1, 1000)));
    result.setItalic(face.italic);
    result.setUnderline(log.lfUnderline != 0);
    result.setStrikeOut(log.lfStrikeOut != 0);
    return result;
}

EditorBridge::EditorBridge(HWND control, QWidget* editor, QWidget* inputTarget, QAbstractScrollArea* area)
    : QObject(editor), m_control(control), m_editor(editor), m_input(inputTarget), m_area(area),
      m_clientArea(editor->parentWidget())
{
    // A click or Tab must not move the focus to the editor by itself; the control decides that
    // through SetFocused.
    editor->setFocusPolicy(Qt::NoFocus);
    editor->installEventFilter(this);
    // In a scroll area the input can arrive at a different widget from the editor, and both must
    // be filtered or some events would miss the control.
    if (inputTarget != editor)
        inputTarget->installEventFilter(this);
    if (m_clientArea)
        m_clientArea->installEventFilter(this);
    if (area) {
        for (const int bar : {SB_VERT, SB_HORZ}) {
            QScrollBar* scrollBar = bar == SB_VERT ? area->verticalScrollBar() : area->horizontalScrollBar();
            connect(scrollBar, &QScrollBar::rangeChanged, this, [this, bar] {
                SyncScrollState(bar);
                QueueSync();
            });
            connect(scrollBar, &QScrollBar::valueChanged, this, [this, bar] { SyncScrollState(bar); });
        }
    }
    editor->lower();
    editor->show();
    FollowClientArea();
}

void EditorBridge::FollowClientArea()
{
    if (m_editor && m_clientArea)
        m_editor->setGeometry(m_clientArea->rect());
    SyncScrollStates();
    QueueSync();
}

void EditorBridge::SyncScrollStates()
{
    SyncScrollState(SB_VERT);
    SyncScrollState(SB_HORZ);
}

void EditorBridge::QueueSync()
{
    // One pending sync is enough, since it reads the values as they are when it runs.
    if (m_syncQueued)
        return;
    m_syncQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the sync, so a change made during it can queue another.
            m_syncQueued = false;
            SyncScrollStates();
        },
        Qt::QueuedConnection);
}

void EditorBridge::SyncScrollState(int bar)
{
    CWnd* wnd = CWnd::FromHandle(m_control);
    if (!wnd || !m_area)
        return;
    const QScrollBar* scrollBar = bar == SB_VERT ? m_area->verticalScrollBar() : m_area->horizontalScrollBar();
    // Range 0 to the last line (or pixel), a page of what is shown, the
    // position of the first line shown.
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = scrollBar->minimum();
    info.nPage = static_cast<UINT>(std::max(1, scrollBar->pageStep()));
    // Windows counts the last page as part of the range, while Qt's maximum is the last position
    // of the first line. With 100 lines and 20 shown, Qt has maximum 80 and page 20, which gives
    // 80 + 20 - 1 = 99 here.
    info.nMax = scrollBar->maximum() + static_cast<int>(info.nPage) - 1;
    info.nPos = scrollBar->value();
    SCROLLINFO now;
    wnd->GetScrollInfo(bar, &now, SIF_RANGE | SIF_PAGE | SIF_POS);
    // This runs before paints as well, so an unchanged state must not set the control's bar again
    // or report a scroll.
    if (now.nMin == info.nMin && now.nMax == info.nMax && now.nPage == info.nPage && now.nPos == info.nPos)
        return;
    // Compared before the new state is stored, but reported after, so a handler that reads the
    // control's position sees the new one. A change of range or page alone is not reported.
    const bool moved = now.nPos != info.nPos;
    wnd->SetScrollInfo(bar, &info, TRUE);
    if (moved && scrolled)
        scrolled(bar);
}

void EditorBridge::ApplyColors()
{
    CWnd* wnd = CWnd::FromHandle(m_control);
    if (!wnd || !m_editor || !colorMessage)
        return;
    const ControlColors colors = QueryControlColorValues(*wnd, colorMessage());
    QPalette palette = m_editor->palette();
    const QColor text = ToQColor(colors.text);
    const QColor base = ToQColor(colors.brush);
    // Setting a palette makes the editor repaint, and the repaint comes back here. Without this
    // return the two would keep each other going.
    if (palette.color(QPalette::Active, QPalette::Text) == text && palette.color(QPalette::Active, QPalette::Base) == base)
        return;
    // All three groups get the same colours, so that Qt does not swap in its own when the window
    // is inactive or the editor disabled. The colour message has already taken the control's state
    // into account.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Window, base);
        palette.setColor(group, QPalette::Highlight, ToQColor(GetSysColor(COLOR_HIGHLIGHT)));
        palette.setColor(group, QPalette::HighlightedText, ToQColor(GetSysColor(COLOR_HIGHLIGHTTEXT)));
    }
    m_editor->setPalette(palette);
}

bool EditorBridge::RouteInput(QEvent* event)
{
    WindowState* s = StateOf(m_control);
    WndHost* host = s ? s->host.data() : nullptr;
    // Without a host there is no control to hear the input. Returning true still keeps the event
    // from the editor.
    if (!host) {
        event->ignore();
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: RouteKeyEvent(host, static_cast<QKeyEvent*>(event)); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: RouteMouseEvent(host, static_cast<QMouseEvent*>(event)); break;
    case QEvent::Wheel: RouteWheelEvent(host, static_cast<QWheelEvent*>(event)); break;
    // Shortcut overrides and context menu events have no route of their own and simply end here.
    // Accepting an override tells Qt to deliver the key as a key press instead of running a
    // shortcut.
    default: break;
    }
    // An ignored event would be passed on to the parent widgets and could reach the control a
    // second time.
    event->accept();
    return true;
}

bool EditorBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_clientArea) {
        if (event->type() == QEvent::Resize)
            FollowClientArea();
        // The client area is only watched for its size, and its events carry on as usual.
        return false;
    }
    // With a scroll area, the painting that counts is that of the input target; without one, a
    // paint of any other filtered widget will do. The filter runs before the widget paints, so the
    // new colours are ready in time.
    if (event->type() == QEvent::Paint && (watched == m_input || !m_area)) {
        SyncScrollStates();
        ApplyColors();
    }
    if (!m_feeding && IsInput(event->type()))
        return RouteInput(event);
    return false;
}

void EditorBridge::FeedKey(UINT virtualKey)
{
    const int key = QtKeyOf(virtualKey);
    if (!key || !m_editor)
        return;
    QKeyEvent press(QEvent::KeyPress, key, HeldModifiers());
    // Straight to the editor: sent through the application, a key the editor
    // ignores (Enter, Escape in a one-line editor) would go on to the
    // control's host, come back as the control's message and be fed again.
    m_feeding = true;
    static_cast<QObject*>(m_editor.data())->event(&press);
    m_feeding = false;
}

void EditorBridge::FeedMouse(QEvent::Type type, POINT client, UINT flags)
{
    if (!m_input || !m_clientArea)
        return;
    // The message counts from the client area's corner, but the input target may be set in from
    // it, so the point is mapped to the target's own coordinates.
    const QPointF local = m_input->mapFrom(m_clientArea, QPoint(client.x, client.y));
    const QPointF global = m_input->mapToGlobal(local);
    Qt::MouseButtons buttons;
    if (flags & MK_LBUTTON)
        buttons |= Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    if (flags & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (flags & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    // A move has no button that caused it. The other events fed here are sent as the left
    // button's.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // On a press Qt expects the pressed button among those held, whatever the flags say. On a
    // release only the flags count.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        buttons |= Qt::LeftButton;
    QMouseEvent event(type, local, local, global, button, buttons, modifiers);
    m_feeding = true;
    QCoreApplication::sendEvent(m_input, &event);
    m_feeding = false;
}

void EditorBridge::Scroll(int bar, UINT code, int position)
{
    if (!m_area)
        return;
    QScrollBar* scrollBar = bar == SB_VERT ? m_area->verticalScrollBar() : m_area->horizontalScrollBar();
    switch (code) {
    // The codes for left and right have the same numbers as those for up and down, so these cases
    // serve the horizontal bar too.
    case SB_LINEUP: scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case SB_LINEDOWN: scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case SB_PAGEUP: scrollBar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case SB_PAGEDOWN: scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scrollBar->setValue(position); break;
    case SB_TOP: scrollBar->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case SB_BOTTOM: scrollBar->triggerAction(QAbstractSlider::SliderToMaximum); break;
    default: break;
    }
}

void EditorBridge::ScrollBy(int bar, int amount)
{
    if (!m_area)
        return;
    QScrollBar* scrollBar = bar == SB_VERT ? m_area->verticalScrollBar() : m_area->horizontalScrollBar();
    // Qt keeps the value within the bar's range, so too large an amount stops at the first or last
    // position.
    scrollBar->setValue(scrollBar->value() + amount);
}

void EditorBridge::SetFocused(bool focused)
{
    if (!m_editor)
        return;
    if (focused)
        m_editor->setFocus(Qt::OtherFocusReason);
    else
        m_editor->clearFocus();
}

void EditorBridge::SetFont(HFONT font)
{
    if (m_editor)
        m_editor->setFont(QtFontOf(font));
}
