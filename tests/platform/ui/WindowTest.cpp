// Creating and destroying windows, their relations, z-order, visibility,
// coordinates, focus and capture, and the sizes the window system may give.

#include "WindowTestSupport.h"

#include "platform/testseam/TestSeamQt.h"

#include <QWidget>

using namespace window_test;

namespace {

using WindowLifeTest = WindowTest;

// The log of child is compared only over its first five entries, since what follows them depends
// on showing and painting.
TEST_F(WindowLifeTest, CreationSendsWindowsMessagesInOrder)
{
    RecorderWnd parent, child;
    ASSERT_TRUE(parent.CreateTop(CRect(0, 0, 100, 100)));
    // Drops the messages of the parent's own creation, so that the single WM_PARENTNOTIFY counted
    // below can only come from the child.
    parent.log.clear();
    ASSERT_TRUE(child.CreateChild(&parent, CRect(5, 6, 25, 36), 42));
    const std::vector<UINT> messages = child.Messages();
    // Guards the range below: begin() + 5 would run past the end of a shorter log.
    ASSERT_GE(messages.size(), 5u);
    EXPECT_EQ(std::vector<UINT>(messages.begin(), messages.begin() + 5), (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
    // CRect takes edges, not a size: 25 - 5 = 20 wide and 36 - 6 = 30 high. The width travels in
    // the low word, the height in the high word.
    EXPECT_EQ(child.Of(WM_SIZE)[0].lParam, MAKELPARAM(20, 30));
    EXPECT_EQ(child.Of(WM_MOVE)[0].lParam, MAKELPARAM(5, 6));
    ASSERT_EQ(parent.Of(WM_PARENTNOTIFY).size(), 1u);
    EXPECT_EQ(parent.Of(WM_PARENTNOTIFY)[0].wParam, MAKEWPARAM(WM_CREATE, 42));
    EXPECT_FALSE(child.Of(WM_SHOWWINDOW).empty()) << "WS_VISIBLE shows the window";
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(parent.GetDlgItem(42), &child);
    EXPECT_EQ(CWnd::FromHandle(child.m_hWnd), &child);
}

TEST_F(WindowLifeTest, CreateAnsweringMinusOneFailsAndLeavesNoWindow)
{
    RecorderWnd wnd;
    // The -1 counts only for WM_CREATE. For other messages the handler returns false, so
    // RecorderWnd drops the result and passes the message on to CWnd.
    wnd.onMessage = [](UINT message, WPARAM, LPARAM, LRESULT& result) {
        result = -1;
        return message == WM_CREATE;
    };
    EXPECT_FALSE(wnd.CreateTop(CRect(0, 0, 10, 10)));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    // The refused window already existed when WM_CREATE arrived, so it is still torn down, with
    // exactly one WM_NCDESTROY.
    EXPECT_EQ(wnd.Of(WM_NCDESTROY).size(), 1u);
    RecorderWnd orphan;
    EXPECT_FALSE(orphan.CreateEx(0, nullptr, "x", WS_CHILD, CRect(0, 0, 5, 5), nullptr, 1)) << "a child needs a parent";
    EXPECT_FALSE(orphan.CreateEx(0, "NoSuchClass", "x", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0));
}

// The tree is top with children a and b, and inner below a. WM_DESTROY runs down it from the top,
// while WM_NCDESTROY reaches a window only after its children have had theirs.
TEST_F(WindowLifeTest, DestroyGoesParentFirstAndFinishesChildrenFirst)
{
    // Declared before the windows, and so destroyed after them: their handlers hold a reference to
    // it.
    std::vector<std::pair<int, UINT>> order;
    RecorderWnd top, a, b, inner;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(a.CreateChild(&top, CRect(0, 0, 50, 50), 1));
    ASSERT_TRUE(b.CreateChild(&top, CRect(50, 0, 100, 50), 2));
    ASSERT_TRUE(inner.CreateChild(&a, CRect(0, 0, 10, 10), 3));
    int tag = 0;
    // The tags follow this list: top is 0, a is 1, b is 2 and inner is 3.
    for (RecorderWnd* w : {&top, &a, &b, &inner}) {
        const int id = tag++;
        w->onMessage = [&order, id](UINT message, WPARAM, LPARAM, LRESULT&) {
            if (message == WM_DESTROY || message == WM_NCDESTROY)
                order.emplace_back(id, message);
            // Only watches: false lets the message go on to CWnd, which carries out the
            // destruction.
            return false;
        };
    }
    EXPECT_TRUE(top.DestroyWindow());
    const std::vector<std::pair<int, UINT>> expected{
        {0, WM_DESTROY}, {1, WM_DESTROY}, {3, WM_DESTROY}, {2, WM_DESTROY},
        {3, WM_NCDESTROY}, {1, WM_NCDESTROY}, {2, WM_NCDESTROY}, {0, WM_NCDESTROY},
    };
    EXPECT_EQ(order, expected);
    for (CWnd* w : {static_cast<CWnd*>(&top), static_cast<CWnd*>(&a), static_cast<CWnd*>(&inner)})
        EXPECT_EQ(w->m_hWnd, nullptr);
    // Destroying a window that is already gone answers FALSE. The destructor of RecorderWnd calls
    // DestroyWindow again for these windows and relies on that being harmless.
    EXPECT_FALSE(top.DestroyWindow());
}

TEST_F(WindowLifeTest, SelfDeletingWindowsDeleteThemselvesAfterNcDestroy)
{
    // Static because a member function of a local class cannot use the automatic variables of the
    // enclosing test. It therefore keeps its value between runs in one process and is reset below.
    static int deleted = 0;
    struct SelfDeleting : CWnd {
        ~SelfDeleting() override { ++deleted; }
        void PostNcDestroy() override { delete this; }
    };
    deleted = 0;
    auto* wnd = new SelfDeleting;
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, "self", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // Copied beforehand, since wnd points to a deleted object once the posted close has been
    // handled.
    const HWND handle = wnd->m_hWnd;
    // Posted, not sent, so the window is destroyed and deleted inside ProcessMessages and not
    // during this call.
    wnd->PostMessage(WM_CLOSE);
    uitest::ProcessMessages();
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(IsWindow(handle));

    auto* failing = new SelfDeleting;
    // The object is deleted before CreateEx returns, although it never had a window. From here on
    // failing dangles, and only the counter, going from 1 to 2, may be looked at.
    EXPECT_FALSE(failing->CreateEx(0, "NoSuchClass", "self", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(deleted, 2) << "a window that could not be made cleans up too";
}

TEST_F(WindowLifeTest, OwnedWindowsGoBeforeTheirOwner)
{
    RecorderWnd owner, popup;
    ASSERT_TRUE(owner.CreateTop(CRect(0, 0, 100, 100)));
    // With WS_POPUP instead of WS_CHILD, the window passed as parent becomes the owner, and the
    // rectangle is in screen coordinates.
    ASSERT_TRUE(popup.CreateEx(0, nullptr, "popup", WS_POPUP, CRect(10, 10, 40, 40), &owner, 0));
    EXPECT_EQ(popup.GetParent(), &owner) << "a popup's parent is its owner";
    // The two climbs differ: GetTopLevelParent follows the owner link, while GetTopLevelOwner
    // stops at the popup itself.
    EXPECT_EQ(popup.GetTopLevelParent(), &owner);
    EXPECT_EQ(popup.GetTopLevelOwner(), &popup);
    owner.DestroyWindow();
    EXPECT_EQ(popup.m_hWnd, nullptr);
}

TEST_F(WindowLifeTest, SetParentKeepsCoordinatesAndRelations)
{
    RecorderWnd top, first, second, tab;
    ASSERT_TRUE(top.CreateTop(CRect(100, 100, 400, 400)));
    ASSERT_TRUE(first.CreateChild(&top, CRect(0, 0, 100, 100), 8001));
    ASSERT_TRUE(second.CreateChild(&top, CRect(100, 0, 200, 100), 8002));
    ASSERT_TRUE(tab.CreateChild(&top, CRect(10, 16, 60, 66), 8007));
    // SetParent answers the former parent. The tab keeps its rectangle (10, 16, 60, 66), which
    // from now on counts from the client area of second, so the tab moves on the screen.
    EXPECT_EQ(tab.SetParent(&second), &top);
    EXPECT_EQ(tab.GetParent(), &second);
    EXPECT_TRUE(second.IsChild(&tab));
    EXPECT_TRUE(top.IsChild(&tab)) << "a grandchild is a child too";
    EXPECT_FALSE(first.IsChild(&tab));
    // GetDlgItem looks among direct children only, so the id is no longer found through top, even
    // though IsChild still holds for it.
    EXPECT_EQ(top.GetDlgItem(8007), nullptr);
    EXPECT_EQ(second.GetDlgItem(8007), &tab);
    CRect screen;
    tab.GetWindowRect(screen);
    // Origin of top, plus offset of second, plus offset of the tab: left 100 + 100 + 10 = 210 and
    // top 100 + 0 + 16 = 116, giving (210, 116, 260, 166). The point (215, 120) tested below lies
    // inside it.
    EXPECT_EQ(screen, CRect(100 + 100 + 10, 100 + 16, 100 + 100 + 60, 100 + 66));
    EXPECT_EQ(second.GetWindow(GW_CHILD), &tab);
    EXPECT_EQ(CWnd::WindowFromPoint(CPoint(215, 120)), &tab);
}

TEST_F(WindowLifeTest, ZOrderFollowsSetWindowPos)
{
    RecorderWnd top, a, b, c;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(a.CreateChild(&top, CRect(0, 0, 50, 50), 1));
    ASSERT_TRUE(b.CreateChild(&top, CRect(0, 0, 50, 50), 2));
    ASSERT_TRUE(c.CreateChild(&top, CRect(0, 0, 50, 50), 3));
    // Walks the siblings from the topmost down, so the first id is the window in front.
    const auto order = [&] {
        std::vector<int> ids;
        for (CWnd* w = top.GetWindow(GW_CHILD); w; w = w->GetWindow(GW_HWNDNEXT))
            ids.push_back(w->GetDlgCtrlID());
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3})) << "children are made at the bottom";
    EXPECT_EQ(CWnd::WindowFromPoint(uitest::ToScreen(top, POINT{5, 5})), &a);
    // SWP_NOMOVE and SWP_NOSIZE make the four zeros meaningless; without them c would move to the
    // corner and shrink to nothing.
    c.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
    // The first argument is the window to be placed behind, so c lands directly below a and not
    // above it.
    c.SetWindowPos(&a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<int>{1, 3, 2}));
    a.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(CWnd::WindowFromPoint(uitest::ToScreen(top, POINT{5, 5})), &c);
    c.ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::WindowFromPoint(uitest::ToScreen(top, POINT{5, 5})), &b) << "hidden windows are skipped";
    // The enabled a still lies under b at this point, yet it is not the answer: the search ends at
    // the disabled b and does not go on to the sibling below.
    b.EnableWindow(FALSE);
    EXPECT_EQ(CWnd::WindowFromPoint(uitest::ToScreen(top, POINT{5, 5})), &top) << "a disabled child leaves it to its parent";
}

TEST_F(WindowLifeTest, CoordinatesConvertThroughEveryParent)
{
    RecorderWnd top, child, inner;
    ASSERT_TRUE(top.CreateTop(CRect(100, 50, 400, 350)));
    // The border is one pixel wide and shifts the client area, and with it everything inside, by
    // (1, 1).
    ASSERT_TRUE(child.CreateChild(&top, CRect(20, 30, 220, 230), 1, WS_VISIBLE | WS_BORDER));
    ASSERT_TRUE(inner.CreateChild(&child, CRect(5, 5, 50, 50)));
    CPoint p(1, 2);
    inner.ClientToScreen(&p);
    // Position of top, of child, its border, position of inner, then the point: x is 100 + 20 + 1
    // + 5 + 1 = 127 and y is 50 + 30 + 1 + 5 + 2 = 88.
    EXPECT_EQ(p, CPoint(100 + 20 + 1 + 5 + 1, 50 + 30 + 1 + 5 + 2));
    inner.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(1, 2));
    CPoint q(0, 0);
    inner.MapWindowPoints(&top, &q, 1);
    // Relative to top, the screen position of top drops out: 20 + 1 + 5 = 26 and 30 + 1 + 5 = 36.
    EXPECT_EQ(q, CPoint(26, 36));
}

TEST_F(WindowLifeTest, ShowHideAndEnableSendTheirMessages)
{
    RecorderWnd top, child;
    // Style 0 leaves out WS_VISIBLE, so creation itself sends no WM_SHOWWINDOW and the two counted
    // below are the show and the hide.
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100), 0));
    ASSERT_TRUE(child.CreateChild(&top, CRect(0, 0, 10, 10)));
    EXPECT_FALSE(child.IsWindowVisible()) << "a hidden parent hides its children";
    // ShowWindow answers whether the window was visible before the call, not whether it is now.
    EXPECT_FALSE(top.ShowWindow(SW_SHOW));
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_TRUE(top.ShowWindow(SW_HIDE));
    ASSERT_EQ(top.Of(WM_SHOWWINDOW).size(), 2u);
    EXPECT_EQ(top.Of(WM_SHOWWINDOW)[1].wParam, static_cast<WPARAM>(FALSE));
    EXPECT_FALSE(child.EnableWindow(FALSE));
    EXPECT_FALSE(child.IsWindowEnabled());
    EXPECT_TRUE(child.EnableWindow(TRUE)) << "answers whether it was disabled";
    EXPECT_EQ(child.Of(WM_ENABLE).size(), 2u);
}

TEST_F(WindowLifeTest, FocusMovesWithKillAndSetFocus)
{
    RecorderWnd top, a, b;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(a.CreateChild(&top, CRect(0, 0, 10, 10), 1));
    ASSERT_TRUE(b.CreateChild(&top, CRect(20, 0, 30, 10), 2));
    a.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &a);
    EXPECT_EQ(CWnd::GetActiveWindow(), &top) << "focusing activates the top-level window";
    // Forgets what a received up to now, so that the WM_KILLFOCUS below is the one caused by b.
    a.log.clear();
    EXPECT_EQ(b.SetFocus(), &a);
    ASSERT_EQ(a.Of(WM_KILLFOCUS).size(), 1u);
    // Both messages name the other side: WM_KILLFOCUS carries the window gaining the focus,
    // WM_SETFOCUS the one that lost it.
    EXPECT_EQ(reinterpret_cast<HWND>(a.Of(WM_KILLFOCUS)[0].wParam), b.m_hWnd);
    ASSERT_EQ(b.Of(WM_SETFOCUS).size(), 1u);
    EXPECT_EQ(reinterpret_cast<HWND>(b.Of(WM_SETFOCUS)[0].wParam), a.m_hWnd);
    b.DestroyWindow();
    EXPECT_EQ(CWnd::GetFocus(), nullptr) << "a destroyed window takes its focus along";
}

TEST_F(WindowLifeTest, CaptureReportsItsLoss)
{
    RecorderWnd top, a, b;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(a.CreateChild(&top, CRect(0, 0, 10, 10), 1));
    ASSERT_TRUE(b.CreateChild(&top, CRect(20, 0, 30, 10), 2));
    a.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &a);
    b.SetCapture();
    ASSERT_EQ(a.Of(WM_CAPTURECHANGED).size(), 1u);
    // The loser learns the new holder from lParam.
    EXPECT_EQ(reinterpret_cast<HWND>(a.Of(WM_CAPTURECHANGED)[0].lParam), b.m_hWnd);
    ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // An explicit release is reported like a takeover. b received nothing of the kind while it
    // took the capture, so the count is 1.
    EXPECT_EQ(b.Of(WM_CAPTURECHANGED).size(), 1u);
}

TEST_F(WindowLifeTest, TextReadsBackWholeOrCutToTheBuffer)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 10, 10)));
    wnd.SetWindowText("1997 Veltrane Encyclopedia");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(text, "1997 Veltrane Encyclopedia");
    EXPECT_EQ(wnd.GetWindowTextLength(), 26);
    char small[5];
    // The size includes the terminating null, so five chars hold four characters of text. The
    // returned count leaves the null out.
    EXPECT_EQ(wnd.GetWindowText(small, 5), 4);
    EXPECT_STREQ(small, "1997");
}

TEST_F(WindowLifeTest, PositionChangesCanBeAdjustedAndAreReportedOnce)
{
    RecorderWnd top, child;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 300, 300)));
    ASSERT_TRUE(child.CreateChild(&top, CRect(0, 0, 50, 50)));
    // Edits the WINDOWPOS in place before the move is carried out, and returns false so that CWnd
    // goes on with the changed values.
    child.onMessage = [](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message == WM_WINDOWPOSCHANGING)
            reinterpret_cast<WINDOWPOS*>(lParam)->cx = 80; // at least 80 wide
        return false;
    };
    child.log.clear();
    // MoveWindow takes a position and a size. The asked width 60 becomes 80, so the right edge is
    // 10 + 80 = 90 and the bottom edge 20 + 70 = 90.
    child.MoveWindow(10, 20, 60, 70);
    CRect rect;
    child.GetWindowRect(rect);
    top.ScreenToClient(rect);
    EXPECT_EQ(rect, CRect(10, 20, 90, 90));
    EXPECT_EQ(child.Messages(), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_NCPAINT, WM_ERASEBKGND,
                                                   WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}))
        << "what the resize exposed is erased at once";
    EXPECT_EQ(child.Of(WM_SIZE)[0].lParam, MAKELPARAM(80, 70));
    child.log.clear();
    // The handler writes cx here too, but the width is already 80 and SWP_NOSIZE is set, so no
    // WM_SIZE may follow.
    child.SetWindowPos(nullptr, 30, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(child.Of(WM_SIZE).empty()) << "a move only is no size change";
    EXPECT_EQ(child.Of(WM_MOVE).size(), 1u);
}

TEST_F(WindowLifeTest, MaximiseAndRestoreKeepTheNormalPlacement)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(20, 30, 220, 180), nullptr, 0));
    wnd.ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(wnd.IsZoomed());
    // Must stop the test when it fails, because back() on an empty vector is undefined.
    ASSERT_FALSE(wnd.Of(WM_SIZE).empty());
    EXPECT_EQ(wnd.Of(WM_SIZE).back().wParam, static_cast<WPARAM>(SIZE_MAXIMIZED));
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(wnd.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    // While maximised, the window must still report the rectangle it had before, since SW_RESTORE
    // returns to it.
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(20, 30, 220, 180));
    wnd.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(wnd.IsZoomed());
    CRect now;
    wnd.GetWindowRect(now);
    EXPECT_EQ(now, CRect(20, 30, 220, 180));
}

// Only a window with a sizing border may be resized by the window system;
// any other top-level window tells it its size is fixed (so that no sizing
// handle is drawn), at its size after every move too.
TEST_F(WindowLifeTest, OnlyAWindowWithASizingBorderIsResizableByTheWindowSystem)
{
    const struct {
        const char* name;
        DWORD style;
        bool resizable;
    } cases[] = {
        {"frame", WS_OVERLAPPEDWINDOW, true},
        {"dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, false},
        {"popup", WS_POPUP, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecorderWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, c.name, c.style | WS_VISIBLE, CRect(20, 30, 220, 180), nullptr, 0));
        // The size differs from the 200 by 150 of the creation, so a fixed size that was set once
        // and not updated would be noticed.
        wnd.MoveWindow(40, 50, 300, 200);
        uitest::ProcessMessages();
        const QWidget* host = uitest::HostWidget(wnd.m_hWnd);
        ASSERT_NE(host, nullptr);
        // Equal minimum and maximum sizes are how a Qt widget is held to one size.
        EXPECT_EQ(host->minimumSize() == host->maximumSize(), !c.resizable);
        if (!c.resizable) {
            EXPECT_EQ(host->maximumSize(), host->size());
        }
        wnd.DestroyWindow();
    }
}

} // namespace
