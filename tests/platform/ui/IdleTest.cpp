// The idle sequence of the application's message loop.

#include "WindowTestSupport.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

using namespace window_test;

namespace {

// Checks when the message loop calls OnIdle and which count it passes. IdleApp logs each count and
// takes its answer from a script, so a test steers the loop from inside its own idle calls. The
// script has to be set before Run, because calling an empty std::function throws. TRUE asks for
// another call with the next count; FALSE ends the round until a message has been handled.
class IdleApp : public CWinApp {
public:
    BOOL OnIdle(LONG count) override
    {
        counts.push_back(count);
        return script(count);
    }
    std::vector<LONG> counts;
    std::function<BOOL(LONG)> script;
};

using IdleTest = WindowTest;

TEST_F(IdleTest, CountsUpWhileAskedAndStartsAgainAfterAPostedMessage)
{
    IdleApp app;
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 50, 50)));
    int rounds = 0;
    app.script = [&](LONG count) {
        // Counts 0 and 1 ask for more and count 2 ends the round. The first round's end posts a
        // message that starts the second, whose end posts the quit.
        if (count < 2)
            return TRUE;
        if (rounds++ == 0)
            wnd.PostMessage(WM_USER + 10);
        else
            PostQuitMessage(3);
        return FALSE;
    };
    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(app.counts, (std::vector<LONG>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(wnd.Of(WM_USER + 10).size(), 1u);
}

TEST_F(IdleTest, ModalLoopsDoNotCallIt)
{
    IdleApp app;
    DialogTemplate box;
    box.style = WS_POPUP | WS_BORDER;
    box.cx = 80;
    box.cy = 40;
    // Starts at a value the check below rejects, so the expected 0 can only come from the handler.
    size_t callsInsideModal = 99;
    bool modalRan = false;
    app.script = [&](LONG count) {
        if (count == 0 && !modalRan) {
            modalRan = true;
            CDialog dialog;
            dialog.InitModalIndirect(box);
            uitest::SetModalDialogHandler([&](CDialog& d) {
                const size_t before = app.counts.size();
                uitest::RunFor(80);
                callsInsideModal = app.counts.size() - before;
                d.EndDialog(IDOK);
            });
            EXPECT_EQ(dialog.DoModal(), IDOK);
        }
        if (count == 2)
            PostQuitMessage(0);
        return count < 2;
    };
    app.Run();
    EXPECT_TRUE(modalRan);
    EXPECT_EQ(callsInsideModal, 0u);
    EXPECT_EQ(app.counts, (std::vector<LONG>{0, 1, 2}));
}

TEST_F(IdleTest, DestroyingTheMainWindowEndsTheLoopAlsoFromAModalLoop)
{
    IdleApp app;
    auto* main = new RecorderWnd;
    ASSERT_TRUE(main->CreateTop(CRect(0, 0, 100, 100)));
    app.m_pMainWnd = main;
    DialogTemplate box;
    box.style = WS_POPUP | WS_BORDER;
    box.cx = 40;
    box.cy = 20;
    INT_PTR modalResult = 0;
    app.script = [&](LONG) {
        // A modal loop that sees WM_QUIT ends with -1 and leaves it to the
        // loops outside.
        CDialog dialog;
        dialog.InitModalIndirect(box);
        uitest::SetModalDialogHandler([&](CDialog&) {
            // The main window goes while the dialog is still open, so the quit reaches the modal
            // loop before Run's own.
            delete main;
            uitest::ProcessMessages();
        });
        modalResult = dialog.DoModal();
        return FALSE;
    };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(modalResult, -1);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.counts.size(), 1u);
}

} // namespace
