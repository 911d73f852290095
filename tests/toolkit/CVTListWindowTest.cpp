// The tree list (CVTListWnd) on the offscreen platform: lines for the
// expanded part of the tree, TVN_SELCHANGED when a line is newly drawn
// selected or clicked again, and NM_DBLCLK after a double click has
// toggled the item, for the line the list box has selected.

#include "WindowTestSupport.h"
#include "platform/ui/VirtualKeys.h"
#include "toolkit/CListWin.h"

#include <gtest/gtest.h>

namespace {

class TreeListTest : public ::testing::Test {
protected:
    // Builds three root items, with two children under Beta. While Beta is collapsed the lines are
    // 0 Alpha, 1 Beta and 2 Gamma, and the tests address them by these numbers. The last argument
    // of each Insert is the item's lParam, by which a notification is matched to its item.
    void SetUp() override
    {
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, 0, CRect(10, 10, 260, 210), &parent, 42));
        alpha = Insert(TVI_ROOT, "Alpha", 100);
        beta = Insert(TVI_ROOT, "Beta", 200);
        Insert(beta, "Beta one", 201);
        Insert(beta, "Beta two", 202);
        Insert(TVI_ROOT, "Gamma", 300);
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        tree.DestroyWindow();
        uitest::DiscardPendingMessages();
    }
    // Only the fields named in the mask count, so both flags are needed for the text and the
    // number. The cast is there because pszText is declared non-const.
    HTREEITEM Insert(HTREEITEM parentItem, const char* text, LPARAM data)
    {
        TV_INSERTSTRUCT insert;
        insert.hParent = parentItem;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(text);
        insert.item.lParam = data;
        return tree.InsertItem(&insert);
    }
    // Gives screen coordinates, which the click helpers take. The rectangle is read anew on each
    // call, since lines move when an item is expanded.
    POINT LinePoint(int line)
    {
        CRect rect;
        tree.GetItemRect(line, &rect);
        return uitest::ToScreen(tree.GetSafeHwnd(), POINT{rect.left + 30, (rect.top + rect.bottom) / 2});
    }
    // Returns copies in order of arrival, so back() is the latest one and an earlier result does
    // not change when more notifications come in.
    std::vector<RecordingParent::Notification> Of(UINT code) const
    {
        std::vector<RecordingParent::Notification> found;
        for (const auto& n : parent.notifications)
            if (n.code == code)
                found.push_back(n);
        return found;
    }

    RecordingParent parent;
    CVTListWnd tree;
    HTREEITEM alpha = nullptr;
    HTREEITEM beta = nullptr;
};

TEST_F(TreeListTest, ClicksAndKeysNotifyTheNewSelection)
{
    ASSERT_EQ(tree.GetCount(), 3) << "collapsed children have no lines";
    uitest::Click(LinePoint(1));
    const auto selected = Of(TVN_SELCHANGED);
    ASSERT_EQ(selected.size(), 1u);
    const NM_TREEVIEW& record = selected[0].record;
    EXPECT_EQ(record.hdr.hwndFrom, tree.GetSafeHwnd());
    EXPECT_EQ(record.hdr.idFrom, 42u);
    EXPECT_EQ(record.itemNew.hItem, beta);
    EXPECT_EQ(record.itemNew.lParam, 200);
    EXPECT_EQ(record.itemNew.mask, TVIF_HANDLE | TVIF_STATE | TVIF_PARAM);
    EXPECT_NE(record.itemNew.state & TVIS_SELECTED, 0u);
    EXPECT_EQ(tree.GetSelection(), beta);

    uitest::Click(LinePoint(1));
    EXPECT_EQ(Of(TVN_SELCHANGED).size(), 2u) << "clicking the selected line again notifies again";

    // Beta is still collapsed, so the line below it is Gamma with 300, not its first child with
    // 201.
    uitest::PressKey(VK_DOWN);
    ASSERT_EQ(Of(TVN_SELCHANGED).size(), 3u);
    EXPECT_EQ(Of(TVN_SELCHANGED).back().record.itemNew.lParam, 300) << "the line below is drawn selected";
}

TEST_F(TreeListTest, ADoubleClickTogglesTheItemBeforeTheOwnerHearsOfIt)
{
    // Starts at -1, a count no list can have, so a notification that never came cannot pass for
    // one.
    int linesWhenNotified = -1;
    parent.onNotify = [&](const RecordingParent::Notification& n) {
        if (n.code == NM_DBLCLK)
            linesWhenNotified = tree.GetCount();
    };
    uitest::DoubleClick(LinePoint(1));
    const auto doubles = Of(NM_DBLCLK);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].record.itemNew.hItem, beta);
    // The three root lines plus Beta's two children make 5; a count of 3 would mean the owner was
    // told before the toggle.
    EXPECT_EQ(linesWhenNotified, 5) << "the children were shown first";
    EXPECT_EQ(tree.GetItemAt(2), tree.GetChildItem(beta));

    uitest::DoubleClick(LinePoint(1));
    EXPECT_EQ(tree.GetCount(), 3) << "a second double click collapses the item";
    // The handler refers to a local variable of this test, so it is removed before the test
    // returns and TearDown destroys the tree.
    parent.onNotify = nullptr;
}

TEST_F(TreeListTest, ADoubleClickBeforeTheNewLineIsDrawnConcernsThatLine)
{
    uitest::Click(LinePoint(0));
    ASSERT_EQ(tree.GetSelection(), alpha);
    // The list box's selection moves on, but the line is not drawn yet.
    tree.SetCurSel(2);
    // Called directly, without a mouse click. The point is at the top left, yet the record must
    // carry Gamma's 300: the item comes from the list box's selection, not from the point.
    tree.SendTreeNotify(POINT{5, 5}, NM_DBLCLK);
    const auto doubles = Of(NM_DBLCLK);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].record.itemNew.lParam, 300);
    ASSERT_FALSE(Of(TVN_SELCHANGED).empty());
    EXPECT_EQ(Of(TVN_SELCHANGED).back().record.itemNew.lParam, 300) << "the change is reported first";
}

TEST_F(TreeListTest, LinesAreMeasuredAgainWhenTheWidthChanges)
{
    const HTREEITEM item = Insert(TVI_ROOT, "Words enough to wrap once the window is narrow", 400);
    // The new item goes in last at the root, so it has the last line: index 3 of 4.
    const int line = tree.GetCount() - 1;
    ASSERT_EQ(tree.GetItemAt(line), item);
    const int wide = tree.GetItemHeight(line);
    // Narrows the list from 250 to 110 and keeps its height of 200, so only the width can cause
    // the new measuring. The next call keeps 110 and changes the height to 120; the wrapped height
    // must survive it.
    tree.SetWindowPos(nullptr, 0, 0, 110, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_GT(tree.GetItemHeight(line), wide);
    tree.SetWindowPos(nullptr, 0, 0, 110, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_GT(tree.GetItemHeight(line), wide) << "a change of height alone measures nothing again";
}

} // namespace
