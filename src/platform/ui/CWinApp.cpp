/*
 * Carries the application from start to exit code. The CWinApp object registers itself in g_app
 * and must exist before AfxWinMain, which sets up Qt, passes on the arguments and calls
 * InitInstance. After a good start Run holds the message loop and then calls EndRun; after a
 * failed one EndRun is called directly. EndRun destroys the main window and gets the exit code
 * from ExitInstance.
 */
#include "platform/ui/CWinApp.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Profile.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/DisplayLoss.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageDispatch.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TerminationSignals.h"
#include "platform/ui/Timers.h"

#include <QApplication>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

CWinApp* g_app = nullptr;

CString BaseName(const char* path)
{
    CString name(path ? path : "");
    const int slash = name.ReverseFind('/');
    if (slash >= 0)
        name = name.Mid(slash + 1);
    // The dot must not come first: "/opt/tool.bin" gives "tool", but ".tool" keeps its name.
    const int dot = name.ReverseFind('.');
    if (dot > 0)
        name = name.Left(dot);
    return name;
}

// Window images of several MB are made anew at each resize while the frame
// comes up. Blocks up to 16 MB come from the allocator's heap, and up to 32
// MB of freed memory stays there, so that the next image takes the pages of
// the one before instead of fresh ones the kernel faults in one at a time.
void KeepLargeBlocksForReuse()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}

CProfile ProfileOf(const CWinApp& app)
{
    // Looked up at each access, so a profile name set later, for instance in InitInstance, counts
    // from then on.
    return app.m_pszProfileName ? CProfile(app.m_pszProfileName) : AfxGetAppProfile();
}

} // namespace

CWinApp::CWinApp(LPCTSTR appName) : m_appName(appName ? appName : "")
{
    g_app = this;
    // Points into m_appName. It stays null for an unnamed application until SetCommandLine puts in
    // the program's name.
    m_pszAppName = m_appName.IsEmpty() ? nullptr : m_appName.GetString();
    InstallExceptionReporter();
}

CWinApp::~CWinApp()
{
    // A newer application object may have taken the place, and it must stay registered.
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::SetCommandLine(int argc, char** argv)
{
    m_args.clear();
    m_exeName = BaseName(argc > 0 ? argv[0] : "");
    m_pszExeName = m_exeName.GetString();
    if (m_appName.IsEmpty()) {
        m_appName = m_exeName;
        // Taken again because the assignment may have given m_appName another buffer.
        m_pszAppName = m_appName.GetString();
    }
    m_commandLine.Empty();
    // The joined line has single spaces and no quotes, so the arguments "-p" and "a b" become "-p
    // a b". ParseCommandLine therefore works from m_args, which keeps them apart.
    for (int i = 1; i < argc; ++i) {
        m_args.emplace_back(argv[i]);
        if (i > 1)
            m_commandLine += ' ';
        m_commandLine += argv[i];
    }
    // Taken once the text is complete, since appending could move the buffer and leave the pointer
    // dangling.
    m_lpCmdLine = const_cast<LPTSTR>(m_commandLine.GetString());
    m_hInstance = AfxGetResourceHandle();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    for (size_t i = 0; i < m_args.size(); ++i) {
        const char* param = m_args[i].GetString();
        // "-p" is passed on as "p" with the flag set. An empty argument is no flag, as its first
        // character is the terminating zero.
        const bool flag = param[0] == '-' || param[0] == '/';
        info.ParseParam(flag ? param + 1 : param, flag, i + 1 == m_args.size());
    }
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // The loop's exit code is stored as if WM_QUIT had been the last message, because ExitInstance
    // reads it from wParam.
    m_msgCur = MSG{};
    m_msgCur.message = WM_QUIT;
    m_msgCur.wParam = static_cast<WPARAM>(MessagePump::Instance().RunMainLoop());
    return EndRun();
}

int CWinApp::EndRun()
{
    // Destroying the main window or ExitInstance can lead back here. The nested call returns 0 at
    // once, and the outer one delivers the real code.
    if (m_ending)
        return 0;
    m_ending = true;
    // A loop ended from outside (or with a dialog up) leaves the main
    // window: it goes first, so its windows save what they hold.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->DestroyWindow();
    const int code = ExitInstance();
    m_ending = false;
    return code;
}

int CWinApp::ExitInstance()
{
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinApp::PreTranslateMessage(MSG* msg)
{
    return CWnd::WalkPreTranslateTree(nullptr, msg);
}

BOOL CWinApp::OnIdle(LONG count)
{
    // The work is done on the first idle pass. TRUE asks for another pass, and count 1 then
    // answers FALSE, which ends the round.
    if (count <= 0) {
        if (CWnd* main = GetMainWnd(); main && main->m_hWnd && main->IsWindowVisible()) {
            main->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
            main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CWinApp::IsIdleMessage(MSG* msg)
{
    if (msg->message == WM_MOUSEMOVE || msg->message == WM_NCMOUSEMOVE) {
        // Of two equal WM_MOUSEMOVE messages at (10, 20) the first answers TRUE and the second
        // FALSE, so a mouse at rest does not set off idle work again and again.
        const bool same = msg->message == m_lastMoveMessage && msg->pt.x == m_lastMovePos.x &&
                          msg->pt.y == m_lastMovePos.y;
        m_lastMoveMessage = msg->message;
        m_lastMovePos = msg->pt;
        return same ? FALSE : TRUE;
    }
    return msg->message != WM_PAINT ? TRUE : FALSE;
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* msg)
{
    // CUserException is thrown once the user has already been told, so it gets no second report.
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
        e->ReportError(MB_ICONEXCLAMATION | MB_SYSTEMMODAL, "An unexpected error occurred.");
    if (!msg)
        return 0;
    // A paint handler that threw may leave the update area invalid, and WM_PAINT would then return
    // without end.
    if (msg->message == WM_PAINT)
        if (CWnd* wnd = CWnd::FromHandle(msg->hwnd))
            wnd->ValidateRect(nullptr);
    // For WM_CREATE, -1 makes the window's creation fail; 0 would let a half-made window live on.
    return msg->message == WM_CREATE ? -1 : 0;
}

BOOL CWinApp::OnCmdMsg(UINT id, int code, void* extra)
{
    return CCmdTarget::OnCmdMsg(id, code, extra);
}

HCURSOR CWinApp::LoadCursor(UINT id) const
{
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return LoadIconResource(id);
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue)
{
    return ProfileOf(*this).GetProfileString(section, key, defaultValue);
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue)
{
    return ProfileOf(*this).GetProfileInt(section, key, defaultValue);
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value)
{
    return ProfileOf(*this).WriteProfileString(section, key, value);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR key, int value)
{
    return ProfileOf(*this).WriteProfileInt(section, key, value);
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->GetMainWnd() : nullptr;
}

LPCTSTR AfxGetAppName()
{
    // Gives an empty string, not null, when there is no application or no name.
    return g_app && g_app->m_pszAppName ? g_app->m_pszAppName : "";
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetResourceHandle();
}

int AfxWinMain(int argc, char** argv)
{
    KeepLargeBlocksForReuse();
    // Static because QApplication keeps a reference to the count for its whole life.
    static int qtArgc = argc;
    std::unique_ptr<QApplication> qtApp;
    if (!QCoreApplication::instance())
        qtApp = std::make_unique<QApplication>(qtArgc, argv);
    // Otherwise closing a dialog shown before the main window would make Qt end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    app->SetCommandLine(argc, argv);
    int code = -1;
    {
        // A display that goes away while the program starts or runs ends
        // it there and then, as a normal exit does.
        const DisplayLossWatch displayLoss([app] { return RunGuarded([app] { return app->EndRun(); }, -1); });
        const BOOL started = RunGuarded([&] { return app->InitInstance(); }, FALSE);
        if (started) {
            TerminationSignals termination;
            code = RunGuarded([&] { return app->Run(); }, -1);
        } else {
            // A failed start still goes through EndRun, so a main window already made is destroyed
            // and ExitInstance can clean up.
            code = RunGuarded([&] { return app->EndRun(); }, -1);
        }
    }
    // No timer outlives the Qt application made here.
    if (qtApp)
        KillAllTimers();
    return code;
}
