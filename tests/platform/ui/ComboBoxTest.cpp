// Drop-down list combo boxes: prefix selection, the keyboard, dropping
// and closing the list with its notifications.

#include "ControlTestSupport.h"

#include "platform/ui/CComboBox.h"

using namespace control_test;

namespace {

using ComboBoxTest = ControlTest;

// The parent is declared before the combo, so its window exists when the constructor creates the
// child, and the combo is destroyed first, while its parent is still there.
struct DriveCombo {
    ParentWnd parent;
    CComboBox combo;
    DriveCombo()
    {
        // CBS_SORT makes the line numbers differ from the order of adding: Any CD-ROM drive is 0,
        // D: 1, E: 2, F: 3 and Z: 4. The tests below count on these numbers.
        EXPECT_TRUE(combo.Create(WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, CRect(10, 10, 150, 121),
                                 &parent, 101));
        for (const char* text : {"Any CD-ROM drive", "E:", "D:", "F:", "Z:"})
            combo.AddString(text);
    }
    CString Shown() const
    {
        CString text;
        combo.GetWindowText(text);
        return text;
    }
};

// The cases share one combo box, so each starts from the choice the case before it left. The last
// one depends on this: its failed search must still show the line chosen by the fourth.
TEST_F(ComboBoxTest, SelectStringTakesTheFirstLineWithThePrefix)
{
    DriveCombo f;
    struct Case {
        int start;
        const char* prefix;
        int expected;
        const char* shown;
    };
    const Case cases[] = {
        {-1, "any", 0, "Any CD-ROM drive"}, // without regard to case
        {-1, "e", 2, "E:"},                 // sorted: Any, D:, E:, F:, Z:
        {2, "", 3, "F:"},                   // an empty prefix fits the next line
        {3, "a", 0, "Any CD-ROM drive"},    // the search goes round
        {-1, "Q", CB_ERR, "Any CD-ROM drive"}, // no line: the choice stays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.combo.SelectString(c.start, c.prefix), c.expected) << c.prefix;
        EXPECT_EQ(f.Shown(), c.shown) << c.prefix;
    }
    // The exact search ignores case as well, but wants the whole line and leaves the choice alone.
    EXPECT_EQ(f.combo.FindStringExact(-1, "d:"), 1);
    EXPECT_EQ(f.parent.CountOf(CBN_SELCHANGE), 0) << "the program's choices are not notified";
}

TEST_F(ComboBoxTest, TheControlKeepsTheFieldHeightAndDropsItsList)
{
    DriveCombo f;
    CRect window;
    f.combo.GetWindowRect(&window);
    EXPECT_LT(window.Height(), 40) << "the rectangle given includes the dropped list";
    f.combo.SetCurSel(1);
    uitest::Click(At(f.combo, 10, 5));
    ASSERT_TRUE(f.combo.GetDroppedState());
    EXPECT_EQ(f.parent.CountOf(CBN_DROPDOWN), 1);
    EXPECT_EQ(CWnd::GetFocus(), &f.combo) << "the dropped list does not take the focus";
    CRect dropped;
    f.combo.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    // The dropped list hangs directly below the field, at the same width; both rectangles are in
    // screen coordinates.
    EXPECT_EQ(dropped.top, window.bottom);
    EXPECT_EQ(dropped.Width(), window.Width());

    // A release over the fourth line takes it.
    const int line = static_cast<int>(f.combo.SendMessage(CB_GETITEMHEIGHT, 0, 0));
    const POINT onFourth{dropped.left + 10, dropped.top + 1 + line * 3 + line / 2};
    uitest::MouseMove(onFourth);
    uitest::Click(onFourth);
    EXPECT_FALSE(f.combo.GetDroppedState());
    EXPECT_EQ(f.combo.GetCurSel(), 3);
    EXPECT_EQ(f.parent.CountOf(CBN_SELCHANGE), 1);
    EXPECT_EQ(f.parent.CountOf(CBN_SELENDOK), 1);
    EXPECT_EQ(f.parent.CountOf(CBN_CLOSEUP), 1);
}

TEST_F(ComboBoxTest, KeysChangeTheChoiceAndEscapeCancelsTheDroppedList)
{
    DriveCombo f;
    f.combo.SetCurSel(0);
    f.combo.SetFocus();
    uitest::PressKey(VK_DOWN);
    EXPECT_EQ(f.combo.GetCurSel(), 1);
    uitest::TypeText("z");
    EXPECT_EQ(f.combo.GetCurSel(), 4);
    uitest::PressKey(VK_HOME);
    EXPECT_EQ(f.combo.GetCurSel(), 0);
    // Down, z and Home each changed the choice while the list was closed, which makes three
    // notifications. SetCurSel at the start adds none.
    EXPECT_EQ(f.parent.CountOf(CBN_SELCHANGE), 3);

    uitest::PressKey(VK_F4);
    ASSERT_TRUE(f.combo.GetDroppedState());
    uitest::PressKey(VK_DOWN);
    uitest::PressKey(VK_DOWN);
    // The arrow keys move the choice itself while the list is down, here from 0 to 2, so Escape
    // has to restore the earlier one and not merely close the list.
    EXPECT_EQ(f.combo.GetCurSel(), 2);
    uitest::PressKey(VK_ESCAPE);
    EXPECT_FALSE(f.combo.GetDroppedState());
    EXPECT_EQ(f.combo.GetCurSel(), 0) << "Esc goes back to the choice before the list dropped";
    EXPECT_EQ(f.parent.CountOf(CBN_SELENDCANCEL), 1);

    // Alt with Down drops the list, as F4 did above, and leaves the choice where it is. Return
    // then closes the list and keeps the line reached with End.
    uitest::PressKey(VK_DOWN, uitest::ALT_KEY);
    ASSERT_TRUE(f.combo.GetDroppedState());
    uitest::PressKey(VK_END);
    uitest::PressKey(VK_RETURN);
    EXPECT_FALSE(f.combo.GetDroppedState());
    EXPECT_EQ(f.combo.GetCurSel(), 4);
}

TEST_F(ComboBoxTest, APressOutsideTheDroppedListClosesIt)
{
    DriveCombo f;
    f.combo.SetCurSel(2);
    f.combo.SendMessage(CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(f.combo.GetDroppedState());
    // The point is inside the parent but well to the right of the combo box, which ends at x 150.
    uitest::Click(uitest::ToScreen(f.parent, POINT{300, 250}));
    EXPECT_FALSE(f.combo.GetDroppedState());
    EXPECT_EQ(f.combo.GetCurSel(), 2);
    // No window may hold the mouse once the list is closed, or later presses anywhere would still
    // be sent to it.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

} // namespace
