// CVTListCtrl on the offscreen platform: lines measured from their
// wrapped text and drawn by the control, the drawn bar over the list
// box's own scroll state, and the bar following keyboard selection.

#include "WindowTestSupport.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/VirtualKeys.h"
#include "toolkit/CVTListCtrl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A parent that routes commands as windows do (so that a control's own
// notifications are reflected to it) and counts those its map would take.
class ReflectingParent : public CWnd {
public:
    ReflectingParent() { CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, 0); }
    ~ReflectingParent() override { DestroyWindow(); }
    int sent = 0;    // LBN_SELCHANGE that reached the parent
    int handled = 0; // of those, the ones its own map took

protected:
    // Counts the notification before the base class routes it, so sent rises whoever takes it in
    // the end, while handled rises only if the map entry below runs.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE)
            ++sent;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    const CMessageMap* GetMessageMap() const override
    {
        using M = CMessageMap;
        // 41 must stay the id the fixture gives the list; with another id handled would be 0
        // whatever the control did.
        static const CMessageMap map(CWnd::GetMessageMap(), {
                                                                M::Control(LBN_SELCHANGE, 41, &ReflectingParent::OnSelChange),
                                                            });
        return &map;
    }
    void OnSelChange() { ++handled; }
};

class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY,
                                CRect(10, 10, 260, 110), &parent, 41));
        for (int i = 0; i < 30; ++i)
            list.AddString(i == 1 ? "A long line of text that the list wraps at the spaces to fit the width it has"
                                  : ("Line " + std::to_string(i)).c_str());
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        list.DestroyWindow();
        uitest::DiscardPendingMessages();
    }
    int LineMiddle(int line)
    {
        CRect rect;
        list.GetItemRect(line, &rect);
        return (rect.top + rect.bottom) / 2;
    }

    ReflectingParent parent;
    CVTListCtrl list;
};

TEST_F(ListCtrlTest, LinesAreMeasuredFromTheirWrappedTextAndDrawnByTheControl)
{
    EXPECT_GE(list.GetItemHeight(1), 2 * list.GetItemHeight(0)) << "the long line wraps";
    EXPECT_EQ(list.GetItemHeight(2), list.GetItemHeight(0));
    CRect client;
    list.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 250 - 26) << "the drawn bar lies outside the client area";
    const HWND h = list.GetSafeHwnd();
    // Two pixels from the right edge the short text does not reach, so the pixel shows the line's
    // background: white, or the highlight colour once selected.
    EXPECT_EQ(uitest::ClientPixel(h, client.right - 2, LineMiddle(0)), RGB(255, 255, 255));
    list.SetCurSel(0);
    uitest::ProcessMessages();
    EXPECT_EQ(uitest::ClientPixel(h, client.right - 2, LineMiddle(0)), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(uitest::ClientPixel(h, client.right - 2, LineMiddle(2)), RGB(255, 255, 255));
}

TEST_F(ListCtrlTest, TheDrawnArrowScrollsTheListBoxItself)
{
    ASSERT_EQ(list.GetTopIndex(), 0);
    // The point is in window coordinates, as the bar lies outside the client area: 13 is half the
    // bar's width of 26, and 8 pixels up from the bottom is on the down arrow.
    uitest::Click(WindowPoint(list, 250 - 13, 100 - 8));
    EXPECT_EQ(list.GetTopIndex(), 1);
    SCROLLINFO info;
    ASSERT_TRUE(list.GetScrollInfo(SB_VERT, &info));
    EXPECT_EQ(info.nPos, 1);
    EXPECT_EQ(info.nMax, 29);
    list.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    EXPECT_EQ(list.GetTopIndex(), info.nMax - static_cast<int>(info.nPage) + 1);
}

TEST_F(ListCtrlTest, KeyboardSelectionMovesTheDrawnThumb)
{
    // Key presses go to the window with the focus, so the list needs it before VK_END.
    list.SetFocus();
    const int before = list.Bars().GetThumbOffset(SB_VERT);
    uitest::PressKey(VK_END);
    EXPECT_EQ(list.GetCurSel(), 29);
    EXPECT_GT(list.GetTopIndex(), 0);
    EXPECT_GT(list.Bars().GetThumbOffset(SB_VERT), before);
    // The pair of counts shows the route: the notification reached the parent's window procedure
    // once, but was reflected to the list before the parent's own map could take it.
    EXPECT_EQ(parent.sent, 1);
    EXPECT_EQ(parent.handled, 0) << "the control took its own notification back to redraw its bar";
}

} // namespace
