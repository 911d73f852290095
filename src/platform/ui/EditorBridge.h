#pragma once
// Platform code only: a real Qt editor inside a control's client area.
// The editor's keyboard and mouse input becomes the control's window
// messages, so that the control and its subclasses see every key and
// click first; the control's default handling feeds them back to the
// editor. The bridge keeps the editor at the size of the client area, in
// the control's font and colours (asked with the control colour message
// before each paint), and the control's own scroll state (SB_VERT,
// SB_HORZ) with the editor's scroll bars.

#include "platform/ui/WinTypes.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractScrollArea;
class QFont;
class QWidget;

// The installed font that shows a logical font (the system font for null).
QFont QtFontOf(HFONT font);

class EditorBridge : public QObject {
public:
    // `area` is the editor's scroll area, null for an editor without one.
    EditorBridge(HWND control, QWidget* editor, QWidget* inputTarget, QAbstractScrollArea* area);

    QWidget* Editor() const { return m_editor; }

    // A navigation or deletion key (virtual-key code), with the shift and
    // control keys as they are now.
    void FeedKey(UINT virtualKey);
    // A mouse message of the control (client coordinates, MK_* flags).
    void FeedMouse(QEvent::Type type, POINT client, UINT flags);
    // WM_VSCROLL / WM_HSCROLL actions.
    void Scroll(int bar, UINT code, int position);
    // Moves by lines (vertical) or pixels (horizontal).
    void ScrollBy(int bar, int amount);
    void SetFocused(bool focused);
    // Brings the control's scroll state up to the editor's. The editor
    // does not always say when it scrolls, so the control asks after each
    // message and the bridge before each paint.
    void SyncScrollStates();
    void SetFont(HFONT font);
    // The message that asks for the colours (WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC).
    std::function<UINT()> colorMessage;
    // The editor scrolled: the position of the control's scroll state moved.
    std::function<void(int bar)> scrolled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool RouteInput(QEvent* event);
    void ApplyColors();
    void FollowClientArea();
    void SyncScrollState(int bar);
    // Syncs once more when the event loop next runs: the editor sets a
    // scroll bar's page after its range.
    void QueueSync();

    HWND m_control;
    QPointer<QWidget> m_editor;
    QPointer<QWidget> m_input;
    QPointer<QAbstractScrollArea> m_area;
    QPointer<QWidget> m_clientArea;
    bool m_feeding = false;
    bool m_syncQueued = false;
};
