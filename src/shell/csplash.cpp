/*
 * Puts up one title picture window and takes it down again after a timeout, a press or a direct
 * call. ShowSplash loads the picture, creates the window and stores it in the pointer behind
 * SplashWindow, which the other static methods test. The timer and the press filter both close it
 * through HideSplash; destruction ends in PostNcDestroy, which deletes the object, and its
 * destructor clears the pointer.
 */
#include "shell/csplash.h"

#include "content/ContentServices.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CSplashWin, CWnd)

namespace {

constexpr UINT_PTR kSplashTimer = 1;

BOOL& SplashEnabled()
{
    static BOOL enabled = TRUE;
    return enabled;
}

CSplashWin*& SplashWindow()
{
    static CSplashWin* window = nullptr;
    return window;
}

bool IsPress(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

// Gives null for an empty picture or a CException, so a missing disc costs the splash and not the
// start of the program.
std::unique_ptr<CDib> LoadPicture()
{
    try {
        const CString path = AppendFileName(ContentServices().GetCDPath(1), "mainscrn.gif");
        auto picture = std::make_unique<CDib>(path.GetString(), 0L);
        return picture->IsEmpty() ? nullptr : std::move(picture);
    } catch (CException* e) {
        e->Delete();
        return nullptr;
    }
}

} // namespace

CSplashWin::CSplashWin(std::unique_ptr<CDib> picture) : m_picture(std::move(picture)) {}

CSplashWin::~CSplashWin()
{
    if (SplashWindow() == this)
        SplashWindow() = nullptr;
}

void CSplashWin::EnableSplash(BOOL enable)
{
    SplashEnabled() = enable;
}

CSplashWin* CSplashWin::Current()
{
    return SplashWindow();
}

void CSplashWin::ShowSplash(CWnd* parent)
{
    if (!SplashEnabled() || SplashWindow())
        return;
    std::unique_ptr<CDib> picture = LoadPicture();
    if (!picture)
        return;
    // The size is read before the picture is moved into the window.
    const CRect rect(0, 0, picture->GetWidth(), picture->GetHeight());
    // The window owns itself from creation on (PostNcDestroy deletes it).
    auto splash = std::unique_ptr<CSplashWin>(new CSplashWin(std::move(picture)));
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
    // Until creation succeeds the unique_ptr owns the object and m_ownsItself is false. A failed
    // creation can therefore run PostNcDestroy without a second delete.
    if (!splash->CreateEx(0, cls, "", WS_POPUP | WS_VISIBLE, rect, parent, 0))
        return;
    splash->m_ownsItself = true;
    SplashWindow() = splash.release();
    SplashWindow()->UpdateWindow();
}

void CSplashWin::HideSplash()
{
    if (CSplashWin* splash = SplashWindow())
        splash->DestroyWindow();
    if (CWnd* main = AfxGetMainWnd())
        main->UpdateWindow();
}

BOOL CSplashWin::FilterAppMessage(const MSG* msg)
{
    if (!SplashWindow() || !msg || !IsPress(msg->message))
        return FALSE;
    HideSplash();
    return TRUE;
}

int CSplashWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    CenterWindow();
    SetTimer(kSplashTimer, kTimeout);
    return 0;
}

BOOL CSplashWin::OnEraseBkgnd(CDC* dc)
{
    CSecondPaletteDC palette(dc);
    m_picture->Draw(dc, 0, 0);
    return TRUE;
}

// The picture is drawn as the background, so painting just validates; otherwise Windows would keep
// sending WM_PAINT.
void CSplashWin::OnPaint()
{
    ValidateRect(nullptr);
}

void CSplashWin::OnTimer(UINT_PTR)
{
    // This deletes the object, so nothing may touch a member afterwards.
    HideSplash();
}

void CSplashWin::PostNcDestroy()
{
    if (m_ownsItself)
        delete this;
}
