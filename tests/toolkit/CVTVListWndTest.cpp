// CVTVListWnd on the offscreen platform over an in-memory item source:
// creation and layout, scrolling by the drawn bar, selection by click and
// the double-click command, the focus mark.

#include "WindowTestSupport.h"
#include "toolkit/VTVLSTW.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A flat list kept in memory, in which key = index + 1 and 0 means no item. The child and marked
// key are therefore 0 throughout, and the next shown key is simply the next key.
class MemorySource : public CVListDataSource {
public:
    explicit MemorySource(int count)
    {
        for (int i = 0; i < count; ++i)
            texts.push_back("Place number " + std::to_string(i));
    }
    int GetCount() override { return static_cast<int>(texts.size()); }
    // Hands out a pointer into the stored string without copying, so it stays valid only while the
    // list of texts is unchanged. The key is checked first because key - 1 is used as an index.
    BOOL GetItem(TV_ITEM* item) override
    {
        const int key = KeyOfHandle(item->hItem);
        if (key < 1 || key > GetCount())
            return FALSE;
        item->pszText = texts[static_cast<std::size_t>(key - 1)].data();
        item->cchTextMax = static_cast<int>(texts[static_cast<std::size_t>(key - 1)].size());
        return TRUE;
    }
    int GetRootKey() override { return 0; }
    int GetItemValue(int) override { return 0; }
    // There is no check at the ends: after the last key comes count + 1, which GetItem refuses,
    // and before key 1 comes 0.
    int GetNextKey(int key) override { return key + 1; }
    int GetPrevKey(int key) override { return key - 1; }
    int GetNextShownKey(int key) override { return key + 1; }
    int GetChildKey(int) override { return 0; }
    int GetMarkedKey() override { return 0; }
    // Everything is in memory already, so this only checks the range and turns the index into a
    // key.
    int CacheItem(int index) override { return index >= 0 && index < GetCount() ? index + 1 : 0; }
    int FindString(const char*) override { return 0; }

    std::vector<std::string> texts;
};

class VListWndTest : public ::testing::Test {
protected:
    // The list gets a bare pointer to the source, so the source must exist first and outlive the
    // list. The rectangle makes the window 250 wide and 200 high, sizes that the tests calculate
    // with, and 31 is the control id that comes back in its commands.
    void Make(int items, DWORD flags = 0)
    {
        source = std::make_unique<MemorySource>(items);
        list = std::make_unique<CVTVListWnd>(source.get());
        ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, flags, CRect(10, 10, 260, 210), &parent, 31));
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        // The list can be null here, since a test may already have destroyed and released it.
        if (list)
            list->DestroyWindow();
        uitest::DiscardPendingMessages();
    }
    // The line counts from 0 at the top of what is visible, not from the start of the data. The
    // point lies 20 pixels in and at half height, in the screen coordinates that the click helpers
    // take.
    POINT LinePoint(int line)
    {
        const CRect& r = list->Layout().Lines().GetAt(line).rect;
        return uitest::ToScreen(list->GetSafeHwnd(), POINT{r.left + 20, (r.top + r.bottom) / 2});
    }

    // Members are destroyed in reverse order: the list goes first, then the source it reads from,
    // then its parent window.
    RecordingParent parent;
    std::unique_ptr<MemorySource> source;
    std::unique_ptr<CVTVListWnd> list;
};

TEST_F(VListWndTest, CreateLaysOutTheFirstItemsAndSetsTheRange)
{
    Make(100);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
    EXPECT_GT(list->GetLastVisibleIndex(), 3);
    int minimum = -1;
    int maximum = -1;
    list->GetScrollRange(SB_VERT, &minimum, &maximum);
    EXPECT_EQ(minimum, 0);
    // The scroll range is in items, not pixels: 100 items give 0 to 99.
    EXPECT_EQ(maximum, 99);
    CRect client;
    list->GetClientRect(&client);
    // The drawn bar takes 26 pixels off the window's 250, leaving a client width of 224.
    EXPECT_EQ(client.Width(), 250 - 26);
    // Every line is laid out in the client width less one pixel each side,
    // the first one too.
    EXPECT_EQ(list->Layout().Lines().GetAt(0).rect.right, client.right - 1);
    EXPECT_EQ(list->GetSelectedKey(), 0);
}

TEST_F(VListWndTest, TheDrawnBarScrollsTheList)
{
    Make(100);
    // 13 is half the bar's width and 8 pixels up from the bottom edge lies within the arrow, so
    // the click hits the down button.
    const POINT downArrow = WindowPoint(*list, 250 - 13, 200 - 8);
    uitest::Click(downArrow);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 1);
    EXPECT_EQ(list->GetScrollPos(SB_VERT), 1);
    list->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 99); // the last item alone at the top
    EXPECT_EQ(list->GetScrollPos(SB_VERT), 99);
    list->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 0);
}

TEST_F(VListWndTest, AClickSelectsOnReleaseAndADoubleClickPostsTheCommand)
{
    Make(30);
    uitest::Click(LinePoint(2));
    uitest::ProcessMessages();
    EXPECT_EQ(list->GetSelectedKey(), 3);
    EXPECT_TRUE(parent.commands.empty());

    uitest::DoubleClick(LinePoint(4));
    uitest::ProcessMessages();
    EXPECT_EQ(list->GetSelectedKey(), 5);
    ASSERT_EQ(parent.commands.size(), 1u);
    // The low word carries the control id given in Make and the high word the notification code;
    // lParam is the list's window handle.
    EXPECT_EQ(LOWORD(parent.commands[0].wParam), 31);
    EXPECT_EQ(HIWORD(parent.commands[0].wParam), 2);
    EXPECT_EQ(parent.commands[0].lParam, reinterpret_cast<LPARAM>(list->GetSafeHwnd()));

    // The selected text is painted white on black; the rest of the line and
    // the other lines stay white.
    uitest::ProcessMessages();
    const HWND h = list->GetSafeHwnd();
    const CRect& line = list->Layout().Lines().GetAt(4).rect;
    // Two pixels in from the left at the line's top is inside the black box of the selected text.
    // The second probe, near the right edge, is beyond the text and must be white.
    EXPECT_EQ(uitest::ClientPixel(h, line.left + 2, line.top), RGB(0, 0, 0));
    EXPECT_EQ(uitest::ClientPixel(h, line.right - 3, line.top + 2), RGB(255, 255, 255));
    const CRect& other = list->Layout().Lines().GetAt(1).rect;
    EXPECT_EQ(uitest::ClientPixel(h, other.left + 2, other.top), RGB(255, 255, 255));
}

// The pixels of the top row of a visible line that differ from those of
// `before`, and that row now.
struct LineTopRow {
    std::vector<COLORREF> pixels;
    // Both rows must be equally wide, because the loop indexes the earlier row by the length of
    // this one. Here both come from the same list and layout.
    int DifferencesFrom(const LineTopRow& before) const
    {
        int changed = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            changed += pixels[i] != before.pixels[i];
        return changed;
    }
};

TEST_F(VListWndTest, TheFocusedListMarksItsCurrentLineWithADottedFrame)
{
    struct Case {
        const char* name;
        int selectedKey; // 0: nothing selected
        int markedLine;
    };
    for (const Case c : {Case{"nothing selected: the first line", 0, 0}, Case{"the selected line", 3, 2}}) {
        SCOPED_TRACE(c.name);
        Make(30);
        if (c.selectedKey)
            uitest::Click(LinePoint(c.selectedKey - 1));
        uitest::ProcessMessages();
        const auto topRow = [this](int line) {
            // Forces the paint at once; otherwise the pixels read below could still show the state
            // before the focus changed.
            list->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            const CRect& r = list->Layout().Lines().GetAt(line).rect;
            LineTopRow row;
            for (int x = r.left; x < r.right; ++x)
                row.pixels.push_back(uitest::ClientPixel(list->GetSafeHwnd(), x, r.top));
            return row;
        };
        // The focus goes to the parent first, so that both rows are taken without the mark and can
        // serve as the basis for comparison.
        parent.SetFocus();
        const LineTopRow marked = topRow(c.markedLine);
        const LineTopRow other = topRow(c.markedLine + 1);
        list->SetFocus();
        EXPECT_GT(topRow(c.markedLine).DifferencesFrom(marked), 20) << "dots along the line's top";
        EXPECT_EQ(topRow(c.markedLine + 1).DifferencesFrom(other), 0) << "on that line only";
        parent.SetFocus();
        EXPECT_EQ(topRow(c.markedLine).DifferencesFrom(marked), 0) << "the mark goes with the focus";
        // The old list has to go before the next round: Make replaces the source first, which
        // would leave a living list with a pointer to a deleted one.
        list->DestroyWindow();
        list.reset();
    }
}

TEST_F(VListWndTest, ScrollToItemSelectsAndMovesTheBar)
{
    Make(60);
    EXPECT_EQ(list->ScrollToItem(1), 0);
    EXPECT_EQ(list->GetSelectedKey(), 1);
    EXPECT_EQ(list->GetScrollPos(SB_VERT), 0);
    // The argument is a key and the result an index, so key 40 gives 39. The item moves to the top
    // of the window and the bar follows to the same index.
    EXPECT_EQ(list->ScrollToItem(40), 39);
    EXPECT_EQ(list->GetFirstVisibleKey(), 40);
    EXPECT_EQ(list->GetScrollPos(SB_VERT), 39);
    list->SelectTopItem();
    EXPECT_EQ(list->GetSelectedKey(), 40);
    EXPECT_EQ(list->SetFontSize(120), 90);
}

TEST_F(VListWndTest, AnEmptySourceShowsNothing)
{
    Make(0);
    // With no items there is no first visible index, shown as -1, and a scroll message must leave
    // it that way.
    EXPECT_EQ(list->GetFirstVisibleIndex(), -1);
    EXPECT_EQ(list->GetSelectedKey(), 0);
    list->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(list->GetFirstVisibleIndex(), -1);
}

} // namespace
