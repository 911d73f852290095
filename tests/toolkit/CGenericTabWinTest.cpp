// The captioned panel on the offscreen platform: its client area, the hit
// test of close box, caption and shadow, what it paints, its window region
// and closing by the close box.

#include "support/TestAppPalette.h"
#include "WindowTestSupport.h"
#include "toolkit/CGENTAB.h"

#include "content/WindowProtocol.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CRgn.h"
#include "platform/ui/CWinApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kPlum = RGB(80, 40, 68);
constexpr COLORREF kCaptionGrey = RGB(185, 184, 184);

// Records what reaches it in one log shared with the panels.
class LoggingMainWindow : public CWnd {
public:
    explicit LoggingMainWindow(std::vector<std::string>& log) : m_log(log)
    {
        CreateEx(0, nullptr, "main", WS_POPUP, 600, 0, 100, 100, nullptr, 0);
    }
    ~LoggingMainWindow() override { DestroyWindow(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VTM_TABCLOSED)
            m_log.push_back("main 0x411 " + std::to_string(wParam) + " " + std::to_string(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::vector<std::string>& m_log;
};

class LoggingPanel : public CGenericTabWin {
public:
    explicit LoggingPanel(std::vector<std::string>& log) : m_log(log) {}
    std::vector<CPoint> clientPresses;

protected:
    void OnClose() override
    {
        m_log.push_back("panel WM_CLOSE");
        CGenericTabWin::OnClose();
    }
    void OnLButtonDown(UINT flags, CPoint point) override
    {
        clientPresses.push_back(point);
        CGenericTabWin::OnLButtonDown(flags, point);
    }

private:
    std::vector<std::string>& m_log;
};

class GenericTabWinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.m_pMainWnd = &mainWindow;
        ASSERT_TRUE(panel.Create(nullptr, "Map Legend", WS_VISIBLE, CRect(10, 10, 210, 160), &parent, 8009));
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        panel.DestroyWindow();
        uitest::DiscardPendingMessages();
    }
    LRESULT HitAt(int x, int y)
    {
        const POINT p = WindowPoint(panel, x, y);
        return panel.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    }

    TestAppPalette palette;
    std::vector<std::string> log;
    CWinApp app;
    LoggingMainWindow mainWindow{log};
    RecordingParent parent;
    LoggingPanel panel{log};
};

TEST_F(GenericTabWinTest, ClientAreaLeavesCaptionAndShadow)
{
    EXPECT_TRUE(panel.GetStyle() & WS_CHILD);
    EXPECT_TRUE(panel.GetStyle() & WS_CLIPSIBLINGS);
    CRect client;
    panel.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 200 - 5);
    EXPECT_EQ(client.Height(), 150 - 23 - 5);
    CPoint origin(0, 0);
    panel.ClientToScreen(&origin);
    EXPECT_EQ(origin, CPoint(WindowPoint(panel, 0, 23)));

    // Too low for its caption: the client area is empty, never negative.
    LoggingPanel low(log);
    ASSERT_TRUE(low.Create(nullptr, "low", WS_VISIBLE, CRect(0, 200, 100, 220), &parent, 1));
    low.GetClientRect(&client);
    EXPECT_EQ(client.Height(), 0);
    EXPECT_EQ(client.Width(), 95);
}

TEST_F(GenericTabWinTest, HitTestNamesCloseBoxCaptionAndShadow)
{
    struct Case {
        int x, y;
        LRESULT hit;
    };
    const Case cases[] = {
        {8, 6, HTSYSMENU},   {18, 16, HTSYSMENU}, // the close box, half-open
        {19, 10, HTCLIENT},  {12, 17, HTCLIENT},  // just outside it: the caption
        {150, 5, HTCLIENT},  {194, 22, HTCLIENT}, // the caption bar
        {195, 5, HTBORDER},  {199, 100, HTBORDER}, // the right strip, also beside the caption
        {5, 145, HTBORDER},  {100, 149, HTBORDER}, // the bottom strip
        {100, 80, HTCLIENT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitAt(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(GenericTabWinTest, PaintsCaptionCloseBoxShadowAndCapitalisedText)
{
    const HWND h = panel.GetSafeHwnd();
    panel.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(uitest::WindowPixel(h, 150, 20), kCaptionGrey);
    EXPECT_EQ(uitest::WindowPixel(h, 8, 6), RGB(0, 0, 0));      // close box frame
    EXPECT_EQ(uitest::WindowPixel(h, 18, 16), RGB(0, 0, 0));
    EXPECT_EQ(uitest::WindowPixel(h, 13, 11), RGB(255, 255, 255)); // inside it
    EXPECT_EQ(uitest::WindowPixel(h, 197, 2), kPlum);            // right strip (no region yet)
    EXPECT_EQ(uitest::WindowPixel(h, 2, 147), kPlum);            // bottom strip

    // The caption is the window text in capitals: the same pixels as a
    // panel whose text is in capitals already, and some of them are text.
    LoggingPanel capitals(log);
    ASSERT_TRUE(capitals.Create(nullptr, "MAP LEGEND", WS_VISIBLE, CRect(220, 10, 420, 160), &parent, 2));
    capitals.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    int textPixels = 0;
    for (int y = 0; y < 23; ++y) {
        for (int x = 28; x < 190; ++x) {
            const COLORREF pixel = uitest::WindowPixel(h, x, y);
            ASSERT_EQ(pixel, uitest::WindowPixel(capitals.GetSafeHwnd(), x, y)) << x << "," << y;
            textPixels += pixel != kCaptionGrey;
        }
    }
    EXPECT_GT(textPixels, 20);
}

// A wider panel paints its caption bar again across its new width: nothing
// of the old shadow strip stays behind on the caption.
TEST_F(GenericTabWinTest, AResizeRepaintsTheCaptionBar)
{
    parent.MoveWindow(0, 0, 500, 300);
    panel.MoveWindow(10, 10, 300, 150);
    uitest::ProcessMessages();
    // As the screen shows it, the panel at (10, 10) in its parent.
    const uitest::WindowPicture picture = uitest::ComposedPicture(parent.GetSafeHwnd());
    EXPECT_EQ(picture.Pixel(10 + 197, 10 + 2), kCaptionGrey) << "the old shadow strip";
    EXPECT_EQ(picture.Pixel(10 + 250, 10 + 20), kCaptionGrey);
    EXPECT_EQ(picture.Pixel(10 + 297, 10 + 8), kPlum) << "the new shadow strip";
}

TEST_F(GenericTabWinTest, ShadowCornersTakeTheirBrushes)
{
    const HWND h = panel.GetSafeHwnd();
    panel.SetShadowCorners(nullptr, new CBrush(RGB(0, 200, 0)));
    EXPECT_EQ(uitest::WindowPixel(h, 2, 147), RGB(0, 200, 0));
    EXPECT_EQ(uitest::WindowPixel(h, 197, 2), kPlum);
    panel.SetShadowCorners(new CBrush(RGB(0, 0, 200)), new CBrush(RGB(200, 0, 0)));
    EXPECT_EQ(uitest::WindowPixel(h, 197, 2), RGB(0, 0, 200));
    EXPECT_EQ(uitest::WindowPixel(h, 2, 147), RGB(200, 0, 0));
    // A full repaint keeps them.
    panel.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(uitest::WindowPixel(h, 197, 2), RGB(0, 0, 200));
    EXPECT_EQ(uitest::WindowPixel(h, 7, 147), kPlum);
}

TEST_F(GenericTabWinTest, SizeChangesCutTheShadowCornersAwayAndMovesKeepTheRegion)
{
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(panel.GetWindowRgn(region), ERROR);
    panel.SetWindowPos(nullptr, 0, 0, 180, 120, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_NE(panel.GetWindowRgn(region), ERROR);
    EXPECT_FALSE(region.PtInRegion(177, 2));  // top right corner
    EXPECT_FALSE(region.PtInRegion(2, 117));  // bottom left corner
    EXPECT_TRUE(region.PtInRegion(177, 5));
    EXPECT_TRUE(region.PtInRegion(0, 0));
    EXPECT_TRUE(region.PtInRegion(179, 119));
    EXPECT_FALSE(region.PtInRegion(180, 60));

    // A move alone leaves it; SetWindowRgn of another region shows whether
    // a move would have replaced it.
    CRgn marker;
    marker.CreateRectRgn(0, 0, 50, 50);
    panel.SetWindowRgn(static_cast<HRGN>(marker.Detach()), FALSE);
    panel.SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    panel.GetWindowRgn(region);
    EXPECT_FALSE(region.PtInRegion(100, 10));
}

TEST_F(GenericTabWinTest, CloseBoxTellsTheMainWindowThenHides)
{
    uitest::Click(WindowPoint(panel, 12, 10));
    uitest::ProcessMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"main 0x411 0 3", "panel WM_CLOSE"}));
    EXPECT_FALSE(panel.IsWindowVisible());
    EXPECT_TRUE(IsWindow(panel.GetSafeHwnd()));
    EXPECT_TRUE(panel.clientPresses.empty());
    panel.ShowWindow(SW_SHOW);
    EXPECT_TRUE(panel.IsWindowVisible());
}

TEST_F(GenericTabWinTest, CaptionPressesAreClientPressesAndDoNotMoveThePanel)
{
    CRect before;
    panel.GetWindowRect(&before);
    uitest::MouseDown(WindowPoint(panel, 100, 10));
    uitest::MouseMove(WindowPoint(panel, 140, 60));
    uitest::MouseUp(WindowPoint(panel, 140, 60));
    ASSERT_EQ(panel.clientPresses.size(), 1u);
    EXPECT_EQ(panel.clientPresses[0], CPoint(100, 10 - 23));
    CRect after;
    panel.GetWindowRect(&after);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(log.empty());
}

} // namespace
