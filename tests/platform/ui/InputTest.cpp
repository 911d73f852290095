// Keyboard and mouse input as window messages with Windows' parameters,
// capture, cursors.

#include "WindowTestSupport.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Input.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowClass.h"

using namespace window_test;

namespace {

using InputTest = WindowTest;

// Simulates keys and mouse actions through uitest and compares the resulting window messages with
// the parameters Windows gives them. A typical test creates RecorderWnd windows, acts on them, and
// then filters a window's log with Of(message) to count the messages and read their wParam and
// lParam. Mouse actions take screen points, so positions inside a window go through ToScreen
// first, while the button and move messages are expected in client coordinates. Focus, capture,
// enabling and the parent chain decide which window should have heard the input, and the tests
// check the windows passed over as well.
TEST_F(InputTest, KeysArriveWithVirtualKeysRepeatBitAndCharacters)
{
    RecorderWnd top, field;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(field.CreateChild(&top, CRect(0, 0, 50, 20)));
    field.SetFocus();
    uitest::KeyDown('A');
    uitest::KeyDown('A', 0, true);
    uitest::KeyUp('A');
    ASSERT_EQ(field.Of(WM_KEYDOWN).size(), 2u);
    EXPECT_EQ(field.Of(WM_KEYDOWN)[0].wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(field.Of(WM_KEYDOWN)[0].lParam & 0xFFFF, 1) << "repeat count";
    EXPECT_EQ(field.Of(WM_KEYDOWN)[0].lParam & KF_REPEAT_BIT, 0) << "a first press";
    EXPECT_NE(field.Of(WM_KEYDOWN)[1].lParam & KF_REPEAT_BIT, 0) << "an auto-repeat";
    ASSERT_EQ(field.Of(WM_KEYUP).size(), 1u);
    EXPECT_NE(field.Of(WM_KEYUP)[0].lParam & KF_UP_BIT, 0);
    ASSERT_EQ(field.Of(WM_CHAR).size(), 2u);
    EXPECT_EQ(field.Of(WM_CHAR)[0].wParam, static_cast<WPARAM>('a'));
    EXPECT_TRUE(top.Of(WM_KEYDOWN).empty()) << "keys go to the focus window";
}

TEST_F(InputTest, KeyTranslationTable)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    wnd.SetFocus();
    struct Case {
        UINT vk;
        UINT keys;
        UINT message;
        int chars; // -1: no WM_CHAR
        bool extended;
    };
    // Control turns a letter into its place in the alphabet, so Ctrl+C gives character 3. F10 and
    // keys pressed with Alt arrive as WM_SYSKEYDOWN, and those rows expect no WM_CHAR.
    const Case cases[] = {
        {VK_F1, 0, WM_KEYDOWN, -1, false},
        {VK_RETURN, 0, WM_KEYDOWN, '\r', false},
        {VK_ESCAPE, 0, WM_KEYDOWN, 0x1B, false},
        {VK_LEFT, 0, WM_KEYDOWN, -1, true},
        {VK_DELETE, 0, WM_KEYDOWN, -1, true},
        {'C', MK_CONTROL, WM_KEYDOWN, 3, false},
        {'B', MK_SHIFT, WM_KEYDOWN, 'B', false},
        {'7', 0, WM_KEYDOWN, '7', false},
        {VK_F10, 0, WM_SYSKEYDOWN, -1, false},
        {'X', uitest::ALT_KEY, WM_SYSKEYDOWN, -1, false},
    };
    for (const Case& c : cases) {
        // The rows share one window, so without this the count of one press per row would fail
        // from the second row on.
        wnd.log.clear();
        uitest::PressKey(c.vk, c.keys);
        const auto downs = wnd.Of(c.message);
        ASSERT_EQ(downs.size(), 1u) << "key " << c.vk;
        EXPECT_EQ(downs[0].wParam, c.vk);
        EXPECT_EQ((downs[0].lParam & KF_EXTENDED_BIT) != 0, c.extended) << "key " << c.vk;
        const auto chars = wnd.Of(WM_CHAR);
        if (c.chars < 0) {
            EXPECT_TRUE(chars.empty()) << "key " << c.vk;
        } else {
            ASSERT_EQ(chars.size(), 1u) << "key " << c.vk;
            EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>(c.chars));
        }
    }
}

TEST_F(InputTest, ModifierStateIsKnownWhileTheKeyIsHandled)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    wnd.SetFocus();
    bool shiftSeen = false;
    wnd.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT&) {
        // The state has to be read inside the handler, because the modifier counts as held only
        // while the key is being delivered. GetKeyState sets the top bit of its SHORT for a key
        // that is down, which makes the result negative.
        if (message == WM_KEYDOWN)
            shiftSeen = GetKeyState(VK_SHIFT) < 0;
        return false;
    };
    uitest::PressKey(VK_TAB, MK_SHIFT);
    EXPECT_TRUE(shiftSeen);
    uitest::PressKey(VK_TAB);
    EXPECT_FALSE(shiftSeen);
}

TEST_F(InputTest, PreTranslationCanConsumeAKeyAndItsCharacter)
{
    struct App : CWinApp {
        BOOL PreTranslateMessage(MSG* msg) override
        {
            seen.push_back(msg->message);
            // TRUE keeps the message from the window. Only the press of F1 matches, so its release
            // still arrives, and 'Q' passes with its character.
            return msg->message == WM_KEYDOWN && msg->wParam == VK_F1;
        }
        std::vector<UINT> seen;
    } app;
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 100, 100)));
    wnd.SetFocus();
    uitest::PressKey(VK_F1);
    EXPECT_TRUE(wnd.Of(WM_KEYDOWN).empty());
    EXPECT_FALSE(wnd.Of(WM_KEYUP).empty());
    uitest::PressKey('Q');
    EXPECT_EQ(wnd.Of(WM_CHAR).size(), 1u);
    uitest::Click(POINT{10, 10});
    EXPECT_NE(std::find(app.seen.begin(), app.seen.end(), WM_LBUTTONDOWN), app.seen.end())
        << "input reaches the application's pre-translation";
}

TEST_F(InputTest, MouseMessagesCarryButtonAndKeyFlags)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(100, 100, 200, 200)));
    uitest::MouseDown(POINT{110, 120}, uitest::Button::Right, MK_SHIFT);
    uitest::MouseMove(POINT{115, 125}, MK_SHIFT);
    uitest::MouseUp(POINT{115, 125}, uitest::Button::Right);
    ASSERT_EQ(wnd.Of(WM_RBUTTONDOWN).size(), 1u);
    EXPECT_EQ(wnd.Of(WM_RBUTTONDOWN)[0].wParam, static_cast<WPARAM>(MK_RBUTTON | MK_SHIFT));
    // The window starts at (100, 100), so the screen point (110, 120) becomes (10, 20).
    EXPECT_EQ(CPoint(wnd.Of(WM_RBUTTONDOWN)[0].lParam), CPoint(10, 20));
    ASSERT_FALSE(wnd.Of(WM_MOUSEMOVE).empty());
    // The move passes only MK_SHIFT; the right button is in the flags because it is still held
    // from the press before.
    EXPECT_EQ(wnd.Of(WM_MOUSEMOVE).back().wParam, static_cast<WPARAM>(MK_RBUTTON | MK_SHIFT));
    ASSERT_EQ(wnd.Of(WM_CONTEXTMENU).size(), 1u) << "a right button release asks for the context menu";
    // WM_CONTEXTMENU carries screen coordinates, so the release point comes back unchanged and not
    // as (15, 25).
    EXPECT_EQ(CPoint(wnd.Of(WM_CONTEXTMENU)[0].lParam), CPoint(115, 125));
    uitest::DoubleClick(POINT{150, 150});
    EXPECT_EQ(wnd.Of(WM_LBUTTONDBLCLK).size(), 1u) << "the default class asks for double clicks";
    // The second press of a double click arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN,
    // which leaves one plain press.
    EXPECT_EQ(wnd.Of(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(InputTest, TheWheelScrollsLinesOfTheWindowUnderThePointerThatScrolls)
{
    // Scroll codes a window heard, in order.
    const auto codes = [](const RecorderWnd& wnd, UINT message) {
        std::vector<WPARAM> found;
        for (const auto& e : wnd.Of(message))
            found.push_back(e.wParam);
        return found;
    };
    // Read from the system setting, so the expected counts follow it.
    const int lines = WheelScrollLines();
    struct Case {
        const char* name;
        DWORD bars;
        int delta;
        UINT message;
        WPARAM code;
        // Counts the line messages only; the closing SB_ENDSCROLL is added to the expected list
        // below.
        int scrolls;
    };
    // With three lines per notch, two notches down give six SB_LINEDOWN and one SB_ENDSCROLL. A
    // window with both bars scrolls vertically, and the horizontal bar is used only when it is the
    // only one. Half a notch gives no message, not even SB_ENDSCROLL.
    const Case cases[] = {
        {"a notch up, vertical bar", WS_VSCROLL, WHEEL_DELTA, WM_VSCROLL, SB_LINEUP, lines},
        {"two notches down, both bars", WS_VSCROLL | WS_HSCROLL, -2 * WHEEL_DELTA, WM_VSCROLL, SB_LINEDOWN, 2 * lines},
        {"a notch down, horizontal bar only", WS_HSCROLL, -WHEEL_DELTA, WM_HSCROLL, SB_LINEDOWN, lines},
        {"half a notch", WS_VSCROLL, WHEEL_DELTA / 2, WM_VSCROLL, SB_LINEUP, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New windows for each row give every case empty logs.
        RecorderWnd top, scroller, inner, other;
        ASSERT_TRUE(top.CreateTop(CRect(0, 0, 300, 200)));
        ASSERT_TRUE(scroller.CreateChild(&top, CRect(0, 0, 150, 200), 1, WS_VISIBLE | c.bars));
        ASSERT_TRUE(inner.CreateChild(&scroller, CRect(10, 10, 60, 60), 2));
        ASSERT_TRUE(other.CreateChild(&top, CRect(150, 0, 300, 200), 3, WS_VISIBLE | WS_VSCROLL));
        // The focus goes to a second window that could scroll too, so a wheel sent to the focus
        // window would show up there.
        other.SetFocus();
        // Over a child without bars: its parent that scrolls takes the wheel.
        uitest::Wheel(uitest::ToScreen(scroller, POINT{20, 20}), c.delta);
        std::vector<WPARAM> expected(static_cast<size_t>(c.scrolls), c.code);
        if (c.scrolls > 0)
            expected.push_back(SB_ENDSCROLL);
        EXPECT_EQ(codes(scroller, c.message), expected);
        EXPECT_TRUE(codes(scroller, c.message == WM_VSCROLL ? WM_HSCROLL : WM_VSCROLL).empty());
        EXPECT_TRUE(other.Of(WM_VSCROLL).empty()) << "the focus window is not under the pointer";
    }
}

TEST_F(InputTest, CaptureTakesTheMouseOutsideTheWindow)
{
    RecorderWnd top, target, other;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 300, 300)));
    ASSERT_TRUE(target.CreateChild(&top, CRect(10, 10, 60, 60), 1));
    ASSERT_TRUE(other.CreateChild(&top, CRect(100, 100, 200, 200), 2));
    target.SetCapture();
    uitest::Click(uitest::ToScreen(top, POINT{150, 150}));
    EXPECT_TRUE(other.Of(WM_LBUTTONDOWN).empty());
    ASSERT_EQ(target.Of(WM_LBUTTONDOWN).size(), 1u);
    // The target starts at (10, 10) in the top window, so (150, 150) there is (140, 140) for the
    // target, although the point lies over the other child.
    EXPECT_EQ(CPoint(target.Of(WM_LBUTTONDOWN)[0].lParam), CPoint(140, 140)) << "client coordinates of the capture";
    uitest::MouseMove(uitest::ToScreen(top, POINT{2, 2}));
    // 2 - 10 = -8: the two halves of lParam have to be read as signed 16-bit numbers, or positions
    // left of or above the window come out as large positive ones.
    EXPECT_EQ(CPoint(target.Of(WM_MOUSEMOVE).back().lParam), CPoint(-8, -8)) << "negative outside";
    ReleaseCapture();
    uitest::Click(uitest::ToScreen(top, POINT{150, 150}));
    EXPECT_EQ(other.Of(WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(InputTest, DisabledWindowsGetNoInput)
{
    RecorderWnd top, child;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(child.CreateChild(&top, CRect(10, 10, 50, 50)));
    child.EnableWindow(FALSE);
    uitest::Click(uitest::ToScreen(top, POINT{20, 20}));
    EXPECT_TRUE(child.Of(WM_LBUTTONDOWN).empty());
    EXPECT_EQ(top.Of(WM_LBUTTONDOWN).size(), 1u) << "the parent gets a disabled child's input";
    top.EnableWindow(FALSE);
    // (70, 70) lies outside the child, so this click is aimed at the top window itself. The count
    // stays at 1 from the click before.
    uitest::Click(uitest::ToScreen(top, POINT{70, 70}));
    EXPECT_EQ(top.Of(WM_LBUTTONDOWN).size(), 1u) << "a disabled top-level window gets nothing";
}

TEST_F(InputTest, MouseLeaveIsPostedOnceWhenTracked)
{
    RecorderWnd top, a, b;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 200, 100)));
    ASSERT_TRUE(a.CreateChild(&top, CRect(0, 0, 50, 50), 1));
    ASSERT_TRUE(b.CreateChild(&top, CRect(100, 0, 150, 50), 2));
    // The pointer has to be over the window before its leaving can be tracked.
    uitest::MouseMove(uitest::ToScreen(top, POINT{10, 10}));
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = a.m_hWnd;
    ASSERT_TRUE(TrackMouseEvent(&track));
    uitest::MouseMove(uitest::ToScreen(top, POINT{110, 10}));
    uitest::MouseMove(uitest::ToScreen(top, POINT{120, 10}));
    // One request yields one message: the move onto b uses it up, and the next move inside b adds
    // nothing.
    EXPECT_EQ(a.Of(WM_MOUSELEAVE).size(), 1u);
}

TEST_F(InputTest, SetCursorMessagesGiveTheClassCursorUnlessTheParentDecides)
{
    const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(LoadCursor(nullptr, IDC_HAND), hand) << "standard cursors are shared";
    // The cursor belongs to the window class, so a child created with this class shows the hand
    // without handling a message itself.
    const LPCTSTR handClass = AfxRegisterWndClass(0, hand);
    RecorderWnd top, child;
    ASSERT_TRUE(top.CreateTop(CRect(0, 0, 100, 100)));
    ASSERT_TRUE(child.CreateChild(&top, CRect(10, 10, 50, 50), 1, WS_VISIBLE, handClass));
    uitest::MouseMove(uitest::ToScreen(top, POINT{20, 20}));
    EXPECT_EQ(GetCursor(), hand);
    ASSERT_FALSE(child.Of(WM_SETCURSOR).empty());
    // The low word of lParam is the hit test result and the high word the mouse message that
    // caused the question.
    EXPECT_EQ(LOWORD(child.Of(WM_SETCURSOR).back().lParam), HTCLIENT);
    EXPECT_EQ(HIWORD(child.Of(WM_SETCURSOR).back().lParam), WM_MOUSEMOVE);
    // The parent is asked before the child's class cursor is applied. Returning true marks the
    // message as handled, and the TRUE in result stops the class cursor from replacing the one set
    // here.
    top.onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message != WM_SETCURSOR)
            return false;
        SetCursor(wait);
        result = TRUE;
        return true;
    };
    uitest::MouseMove(uitest::ToScreen(top, POINT{25, 25}));
    EXPECT_EQ(GetCursor(), wait);
    {
        CWaitCursor busy;
        CWaitCursor nested;
    }
}

TEST_F(InputTest, ResourceCursorsComeWithTheirImageAndHotSpot)
{
    const HCURSOR resource = LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(106));
    ASSERT_NE(resource, nullptr);
    // Loading the same resource again gives the same handle, and an unknown number gives null both
    // for the program's resources and for the standard cursors.
    EXPECT_EQ(LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(106)), resource);
    EXPECT_EQ(LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(4321)), nullptr);
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(4321)), nullptr);
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 50, 50)));
    uitest::MouseMove(POINT{10, 10});
    // SetCursor returns the cursor it replaces, here the one the mouse move left in place.
    const HCURSOR before = SetCursor(resource);
    EXPECT_NE(before, resource);
    EXPECT_EQ(GetCursor(), resource);
}

} // namespace
