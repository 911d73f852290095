// The virtual list's layout and scrolling over a fake item source and a
// fake font whose characters are all 6 pixels wide and 10 high.

#include "toolkit/VListLayout.h"

#include "platform/ui/WinStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keys are the item index plus one, so 20 items have keys 1 to 20 and 0 is left to mean no item.
// GetNextKey and GetPrevKey do no bounds check; a key past either end is turned down by GetItem.
class FakeSource : public CVListDataSource {
public:
    explicit FakeSource(std::vector<std::string> items) : texts(std::move(items)) {}

    int GetCount() override { return static_cast<int>(texts.size()); }
    BOOL GetItem(TV_ITEM* item) override
    {
        const int key = KeyOfHandle(item->hItem);
        ++requests;
        if (key < 1 || key > GetCount() || key == failingKey)
            return FALSE;
        // The text is lent, not copied: the pointer leads into texts, so it holds only while that
        // vector and its strings are left unchanged. cchTextMax gets the length without the
        // terminating null.
        item->pszText = texts[static_cast<std::size_t>(key - 1)].data();
        item->cchTextMax = static_cast<int>(texts[static_cast<std::size_t>(key - 1)].size());
        item->lParam = key * 10;
        return TRUE;
    }
    int GetRootKey() override { return 0; }
    int GetItemValue(int key) override { return key * 10; }
    int GetNextKey(int key) override { return key + 1; }
    int GetPrevKey(int key) override { return key - 1; }
    int GetNextShownKey(int key) override { return key + 1; }
    int GetChildKey(int) override { return 0; }
    int GetMarkedKey() override { return 0; }
    int CacheItem(int index) override { return index >= 0 && index < GetCount() ? index + 1 : 0; }
    int FindString(const char*) override { return 0; }

    std::vector<std::string> texts;
    int failingKey = -1;
    int requests = 0;
};

class FixedFont : public VListTextMeasure {
public:
    CSize GetTextExtent(const CString& text) override { return CSize(6 * text.GetLength(), 10); }
    // Greedy word wrapping, as DrawText with DT_WORDBREAK does it.
    int GetWrappedHeight(const CString& text, int width) override
    {
        int lines = 1;
        int used = 0;
        std::string word;
        // The added blank ends the last word, which would otherwise go uncounted, since a word is
        // placed only when a blank follows it.
        std::string s = text.str() + " ";
        for (char c : s) {
            if (c != ' ') {
                word += c;
                continue;
            }
            const int w = 6 * static_cast<int>(word.size());
            // A word that does not open a line also needs 6 pixels for the blank before it. At
            // width 55, "gamma" takes 30 and "delta" would reach 30 + 6 + 30 = 66, so a second
            // line starts. On an empty line a word is placed however wide it is.
            if (used > 0 && used + 6 + w > width) {
                ++lines;
                used = w;
            } else {
                used += (used > 0 ? 6 : 0) + w;
            }
            word.clear();
        }
        return 10 * lines;
    }
};

std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back("item " + std::to_string(i));
    return items;
}

TEST(VListLineText, LongTextWrapsAtItsLastBlanksAndASingleWordStaysWhole)
{
    FixedFont font;
    // 6 pixels a character, 60 pixels: ten characters on the first line.
    const VListLineText wrapped = LayoutLineText("  alpha beta gamma delta  ", 60, font);
    EXPECT_EQ(wrapped.first, "alpha beta");
    EXPECT_EQ(wrapped.rest, "gamma delta");
    EXPECT_EQ(wrapped.firstHeight, 10);
    EXPECT_EQ(wrapped.restHeight, 20); // 55 pixels of continuation hold one word each
    EXPECT_EQ(wrapped.Height(), 30);

    const VListLineText word = LayoutLineText("Supercalifragilistic", 60, font);
    EXPECT_EQ(word.first, "Supercalifragilistic");
    EXPECT_TRUE(word.rest.IsEmpty());
    EXPECT_EQ(word.Height(), 10);

    const VListLineText wordThenMore = LayoutLineText("Supercalifragilistic is long", 60, font);
    EXPECT_EQ(wordThenMore.first, "Supercalifragilistic");
    EXPECT_EQ(wordThenMore.rest, "is long");

    EXPECT_EQ(LayoutLineText("fits", 60, font).Height(), 10);
}

TEST(VirtualListLayout, OnlyWholeLinesFitUnlessThePartialLineFlagIsSet)
{
    FakeSource source(Numbered(20));
    FixedFont font;
    VirtualListLayout layout(&source);
    const CRect client(0, 0, 200, 55);
    EXPECT_EQ(layout.Layout(0, client, font), 0);
    // Lines start 1 pixel inside the client and are 10 high, so the fifth ends at 51 and a sixth
    // would end at 61, below the client's 55.
    ASSERT_EQ(layout.Lines().GetSize(), 5);
    EXPECT_EQ(layout.Lines().GetAt(0).rect, CRect(1, 1, 199, 11));
    EXPECT_EQ(layout.Lines().GetAt(4).rect, CRect(1, 41, 199, 51));
    EXPECT_EQ(layout.Lines().GetAt(4).key, 5);
    EXPECT_EQ(layout.GetLastVisibleIndex(), 4);
    EXPECT_EQ(layout.GetLargestLastLine(), 4);

    layout.SetListFlags(kShowPartialLastLine);
    layout.Layout(0, client, font);
    ASSERT_EQ(layout.Lines().GetSize(), 6);
    EXPECT_EQ(layout.Lines().GetAt(5).rect.bottom, 61);
    EXPECT_EQ(layout.GetLargestLastLine(), 5);
}

TEST(VirtualListLayout, StartsAreClampedAndAFailedItemEndsTheList)
{
    FakeSource source(Numbered(20));
    FixedFont font;
    VirtualListLayout layout(&source);
    const CRect client(0, 0, 200, 200);
    EXPECT_EQ(layout.Layout(-7, client, font), 0);
    EXPECT_EQ(layout.Layout(25, client, font), 19); // the last item alone at the top
    EXPECT_EQ(layout.Lines().GetSize(), 1);
    // Key 4 is the item at index 3: the lines for keys 1 to 3 stay and the 16 good items after it
    // are not reached.
    source.failingKey = 4;
    layout.Layout(0, client, font);
    EXPECT_EQ(layout.Lines().GetSize(), 3);

    FakeSource empty({});
    VirtualListLayout none(&empty);
    // With no items the index results are -1 and the key results 0, while Scroll still returns a
    // position, 0, rather than nullopt.
    EXPECT_EQ(none.Layout(0, client, font), -1);
    EXPECT_EQ(none.GetFirstVisibleKey(), 0);
    EXPECT_EQ(none.GetLastVisibleIndex(), -1);
    none.SetSelectedIndex(-1);
    EXPECT_EQ(none.GetSelectedKey(), 0);
    EXPECT_EQ(none.Scroll(SB_LINEDOWN, 0, 0, 0, client, font), 0);
}

TEST(VirtualListLayout, ScrollCodes)
{
    // firstAfter is the expected index of the top line and position the expected return value of
    // Scroll: nullopt for the end of scrolling, but the unchanged 3 for thumb tracking, which does
    // not move to its thumb value of 20.
    struct Case {
        const char* name;
        int firstBefore;
        int positionBefore;
        UINT code;
        int thumb;
        int firstAfter;
        std::optional<int> position;
    };
    // 50 items, 5 lines visible, bar range 0 to 49.
    const Case cases[] = {
        {"line down", 0, 0, SB_LINEDOWN, 0, 1, 1},
        {"line down from the second-to-last", 48, 48, SB_LINEDOWN, 0, 49, 49},
        {"line up", 10, 10, SB_LINEUP, 0, 9, 9},
        {"line up at the top", 0, 0, SB_LINEUP, 0, 0, 0},
        {"page down", 10, 10, SB_PAGEDOWN, 0, 14, 14},
        {"page up", 10, 10, SB_PAGEUP, 0, 6, 6},
        {"page up from the top", 2, 2, SB_PAGEUP, 0, 0, 0},
        {"thumb position", 0, 0, SB_THUMBPOSITION, 20, 20, 20},
        {"thumb track", 3, 3, SB_THUMBTRACK, 20, 3, 3},
        {"top", 30, 30, SB_TOP, 0, 0, 0},
        {"bottom", 3, 3, SB_BOTTOM, 0, 49, 49},
        {"end scroll", 3, 3, SB_ENDSCROLL, 0, 3, std::nullopt},
        {"page down past the range", 47, 47, SB_PAGEDOWN, 0, 49, 49},
    };
    FixedFont font;
    const CRect client(0, 0, 200, 55);
    for (const Case& c : cases) {
        FakeSource source(Numbered(50));
        VirtualListLayout layout(&source);
        layout.Layout(0, client, font); // the page-up step: 4
        layout.Layout(c.firstBefore, client, font);
        layout.SetScrollPosition(c.positionBefore);
        EXPECT_EQ(layout.Scroll(c.code, c.thumb, 0, 49, client, font), c.position) << c.name;
        EXPECT_EQ(layout.GetFirstVisibleIndex(), c.firstAfter) << c.name;
    }
}

TEST(VirtualListLayout, VisibleKeyNavigationAndSelection)
{
    FakeSource source(Numbered(20));
    FixedFont font;
    VirtualListLayout layout(&source);
    // Index 3 at the top puts indexes 3 to 7 on screen, which are keys 4 to 8.
    layout.Layout(3, CRect(0, 0, 200, 55), font);
    EXPECT_EQ(layout.GetFirstVisibleKey(), 4);
    EXPECT_EQ(layout.GetNextVisibleKey(4), 5);
    EXPECT_EQ(layout.GetNextVisibleKey(8), 0); // the last line
    EXPECT_EQ(layout.GetNextVisibleKey(99), 0);
    // The argument is a key but the result an index: key 6 is at index 5, so the line before it is
    // index 4. Key 4 is on the first line, with nothing before it, and gives 0.
    EXPECT_EQ(layout.GetPrevVisibleIndex(6), 4);
    EXPECT_EQ(layout.GetPrevVisibleIndex(4), 0);
    // Height 25 falls in the third line, 21 to 31, so the hit is index 3 + 2 = 5. Height 53 is
    // still inside the client but below the last line, which ends at 51.
    const CVisibleItemRect* hit = layout.Lines().FindAt(CPoint(50, 25));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->index, 5);
    EXPECT_EQ(layout.Lines().FindAt(CPoint(50, 53)), nullptr);
    layout.SetSelectedIndex(hit->index);
    EXPECT_EQ(layout.GetSelectedKey(), 6);
}

} // namespace
