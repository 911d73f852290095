#pragma once
// The popup window that plays a hot-spot sound (the picture window opens it
// on a control-click), one at a time. The application owns it and hands it
// out through the shell's registry: palette realisation waits while it is
// up, the frame closes it when the frame closes, and the application closes
// one still open before the movie service ends. A popup the user closes
// tells its owner from its PostNcDestroy, and its object goes then.

#include <memory>

class CWnd;

class CHotSpotSound {
public:
    CHotSpotSound() = default;
    ~CHotSpotSound();
    CHotSpotSound(const CHotSpotSound&) = delete;
    CHotSpotSound& operator=(const CHotSpotSound&) = delete;

    // The popup while it exists; null otherwise.
    CWnd* Window() const { return m_window.get(); }
    // Takes over the popup just created (a popup held before is closed).
    void Hold(std::unique_ptr<CWnd> window);
    // Destroys the popup's window and its object; nothing without a popup.
    void Close();
    // The popup's window is gone: its object goes (nothing for another window).
    void WindowGone(const CWnd* window);

private:
    std::unique_ptr<CWnd> m_window;
};

// The application's popup owner; null while no application runs.
CHotSpotSound* HotSpotSound();
