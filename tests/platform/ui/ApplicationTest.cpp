// The application object's start and end, and the command line.

#include "WindowTestSupport.h"

#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <csignal>

using namespace window_test;

namespace {

using ApplicationTest = WindowTest;

class StartApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        steps.push_back("init");
        if (!start)
            return FALSE;
        auto* main = new MainWnd;
        main->CreateTop(CRect(0, 0, 50, 50));
        m_pMainWnd = main;
        main->PostMessage(WM_CLOSE); // the end of the main window ends the loop
        return TRUE;
    }
    int Run() override
    {
        steps.push_back("run");
        return CWinApp::Run();
    }
    int ExitInstance() override
    {
        steps.push_back("exit");
        return start ? 7 : 9;
    }
    bool start = true;
    std::vector<std::string> steps;
};

TEST_F(ApplicationTest, WinMainRunsTheLoopOnlyAfterASuccessfulStart)
{
    char name[] = "vtreader";
    char* argv[] = {name, nullptr};
    for (bool start : {true, false}) {
        StartApp app;
        app.start = start;
        EXPECT_EQ(AfxWinMain(1, argv), start ? 7 : 9);
        EXPECT_EQ(app.steps, start ? (std::vector<std::string>{"init", "run", "exit"})
                                   : (std::vector<std::string>{"init", "exit"}));
        EXPECT_STREQ(AfxGetAppName(), "vtreader");
    }
}

// Raises SIGTERM from inside the message loop, with the main window
// enabled or (as under a modal dialog) disabled.
class SignalledApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        auto* main = new MainWnd;
        main->CreateTop(CRect(0, 0, 50, 50));
        main->onMessage = [this](UINT message, WPARAM, LPARAM, LRESULT&) {
            if (message == WM_APP)
                std::raise(SIGTERM);
            if (message == WM_CLOSE || message == WM_DESTROY)
                steps.push_back(message == WM_CLOSE ? "close" : "destroy");
            return false;
        };
        main->EnableWindow(enabled);
        m_pMainWnd = main;
        main->PostMessage(WM_APP);
        return TRUE;
    }
    int ExitInstance() override
    {
        steps.push_back("exit");
        return 0;
    }
    BOOL enabled = TRUE;
    std::vector<std::string> steps;
};

TEST_F(ApplicationTest, ATerminationRequestEndsTheProgramAsClosingItsWindowDoes)
{
    char name[] = "vtreader";
    char* argv[] = {name, nullptr};
    for (BOOL enabled : {TRUE, FALSE}) {
        SignalledApp app;
        app.enabled = enabled;
        EXPECT_EQ(AfxWinMain(1, argv), 0);
        // Under a modal dialog the loops end and the window goes before the
        // application's end.
        EXPECT_EQ(app.steps, enabled ? (std::vector<std::string>{"close", "destroy", "exit"})
                                     : (std::vector<std::string>{"destroy", "exit"}));
    }
    // The program's own handlers went with the loop.
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

// Raises SIGTERM while a message box is open over the main window, on its
// own or inside a modal dialog; a box still up after two seconds is
// answered OK (the fault: the box held the request).
class SignalledUnderBoxApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        auto* main = new MainWnd;
        main->CreateTop(CRect(0, 0, 200, 200));
        main->onMessage = [this, main](UINT message, WPARAM, LPARAM, LRESULT&) {
            if (message == WM_APP)
                OpenBoxes(*main);
            if (message == WM_DESTROY)
                steps.push_back("destroy");
            return false;
        };
        m_pMainWnd = main;
        main->PostMessage(WM_APP);
        return TRUE;
    }
    int ExitInstance() override
    {
        steps.push_back("exit");
        return 3;
    }
    void OpenBoxes(CWnd& main)
    {
        QTimer::singleShot(2000, &m_context, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                steps.push_back("held");
                box->done(QDialog::Accepted);
            }
        });
        QTimer::singleShot(100, &m_context, [] { std::raise(SIGTERM); });
        if (!insideDialog) {
            steps.push_back(main.MessageBox("Server error", "Updates", MB_OKCANCEL) == IDCANCEL ? "box" : "answered");
            return;
        }
        DialogTemplate t;
        t.style = WS_POPUP | WS_BORDER | DS_SETFONT;
        t.cx = 100;
        t.cy = 50;
        CDialog dialog;
        dialog.InitModalIndirect(t, &main);
        QTimer::singleShot(0, &m_context, [this, &dialog] {
            steps.push_back(dialog.MessageBox("Server error", "Updates", MB_OKCANCEL) == IDCANCEL ? "box" : "answered");
        });
        steps.push_back(dialog.DoModal() == -1 ? "dialog" : "dialog answered");
    }
    bool insideDialog = false;
    std::vector<std::string> steps;

private:
    QObject m_context;
};

TEST_F(ApplicationTest, ATerminationRequestEndsTheOpenBoxesAndThenTheProgramAsANormalExit)
{
    char name[] = "vtreader";
    char* argv[] = {name, nullptr};
    for (const bool insideDialog : {false, true}) {
        // The end of the last run's main window left its WM_QUIT.
        uitest::DiscardPendingMessages();
        SignalledUnderBoxApp app;
        app.insideDialog = insideDialog;
        EXPECT_EQ(AfxWinMain(1, argv), 3);
        // The box ends as closed without a button, the dialog as not run to
        // its end; then the main window goes and the application ends.
        EXPECT_EQ(app.steps, insideDialog ? (std::vector<std::string>{"box", "dialog", "destroy", "exit"})
                                          : (std::vector<std::string>{"box", "destroy", "exit"}));
    }
}

// Shows message boxes on its way out, after its loop has ended (as a save
// that fails at the end does), and is sent SIGTERM while the first is up;
// a box still up after two seconds is answered OK (the fault: the box held
// the request until someone answered it).
class SignalledWhileEndingApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        auto* main = new MainWnd;
        main->CreateTop(CRect(0, 0, 200, 200));
        m_pMainWnd = main;
        main->PostMessage(WM_CLOSE);
        return TRUE;
    }
    int ExitInstance() override
    {
        QTimer::singleShot(2000, &m_context, [this] { AnswerHeldBox(); });
        QTimer::singleShot(100, &m_context, [] { std::raise(SIGTERM); });
        steps.push_back(AfxMessageBox("The notes could not be saved.", MB_OK) == IDOK ? "box" : "?");
        // A later box of the same way out holds nothing either.
        QTimer::singleShot(2000, &m_context, [this] { AnswerHeldBox(); });
        steps.push_back(AfxMessageBox("The marks could not be saved.", MB_OKCANCEL) == IDCANCEL ? "box" : "answered");
        steps.push_back("exit");
        return 5;
    }
    std::vector<std::string> steps;

private:
    void AnswerHeldBox()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            steps.push_back("held");
            box->done(QDialog::Accepted);
        }
    }
    QObject m_context;
};

TEST_F(ApplicationTest, ATerminationRequestEndsTheBoxesShownOnTheWayOut)
{
    char name[] = "vtreader";
    char* argv[] = {name, nullptr};
    uitest::DiscardPendingMessages();
    SignalledWhileEndingApp app;
    EXPECT_EQ(AfxWinMain(1, argv), 5);
    EXPECT_EQ(app.steps, (std::vector<std::string>{"box", "box", "exit"}));
}

TEST_F(ApplicationTest, CommandLineFlagsAndFileNames)
{
    struct Case {
        std::vector<const char*> args;
        BOOL splash;
        int command;
        const char* file;
    };
    const Case cases[] = {
        {{}, TRUE, CCommandLineInfo::FileNew, ""},
        {{"/nologo"}, FALSE, CCommandLineInfo::FileNew, ""},
        {{"-Embedding"}, FALSE, CCommandLineInfo::FileNew, ""},
        {{"notes.txt"}, TRUE, CCommandLineInfo::FileOpen, "notes.txt"},
        {{"/p", "page.txt"}, TRUE, CCommandLineInfo::FilePrint, "page.txt"},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv{const_cast<char*>("vtreader")};
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        CWinApp app;
        app.SetCommandLine(static_cast<int>(argv.size()), argv.data());
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_bShowSplash, c.splash);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_strFileName, c.file);
    }
}

} // namespace
