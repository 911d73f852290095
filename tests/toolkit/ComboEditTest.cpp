// The combo's entry line on the offscreen platform: where its parts lie,
// the 40-character limit, keys passed on to the parent, choosing an
// earlier entry from the dropped list by mouse or keys, closing the list
// by Escape or typing, and the list keeping its height.

#include "support/TestAppPalette.h"
#include "KeyRecordingParent.h"
#include "toolkit/ccomboed.h"

#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test gets a fresh combo, 200 by 100 pixels with three entries. The parent records the keys
// that reach it, so a test can tell a key the combo used from one it let through.
class ComboEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The height of 100 covers the entry line and the dropped list together: the line takes 20
        // pixels, from 10 to 30, and the list the other 80, down to 110.
        ASSERT_TRUE(combo.Create(0, CRect(10, 10, 210, 110), &parent, 78));
        for (const char* entry : {"alpha", "beta", "gamma"})
            combo.AddString(entry);
        uitest::ProcessMessages();
    }
    void TearDown() override { uitest::DiscardPendingMessages(); }
    CString EditText()
    {
        CString text;
        combo.GetEditText(text);
        return text;
    }
    void PressButton()
    {
        // The button fills the right end of the 200 by 20 line, so this is its centre at whatever
        // width the combo gives it.
        uitest::Click(uitest::ToScreen(combo.GetSafeHwnd(), POINT{200 - combo.GetButtonWidth() / 2, 10}));
    }

    TestAppPalette palette;
    KeyParent parent;
    CComboEditWnd combo;
};

TEST_F(ComboEditTest, PartsLieWhereTheyShould)
{
    const int button = combo.GetButtonWidth();
    EXPECT_EQ(RectInParent(combo), CRect(10, 10, 210, 30));
    EXPECT_EQ(combo.GetEditHandle(), combo.GetEdit().GetSafeHwnd());
    EXPECT_EQ(combo.GetEdit().GetDlgCtrlID(), 201);
    // The edit is a child of the combo and starts at 0. The list is a child of the combo's parent,
    // so it can reach below the 20-pixel combo, and its rectangle starts at 10, 30.
    EXPECT_EQ(RectInParent(combo.GetEdit()), CRect(0, 0, 200 - button, 20));
    EXPECT_EQ(combo.GetList().GetParent(), &parent);
    EXPECT_FALSE(combo.GetList().IsWindowVisible());
    EXPECT_EQ(RectInParent(combo.GetList()), CRect(10, 30, 210 - button, 110));
    EXPECT_EQ(combo.GetList().GetBorderWidth(), 0);
}

TEST_F(ComboEditTest, TheEntryLineTakesFortyCharacters)
{
    combo.SetFocusToEdit();
    uitest::TypeText("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNO"); // 41
    EXPECT_EQ(EditText(), "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
    // The refused 41st letter must not leak to the parent as an unused key.
    EXPECT_EQ(parent.Count(WM_CHAR, 'O'), 0);
}

TEST_F(ComboEditTest, NavigationKeysReachTheParentAndLettersDoNot)
{
    combo.SetFocusToEdit();
    uitest::PressKey('Q');
    for (const UINT key : {VK_TAB, VK_RETURN, VK_ESCAPE, VK_DOWN, VK_F2})
        uitest::PressKey(key);
    uitest::ProcessMessages();
    EXPECT_EQ(EditText(), "q");
    EXPECT_EQ(parent.Count(WM_KEYDOWN, 'Q'), 0);
    EXPECT_EQ(parent.Count(WM_CHAR, 'q'), 0);
    // The list is closed here. Exactly one down and one up show that a key is neither swallowed
    // nor passed on twice.
    for (const UINT key : {VK_TAB, VK_RETURN, VK_ESCAPE, VK_DOWN, VK_F2}) {
        EXPECT_EQ(parent.Count(WM_KEYDOWN, key), 1) << key;
        EXPECT_EQ(parent.Count(WM_KEYUP, key), 1) << key;
    }
    for (const auto& k : parent.keys) {
        if (k.message == WM_KEYDOWN) {
            EXPECT_EQ(LOWORD(static_cast<DWORD>(k.lParam)), 1) << "repeat count";
        }
    }
}

TEST_F(ComboEditTest, ChoosingAnEntryCopiesItIntoTheLine)
{
    PressButton();
    CVTListWnd& list = combo.GetList();
    ASSERT_TRUE(list.IsWindowVisible());
    CRect line;
    // Index 1 counts from zero: the middle entry, beta.
    list.GetItemRect(1, &line);
    uitest::Click(uitest::ToScreen(list.GetSafeHwnd(), line.CenterPoint()));
    uitest::ProcessMessages();
    EXPECT_EQ(EditText(), "beta");
    EXPECT_EQ(combo.GetText(), "beta");
    EXPECT_EQ(combo.GetSelection(), 1);
    EXPECT_FALSE(list.IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), &combo.GetEdit()) << "the keys come back to the line";
}

// While the list is dropped the line keeps the keys: the list keys move in
// the list without taking a line, Enter takes the line reached, Escape
// closes the list leaving the line as it was, and typing closes it too.
// None of these keys reaches the parent then.
TEST_F(ComboEditTest, ADroppedListTakesItsKeysFromTheLine)
{
    // The starting text gam equals no entry, so it can't be mistaken for a line taken from the
    // list. Home and Down reach index 1, beta; End reaches index 2, gamma.
    const struct {
        const char* what;
        std::vector<UINT> keys;
        const char* text;
    } cases[] = {
        {"Escape", {VK_ESCAPE}, "gam"},
        {"list keys, then Escape", {VK_END, VK_UP, VK_ESCAPE}, "gam"},
        {"a letter", {'X'}, "gamx"},
        {"Backspace", {VK_BACK}, "ga"},
        {"Enter on the second line", {VK_HOME, VK_DOWN, VK_RETURN}, "beta"},
        {"Enter on the last line", {VK_END, VK_RETURN}, "gamma"},
        {"Enter back on the first line", {VK_END, VK_HOME, VK_RETURN}, "alpha"},
    };
    CVTListWnd& list = combo.GetList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        combo.SetEditText("gam");
        combo.SetFocusToEdit();
        // The caret goes behind the third letter, so a typed x gives gamx and Backspace gives ga.
        combo.SetSel(3, 3);
        PressButton();
        ASSERT_TRUE(list.IsWindowVisible());
        ASSERT_EQ(CWnd::GetFocus(), &combo.GetEdit()) << "the dropped list's keys come through the line";
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            // Only the last key of a case may close the list or alter the line.
            EXPECT_TRUE(list.IsWindowVisible()) << "before key " << i;
            EXPECT_EQ(EditText(), "gam") << "before key " << i;
            uitest::PressKey(c.keys[i]);
            uitest::ProcessMessages();
        }
        EXPECT_FALSE(list.IsWindowVisible());
        EXPECT_EQ(EditText(), c.text);
        EXPECT_TRUE(parent.KeyDowns().empty()) << parent.KeyDowns().front();
        parent.keys.clear();
    }
}

TEST_F(ComboEditTest, TextOperations)
{
    combo.SetText("first");
    EXPECT_EQ(EditText(), "first");
    // An empty string is ignored by SetText but empties the line through SetEditText.
    combo.SetText("");
    EXPECT_EQ(EditText(), "first");
    combo.SetEditText("");
    EXPECT_EQ(EditText(), "");
    EXPECT_EQ(combo.SetCurSel(2), 1);
    EXPECT_EQ(EditText(), "gamma");
    // Index 7 is past the three entries: the call returns -1 and the line keeps gamma.
    EXPECT_EQ(combo.SetCurSel(7), -1);
    EXPECT_EQ(EditText(), "gamma");
    combo.ClearText();
    EXPECT_EQ(EditText(), "");
    EXPECT_EQ(combo.GetSelection(), 0);
}

TEST_F(ComboEditTest, MovingKeepsTheListAtItsCreatedHeight)
{
    // Repeated moves would let a height error add up. The new height of 20 is the line's alone;
    // the list stays 80 high, from 40 + step to 120 + step.
    for (int step = 1; step <= 3; ++step) {
        combo.MoveWindow(20, 20 + step, 200, 20);
        EXPECT_EQ(RectInParent(combo.GetList()), CRect(20, 40 + step, 220 - combo.GetButtonWidth(), 120 + step));
    }
    combo.ShowWindow(SW_HIDE);
    EXPECT_FALSE(combo.GetEdit().IsWindowVisible());
    combo.ShowWindow(SW_SHOW);
    EXPECT_TRUE(combo.GetEdit().IsWindowVisible());
}

} // namespace
