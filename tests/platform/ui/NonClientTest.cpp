// The non-client area: client size, hit-testing that routes presses to
// non-client or client messages, non-client painting, window regions.

#include "WindowTestSupport.h"

#include "platform/ui/CRgn.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"

using namespace window_test;

namespace {

using NonClientTest = WindowTest;

constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Red = RGB(255, 0, 0);

// A window with a bar of its own drawing along its right edge.
class BarWnd : public RecorderWnd {
public:
    // The three overrides below read this on each call, so a change moves the hit-test and the
    // drawn bar at once, but the client rectangle follows only at the next WM_NCCALCSIZE.
    int barWidth = 26;

protected:
    // The rectangle comes in as the window and goes out as the client area. CWnd's own handler is
    // not called, so the bar is the only thing taken off: a window 200 wide keeps a client width
    // of 174.
    void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params) override { params->rgrc[0].right -= barWidth; }
    LRESULT OnNcHitTest(CPoint screen) override
    {
        CRect frame;
        GetWindowRect(frame);
        // Both sides are screen coordinates. For a window from x 100 to 300 the bar starts at 274,
        // so a press at 280 is on it and one at 150 goes on to CWnd.
        if (frame.PtInRect(screen) && screen.x >= frame.right - barWidth)
            return HTVSCROLL;
        return CWnd::OnNcHitTest(screen);
    }
    void OnNcPaint() override
    {
        // A window DC has its origin at the window's corner, not the client area's, so the bar can
        // be reached at x = 200 - 26 = 174.
        CWindowDC dc(this);
        CRect frame;
        GetWindowRect(frame);
        dc.FillSolidRect(frame.Width() - barWidth, 0, barWidth, frame.Height(), Blue);
    }
};

TEST_F(NonClientTest, PressesOnTheDrawnBarAreNonClientAndInTheClientAreaClientMessages)
{
    BarWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(100, 100, 300, 200)));
    CRect client;
    wnd.GetClientRect(client);
    EXPECT_EQ(client, CRect(0, 0, 174, 100));
    uitest::ProcessMessages();
    EXPECT_EQ(uitest::WindowPixel(wnd, 190, 10), Blue) << "WM_NCPAINT drew the bar";

    uitest::Click(POINT{280, 150});
    ASSERT_EQ(wnd.Of(WM_NCLBUTTONDOWN).size(), 1u);
    EXPECT_EQ(wnd.Of(WM_NCLBUTTONDOWN)[0].wParam, static_cast<WPARAM>(HTVSCROLL));
    EXPECT_EQ(CPoint(wnd.Of(WM_NCLBUTTONDOWN)[0].lParam), CPoint(280, 150)) << "screen coordinates";
    EXPECT_EQ(wnd.Of(WM_NCLBUTTONUP).size(), 1u);
    EXPECT_TRUE(wnd.Of(WM_LBUTTONDOWN).empty());

    // Only the right edge was cut, so client and window share the origin (100, 100), and the press
    // arrives as (50, 20).
    uitest::Click(POINT{150, 120});
    ASSERT_EQ(wnd.Of(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(CPoint(wnd.Of(WM_LBUTTONDOWN)[0].lParam), CPoint(50, 20)) << "client coordinates";
    EXPECT_EQ(wnd.Of(WM_LBUTTONDOWN)[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
    EXPECT_EQ(wnd.Of(WM_LBUTTONUP)[0].wParam, 0u) << "the released button is no longer down";
    // Still the one press from the first click: the client press added none.
    EXPECT_EQ(wnd.Of(WM_NCLBUTTONDOWN).size(), 1u);
}

TEST_F(NonClientTest, NonClientDoubleClicksComeWithoutClassDoubleClicks)
{
    // Style 0 leaves out CS_DBLCLKS, which client double clicks depend on and non-client ones do
    // not.
    const LPCTSTR plainClass = AfxRegisterWndClass(0);
    BarWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, plainClass, "bar", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 200), nullptr, 0));
    uitest::DoubleClick(POINT{290, 150});
    EXPECT_EQ(wnd.Of(WM_NCLBUTTONDOWN).size(), 1u);
    EXPECT_EQ(wnd.Of(WM_NCLBUTTONDBLCLK).size(), 1u);
    uitest::DoubleClick(POINT{150, 150});
    EXPECT_EQ(wnd.Of(WM_LBUTTONDOWN).size(), 2u) << "a class without CS_DBLCLKS gets a second press";
    EXPECT_TRUE(wnd.Of(WM_LBUTTONDBLCLK).empty());
}

TEST_F(NonClientTest, FrameChangeRecomputesTheClientArea)
{
    BarWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 200, 100)));
    wnd.barWidth = 40;
    // Size and position stay as they are. SWP_FRAMECHANGED alone forces the WM_NCCALCSIZE that
    // picks up the new bar width, giving 200 - 40 = 160.
    wnd.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    CRect client;
    wnd.GetClientRect(client);
    EXPECT_EQ(client.Width(), 160);
    EXPECT_FALSE(wnd.Of(WM_NCCALCSIZE).empty());
}

TEST_F(NonClientTest, StandardFrameHitCodes)
{
    RecorderWnd top, child;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 300, 300)));
    ASSERT_TRUE(child.CreateChild(&top, CRect(10, 10, 110, 110), 1, WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL));
    CRect client;
    child.GetClientRect(client);
    // The border takes one pixel on each side and each scroll bar 17, which leaves 81 by 81.
    EXPECT_EQ(client, CRect(0, 0, 100 - 2 - 17, 100 - 2 - 17));
    struct Case {
        POINT window;
        LRESULT hit;
    };
    // In window coordinates the client area covers 1 to 81, the bars 82 to 98 and the border 0 and
    // 99. (90, 90) is the corner where the two bars meet and belongs to neither; (150, 150) is
    // outside the window.
    const Case cases[] = {
        {{50, 50}, HTCLIENT}, {{0, 50}, HTBORDER}, {{90, 40}, HTVSCROLL}, {{40, 90}, HTHSCROLL},
        {{90, 90}, HTNOWHERE}, {{99, 99}, HTBORDER}, {{150, 150}, HTNOWHERE},
    };
    for (const Case& c : cases) {
        CRect frame;
        child.GetWindowRect(frame);
        // WM_NCHITTEST takes a screen position packed into two words, so the window's corner is
        // added to each point first.
        const LPARAM at = MAKELPARAM(static_cast<WORD>(frame.left + c.window.x), static_cast<WORD>(frame.top + c.window.y));
        EXPECT_EQ(child.SendMessage(WM_NCHITTEST, 0, at), c.hit) << c.window.x << "," << c.window.y;
    }
}

TEST_F(NonClientTest, WindowRegionClipsInputAndPainting)
{
    RecorderWnd parent, shaped;
    ASSERT_TRUE(parent.CreateTop(CRect(0, 0, 200, 200)));
    ASSERT_TRUE(shaped.CreateChild(&parent, CRect(20, 20, 120, 120)));
    CRgn region;
    region.CreateRectRgn(0, 0, 50, 50);
    // Detach gives up the handle, so the CRgn's destructor does not delete the region the window
    // now uses.
    EXPECT_NE(shaped.SetWindowRgn(static_cast<HRGN>(region.Detach()), TRUE), 0);

    uitest::Click(uitest::ToScreen(parent, POINT{30, 30}));
    EXPECT_EQ(shaped.Of(WM_LBUTTONDOWN).size(), 1u);
    // This is (70, 70) in the child: inside its rectangle but outside the 50 by 50 region, so the
    // parent gets the press.
    uitest::Click(uitest::ToScreen(parent, POINT{90, 90}));
    EXPECT_EQ(shaped.Of(WM_LBUTTONDOWN).size(), 1u) << "outside the region the window is not there";
    ASSERT_EQ(parent.Of(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(CPoint(parent.Of(WM_LBUTTONDOWN)[0].lParam), CPoint(90, 90));
    EXPECT_EQ(CWnd::WindowFromPoint(uitest::ToScreen(parent, POINT{90, 90})), &parent);

    {
        CClientDC dc(&shaped);
        dc.FillSolidRect(0, 0, 100, 100, Red);
    }
    EXPECT_EQ(uitest::WindowPixel(shaped, 10, 10), Red);
    // The fill covered this point too; only the region kept it from being drawn.
    EXPECT_NE(uitest::WindowPixel(shaped, 70, 70), Red);

    CRgn copy;
    // GetWindowRgn fills a region that already exists, so an empty one is made first.
    copy.CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(shaped.GetWindowRgn(copy), ERROR);
    EXPECT_TRUE(copy.PtInRegion(49, 49));
    EXPECT_FALSE(copy.PtInRegion(50, 50));
}

TEST_F(NonClientTest, ATopLevelRegionLetsPressesOutsideItFallThrough)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    CRgn a, b;
    a.CreateRectRgn(0, 0, 95, 95);
    b.CreateRectRgn(5, 5, 100, 100);
    // The two squares are shifted by five pixels, so their union lacks the top right and bottom
    // left corners. (97, 2) is right of the first and above the second, while (97, 50) is inside
    // the second.
    a.CombineRgn(&a, &b, RGN_OR);
    wnd.SetWindowRgn(static_cast<HRGN>(a.Detach()), FALSE);
    uitest::Click(POINT{97, 2});
    EXPECT_TRUE(wnd.Of(WM_LBUTTONDOWN).empty()) << "the corner outside the shape";
    uitest::Click(POINT{97, 50});
    EXPECT_EQ(wnd.Of(WM_LBUTTONDOWN).size(), 1u);
}

} // namespace
