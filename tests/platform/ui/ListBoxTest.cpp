// List boxes: owner-drawn variable-height lines, keyboard and mouse
// selection with their notifications, sorting, searching, extended
// selection and the list's own scroll state.

#include "ControlTestSupport.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CListBox.h"

#include <map>

using namespace control_test;

namespace {

using ListBoxTest = ControlTest;

// An owner-drawn list without strings whose lines are as high as their
// item data says, recording what it is asked to measure and draw.
class VariableList : public CListBox {
public:
    // Without strings, the number passed on insertion is the item data, and it comes back here as
    // the line's height in pixels.
    void MeasureItem(LPMEASUREITEMSTRUCT item) override
    {
        measured.push_back(item->itemID);
        item->itemHeight = static_cast<UINT>(item->itemData);
    }
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        // Keeps the latest drawing of each line, so a test sees the state last painted. The copied
        // hDC must not be used later, as it is only good during the call.
        drawn[item->itemID] = *item;
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, (item->itemState & ODS_SELECTED) ? RGB(0, 0, 200) : RGB(250, 250, 0));
    }
    std::vector<UINT> measured;
    std::map<UINT, DRAWITEMSTRUCT> drawn;
};

// The parent is declared first and so destroyed last, after the list that is its child.
struct VariableFixture {
    ParentWnd parent;
    VariableList list;
    VariableFixture(DWORD extra = 0)
    {
        EXPECT_TRUE(list.Create(WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | extra, CRect(10, 10, 110, 110),
                                &parent, 7));
        // The lines begin at 0, 20, 55, 105 and 120 and end at 160, so they do not all fit in the
        // 100 pixels. The index -1 appends, and lParam carries a number where a list with strings
        // expects a text pointer.
        for (int height : {20, 35, 50, 15, 40})
            list.SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(-1), height);
        // Lets the list paint, which is what fills the drawn map.
        uitest::ProcessMessages();
    }
};

TEST_F(ListBoxTest, OwnerDrawnLinesAreMeasuredAndDrawnAtTheirHeights)
{
    VariableFixture f;
    // Each line is measured once, as it is inserted, including those that are not visible.
    EXPECT_EQ(f.list.measured, (std::vector<UINT>{0, 1, 2, 3, 4}));
    ASSERT_EQ(f.list.GetCount(), 5);
    EXPECT_EQ(f.list.GetItemData(2), 50u);
    // 100 pixels show lines 0 to 2 (20 + 35 + 50 reaches past the bottom).
    ASSERT_EQ(f.list.drawn.size(), 3u);
    const DRAWITEMSTRUCT& third = f.list.drawn.at(2);
    EXPECT_EQ(third.CtlType, ODT_LISTBOX);
    EXPECT_EQ(third.CtlID, 7u);
    EXPECT_EQ(third.itemAction, ODA_DRAWENTIRE);
    // 20 + 35 = 55 is the top and 55 + 50 = 105 the bottom: the rectangle keeps the full height,
    // although the list ends at 100.
    EXPECT_EQ(CRect(third.rcItem), CRect(0, 55, 100, 105));
    EXPECT_EQ(third.itemData, 50u);
    EXPECT_EQ(uitest::ClientPixel(f.list, 5, 60), RGB(250, 250, 0));
    CString text;
    f.list.GetText(1, text);
    EXPECT_TRUE(text.IsEmpty()) << "a list without strings holds item data only";
}

TEST_F(ListBoxTest, KeysMoveTheSelectionWithSelChangeAndScrollItIntoView)
{
    VariableFixture f;
    f.list.SetFocus();
    // Drops what creation and the focus change sent, so that only the key presses are counted.
    f.parent.log.clear();
    uitest::PressKey(VK_DOWN);
    EXPECT_EQ(f.list.GetCurSel(), 0) << "the first key selects the first line";
    uitest::PressKey(VK_DOWN);
    uitest::PressKey(VK_DOWN);
    EXPECT_EQ(f.list.GetCurSel(), 2);
    EXPECT_EQ(f.parent.CountOf(LBN_SELCHANGE), 3);
    EXPECT_EQ(f.list.GetTopIndex(), 1) << "line 2 ends at 105 and must be shown whole";
    const DRAWITEMSTRUCT& selected = f.list.drawn.at(2);
    EXPECT_EQ(selected.itemState & (ODS_SELECTED | ODS_FOCUS), ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(f.list.drawn.at(1).itemState & ODS_SELECTED, 0u);

    uitest::PressKey(VK_END);
    EXPECT_EQ(f.list.GetCurSel(), 4);
    // The scroll range counts lines and not pixels: nMax is the last line's index and nPage the
    // number of lines that fit.
    SCROLLINFO info;
    f.list.GetScrollInfo(SB_VERT, &info);
    EXPECT_EQ(info.nMax, 4);
    EXPECT_EQ(info.nPos, f.list.GetTopIndex());
    EXPECT_EQ(info.nPos, 3) << "line 2 would not fit above the last two";
    EXPECT_EQ(info.nPage, 2u);

    f.parent.log.clear();
    f.list.SetCurSel(0);
    EXPECT_EQ(f.parent.CountOf(LBN_SELCHANGE), 0) << "the program's changes are not notified";
    EXPECT_EQ(f.list.GetTopIndex(), 0);
}

TEST_F(ListBoxTest, ClicksSelectAndDoubleClicksNotify)
{
    VariableFixture f;
    f.parent.log.clear();
    uitest::Click(At(f.list, 50, 30));
    EXPECT_EQ(f.list.GetCurSel(), 1);
    EXPECT_EQ(CWnd::GetFocus(), &f.list);
    EXPECT_EQ(f.parent.CountOf(LBN_SETFOCUS), 1);
    EXPECT_EQ(f.parent.CountOf(LBN_SELCHANGE), 1);
    uitest::DoubleClick(At(f.list, 50, 5));
    EXPECT_EQ(f.list.GetCurSel(), 0);
    EXPECT_EQ(f.parent.CountOf(LBN_DBLCLK), 1);
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << "the release ends the drag";
}

TEST_F(ListBoxTest, ScrollMessagesMoveTheTopLine)
{
    VariableFixture f;
    struct Case {
        UINT code;
        int position;
        int expected;
    };
    // The rows build on each other: each code starts from the top line the row before left. The
    // position matters only for SB_THUMBTRACK, where it is the line to show at the top.
    const Case cases[] = {
        {SB_LINEDOWN, 0, 1}, {SB_LINEDOWN, 0, 2}, {SB_LINEDOWN, 0, 3}, {SB_LINEDOWN, 0, 3}, // 3 is the last top line
        {SB_LINEUP, 0, 2},   {SB_TOP, 0, 0},      {SB_BOTTOM, 0, 3},   {SB_THUMBTRACK, 1, 1},
        {SB_PAGEUP, 0, 0},
    };
    for (const Case& c : cases) {
        f.list.SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(c.code), static_cast<WORD>(c.position)), 0);
        EXPECT_EQ(f.list.GetTopIndex(), c.expected) << "code " << c.code;
        EXPECT_EQ(f.list.GetScrollPos(SB_VERT), c.expected) << "code " << c.code;
    }
    // A notch down scrolls three lines, or what fits: lines 0 and 1 do.
    f.list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(f.list.GetTopIndex(), 2);
}

TEST_F(ListBoxTest, SortedStringsAndPrefixSearch)
{
    ParentWnd parent;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_SORT | LBS_NOTIFY, CRect(0, 0, 100, 100), &parent, 3));
    for (const char* text : {"pear", "Apple", "banana", "apricot", "Banana"})
        list.AddString(text);
    std::vector<CString> order;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        order.push_back(text);
    }
    // The order ignores case, so "Apple" comes before "apricot". "banana" and "Banana" compare
    // equal and keep the order in which they were added.
    EXPECT_EQ(order, (std::vector<CString>{"Apple", "apricot", "banana", "Banana", "pear"}));
    // -1 starts the search at the first line, and case is ignored here as well.
    EXPECT_EQ(list.FindString(-1, "AP"), 0);
    EXPECT_EQ(list.FindString(0, "ap"), 1) << "the search starts after the line given";
    EXPECT_EQ(list.FindString(1, "ap"), 0) << "and goes round to the top";
    EXPECT_EQ(list.FindStringExact(-1, "BANANA"), 2);
    EXPECT_EQ(list.FindString(-1, "kiwi"), LB_ERR);
    EXPECT_EQ(list.SelectString(-1, "pe"), 4);
    EXPECT_EQ(list.GetCurSel(), 4);
    // The result is the number of lines left, not the index deleted; both happen to be 4 here.
    EXPECT_EQ(list.DeleteString(4), 4);
    EXPECT_EQ(list.GetCurSel(), LB_ERR) << "the selected line is gone";
    EXPECT_EQ(list.DeleteString(9), LB_ERR);

    list.SetFocus();
    uitest::TypeText("b");
    EXPECT_EQ(list.GetCurSel(), 2) << "a typed letter selects the next line beginning with it";
    uitest::TypeText("b");
    EXPECT_EQ(list.GetCurSel(), 3);
}

TEST_F(ListBoxTest, ExtendedSelectionWithShiftAndControl)
{
    ParentWnd parent;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 100, 200),
                            &parent, 4));
    for (const char* text : {"a", "b", "c", "d", "e"})
        list.AddString(text);
    // The line height depends on the font, so the click positions are computed from it; adding
    // half a line aims at a line's middle.
    const int line = list.GetItemHeight(0);
    uitest::Click(At(list, 10, line / 2));
    uitest::Click(At(list, 10, line * 3 + line / 2), uitest::Button::Left, MK_SHIFT);
    std::vector<int> selected(5, -1);
    ASSERT_EQ(list.GetSelCount(), 4);
    ASSERT_EQ(list.GetSelItems(5, selected.data()), 4);
    EXPECT_EQ(std::vector<int>(selected.begin(), selected.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    uitest::Click(At(list, 10, line + line / 2), uitest::Button::Left, MK_CONTROL);
    EXPECT_EQ(list.GetSelCount(), 3);
    EXPECT_EQ(list.GetSel(1), 0);
    EXPECT_EQ(list.GetCaretIndex(), 1);
    EXPECT_EQ(list.SetCurSel(2), LB_ERR) << "single selection calls do not apply";
}

TEST_F(ListBoxTest, PlainListsKeepAnIntegralHeightAndDeleteItemsTellTheOwner)
{
    ParentWnd parent;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE, CRect(0, 0, 100, 105), &parent, 5));
    const int line = list.GetItemHeight(0);
    CRect client;
    list.GetClientRect(&client);
    // The height asked for is rounded down: with lines of 16 pixels, 105 would become 96, which is
    // six lines.
    EXPECT_EQ(client.Height() % line, 0) << "the list shows whole lines only";
    EXPECT_LE(client.Height(), 105);

    VariableList owned;
    ASSERT_TRUE(owned.Create(WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(120, 0, 220, 100), &parent, 6));
    // The list has no strings, so 77 is stored as item data and not read as a pointer.
    owned.SendMessage(LB_ADDSTRING, 0, 77);
    // Cleared after the insertion, so the one WM_DELETEITEM found below belongs to ResetContent
    // and its single line.
    parent.log.clear();
    owned.ResetContent();
    const auto deletes = parent.Of(WM_DELETEITEM);
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(owned.GetCount(), 0);
}

} // namespace
