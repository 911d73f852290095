#pragma once
// Platform code only: the Qt widget that shows one window. It covers the
// whole window rectangle and shows the window's backing image; a client
// area widget inside it, at the client rectangle, holds the child windows'
// hosts, so that children are clipped to the client area as on Windows.
// Input and window-system events become window messages (InputRouting.h);
// once the window is gone the host drops whatever still arrives. The image
// is drawn at the screen's device pixel ratio; on a screen with another
// ratio it is made again at that ratio and the window draws itself anew.

#include "platform/ui/WinTypes.h"

#include <QImage>
#include <QWidget>

#include <deque>
#include <optional>

struct WindowState;

class WndHost : public QWidget {
public:
    WndHost(HWND window, QWidget* parent, Qt::WindowFlags flags);

    HWND Handle() const { return m_window; }
    QWidget* ClientArea() const { return m_clientArea; }
    // Places the widget and its client area as the window's state says.
    void SyncGeometry();
    // Stops turning events into messages (the window is being destroyed).
    void Detach() { m_window = nullptr; }
    // Removes the widget of a destroyed window. A top-level widget the
    // window system has not shown yet would only ever have shown its empty
    // native background (black): it stays with the window's last image
    // until it has been shown once, at most a quarter of a second.
    void Retire(const QImage& lastImage);
    // Asks the window system to activate the window; its answer is then no
    // activation of the system's own.
    void RequestActivation();
    // Whether the window system draws a frame (title bar, borders) around
    // this widget: a top-level one with a caption or sizing frame.
    bool FramedBySystem() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Answers true when the screen's ratio changed and the window must be
    // drawn again.
    bool FollowScreenRatio(WindowState& s);
    void OnSystemGeometryChange();
    // After the widget was shown or maximised: the window system may have
    // placed it without telling (a position that counted its frame, a
    // maximise it did not carry out).
    void FollowSystemGeometry();
    // Keeps the restore place of a maximised window that the window system
    // left at its normal size where the window really is.
    void FollowUnmaximisedPlacement(WindowState& s, const QRect& g);
    // Keeps the thickness of the window system's frame while the window is
    // in its normal state, and fits a placement that waited for it.
    void LearnSystemFrame(WindowState& s);
    // Asks for the frame again a little later while checks are left.
    void AskFrameAgainLater(int& checksLeft);
    void FitWantedFrame();
    void OnSystemStateChange();
    void OnSystemActivation();
    // The handlers of event(), by what the window system told.
    bool LateEvent(QEvent* event);
    void OnSystemLeave();
    void OnSystemActivationChange(bool activated);
    bool OnSystemClose(QEvent* event);
    void OnSystemShow();

    HWND m_window;
    QWidget* m_clientArea;
    bool m_applyingGeometry = false;
    bool m_shown = false; // the window system has shown the image once
    QImage m_lastImage;   // what a retired widget shows
    bool m_activationRequested = false;
    // The window system's frame of the maximised window, which it may still
    // report for a moment after a restore.
    std::optional<CRect> m_maximizedFrame;
    // How often the frame is asked for again after a restore, and while a
    // placement waits for a frame the window system does not show yet.
    static constexpr int kFrameChecks = 10;
    int m_frameChecksLeft = 0;
    // How often a placement waiting for the frame still asks for it while
    // the window system shows none.
    int m_unframedChecksLeft = kFrameChecks;
    // Geometries we gave a top-level window lately: the window system's
    // late reports of them are no changes of its own.
    std::deque<QRect> m_requested;
};
