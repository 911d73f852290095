// CVTScrollWnd on the offscreen platform: its client area, the bars it
// paints, and scrolling it with the mouse by arrow press, held arrow and
// thumb drag.

#include "WindowTestSupport.h"
#include "toolkit/Cscrlwn.h"

#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Timers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Scrolls its own position by one line or one page and records the codes.
class ScrollingView : public CVTScrollWnd {
public:
    void DoVScroll(UINT code, UINT position, CScrollBar*) override
    {
        codes.push_back({code, position});
        int pos = GetScrollPos(SB_VERT);
        if (code == SB_LINEDOWN)
            ++pos;
        else if (code == SB_LINEUP)
            --pos;
        else if (code == SB_PAGEDOWN)
            pos += 10;
        else if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION)
            pos = static_cast<int>(position);
        else
            return;
        SetScrollPos(SB_VERT, std::clamp(pos, 0, 100), TRUE);
    }
    COLORREF GetBarBackgroundColor() override { return PALETTERGB(200, 220, 240); }

    struct Code {
        UINT code;
        UINT position;
    };
    std::vector<Code> codes;
    int Count(UINT code) const
    {
        return static_cast<int>(std::count_if(codes.begin(), codes.end(), [code](const Code& c) { return c.code == code; }));
    }
};

class ScrollWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<ScrollingView>();
        ASSERT_TRUE(view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_BORDER,
                                 CRect(20, 20, 240, 220), &parent, 7));
        view->SetScrollRange(SB_VERT, 0, 100, TRUE);
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        view->DestroyWindow();
        uitest::DiscardPendingMessages();
    }

    RecordingParent parent;
    std::unique_ptr<ScrollingView> view;
};

TEST_F(ScrollWndTest, ClientAreaLeavesRoomForTheBarsAndTheFrame)
{
    CRect client;
    view->GetClientRect(&client);
    // 220 x 200 less the one-pixel frame and the 26-pixel bars.
    EXPECT_EQ(client.Width(), 220 - 2 - 26);
    EXPECT_EQ(client.Height(), 200 - 2 - 26);
    EXPECT_EQ(CVTScrollWnd::GetVScrollWidth(), 26);
    EXPECT_EQ(CVTScrollWnd::GetHScrollHeight(), 26);
}

TEST_F(ScrollWndTest, PaintsFrameArrowsTrackThumbAndCorner)
{
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    uitest::ProcessMessages();
    const HWND h = view->GetSafeHwnd();
    const COLORREF background = RGB(200, 220, 240);
    // The bar area lies inside the frame: left and top moved in by 1, right
    // and bottom by 1 beside the bars. The vertical bar: x 193 to 219.
    EXPECT_EQ(uitest::WindowPixel(h, 0, 50), RGB(0, 0, 0));           // frame
    EXPECT_EQ(uitest::WindowPixel(h, 219 - 13, 100), RGB(0, 0, 0));   // track centre line
    EXPECT_EQ(uitest::WindowPixel(h, 219 - 20, 100), background);     // track
    EXPECT_EQ(uitest::WindowPixel(h, 219 - 13, 1 + 17 + 5), RGB(195, 176, 108)); // thumb at the top
    EXPECT_EQ(uitest::WindowPixel(h, 219 - 3, 199 - 3), background);  // corner
    EXPECT_EQ(uitest::WindowPixel(h, 219 - 3, 1 + 8), background);     // beside the up arrow
}

TEST_F(ScrollWndTest, ArrowPressScrollsAndAHeldArrowRepeats)
{
    const POINT downArrow = WindowPoint(*view, 219 - 13, 199 - 26 - 8);
    uitest::MouseDown(downArrow);
    EXPECT_EQ(view->Count(SB_LINEDOWN), 1);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), 1);
    EXPECT_TRUE(view->Bars().IsPressed());
    // After the double-click time the press repeats every 40 ms.
    uitest::RunFor(static_cast<int>(GetDoubleClickTime()) + 400);
    const int repeats = view->Count(SB_LINEDOWN);
    EXPECT_GE(repeats, 2); // a loaded machine may tick less often, never more
    EXPECT_LE(repeats, 12);
    uitest::MouseUp(downArrow);
    EXPECT_EQ(view->Count(SB_ENDSCROLL), 1);
    EXPECT_FALSE(view->Bars().IsPressed());
    uitest::RunFor(200);
    EXPECT_EQ(view->Count(SB_LINEDOWN), repeats);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), repeats);
}

TEST_F(ScrollWndTest, TheWheelOverTheViewScrollsItsDrawnBarByLines)
{
    const POINT inside = WindowPoint(*view, 100, 100);
    uitest::Wheel(inside, -2 * WHEEL_DELTA);
    EXPECT_EQ(view->Count(SB_LINEDOWN), 2 * WheelScrollLines());
    EXPECT_EQ(view->GetScrollPos(SB_VERT), 2 * WheelScrollLines());
    uitest::Wheel(inside, WHEEL_DELTA);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), WheelScrollLines());
    EXPECT_EQ(view->Count(SB_ENDSCROLL), 2);
}

TEST_F(ScrollWndTest, ThumbDragReportsPositionsAndTheDrop)
{
    // Travel: 198 - 17 - 17 - 11 - 26 = 127 pixels for positions 0 to 100.
    const int x = 219 - 13;
    const int thumbTop = 1 + 17;
    uitest::MouseDown(WindowPoint(*view, x, thumbTop + 5));
    EXPECT_TRUE(view->IsThumbTracking());
    EXPECT_TRUE(view->codes.empty());
    uitest::MouseMove(WindowPoint(*view, x, thumbTop + 5 + 64));
    ASSERT_EQ(view->Count(SB_THUMBTRACK), 1);
    EXPECT_EQ(view->codes.back().position, 64u * 100 / 127);
    uitest::MouseMove(WindowPoint(*view, x - 80, thumbTop + 5 + 64)); // far beside: snaps back
    EXPECT_EQ(view->codes.back().position, 0u);
    uitest::MouseMove(WindowPoint(*view, x, thumbTop + 5 + 300));    // pinned at the end
    EXPECT_EQ(view->codes.back().position, 100u);
    uitest::MouseUp(WindowPoint(*view, x, thumbTop + 5 + 300));
    ASSERT_GE(view->codes.size(), 2u);
    EXPECT_EQ(view->codes[view->codes.size() - 2].code, SB_THUMBPOSITION);
    EXPECT_EQ(view->codes[view->codes.size() - 2].position, 100u);
    EXPECT_EQ(view->codes.back().code, SB_ENDSCROLL);
    EXPECT_FALSE(view->IsThumbTracking());
    EXPECT_EQ(view->GetScrollPos(SB_VERT), 100);
}

TEST_F(ScrollWndTest, LosingTheCaptureEndsTheRepeat)
{
    uitest::MouseDown(WindowPoint(*view, 219 - 13, 5));
    ASSERT_TRUE(view->Bars().IsPressed());
    parent.SetCapture();
    EXPECT_FALSE(view->Bars().IsPressed());
    EXPECT_EQ(view->Count(SB_ENDSCROLL), 1);
    const int lines = view->Count(SB_LINEUP);
    uitest::RunFor(static_cast<int>(GetDoubleClickTime()) + 200);
    EXPECT_EQ(view->Count(SB_LINEUP), lines);
    ReleaseCapture();
}

TEST_F(ScrollWndTest, RangeAndPositionLiveInTheMirror)
{
    CVTScrollWnd unmade;
    unmade.SetScrollRange(SB_VERT, 5, 50, TRUE);
    EXPECT_EQ(unmade.SetScrollPos(SB_VERT, 20, TRUE), 0);
    int minimum = 0;
    int maximum = 0;
    unmade.GetScrollRange(SB_VERT, &minimum, &maximum);
    EXPECT_EQ(minimum, 5);
    EXPECT_EQ(maximum, 50);
    EXPECT_EQ(unmade.GetScrollPos(SB_VERT), 20);
    unmade.GetScrollRange(7, &minimum, &maximum); // any other value is the horizontal bar
    EXPECT_EQ(maximum, 100);
    SCROLLINFO info;
    EXPECT_TRUE(unmade.GetScrollInfo(SB_VERT, &info, SIF_POS));
    EXPECT_EQ(info.fMask, SIF_POS);
    EXPECT_EQ(info.nMin, 5);
}

} // namespace
