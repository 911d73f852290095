// Tab between the controls of a window that is no dialog: the tab stops in
// creation order, past hidden, disabled and other children, round at the
// ends, from a focus inside a control's part, and not at all from outside.

#include "support/TestAppPalette.h"
#include "WindowTestSupport.h"
#include "toolkit/TabFocus.h"
#include "toolkit/ccomboed.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;

HWND FocusHandle()
{
    const CWnd* focus = CWnd::GetFocus();
    return focus ? focus->m_hWnd : nullptr;
}

// One Tab (or Shift+Tab) from a window with the focus, and where it lands.
struct TabMove {
    const char* name;
    CWnd* from;
    bool backwards;
    CWnd* to;
};

// Puts the focus on each move's `from`, tabs by `tab` and checks where the
// focus went.
template <typename Tab>
void ExpectTabMoves(const std::vector<TabMove>& moves, Tab tab)
{
    for (const TabMove& m : moves) {
        SCOPED_TRACE(m.name);
        m.from->SetFocus();
        ASSERT_EQ(FocusHandle(), m.from->m_hWnd);
        EXPECT_TRUE(tab(m.backwards));
        EXPECT_EQ(FocusHandle(), m.to->m_hWnd);
    }
}

class TabFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(first.Create(kShown | WS_TABSTOP, CRect(5, 5, 100, 25), &panel, 1));
        first.SetWindowText("first words");
        ASSERT_TRUE(entry.Create(kShown | WS_TABSTOP, CRect(5, 30, 150, 110), &panel, 2));
        ASSERT_TRUE(plain.Create("plain", kShown | BS_PUSHBUTTON, CRect(5, 115, 60, 135), &panel, 3));
        ASSERT_TRUE(hidden.Create(WS_CHILD | WS_TABSTOP, CRect(5, 140, 60, 160), &panel, 4));
        ASSERT_TRUE(disabled.Create("off", kShown | WS_TABSTOP | WS_DISABLED, CRect(5, 165, 60, 185), &panel, 5));
        ASSERT_TRUE(last.Create("last", kShown | WS_TABSTOP | BS_PUSHBUTTON, CRect(5, 190, 60, 210), &panel, 6));
        uitest::ProcessMessages();
    }
    void TearDown() override { uitest::DiscardPendingMessages(); }
    HWND EntryLine() const { return entry.GetEditHandle(); }

    TestAppPalette palette;
    RecordingParent panel;
    RecordingParent elsewhere;
    CEdit first;
    CComboEditWnd entry;
    CButton plain;
    CEdit hidden;
    CButton disabled;
    CButton last;
};

TEST_F(TabFocusTest, TabGoesRoundTheVisibleEnabledTabStopsInCreationOrder)
{
    const struct {
        const char* name;
        HWND from;
        bool backwards;
        HWND to;
    } cases[] = {
        {"edit to the combo's line", first.m_hWnd, false, EntryLine()},
        {"from inside the combo, past the others", EntryLine(), false, last.m_hWnd},
        {"round from the last", last.m_hWnd, false, first.m_hWnd},
        {"back round from the first", first.m_hWnd, true, last.m_hWnd},
        {"back past the others", last.m_hWnd, true, EntryLine()},
        {"from the panel itself", panel.m_hWnd, false, first.m_hWnd},
        {"from a child that is no tab stop", plain.m_hWnd, false, last.m_hWnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd::FromHandle(c.from)->SetFocus();
        ASSERT_EQ(FocusHandle(), c.from);
        EXPECT_TRUE(MoveTabFocus(panel, c.backwards));
        EXPECT_EQ(FocusHandle(), c.to);
    }
}

TEST_F(TabFocusTest, AnEditReachedByTabHasItsTextSelected)
{
    last.SetFocus();
    first.SetSel(2, 2);
    ASSERT_TRUE(MoveTabFocus(panel, false));
    int start = -1;
    int end = -1;
    first.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, first.GetWindowTextLength());
}

TEST_F(TabFocusTest, AFocusOutsideThePanelStaysWhereItIs)
{
    elsewhere.SetFocus();
    EXPECT_FALSE(MoveTabFocus(panel, false));
    EXPECT_EQ(FocusHandle(), elsewhere.m_hWnd);
}

// Several windows taken in turn: a bar, a window with a panel inside it
// that comes after it, and a hidden one. The round goes from the last stop
// of one to the first of the next, the panel's own stops after the
// window's, and round from the end; a window holding the focus itself
// starts at its first stop.
TEST(TabFocusAcrossTest, TheWindowsAreGoneThroughInTurn)
{
    TestAppPalette palette;
    RecordingParent frame;
    CWnd bar, window, panel, hidden;
    CButton barFirst, barLast, windowButton, panelButton, hiddenButton, off;
    ASSERT_TRUE(bar.Create(nullptr, "bar", kShown, CRect(0, 0, 400, 40), &frame, 1));
    ASSERT_TRUE(window.Create(nullptr, "window", kShown, CRect(0, 40, 400, 300), &frame, 2));
    ASSERT_TRUE(panel.Create(nullptr, "panel", kShown, CRect(0, 100, 200, 260), &window, 3));
    ASSERT_TRUE(hidden.Create(nullptr, "hidden", WS_CHILD, CRect(200, 100, 400, 260), &window, 4));
    const auto make = [](CButton& button, CWnd& in, UINT id, DWORD extra) {
        return button.Create("b", kShown | BS_PUSHBUTTON | extra, CRect(5, 5, 60, 25), &in, id);
    };
    ASSERT_TRUE(make(barFirst, bar, 11, WS_TABSTOP));
    ASSERT_TRUE(make(barLast, bar, 12, WS_TABSTOP));
    ASSERT_TRUE(make(windowButton, window, 21, WS_TABSTOP));
    ASSERT_TRUE(make(off, window, 22, WS_TABSTOP | WS_DISABLED));
    ASSERT_TRUE(make(panelButton, panel, 31, WS_TABSTOP));
    ASSERT_TRUE(make(hiddenButton, hidden, 41, WS_TABSTOP));
    uitest::ProcessMessages();
    const std::vector<CWnd*> round = {&frame, &bar, nullptr, &window, &panel, &hidden};
    ExpectTabMoves({
        {"within the bar", &barFirst, false, &barLast},
        {"from the bar to the window", &barLast, false, &windowButton},
        {"past the disabled one into the panel", &windowButton, false, &panelButton},
        {"past the hidden window, round to the bar", &panelButton, false, &barFirst},
        {"back round from the bar", &barFirst, true, &panelButton},
        {"back out of the panel", &panelButton, true, &windowButton},
        {"the frame itself starts at the bar", &frame, false, &barFirst},
        {"the panel itself starts at its stop", &panel, false, &panelButton},
    }, [&](bool backwards) { return MoveTabFocusAcross(round, backwards); });
    RecordingParent elsewhere;
    elsewhere.SetFocus();
    EXPECT_FALSE(MoveTabFocusAcross(round, false));
    EXPECT_EQ(FocusHandle(), elsewhere.m_hWnd);
}

// A panel inside the window that holds controls of its own (extended
// style WS_EX_CONTROLPARENT) has its tab stops gone through where it stands
// among the window's children, in and out of it both ways; a plain child
// window's stops are not, nor those of a control parent that is hidden.
TEST(TabFocusAcrossTest, AControlParentsStopsComeWhereItStands)
{
    TestAppPalette palette;
    RecordingParent window;
    CWnd panel, plain, hiddenPanel;
    CButton before, inPanel, inPlain, inHidden, after;
    const auto make = [](CButton& button, CWnd& in, UINT id) {
        return button.Create("b", kShown | WS_TABSTOP | BS_PUSHBUTTON, CRect(5, 5, 60, 25), &in, id);
    };
    ASSERT_TRUE(make(before, window, 1));
    ASSERT_TRUE(panel.Create(nullptr, "panel", kShown, CRect(0, 30, 200, 90), &window, 2));
    ASSERT_TRUE(plain.Create(nullptr, "plain", kShown, CRect(0, 90, 200, 150), &window, 3));
    ASSERT_TRUE(hiddenPanel.Create(nullptr, "hidden", WS_CHILD, CRect(0, 150, 200, 210), &window, 4));
    ASSERT_TRUE(make(after, window, 5));
    ASSERT_TRUE(make(inPanel, panel, 21));
    ASSERT_TRUE(make(inPlain, plain, 31));
    ASSERT_TRUE(make(inHidden, hiddenPanel, 41));
    panel.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    hiddenPanel.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    uitest::ProcessMessages();
    ExpectTabMoves({
        {"into the panel", &before, false, &inPanel},
        {"out of it past the plain child and the hidden panel", &inPanel, false, &after},
        {"back into the panel", &after, true, &inPanel},
        {"back out of it", &inPanel, true, &before},
        {"the panel itself starts at its stop", &panel, false, &inPanel},
    }, [&](bool backwards) { return MoveTabFocus(window, backwards); });
}

TEST(TabFocusKeyTest, OnlyAPlainOrShiftedTabPressCounts)
{
    const struct {
        UINT message;
        WPARAM key;
        bool counts;
    } cases[] = {
        {WM_KEYDOWN, VK_TAB, true},
        {WM_KEYUP, VK_TAB, false},
        {WM_CHAR, '\t', false},
        {WM_KEYDOWN, VK_RETURN, false},
    };
    for (const auto& c : cases) {
        MSG msg{};
        msg.message = c.message;
        msg.wParam = c.key;
        EXPECT_EQ(IsTabFocusKey(msg), c.counts) << c.message << " " << c.key;
    }
}

} // namespace
