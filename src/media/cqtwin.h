#pragma once
// CQTWin: a child window holding one movie with its movie controller. The
// first CQTWin made while the movie service is not running starts it; it
// runs until ShutDownQuickTime (at application exit and while a simulation
// is shown), which stops and closes every open movie first. The window's
// messages go to the controller first (painting, the control bar, the
// panorama's turning and zooming); what it does not take goes the usual
// way. A still window (a panorama) is never played or stopped. The window
// owns its movie and controller. The hot-spot sound popup that the picture
// window opens belongs to the shell's hot-spot sound owner, which deletes
// its object when its window is destroyed.

#include "platform/core/CString.h"
#include "platform/movie/MovieApi.h"
#include "platform/ui/CWnd.h"

// The caption of the messages that report a movie or sound that cannot play.
inline constexpr const char* kQuickTimeErrorCaption = "VE97 - Quicktime Error";

class CQTWin : public CWnd {
    DECLARE_DYNAMIC(CQTWin)
public:
    CQTWin();
    ~CQTWin() override;

    using CWnd::Create;
    BOOL Create(CWnd* parent, const RECT& rect, DWORD style, const char* path, BOOL still);
    // Creates the window named "QT" (child, clip siblings, border) from the
    // stored rectangle and parent and brings it to the top.
    virtual BOOL Create();
    BOOL DestroyWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Opens the movie (closing the one open before); false when any step fails.
    BOOL OpenMovie(const char* path);
    BOOL ReopenMovie();
    void CloseMovie();
    void PlayMovie();
    void StopMovie();

    BOOL IsStill() const { return m_still; }
    BOOL HasMovie() const { return m_controller != nullptr; }
    MovieController GetController() const { return m_controller; }
    const CString& GetMoviePath() const { return m_path; }

    static void ShutDownQuickTime();
    // QuickTime starts again with the next CQTWin.
    static void StartUpQuickTime() {}
    // 0 while QuickTime is not running, else the live windows plus one.
    static int GetQuickTimeCounter();

    // The rectangle and parent the argument-less Create uses.
    CRect m_createRect;
    CWnd* m_createParent = nullptr;

protected:
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

    // Set before OpenMovie: the controller is not told to use the window's palette.
    BOOL m_noPalette = FALSE;

private:
    void DisposeMovie();

    short m_fileReference = 0;
    CRect m_openRect;
    Movie m_movie = nullptr;
    CString m_path;
    MovieController m_controller = nullptr;
    BOOL m_still = FALSE;
};
