// The search tab's word box on the offscreen platform: Enter, Esc and the
// navigation keys go to the parent instead of the box, editing keys edit,
// and the click that gives the box the focus selects its whole text.

#include "platform/testseam/TestSeam.h"
#include "platform/ui/VirtualKeys.h"
#include "search/cdcedit.h"
#include "support/TestAppPalette.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A popup window stands in for the search tab and records the key messages that reach it, while
// still handling them as a plain window does. The fixture puts two word boxes on it, one under
// test and one to hold the focus elsewhere. Simulated keys and clicks drive the boxes, and the
// tests compare the parent's record with the box's text and selection.
class KeyParent : public CWnd {
public:
    KeyParent() { CreateEx(0, nullptr, "keys", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, 0); }
    ~KeyParent() override
    {
        // Destroyed here, while the WindowProc override still exists; the check covers a window
        // that was never created or is already gone.
        if (GetSafeHwnd())
            DestroyWindow();
    }
    std::vector<std::pair<UINT, WPARAM>> keys;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR)
            keys.emplace_back(message, wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class WordEditBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 30), &parent, 119));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 50, 200, 70), &parent, 120));
        uitest::ProcessMessages();
    }
    void TearDown() override { uitest::DiscardPendingMessages(); }
    CString Text() const
    {
        CString text;
        box.GetWindowText(text);
        return text;
    }

    // Members are destroyed in reverse order, so both boxes go before their parent and the palette
    // goes last.
    TestAppPalette palette;
    KeyParent parent;
    CDictionaryEdit box;
    CDictionaryEdit other;
};

TEST_F(WordEditBoxTest, DialogAndNavigationKeysGoToTheParent)
{
    box.SetFocus();
    uitest::TypeText("cats");
    for (const UINT key : {VK_RETURN, VK_ESCAPE, VK_UP, VK_DOWN, VK_F2})
        uitest::PressKey(key);
    uitest::PressKey(VK_LEFT);
    uitest::PressKey(VK_BACK);
    uitest::ProcessMessages();
    // Left puts the caret between t and s of "cats", and Backspace removes the t. The five keys
    // before them must leave text and caret alone for this to hold.
    EXPECT_EQ(Text(), CString("cas"));
    std::vector<WPARAM> downs;
    for (const auto& [message, key] : parent.keys)
        if (message == WM_KEYDOWN)
            downs.push_back(key);
    // Left and Backspace are missing from the list because the box keeps them.
    EXPECT_EQ(downs, (std::vector<WPARAM>{VK_RETURN, VK_ESCAPE, VK_UP, VK_DOWN, VK_F2}));
    int upsOfEnter = 0;
    for (const auto& [message, key] : parent.keys)
        upsOfEnter += message == WM_KEYUP && key == VK_RETURN;
    EXPECT_EQ(upsOfEnter, 1);
}

TEST_F(WordEditBoxTest, TheClickThatGivesTheFocusSelectsAll)
{
    box.SetWindowText("belgium");
    // The focus must start in the other box, or the click below would not be the one that gives
    // it.
    other.SetFocus();
    uitest::Click(uitest::ToScreen(box.m_hWnd, CPoint(20, 8)));
    uitest::ProcessMessages();
    int start = -1;
    int end = -1;
    box.GetSel(start, end);
    EXPECT_EQ(start, 0);
    // "belgium" has seven letters, so the whole text runs from 0 to 7.
    EXPECT_EQ(end, 7);
    // A second click places the caret.
    uitest::Click(uitest::ToScreen(box.m_hWnd, CPoint(20, 8)));
    uitest::ProcessMessages();
    box.GetSel(start, end);
    EXPECT_EQ(start, end);
}

} // namespace
