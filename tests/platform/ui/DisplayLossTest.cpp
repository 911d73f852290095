// The display going away under the running program: Qt's window-system
// platform warns and then ends the process; the program ends first, where
// it is, as a normal exit does, and nothing it shows on the way out waits
// for a screen that is gone.

#include "WindowTestSupport.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DisplayLoss.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace window_test;

namespace {

using DisplayLossTest = WindowTest;

// Loses its display from inside a message box over its main window, the
// way Qt's X11 platform does: the warning, then exit(1). Its end shows a
// box and a modal dialog, as an exit that fails to save something would.
// Anything still waiting after two seconds is answered, so that a fault
// shows as a wrong step and not as a hang.
class DisplayLostApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        auto* main = new MainWnd;
        main->CreateTop(CRect(0, 0, 200, 200));
        main->onMessage = [this, main](UINT message, WPARAM, LPARAM, LRESULT&) {
            if (message == WM_APP) {
                QTimer::singleShot(100, &m_context, [] {
                    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
                    std::exit(1);
                });
                AnswerWhatWaits();
                main->MessageBox("Server error", "Updates", MB_OKCANCEL);
                m_steps += "box over the window returned; ";
            }
            if (message == WM_DESTROY)
                m_steps += "destroy; ";
            return false;
        };
        m_pMainWnd = main;
        main->PostMessage(WM_APP);
        return TRUE;
    }
    int ExitInstance() override
    {
        AnswerWhatWaits();
        // Qt's event loop would end the process once the display is gone:
        // neither the box nor the dialog may run one.
        QTimer::singleShot(0, &m_context, [this] { m_steps += "loop ran; "; });
        m_steps += AfxMessageBox("The notes could not be saved.", MB_OKCANCEL) == IDCANCEL ? "box closed; " : "box answered; ";
        DialogTemplate t;
        t.style = WS_POPUP | WS_BORDER | DS_SETFONT;
        t.cx = 100;
        t.cy = 50;
        CDialog dialog;
        dialog.InitModalIndirect(t, nullptr);
        m_dialog = &dialog;
        m_steps += dialog.DoModal() == -1 ? "dialog closed; " : "dialog answered; ";
        m_dialog = nullptr;
        m_steps += IsDisplayGone() ? "gone" : "there";
        std::fprintf(stderr, "steps: %s\n", m_steps.c_str());
        return 3;
    }

private:
    void AnswerWhatWaits()
    {
        QTimer::singleShot(2000, &m_context, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(QDialog::Accepted);
            if (m_dialog)
                m_dialog->EndDialog(IDOK);
        });
    }

    std::string m_steps;
    CDialog* m_dialog = nullptr;
    QObject m_context;
};

// The program's whole run in the process of a death test: the exit code is
// ExitInstance's when the display loss ended it, 1 when Qt did.
[[noreturn]] void RunUntilTheDisplayGoes()
{
    char name[] = "vtreader";
    char* argv[] = {name, nullptr};
    DisplayLostApp app;
    const int code = AfxWinMain(1, argv);
    std::exit(code + 10);
}

TEST_F(DisplayLossTest, ALostDisplayEndsTheProgramWhereItIsAsANormalExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunUntilTheDisplayGoes(), ::testing::ExitedWithCode(3),
                "steps: destroy; box closed; dialog closed; gone\n");
}

TEST(DisplayLossWarningTest, OnlyTheWarningsOfALostConnectionEndTheProgram)
{
    const struct {
        const char* text;
        bool lost;
    } cases[] = {
        {"The X11 connection broke (error 1). Did the X11 server die?", true},
        {"The X11 connection broke: I/O error (code 1)", true},
        {"The Wayland connection broke. Did the Wayland compositor die?", true},
        {"The Wayland connection experienced a fatal error: Broken pipe", true},
        // A refused request is answered and the connection goes on.
        {"QXcbConnection: XCB error: 3 (BadWindow), sequence: 812, resource id: 0, major code: 15", false},
        {"qt.qpa.xcb: could not connect to display :99", false},
        {"Warning: The X11 connection broke", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDisplayLossWarning(c.text), c.lost) << (c.text ? c.text : "(none)");
    EXPECT_FALSE(IsDisplayGone()) << "nothing here lost the display";
}

} // namespace
