// The drop-down choice on the offscreen platform: its box, button and
// list (drop, close, choose, NM_CLICK), the list's height and place, and
// what SetCurSel shows.

#include "support/TestAppPalette.h"
#include "KeyRecordingParent.h" // RectInParent
#include "toolkit/DropControlParts.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/StaticDefs.h"
#include "toolkit/cdroplst.h"

#include <gtest/gtest.h>

namespace {

// Drives a real drop-down control through simulated clicks and direct calls, then checks window
// geometry, visibility, notifications and painted pixels. Each test starts with a fresh box
// holding three lines and nothing chosen. The box and its list are separate children of the same
// parent, so the tests compare their rectangles in the parent's coordinates. Clicks pass through
// screen coordinates and the parent records the resulting notifications, which the fixture filters
// down to those of this box.
class DropListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rectangle asks for a height of 100, but the box itself ends up 20 high; only the
        // width of 200 carries over.
        ASSERT_TRUE(drop.Create(0, CRect(10, 10, 210, 110), &parent, 77));
        for (const char* line : {"and", "or", "not"})
            drop.AddString(line);
        uitest::ProcessMessages();
        buttonWidth = drop.GetButtonWidth();
    }
    // Messages still queued are dropped so that they can't reach the next test's windows.
    void TearDown() override { uitest::DiscardPendingMessages(); }
    // Aims at the middle of the button, which takes up the right end of the 200-pixel box: with a
    // width of 18, x is 200 - 9 = 191.
    void PressButton() { uitest::Click(uitest::ToScreen(drop.GetSafeHwnd(), POINT{200 - buttonWidth / 2, 10})); }
    int Clicks() const
    {
        int n = 0;
        // Each comparison adds 0 or 1; code, id and sender must all match for a notification to
        // count.
        for (const auto& note : parent.notifications)
            n += note.code == NM_CLICK && note.id == 77 && note.from == drop.GetSafeHwnd();
        return n;
    }

    // Members are destroyed in reverse order, so the box goes before its parent, and the palette
    // outlasts both.
    TestAppPalette palette;
    RecordingParent parent;
    CDropListWnd drop;
    int buttonWidth = 0;
};

TEST_F(DropListTest, BoxIsTwentyHighAndTheHiddenListLiesBelowIt)
{
    EXPECT_EQ(buttonWidth, 18);
    EXPECT_EQ(RectInParent(drop), CRect(10, 10, 210, 30));
    CDropListBox& list = drop.GetList();
    EXPECT_EQ(list.GetParent(), &parent);
    EXPECT_EQ(list.GetDlgCtrlID(), 202);
    EXPECT_FALSE(list.IsWindowVisible());
    // Narrower than the box by the button, also after every line added,
    // and three lines high.
    const CRect r = RectInParent(list);
    EXPECT_EQ(r.TopLeft(), CPoint(10, 30));
    // 200 - 18 = 182, so the list spans x 10 to 192 in the parent.
    EXPECT_EQ(r.Width(), 200 - buttonWidth);
    CRect client;
    list.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 3 * list.GetItemHeight(0));
    EXPECT_EQ(drop.GetSelection(), -1);
}

TEST_F(DropListTest, TheButtonDropsAndClosesTheListAndTellsTheParentEachTime)
{
    PressButton();
    EXPECT_TRUE(drop.GetList().IsWindowVisible());
    EXPECT_EQ(Clicks(), 1);
    PressButton();
    EXPECT_FALSE(drop.GetList().IsWindowVisible());
    EXPECT_EQ(Clicks(), 2);
    // A press on the text does neither.
    uitest::Click(uitest::ToScreen(drop.GetSafeHwnd(), POINT{40, 10}));
    EXPECT_FALSE(drop.GetList().IsWindowVisible());
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(DropListTest, ChoosingALineShowsItAndClosesTheList)
{
    PressButton();
    CDropListBox& list = drop.GetList();
    CRect line;
    list.GetItemRect(1, &line);
    // The item's rectangle is in the list's client coordinates, so the conversion must use the
    // list's handle, not the box's.
    uitest::Click(uitest::ToScreen(list.GetSafeHwnd(), line.CenterPoint()));
    uitest::ProcessMessages();
    EXPECT_EQ(drop.GetText(), "or");
    EXPECT_EQ(drop.GetSelection(), 1);
    EXPECT_FALSE(list.IsWindowVisible());
    EXPECT_EQ(Clicks(), 1); // the choice itself is not announced
}

TEST_F(DropListTest, SetCurSelShowsALineAndLeavesTheTextForAnEmptyOrMissingOne)
{
    // The empty line gets index 3, so 3 tests a line that exists but has no text, while 9 is past
    // the end.
    drop.AddString("");
    PressButton();
    EXPECT_EQ(drop.SetCurSel(2), 1);
    EXPECT_EQ(drop.GetText(), "not");
    EXPECT_EQ(drop.GetSelection(), 2);
    EXPECT_EQ(drop.GetList().GetCurSel(), 2);
    // Selecting from code also closes the list opened above.
    EXPECT_FALSE(drop.GetList().IsWindowVisible());
    EXPECT_EQ(drop.SetCurSel(3), -1); // an empty line
    EXPECT_EQ(drop.SetCurSel(9), -1); // none
    EXPECT_EQ(drop.GetText(), "not");
    EXPECT_EQ(drop.GetSelection(), 2);
    EXPECT_EQ(drop.SetCurSel(-1), -1);
    EXPECT_EQ(drop.GetText(), "");
    // After -1 the text is empty yet the selection still reads 2, so GetSelection alone doesn't
    // tell whether a line is shown.
    EXPECT_EQ(drop.GetSelection(), 2);
}

TEST_F(DropListTest, PaintsFrameTextAndButtonAndClearsAnEmptiedText)
{
    const HWND h = drop.GetSafeHwnd();
    drop.SetCurSel(0);
    uitest::ProcessMessages();
    EXPECT_EQ(uitest::ClientPixel(h, 0, 0), RGB(0, 0, 0));                       // frame
    EXPECT_EQ(uitest::ClientPixel(h, 200 - buttonWidth - 1, 19), RGB(0, 0, 0));
    EXPECT_EQ(uitest::ClientPixel(h, 200 - buttonWidth + 4, 4), RGB(195, 176, 108)); // button face
    const auto darkPixels = [&] {
        int n = 0;
        // Stays inside the frame and well left of the button, which starts at x 182, so every
        // pixel that isn't white belongs to the text.
        for (int y = 2; y < 18; ++y)
            for (int x = 2; x < 100; ++x)
                n += uitest::ClientPixel(h, x, y) != RGB(255, 255, 255);
        return n;
    };
    EXPECT_GT(darkPixels(), 10);
    drop.SetCurSel(-1);
    uitest::ProcessMessages();
    EXPECT_EQ(darkPixels(), 0);
}

TEST_F(DropListTest, MovingTheBoxTakesTheListAlongAtItsHeight)
{
    const int height = RectInParent(drop.GetList()).Height();
    for (int step = 1; step <= 3; ++step) {
        drop.MoveWindow(30, 40 + step, 200, 20);
        // At step 1 the box covers y 41 to 61, so the list starts at y 61 and runs from x 30 to
        // 212.
        EXPECT_EQ(RectInParent(drop.GetList()), CRect(30, 60 + step, 230 - buttonWidth, 60 + step + height));
    }
    drop.MoveWindow(30, 40, 150, 20); // narrower
    EXPECT_EQ(RectInParent(drop.GetList()).Width(), 150 - buttonWidth);
    EXPECT_EQ(RectInParent(drop.GetList()).Height(), height);
}

TEST_F(DropListTest, TheDroppedListLiesOverTheControlsMadeAfterIt)
{
    // A black control below the box, made later and so above the list in
    // the z-order until the list drops.
    CStatic below;
    ASSERT_TRUE(below.Create("", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, CRect(100, 25, 180, 90), &parent, 90));
    uitest::ProcessMessages();
    const CRect list = RectInParent(drop.GetList());
    // x 150 lies within both the list (10 to 192) and the black control (100 to 180), and to the
    // right of the short words, so the list shows plain white there.
    const POINT inside{150, list.bottom - 3};
    const auto shown = [&] {
        uitest::ProcessMessages();
        CPoint screen = inside;
        parent.ClientToScreen(&screen);
        CRect frame;
        parent.GetWindowRect(&frame);
        // The picture is indexed from the parent window's top left corner, not its client area,
        // hence the detour through screen coordinates.
        return uitest::ComposedPicture(parent.GetSafeHwnd()).Pixel(screen.x - frame.left, screen.y - frame.top);
    };
    EXPECT_EQ(shown(), RGB(0, 0, 0));
    PressButton();
    EXPECT_EQ(shown(), RGB(255, 255, 255)) << "the list's blank right part covers the black control";
}

TEST_F(DropListTest, HidingTheBoxHidesItsList)
{
    PressButton();
    drop.ShowWindow(SW_HIDE);
    EXPECT_FALSE(drop.GetList().IsWindowVisible());
    drop.ShowWindow(SW_SHOW);
    // Showing the box again doesn't reopen the list, though it was dropped when the box was
    // hidden.
    EXPECT_FALSE(drop.GetList().IsWindowVisible());
}

} // namespace
