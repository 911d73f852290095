/*
 * Drives the shell's frame window and its dialogs with fake drives, a scripted profile and feature
 * windows that record what happens to them. SetUp puts factories for the feature windows in the
 * shell registry, and the frame creates its windows through them. Activations and opened tabs go
 * to one shared log; a test clears it once the frame is open when it wants to compare only its own
 * steps. Counters of live windows and references run alongside, and TearDown expects both at zero
 * after the frame is gone.
 */
#include "content/cref.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDialog.h"
#include "shell/AppPalettes.h"
#include "shell/CBaseWindow.h"
#include "shell/CDiscWaitDlg.h"
#include "shell/CDlgCD.h"
#include "shell/CPalMnWn.h"
#include "shell/ShellRegistry.h"
#include "shell/TabWindowBases.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/ToolkitServices.h"
#include "toolkit/cdib.h"

#include "ShellTestSupport.h"
#include "support/ProgramPalettes.h"

namespace {

std::vector<std::string> g_log;
int g_liveWindows = 0;
int g_liveReferences = 0;

class CountedReference : public CReference {
public:
    CountedReference() : CReference(1, "counted") { ++g_liveReferences; }
    ~CountedReference() override { --g_liveReferences; }
};

// A feature window that records what the frame does with it. With
// `failFirst` its first creation fails.
class RecordingMainWin : public CVTMainWin {
public:
    RecordingMainWin(int id, bool fail) : m_id(id), m_fail(fail) { ++g_liveWindows; }
    ~RecordingMainWin() override
    {
        // Destroyed here, while the object is still a RecordingMainWin, so that messages sent by
        // the destruction reach the overrides of this class; from the base destructor they would
        // not.
        DestroyWindow();
        --g_liveWindows;
    }
    void Print() override {}
    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override
    {
        if (m_fail)
            return FALSE;
        return Create(nullptr, "recording", rect, parent, static_cast<UINT>(m_id));
    }
    void Activate(BOOL becomingCurrent) override
    {
        g_log.push_back(std::to_string(m_id) + (becomingCurrent ? " on" : " off"));
        CVTMainWin::Activate(becomingCurrent);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VTM_TABOPENED)
            g_log.push_back(std::to_string(m_id) + " tab " + std::to_string(lParam));
        return CVTMainWin::WindowProc(message, wParam, lParam);
    }

private:
    int m_id;
    bool m_fail;
};

class ShellWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        RegisterToolkitServices(&palettes);
        volumes.AddOptical("/dev/sr0", "/media/VTDS400/", "VTDS400");
        volumes.AddOptical("/dev/sr1", "/media/VTD2400/", "VTD2400");
        ASSERT_TRUE(locator.LocateDataAndCDs());
        for (int id : {IDW_ARTICLE, IDW_ZOZUZAVADAV, IDW_ATLAS, IDW_TABLE, IDW_TIMEFRAME, IDW_PLUS})
            TheShellRegistry().mainWindows[id] = [this, id] {
                // erase returns 1 just once for an id put into failFirst, so the next window made
                // for that id fails and the one after it is created normally. With
                // {IDW_ZOZUZAVADAV} the first call gives true and empties the set, the second
                // gives false.
                const bool fail = failFirst.erase(id) != 0;
                return std::make_unique<RecordingMainWin>(id, fail);
            };
    }
    // The frame goes first, while the palettes and factories are still registered. Remaining
    // messages are then run or dropped, and after that the registrations are undone, since they
    // point into this fixture.
    void TearDown() override
    {
        if (frame && frame->m_hWnd)
            frame->DestroyWindow(); // the frame deletes itself
        uitest::SetModalDialogHandler(nullptr);
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
        TheShellRegistry().mainWindows.clear();
        RegisterToolkitServices(nullptr);
        EXPECT_EQ(g_liveWindows, 0);
        EXPECT_EQ(g_liveReferences, 0);
    }

    // The frame deletes itself with its window, so the pointer kept here is only borrowed. A test
    // that closes the frame must set it to null, or TearDown would read a deleted object.
    CBaseWindow* MakeFrame()
    {
        frame = new CBaseWindow(locator);
        EXPECT_TRUE(frame->CreateFrame());
        frame->ShowWindow(SW_SHOW);
        uitest::ProcessMessages();
        return frame;
    }
    static bool Visible(CWnd* window) { return window && (window->GetStyle() & WS_VISIBLE); }

    // Members are built in this order: the profile needs the folder, and the locator needs the
    // volumes and prompts, so those must stay above their users.
    TempFolder folder;
    ProfileScope profile{folder};
    ProgramPalettes palettes;
    FakeVolumes volumes;
    ScriptedPrompts prompts;
    CDiscLocator locator{volumes, prompts};
    std::set<int> failFirst;
    CBaseWindow* frame = nullptr;
};

} // namespace

TEST_F(ShellWindowTest, FrameOpensWithTheArticleWindowCurrent)
{
    profile.Set(kScreenSection, kLeftKey, "3000");
    profile.Set(kScreenSection, kTopKey, "10");
    profile.Set(kScreenSection, kRightKey, "3400");
    profile.Set(kScreenSection, kBottomKey, "500");
    MakeFrame();
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, CBaseWindow::kTitle);
    ASSERT_NE(frame->GetArticleWindow(), nullptr);
    EXPECT_EQ(frame->GetCurrentMainWindow(), frame->GetArticleWindow());
    EXPECT_TRUE(Visible(frame->GetArticleWindow()));
    // The table window already exists but has not been activated, which is why the log below holds
    // the article alone.
    ASSERT_NE(frame->GetTableWindow(), nullptr);
    EXPECT_FALSE(Visible(frame->GetTableWindow()));
    ASSERT_NE(frame->GetSearchTab(), nullptr);
    EXPECT_EQ(frame->GetSearchTab()->GetDlgCtrlID(), IDW_SEARCHTAB);
    EXPECT_FALSE(Visible(frame->GetSearchTab()));
    EXPECT_EQ(frame->GetToolbar()->GetActiveButton(), 4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"8001 on"}));

    // The article window fills the area between toolbar and status line.
    CRect client;
    frame->GetClientRect(&client);
    CRect article;
    frame->GetArticleWindow()->GetWindowRect(&article);
    // GetWindowRect answers in screen coordinates; the conversion makes the rectangle comparable
    // with the frame's client area. The expected one comes from the real client size, so the check
    // holds whatever size the frame got.
    frame->ScreenToClient(&article);
    EXPECT_EQ(article, CRect(0, CVTToolbar::kHeight, client.right, client.bottom - CStatusWin::kHeight));
}

TEST_F(ShellWindowTest, ActivationLeavesOneWindowAndTellsTheToolbar)
{
    MakeFrame();
    g_log.clear();
    frame->ShowSearchTab();
    EXPECT_TRUE(Visible(frame->GetSearchTab()));
    EXPECT_EQ(frame->GetSearchTab()->GetParent(), frame->GetArticleWindow());
    EXPECT_EQ(g_log, (std::vector<std::string>{"8001 tab 1"}));
    frame->GetToolbar()->SendMessage(VTM_TABPRESSED, 0, 1);

    g_log.clear();
    EXPECT_TRUE(frame->ActivateMainWindow(IDW_ATLAS, FALSE));
    EXPECT_FALSE(frame->ActivateMainWindow(IDW_ATLAS, FALSE));
    uitest::ProcessMessages();
    // One "off" and one "on", the leaving window first: the second call above found the atlas
    // already current, answered FALSE and activated nothing again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"8001 off", "8003 on"}));
    EXPECT_FALSE(Visible(frame->GetArticleWindow()));
    EXPECT_TRUE(Visible(frame->GetAtlasWindow()));
    EXPECT_EQ(frame->GetToolbar()->GetActiveButton(), 6);
    EXPECT_FALSE(frame->GetToolbar()->IsTabButtonChecked(1)); // the atlas holds no tab: 0x411

    // Back through the Article button: the search tab opens again over the article.
    g_log.clear();
    frame->SendMessage(WM_COMMAND, ID_TB_ARTICLE, 0);
    uitest::ProcessMessages();
    // No "8001 tab 1" here: the search tab comes back with its window, without a new VTM_TABOPENED
    // to the article.
    EXPECT_EQ(g_log, (std::vector<std::string>{"8003 off", "8001 on"}));
    EXPECT_TRUE(Visible(frame->GetSearchTab()));
    EXPECT_TRUE(frame->GetToolbar()->IsTabButtonChecked(1));
    EXPECT_EQ(frame->GetToolbar()->GetActiveButton(), 4);

    // The table window marks the Article button; the media window none.
    frame->ActivateMainWindow(IDW_TABLE, FALSE);
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetToolbar()->GetActiveButton(), 4);
    frame->ActivateMainWindow(IDW_MEDIA, FALSE);
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetToolbar()->GetActiveButton(), 0);
}

TEST_F(ShellWindowTest, AnotherMainWindowBecomingCurrentClearsTheStatusLine)
{
    MakeFrame();
    SendOwnedMessage<VTM_STATUSTEXT>(frame, 0, std::make_unique<CString>("Link to map"));
    EXPECT_TRUE(frame->ActivateMainWindow(IDW_ATLAS, FALSE));
    // No messages are run before this check, so the text must be gone by the time the activation
    // returns.
    EXPECT_EQ(frame->GetStatusWin()->GetText(), "");

    // The window that stays current keeps what it says.
    SendOwnedMessage<VTM_STATUSTEXT>(frame, 0, std::make_unique<CString>("Link to article"));
    EXPECT_FALSE(frame->ActivateMainWindow(IDW_ATLAS, FALSE));
    EXPECT_EQ(frame->GetStatusWin()->GetText(), "Link to article");

    // Through a toolbar button as well.
    frame->SendMessage(WM_COMMAND, ID_TB_ARTICLE, 0);
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetCurrentMainWindow(), frame->GetArticleWindow());
    EXPECT_EQ(frame->GetStatusWin()->GetText(), "");
}

TEST_F(ShellWindowTest, AWindowThatFailedIsReplacedNotReused)
{
    MakeFrame();
    failFirst = {IDW_ZOZUZAVADAV};
    // Taken after opening, so the frame's own windows are in it. The failed attempt adds one
    // object; the retry deletes that one and makes another, so the count stays at before + 1.
    // Keeping both would give before + 2.
    const int before = g_liveWindows;
    EXPECT_FALSE(frame->ActivateMainWindow(IDW_ZOZUZAVADAV, FALSE));
    EXPECT_EQ(frame->GetZozuZavadavWindow(), nullptr);
    EXPECT_EQ(g_liveWindows, before + 1); // the failed one stays stored until replaced
    EXPECT_TRUE(frame->ActivateMainWindow(IDW_ZOZUZAVADAV, FALSE));
    EXPECT_EQ(g_liveWindows, before + 1);
    EXPECT_NE(frame->GetZozuZavadavWindow(), nullptr);
}

TEST_F(ShellWindowTest, ObjectsSentToTheFrameAreNeverLost)
{
    MakeFrame();
    MessageRecorder messages;
    // The base window deletes a reference it does not show.
    EXPECT_EQ(SendOwnedMessage<VTM_SHOWITEM>(frame, IDW_ARTICLE, std::make_unique<CountedReference>()), 0);
    // The frame does not know 8010, so this message brings up a box; the article id above does
    // not, which is why one text is expected. Both references must be deleted on the receiving
    // side.
    EXPECT_EQ(SendOwnedMessage<VTM_SHOWITEM>(frame, 8010, std::make_unique<CountedReference>()), 0);
    EXPECT_EQ(g_liveReferences, 0);
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Cannot Create Unknown Main Window ID"}));
    EXPECT_EQ(frame->GetArticleWindow()->SendMessage(VTM_WHICHDISC, 0, 0), 1);

    SendOwnedMessage<VTM_STATUSTEXT>(frame, 0, std::make_unique<CString>("a picture"));
    EXPECT_EQ(frame->GetStatusWin()->GetText(), "a picture");
    frame->SendMessage(VTM_STATUSTEXT, 0, 0);
    EXPECT_EQ(frame->GetStatusWin()->GetText(), "");

    SendOwnedMessage<VTM_SETCAPTION>(frame, 0, std::make_unique<CString>("Atlas"));
    uitest::ProcessMessages();
    ASSERT_NE(frame->GetToolbar()->GetCaption(), nullptr);
    EXPECT_EQ(*frame->GetToolbar()->GetCaption(), "Atlas");
}

TEST_F(ShellWindowTest, ClosingSavesThePlacement)
{
    MakeFrame();
    frame->SendMessage(WM_CLOSE);
    uitest::ProcessMessages();
    frame = nullptr;
    EXPECT_EQ(profile.Get(kScreenSection, kMaxKey), "0");
    // This test sets none of these keys itself. They are checked for being empty before atoi is
    // used, which would turn a missing value into 0.
    for (const char* key : {kLeftKey, kTopKey, kRightKey, kBottomKey})
        EXPECT_FALSE(profile.Get(kScreenSection, key).IsEmpty()) << key;
    EXPECT_GT(atoi(profile.Get(kScreenSection, kRightKey)), atoi(profile.Get(kScreenSection, kLeftKey)));
}

TEST_F(ShellWindowTest, SavedPlacementIsTheWindowSystemsFrame)
{
    struct Case {
        const char* what;
        CRect saved;
        CRect frame; // where the frame opens
    };
    // The second case is moved down just far enough to bring its top edge onto the screen, with
    // its size kept: top -200 becomes 0, a shift of 200, so bottom 300 becomes 500.
    const Case cases[] = {
        {"on the screen", {100, 50, 700, 500}, {100, 50, 700, 500}},
        {"title bar above the screen", {100, -200, 700, 300}, {100, 0, 700, 500}},
    };
    for (const Case& c : cases) {
        // All five keys are written again for each case, since closing the frame in the round
        // before stored its placement in the same ones.
        profile.Set(kScreenSection, kMaxKey, "0");
        profile.Set(kScreenSection, kLeftKey, std::to_string(c.saved.left).c_str());
        profile.Set(kScreenSection, kTopKey, std::to_string(c.saved.top).c_str());
        profile.Set(kScreenSection, kRightKey, std::to_string(c.saved.right).c_str());
        profile.Set(kScreenSection, kBottomKey, std::to_string(c.saved.bottom).c_str());
        MakeFrame();
        // The window rectangle comes to lie inside the frame, below its
        // title bar, once the window system has framed the window.
        const auto insideFrame = [&] {
            CRect window;
            frame->GetWindowRect(&window);
            return window.left > c.frame.left && window.top > c.frame.top && window.right < c.frame.right &&
                   window.bottom < c.frame.bottom;
        };
        EXPECT_TRUE(uitest::RunFor(2000, insideFrame)) << c.what;

        frame->SendMessage(WM_CLOSE);
        uitest::ProcessMessages();
        frame = nullptr;
        const CRect saved(atoi(profile.Get(kScreenSection, kLeftKey)), atoi(profile.Get(kScreenSection, kTopKey)),
                          atoi(profile.Get(kScreenSection, kRightKey)), atoi(profile.Get(kScreenSection, kBottomKey)));
        // What is saved must be the outer frame, the same kind of rectangle that opening takes. If
        // the smaller window rectangle were saved, each close and reopen would shrink the window.
        EXPECT_EQ(saved, c.frame) << c.what;
    }
}

TEST_F(ShellWindowTest, PaletteWindowsMergeTheApplicationPalette)
{
    class PaletteWin : public CPaletteMainWin {
    public:
        void Print() override {}
        BOOL CreateMainWin(const RECT& rect, CWnd* parent) override
        {
            return Create(nullptr, "palette", rect, parent, IDW_MEDIA);
        }
    };
    // The host is declared before the palette window, so it is destroyed after its child.
    RecordingMainWin parent(IDW_ARTICLE, false);
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    PaletteWin window;
    ASSERT_TRUE(window.CreateMainWin(CRect(0, 0, 100, 100), &parent));
    EXPECT_EQ(window.RealizeOwnPalette(nullptr, FALSE, FALSE), 0u);
    window.BuildPalette();
    ASSERT_NE(window.GetOwnPalette(), nullptr);
    EXPECT_EQ(window.GetOwnPalette()->GetEntryCount(), 74);
    // The passed palette goes behind the 74 entries already there: 330 - 74 = 256 more. Index 74 +
    // 64 = 138 below is therefore its entry 64.
    window.BuildPalette(&palettes.second);
    EXPECT_EQ(window.GetOwnPalette()->GetEntryCount(), 330);
    PALETTEENTRY first{};
    window.GetOwnPalette()->GetPaletteEntries(74 + 64, 1, &first);
    EXPECT_EQ(first.peRed, 132);
}

TEST_F(ShellWindowTest, DiscPromptShowsThePictureWithItsButtons)
{
    CDlgCD prompt(IDB_INSERTDISC1);
    uitest::SetModalDialogHandler([](CDialog& dialog) {
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(134, 199));
        CWnd* ok = dialog.GetDlgItem(IDOK);
        CWnd* cancel = dialog.GetDlgItem(IDCANCEL);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        CRect okRect;
        ok->GetWindowRect(&okRect);
        dialog.ScreenToClient(&okRect);
        EXPECT_EQ(okRect.TopLeft(), CPoint(67, 176));
        CRect cancelRect;
        cancel->GetWindowRect(&cancelRect);
        dialog.ScreenToClient(&cancelRect);
        EXPECT_EQ(cancelRect.TopLeft(), CPoint(4, 176));
        // The point is measured from the button's own corner, so the click lands at (72, 181) in
        // the dialog: 67 + 5 and 176 + 5.
        uitest::Click(uitest::ToScreen(ok->m_hWnd, {5, 5}));
    });
    EXPECT_EQ(prompt.DoModal(), IDOK);
    EXPECT_EQ(prompt.GetPicture().GetWidth(), 134);

    uitest::SetModalDialogHandler([](CDialog& dialog) {
        uitest::Click(uitest::ToScreen(dialog.GetDlgItem(IDCANCEL)->m_hWnd, {5, 5}));
    });
    EXPECT_EQ(prompt.DoModal(), IDCANCEL); // the same dialog runs again
}

TEST_F(ShellWindowTest, StatusTextIsCutFromTheRight)
{
    // Ten units a character keep the sums simple. "a long status text" needs 180 of 100, so it is
    // cut to seven characters and three dots, which take exactly 100. "wide" cannot be made to fit
    // in 5, yet its first character stays, and the result of 40 runs over the width.
    const auto measure = [](const CString& text) { return text.GetLength() * 10; };
    EXPECT_EQ(CStatusWin::FitText("short", 100, measure), "short");
    EXPECT_EQ(CStatusWin::FitText("a long status text", 100, measure), "a long ...");
    EXPECT_EQ(CStatusWin::FitText("wide", 5, measure), "w...");
}

TEST_F(ShellWindowTest, SwapWaitPollsUntilTheDriveReadsOrTheUserCancels)
{
    FakeVolumes drives;
    DiscDrive& drive = drives.AddOptical("/dev/sr2", "", "");
    // A copy, so that inserting a disc later cannot change what WaitFor is given: its three calls
    // start from a drive without root or label, and what they find must come from the volumes.
    const DiscDrive empty = drive;

    // The disc is read while the window waits.
    uitest::SetModalDialogHandler([&](CDialog& dialog) {
        // No button is clicked here, so the result can become IDOK only through the window's own
        // polling of the drive.
        drives.Insert("/dev/sr2", "/media/VTD2400/", "VTD2400");
        EXPECT_TRUE(uitest::RunFor(3000, [&] { return dialog.m_nModalResult == IDOK; }));
    });
    const auto read = CDiscWaitDlg::WaitFor(drives, empty, nullptr);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->label, "VTD2400");
    EXPECT_EQ(read->root, "/media/VTD2400/");

    // Already readable: no window at all.
    uitest::SetModalDialogHandler([](CDialog&) { ADD_FAILURE() << "no wait window expected"; });
    // The disc inserted above is still there, so the first look succeeds; a dialog would run the
    // handler and fail the test.
    EXPECT_TRUE(CDiscWaitDlg::WaitFor(drives, empty, nullptr).has_value());

    // Nothing to read and the user cancels.
    drives.Insert("/dev/sr2", "", "");
    uitest::SetModalDialogHandler([](CDialog& dialog) {
        uitest::Click(uitest::ToScreen(dialog.GetDlgItem(IDCANCEL)->m_hWnd, {5, 5}));
    });
    EXPECT_FALSE(CDiscWaitDlg::WaitFor(drives, empty, nullptr).has_value());
}
