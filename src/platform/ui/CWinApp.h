#pragma once
// CWinApp: the application object. The program makes one (usually a
// static instance of a subclass); AfxWinMain creates the Qt application,
// calls InitInstance and, when that succeeds, Run, the message loop, which
// ends with WM_QUIT (posted when the main window is destroyed) and returns
// ExitInstance's code.
//
// Idle processing: once the loop has nothing to dispatch, OnIdle is called
// with 0, 1, 2, ... for as long as it answers TRUE; any message that counts
// (IsIdleMessage) starts the count at 0 again. Modal loops do not call it.

#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/WinTypes.h"

#include <vector>

class CCommandLineInfo;
class CException;
class CPrintDialog;
class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int Run();
    // The exit code of the program (the WM_QUIT code by default).
    virtual int ExitInstance();
    // The end of a run, as at a normal exit: a main window still there is
    // destroyed first (its windows save what they hold), then ExitInstance,
    // whose code it returns. Run ends with it; so does a start that failed
    // and a display that went away. An end asked for while one is under way
    // returns 0 at once.
    int EndRun();
    // Default: the pre-translation of the message's window and its parents
    // up to its top-level window.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Default: at count 0 command update goes to the main window and its
    // descendants (WM_IDLEUPDATECMDUI); answers TRUE for count 0 only.
    virtual BOOL OnIdle(LONG count);
    // FALSE for WM_PAINT and for a mouse move to where the last one was.
    virtual BOOL IsIdleMessage(MSG* msg);
    // A handler threw: reports the exception (not a user exception, which
    // has shown its message) and answers -1 for WM_CREATE, else 0.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* msg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    BOOL OnCmdMsg(UINT id, int code, void* extra) override;

    // The command line of AfxWinMain, parameter by parameter.
    void ParseCommandLine(CCommandLineInfo& info);

    // Printing (CWinAppPrint.cpp): runs a print dialog, which starts from
    // the application's printer set-up; a confirmed dialog's printer and
    // paper become the set-up. OnFilePrintSetup runs the page set-up
    // dialog, which prints nothing.
    INT_PTR DoPrintDialog(CPrintDialog* dialog);
    void OnFilePrintSetup();

    HCURSOR LoadCursor(UINT id) const;
    HICON LoadIcon(UINT id) const;

    // The profile named by m_pszProfileName, else the program's profile.
    CString GetProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue = nullptr);
    UINT GetProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue);
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR key, int value);

    // Platform code: the arguments of AfxWinMain.
    void SetCommandLine(int argc, char** argv);

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszHelpFilePath = nullptr;
    LPTSTR m_lpCmdLine = nullptr;
    HINSTANCE m_hInstance = nullptr;
    int m_nCmdShow = 1; // SW_SHOWNORMAL
    CWnd* m_pMainWnd = nullptr;
    MSG m_msgCur{};

private:
    CString m_appName;
    CString m_exeName;
    CString m_commandLine;
    std::vector<CString> m_args;
    POINT m_lastMovePos{-1, -1};
    UINT m_lastMoveMessage = 0;
    bool m_ending = false;
};

// The one application object (null when none exists).
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
LPCTSTR AfxGetAppName();
HINSTANCE AfxGetInstanceHandle();
// The program's start: creates the Qt application when there is none,
// then InitInstance and Run on the application object.
int AfxWinMain(int argc, char** argv);
