#pragma once
// CSplashWin: the title picture of disc 1 ("mainscrn.gif"), centred over the
// frame while the program starts. It goes at the first idle moment, after
// 5.75 seconds, or at the first key or mouse press, whichever comes first,
// and is never shown again. The window deletes itself when destroyed.

#include "platform/ui/CWnd.h"

#include <memory>

class CDib;

class CSplashWin : public CWnd {
    DECLARE_DYNAMIC(CSplashWin)
public:
    static constexpr UINT kTimeout = 5750; // ms

    static void EnableSplash(BOOL enable);
    // Shows the splash over the parent when it is enabled and none is up;
    // a picture that cannot be read, or a window that cannot be made,
    // leaves no splash.
    static void ShowSplash(CWnd* parent);
    // Destroys the splash if one is up, then updates the main window.
    static void HideSplash();
    // A key or mouse press while the splash is up closes it: TRUE then (the
    // message is still dispatched).
    static BOOL FilterAppMessage(const MSG* msg);
    // The splash on show, or null.
    static CSplashWin* Current();

    ~CSplashWin() override;

protected:
    explicit CSplashWin(std::unique_ptr<CDib> picture);
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void PostNcDestroy() override;

private:
    std::unique_ptr<CDib> m_picture;
    // Set once the window is up: from then on its destruction deletes it.
    bool m_ownsItself = false;
};
