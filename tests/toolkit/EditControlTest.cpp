// The toolkit's edits on the offscreen platform: the digit box (what it
// types, what it passes to its parent) and the edit with drawn bars (its
// frame, and the bars following its text).

#include "support/TestAppPalette.h"
#include "KeyRecordingParent.h"
#include "toolkit/CBitmapScrollEdit.h"
#include "toolkit/cdigedit.h"

#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CString TextOf(CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text;
}

class DigitEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 30), &parent, 5));
        edit.SetFocus();
        uitest::ProcessMessages();
    }
    void TearDown() override { uitest::DiscardPendingMessages(); }

    KeyParent parent;
    CDigitEdit edit;
};

TEST_F(DigitEditTest, OnlyDigitsAndEditingKeysGetIn)
{
    uitest::TypeText("12a3 -x");
    EXPECT_EQ(TextOf(edit), "123");
    edit.SendMessage(WM_CHAR, 'z', 1); // a character without its key
    EXPECT_EQ(TextOf(edit), "123");
    // The caret keys do nothing: the next digit still goes at the end.
    for (const UINT key : {VK_LEFT, VK_HOME, VK_DELETE})
        uitest::PressKey(key);
    uitest::TypeText("4");
    EXPECT_EQ(TextOf(edit), "1234");
    uitest::PressKey(VK_BACK);
    EXPECT_EQ(TextOf(edit), "123");
    uitest::ProcessMessages();
    EXPECT_TRUE(parent.KeyDowns().empty());
}

TEST_F(DigitEditTest, NavigationKeysArePostedToTheParent)
{
    for (const UINT key : {VK_TAB, VK_RETURN, VK_ESCAPE, VK_F2, VK_RIGHT})
        uitest::PressKey(key);
    uitest::ProcessMessages();
    EXPECT_EQ(parent.KeyDowns(), (std::vector<WPARAM>{VK_TAB, VK_RETURN, VK_ESCAPE, VK_F2}));
    EXPECT_EQ(TextOf(edit), "");
}

class BitmapScrollEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL,
                                CRect(10, 10, 210, 110), &parent, 6));
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        ReleaseCapture();
        uitest::DiscardPendingMessages();
    }
    void TypeLines(int count)
    {
        edit.SetFocus();
        for (int i = 0; i < count; ++i) {
            uitest::TypeText(("line " + std::to_string(i)).c_str());
            uitest::PressKey(VK_RETURN);
        }
        uitest::ProcessMessages();
    }
    COLORREF Pixel(int x, int y) { return uitest::WindowPixel(edit.GetSafeHwnd(), x, y); }

    TestAppPalette palette;
    RecordingParent parent;
    CStickyNoteEdit edit;
};

TEST_F(BitmapScrollEditTest, DrawsItsOwnFrameInsteadOfTheSystemBorder)
{
    EXPECT_TRUE(edit.HasBorder());
    EXPECT_FALSE(edit.GetStyle() & WS_BORDER);
    CRect client;
    edit.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 200 - 2 - 26);
    EXPECT_EQ(client.Height(), 100 - 2);
    EXPECT_EQ(Pixel(0, 50), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(100, 0), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(100, 99), RGB(0, 0, 0));

    CBitmapScrollEdit plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, CRect(250, 10, 450, 110), &parent, 7));
    uitest::ProcessMessages();
    EXPECT_FALSE(plain.HasBorder());
    plain.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 200 - 26);
    EXPECT_NE(uitest::WindowPixel(plain.GetSafeHwnd(), 0, 50), RGB(0, 0, 0));
}

TEST_F(BitmapScrollEditTest, TheThumbSitsAtTheTopAndFollowsTheTypedText)
{
    // The vertical bar: x 173 to 199 inside the frame; the thumb below the
    // 17-pixel up arrow.
    const int centre = 199 - 13;
    EXPECT_EQ(Pixel(centre, 1 + 17 + 5), RGB(195, 176, 108));
    EXPECT_EQ(edit.Bars().GetThumbOffset(SB_VERT), 0);
    TypeLines(30);
    EXPECT_GT(edit.GetFirstVisibleLine(), 0);
    const int offset = edit.Bars().GetThumbOffset(SB_VERT);
    EXPECT_GT(offset, 0);
    EXPECT_EQ(Pixel(centre, 1 + 17 + offset + 5), RGB(195, 176, 108));
    EXPECT_NE(Pixel(centre - 5, 1 + 17 + 5), RGB(195, 176, 108)); // gone from the top
}

TEST_F(BitmapScrollEditTest, TheBarsScrollTheText)
{
    CString text;
    for (int i = 0; i < 30; ++i)
        text += "line\r\n";
    edit.SetWindowText(text);
    edit.SendMessage(WM_VSCROLL, SB_TOP, 0);
    uitest::ProcessMessages();
    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
    const POINT downArrow = WindowPoint(edit, 199 - 13, 98 - 8);
    for (int i = 0; i < 3; ++i)
        uitest::Click(downArrow);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 3);
    // The thumb stands where the edit's own scroll state puts it: over
    // maximum - minimum - (page - 1) positions and a travel of 98 - 17 -
    // 17 - 11 pixels.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    edit.CWnd::GetScrollInfo(SB_VERT, &info, SIF_ALL);
    const int positions = info.nMax - info.nMin - (static_cast<int>(info.nPage) - 1);
    ASSERT_GT(positions, 0);
    const int offset = (info.nPos - info.nMin) * 53 / positions;
    EXPECT_GT(offset, 0);
    EXPECT_EQ(edit.Bars().GetThumbOffset(SB_VERT), offset);
    // Dragging the thumb above the window pins it at the top.
    const POINT thumb = WindowPoint(edit, 199 - 13, 1 + 17 + offset + 5);
    uitest::MouseDown(thumb);
    EXPECT_TRUE(edit.IsThumbTracking());
    uitest::MouseMove(WindowPoint(edit, 199 - 13, -8));
    uitest::MouseUp(WindowPoint(edit, 199 - 13, -8));
    EXPECT_FALSE(edit.IsThumbTracking());
    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
    uitest::ProcessMessages();
    EXPECT_EQ(edit.Bars().GetThumbOffset(SB_VERT), 0);
}

TEST_F(BitmapScrollEditTest, AThumbWithNoRoomToMoveIsNotDragged)
{
    // 45 pixels: the bar inside the frame is 43 high, less than two arrows
    // and the thumb (45), so the thumb has no travel.
    CBitmapScrollEdit low;
    ASSERT_TRUE(low.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE, CRect(250, 10, 450, 55),
                           &parent, 8));
    low.SetWindowText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
    uitest::ProcessMessages();
    const POINT middle = WindowPoint(low, 199 - 13, 1 + 21);
    uitest::MouseDown(middle);
    EXPECT_FALSE(low.IsThumbTracking());
    EXPECT_FALSE(low.Bars().IsPressed());
    EXPECT_NE(CWnd::GetCapture(), &low);
    uitest::MouseMove(WindowPoint(low, 199 - 13, 40));
    uitest::MouseUp(WindowPoint(low, 199 - 13, 40));
    EXPECT_EQ(low.GetFirstVisibleLine(), 0);
}

} // namespace
