/*
 * Hosts one movie at a time in a window, with a controller that fills the client area. The first
 * window constructed starts the movie service, and a shared list of live windows lets the shutdown
 * close their movies before the service ends. OpenMovie needs an existing window and goes from
 * file to movie to controller, then sizes the window to fit. Playing and stopping just set the
 * controller's rate, and incoming messages are offered to the controller before the window.
 */
#include "media/cqtwin.h"

#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "shell/HotSpotSound.h"

#include <algorithm>
#include <cctype>
#include <vector>

IMPLEMENT_DYNAMIC(CQTWin, CWnd)

namespace {

constexpr long kNormalRate = 0x10000;
constexpr long kControllerAttachedBar = 3;
// Only these panoramas are drawn through the window's palette.
constexpr long kFirstPalettePanorama = 61;
constexpr long kLastPalettePanorama = 64;

bool s_started = false;
std::vector<CQTWin*> s_liveWindows;

// The six-digit number of a movie file name: the decimal number at the
// start of the path's last ten characters.
long MovieNumber(const CString& path)
{
    const std::string_view text = path.view();
    // A path ending in "000062.mov" leaves exactly those ten characters and gives 62; a tail that
    // starts with a non-digit gives 0.
    const std::string_view tail = text.size() > 10 ? text.substr(text.size() - 10) : text;
    long number = 0;
    for (char c : tail) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        number = number * 10 + (c - '0');
        // Stops before another digit could overflow a 32-bit long.
        if (number > 100000000)
            break;
    }
    return number;
}

}  // namespace

CQTWin::CQTWin()
{
    // The flag is set only if both calls succeed, so after a failure the next window constructed
    // tries again.
    if (!s_started && VT_QTInitialize(0) == kMovieNoError && VT_EnterMovies() == kMovieNoError)
        s_started = true;
    s_liveWindows.push_back(this);
}

CQTWin::~CQTWin()
{
    // Done while the object is still a CQTWin, so OnDestroy runs and disposes of the movie.
    if (GetSafeHwnd())
        DestroyWindow();
    std::erase(s_liveWindows, this);
}

int CQTWin::GetQuickTimeCounter()
{
    // Two live windows give 3; 0 means the service is not running.
    return s_started ? static_cast<int>(s_liveWindows.size()) + 1 : 0;
}

void CQTWin::ShutDownQuickTime()
{
    if (!s_started)
        return;
    // No window may keep a movie of a service that is gone.
    for (CQTWin* window : s_liveWindows)
        window->CloseMovie();
    // Windows may outlive the service: with the flag down OpenMovie refuses, and their null
    // controllers make play and stop do nothing.
    s_started = false;
    VT_ExitMovies();
    VT_QTTerminate();
}

BOOL CQTWin::Create(CWnd* parent, const RECT& rect, DWORD style, const char* path, BOOL still)
{
    m_still = still;
    if (!CWnd::Create(nullptr, "QT", style, rect, parent, 0))
        return FALSE;
    // FALSE here can leave a created window without a movie.
    return OpenMovie(path);
}

BOOL CQTWin::Create()
{
    if (!CWnd::Create(nullptr, "QT", WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER, m_createRect, m_createParent, 0))
        return FALSE;
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

BOOL CQTWin::DestroyWindow() { return CWnd::DestroyWindow(); }

BOOL CQTWin::OpenMovie(const char* path)
{
    CloseMovie();
    // Kept even when opening fails, so ReopenMovie can try the same path again.
    m_path = path ? path : "";
    if (!s_started || !GetSafeHwnd())
        return FALSE;
    if (VT_OpenMovieFile(m_path, &m_fileReference, 0) != kMovieNoError)
        return FALSE;
    const long made = VT_NewMovieFromFile(&m_movie, m_fileReference, nullptr, nullptr, 0, nullptr);
    const long closed = VT_CloseMovieFile(m_fileReference);
    if (made != kMovieNoError || closed != kMovieNoError) {
        DisposeMovie();
        return FALSE;
    }
    RECT box{};
    VT_GetMovieBox(m_movie, &box);
    if (VT_GetMoviesError() != kMovieNoError) {
        DisposeMovie();
        return FALSE;
    }
    // Moves the box to the origin: (10, 20, 330, 260) becomes (0, 0, 320, 240).
    box = RECT{0, 0, box.right - box.left, box.bottom - box.top};
    m_controller = VT_NewMovieController(m_movie, &box, kControllerAttachedBar, GetSafeHwnd());
    if (!m_controller) {
        DisposeMovie();
        return FALSE;
    }
    VT_MCDoAction(m_controller, kMcActionSetRate, nullptr);

    const long number = MovieNumber(m_path);
    // A still window uses the palette just for numbers 61 to 64, a playing one for any number, and
    // m_noPalette overrules both.
    const bool palette = !m_noPalette && (!m_still || (number >= kFirstPalettePanorama && number <= kLastPalettePanorama));
    if (palette) {
        long flags = 0;
        // The current flags are read first so that the others stay as they are.
        VT_MCDoAction(m_controller, kMcActionGetFlags, &flags);
        flags |= kMcFlagUseWindowPalette;
        VT_MCDoAction(m_controller, kMcActionSetFlags, reinterpret_cast<void*>(static_cast<std::intptr_t>(flags)));
    }

    m_openRect = CRect(0, 0, 0, 0);
    VT_MCDoAction(m_controller, kMcActionFitToMovie, static_cast<RECT*>(&m_openRect));
    VT_MCGetControllerBoundsRect(m_controller, &m_openRect);
    // The window's frame goes round the controller, so its client area holds all of it.
    AdjustWindowRect(&m_openRect, GetStyle(), FALSE);
    // Adding a frame makes left and top negative: (-1, -1, 321, 257) becomes (0, 0, 322, 258).
    m_openRect.OffsetRect(-m_openRect.left, -m_openRect.top);
    SetWindowPos(nullptr, 0, 0, m_openRect.Width(), m_openRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    VT_SetMovieActive(m_movie, TRUE);
    return TRUE;
}

BOOL CQTWin::ReopenMovie()
{
    // A copy, because OpenMovie assigns to m_path while reading its argument.
    const CString path = m_path;
    return OpenMovie(path);
}

void CQTWin::CloseMovie()
{
    if (!m_controller)
        return;
    StopMovie();
    DisposeMovie();
}

void CQTWin::DisposeMovie()
{
    // The controller goes before the movie it is attached to. Clearing both pointers makes a
    // second call harmless, as when OnDestroy follows CloseMovie.
    if (m_controller)
        VT_DisposeMovieController(m_controller);
    if (m_movie)
        VT_DisposeMovie(m_movie);
    m_controller = nullptr;
    m_movie = nullptr;
}

void CQTWin::PlayMovie()
{
    if (!m_still && m_controller)
        VT_MCDoAction(m_controller, kMcActionSetRate, reinterpret_cast<void*>(static_cast<std::intptr_t>(kNormalRate)));
}

void CQTWin::StopMovie()
{
    if (!m_still && m_controller)
        VT_MCDoAction(m_controller, kMcActionSetRate, nullptr);
}

LRESULT CQTWin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A nonzero answer means the controller has handled the message, so the window must not
    // process it again.
    if (m_controller && VT_MCIsPlayerMessage(m_controller, GetSafeHwnd(), message, wParam, lParam) != 0)
        return 0;
    return CWnd::WindowProc(message, wParam, lParam);
}

// TRUE without setting a cursor leaves the current one in place and skips the default handling.
BOOL CQTWin::OnSetCursor(CWnd*, UINT, UINT) { return TRUE; }

void CQTWin::OnDestroy()
{
    CWnd::OnDestroy();
    DisposeMovie();
}

void CQTWin::PostNcDestroy()
{
    // The hot-spot sound popup goes with its window, once the framework is
    // done with the object.
    if (CHotSpotSound* sound = HotSpotSound(); sound && sound->Window() == this) {
        // Nothing touches this object after the call, and the base handling is skipped.
        sound->WindowGone(this);
        return;
    }
    CWnd::PostNcDestroy();
}
