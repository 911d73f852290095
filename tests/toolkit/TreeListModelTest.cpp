// The tree of the tree list and its lines, without a window: insertion
// order and sorting, where new lines go, expanding and collapsing, and
// deletion of whole blocks of lines.

#include "toolkit/TreeListModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A line store without a window: a vector of handles whose index is the line number. The model
// writes its lines here, and the tests read them back or set the selection and top line by hand.
class VectorLineStore : public TreeLineStore {
public:
    int GetLineCount() override { return static_cast<int>(lines.size()); }
    // at() throws on a line that does not exist, so a wrong number from the model fails the test
    // instead of reading past the end.
    HTREEITEM GetLineItem(int line) override { return lines.at(static_cast<std::size_t>(line)); }
    void InsertLine(int line, HTREEITEM item) override
    {
        // A failed ASSERT returns before the vector is touched. A line equal to the count is
        // allowed and appends.
        ASSERT_GE(line, 0);
        ASSERT_LE(line, GetLineCount());
        lines.insert(lines.begin() + line, item);
    }
    void DeleteLine(int line) override { lines.erase(lines.begin() + line); }
    void DeleteAllLines() override { lines.clear(); }
    int GetTopLine() override { return top; }
    void SetTopLine(int line) override { top = line; }
    // The selection is a bare number. Inserting or deleting lines does not move it, so any change
    // to it comes from the model or the test.
    int GetSelectedLine() override { return selected; }
    void SelectLine(int line) override { selected = line; }
    // Counts redraw switched off minus switched on; 0 after an operation means the model paired
    // its calls.
    void SetLineRedraw(bool redraw) override { redrawOff += redraw ? -1 : 1; }

    std::vector<HTREEITEM> lines;
    int top = 0;
    int selected = -1;
    int redrawOff = 0;
};

class TreeModelTest : public ::testing::Test {
protected:
    HTREEITEM Insert(HTREEITEM parent, HTREEITEM after, const char* text, DWORD data = 0)
    {
        // Text and data are the two fields the mask names. The cast only serves the non-const
        // pointer type of the structure. The result is null when the model refuses the parent.
        TV_INSERTSTRUCT insert;
        insert.hParent = parent;
        insert.hInsertAfter = after;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(text);
        insert.item.lParam = static_cast<LPARAM>(data);
        return model.InsertItem(&insert);
    }
    // The texts of the lines, indented by level.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> texts;
        for (HTREEITEM h : store.lines) {
            // A line whose item is gone shows as "<stale>", so a line left behind by a deletion
            // spoils the comparison instead of crashing on a null item.
            const CVTListItem* item = model.FindItem(h);
            texts.push_back(item ? std::string(static_cast<std::size_t>(item->m_level) * 2, ' ') + item->m_text.str()
                                 : "<stale>");
        }
        return texts;
    }
    using Texts = std::vector<std::string>;

    // Must stay above the model, which is built on it and goes on using it.
    VectorLineStore store;
    TreeListModel model{store};
};

TEST_F(TreeModelTest, SortedInsertionIgnoresCaseAndKeepsEqualTextsInOrder)
{
    Insert(TVI_ROOT, TVI_SORT, "beta");
    Insert(TVI_ROOT, TVI_SORT, "Alpha");
    // "Alpha" and "alpha" count as equal, and the later one goes behind the earlier.
    Insert(TVI_ROOT, TVI_SORT, "alpha");
    EXPECT_EQ(Lines(), (Texts{"Alpha", "alpha", "beta"}));
    // AddString returns the line the text got. Gamma sorts behind beta at 3, aardvark goes to 0
    // and moves the rest down, and the unsorted "last" lands at the end, 5.
    EXPECT_EQ(model.AddString("Gamma", true), 3);
    EXPECT_EQ(model.AddString("aardvark", true), 0);
    EXPECT_EQ(model.AddString("last", false), 5);
    EXPECT_EQ(model.GetItemCount(), 6);
}

TEST_F(TreeModelTest, TopLevelPositions)
{
    // A null parent means the top level just as TVI_ROOT does, and a null insert-after means the
    // end. The lines grow from b to a b, a b d and finally a b c d.
    const HTREEITEM b = Insert(nullptr, TVI_LAST, "b");
    Insert(TVI_ROOT, TVI_FIRST, "a");
    Insert(TVI_ROOT, nullptr, "d");
    Insert(TVI_ROOT, b, "c");
    EXPECT_EQ(Lines(), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(model.GetItemAt(2), model.GetNextItem(b, TVGN_NEXT));
}

TEST_F(TreeModelTest, InsertAfterAHandleThatIsNoChildOfTheParentAppends)
{
    const HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "a");
    Insert(TVI_ROOT, TVI_LAST, "b");
    const HTREEITEM child = Insert(a, TVI_LAST, "a1");
    Insert(TVI_ROOT, child, "c");                // a grandchild handle, not a child of the root
    Insert(TVI_ROOT, MakeTreeHandle(9999), "d"); // no item at all
    EXPECT_EQ(Lines(), (Texts{"a", "b", "c", "d"}));
    // The misplaced handle must not have disturbed A's own child list either.
    EXPECT_EQ(model.GetNextItem(model.GetRootItem(), TVGN_CHILD), child);
}

TEST_F(TreeModelTest, ChildrenOfAnExpandedParentGoInsideItsBlock)
{
    const HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "A");
    Insert(TVI_ROOT, TVI_LAST, "B");
    // Expanded while still without children, so that each child below gets its line at the moment
    // of insertion.
    ASSERT_TRUE(model.Expand(a, TVE_EXPAND));
    const HTREEITEM m = Insert(a, TVI_LAST, "m");
    Insert(a, TVI_FIRST, "c");
    // Sorted between the present neighbours c and m; z, sorted too, finds nothing greater and goes
    // last.
    Insert(a, TVI_SORT, "k");
    Insert(a, TVI_SORT, "z");
    ASSERT_TRUE(model.Expand(m, TVE_EXPAND));
    Insert(m, TVI_LAST, "m1");
    Insert(a, m, "n"); // after m's whole block
    EXPECT_EQ(Lines(), (Texts{"A", "  c", "  k", "  m", "    m1", "  n", "  z", "B"}));
    // A sibling of A inserted after it goes below A's whole block.
    Insert(TVI_ROOT, a, "A2");
    EXPECT_EQ(Lines().at(7), "A2");
}

TEST_F(TreeModelTest, HiddenChildrenGetLinesWhenTheirParentIsExpanded)
{
    const HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "A");
    Insert(TVI_ROOT, TVI_LAST, "B");
    // While A is collapsed its children exist as items but have no lines; the expanded flag of a1
    // is kept all the same.
    const HTREEITEM a1 = Insert(a, TVI_LAST, "a1");
    Insert(a, TVI_LAST, "a2");
    ASSERT_TRUE(model.Expand(a1, TVE_EXPAND)); // expanded, but A is still collapsed
    Insert(a1, TVI_LAST, "a1x");
    EXPECT_EQ(Lines(), (Texts{"A", "B"}));

    store.selected = 1;
    store.top = 1;
    // Toggling the collapsed A expands it. Since a1 was already marked as expanded, a1x appears
    // along with it, in one step.
    ASSERT_TRUE(model.Expand(a, TVE_TOGGLE));
    EXPECT_EQ(Lines(), (Texts{"A", "  a1", "    a1x", "  a2", "B"}));
    EXPECT_EQ(store.selected, 1); // the line number, not the item, is kept
    EXPECT_EQ(store.top, 1);
    // The rebuild switched redraw on again as often as it switched it off.
    EXPECT_EQ(store.redrawOff, 0);
    ASSERT_TRUE(model.Expand(a, TVE_COLLAPSE));
    EXPECT_EQ(Lines(), (Texts{"A", "B"}));
}

TEST_F(TreeModelTest, ExpandChecksItsCodeAndHandle)
{
    const HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "A");
    // 0 and 4 lie just outside the three codes for collapse, expand and toggle (1 to 3); both must
    // be refused.
    EXPECT_FALSE(model.Expand(a, 0));
    EXPECT_FALSE(model.Expand(a, 4));
    EXPECT_FALSE(model.Expand(MakeTreeHandle(77), TVE_EXPAND));
    // Without children nothing is rebuilt, but the flag changes.
    EXPECT_TRUE(model.Expand(a, TVE_EXPAND));
    EXPECT_TRUE(model.FindItem(a)->m_expanded);
}

TEST_F(TreeModelTest, DeletingAnExpandedItemRemovesTheLinesOfItsDescendants)
{
    const HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "A");
    Insert(TVI_ROOT, TVI_LAST, "B");
    const HTREEITEM a1 = Insert(a, TVI_LAST, "a1");
    const HTREEITEM a2 = Insert(a, TVI_LAST, "a2");
    Insert(a1, TVI_LAST, "a1x");
    // With a1 expanded first, expanding A brings in three lines: a1, a1x and a2. Together with A
    // and B that makes the five counted below.
    model.Expand(a1, TVE_EXPAND);
    model.Expand(a, TVE_EXPAND);
    ASSERT_EQ(model.GetItemCount(), 5);

    EXPECT_TRUE(model.DeleteItem(a));
    EXPECT_EQ(Lines(), (Texts{"B"}));
    EXPECT_EQ(model.GetItemCount(), 1);
    // Descendants go with their parent. Their old handles must give a null or false answer from
    // lookup, deletion and navigation alike.
    for (HTREEITEM gone : {a, a1, a2}) {
        EXPECT_EQ(model.FindItem(gone), nullptr);
        EXPECT_FALSE(model.DeleteItem(gone));
        EXPECT_EQ(model.GetNextItem(gone, TVGN_PARENT), nullptr);
    }
    // The invisible root is a valid parent but cannot be deleted as an item.
    EXPECT_FALSE(model.DeleteItem(kRootHandle));
    EXPECT_FALSE(model.DeleteItem(nullptr));
}

// GetItemCount counts lines, not items: three items under a collapsed parent count as one.
// Deleting the expanded parent must take all three off again.
TEST_F(TreeModelTest, TheItemCountIsTheNumberOfLinesAndStaysTrue)
{
    const HTREEITEM parent = Insert(TVI_ROOT, TVI_LAST, "parent");
    Insert(parent, TVI_LAST, "one");
    Insert(parent, TVI_LAST, "two");
    EXPECT_EQ(model.GetItemCount(), 1); // the children are hidden
    model.Expand(parent, TVE_EXPAND);
    EXPECT_EQ(model.GetItemCount(), 3);
    model.DeleteItem(parent);
    EXPECT_EQ(model.GetItemCount(), 0);
    const HTREEITEM again = Insert(TVI_ROOT, TVI_LAST, "again");
    EXPECT_NE(again, parent); // handles are never given out twice
    model.DeleteAllItems();
    EXPECT_EQ(model.GetItemCount(), 0);
    // Clearing the tree also has to invalidate handles the caller still holds.
    EXPECT_EQ(model.FindItem(again), nullptr);
    EXPECT_EQ(model.GetRootItem(), nullptr);
}

TEST_F(TreeModelTest, NavigationBetweenItems)
{
    const HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "A", 10);
    const HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, "B", 20);
    const HTREEITEM b1 = Insert(b, TVI_LAST, "b1", 21);
    EXPECT_EQ(model.GetRootItem(), a);
    EXPECT_EQ(model.GetNextItem(a, TVGN_NEXT), b);
    EXPECT_EQ(model.GetNextItem(b, TVGN_NEXT), nullptr);
    EXPECT_EQ(model.GetNextItem(b, TVGN_PREVIOUS), a);
    EXPECT_EQ(model.GetNextItem(a, TVGN_PREVIOUS), nullptr);
    // The parent of a top-level item is the invisible root's handle, whereas GetRootItem returns
    // the first top-level item. The two are easy to mix up.
    EXPECT_EQ(model.GetNextItem(a, TVGN_PARENT), kRootHandle);
    EXPECT_EQ(model.GetNextItem(b1, TVGN_PARENT), b);
    EXPECT_EQ(model.GetChildItem(b), b1);
    EXPECT_EQ(model.GetChildItem(a), nullptr);
    EXPECT_EQ(model.FindItem(b1)->m_data, 21u);
    EXPECT_EQ(model.FindItem(b1)->m_level, 1);
    // A relation the model does not handle gives null even for an existing item.
    EXPECT_EQ(model.GetNextItem(a, 9), nullptr);

    model.DeleteItem(b1);
    EXPECT_TRUE(model.FindItem(b)->HasChildList()); // an emptied list still counts
    EXPECT_FALSE(model.FindItem(a)->HasChildList());
    // An unknown parent refuses the insertion, unlike an unknown insert-after handle, which merely
    // appends.
    EXPECT_EQ(Insert(MakeTreeHandle(12345), TVI_LAST, "orphan"), nullptr);
}

TEST_F(TreeModelTest, InsertTakesOnlyTheFieldsItsMaskNames)
{
    TV_INSERTSTRUCT insert;
    insert.hInsertAfter = TVI_LAST;
    // Text and data are filled in below but left out of the mask, so the new item must have an
    // empty text and data 0.
    insert.item.mask = TVIF_IMAGE | TVIF_STATE;
    insert.item.pszText = const_cast<LPSTR>("ignored");
    insert.item.iImage = 146;
    insert.item.state = TVIS_BOLD | TVIS_SELECTED;
    // Only the state bits named here are taken over: bold stays, and the selected bit is dropped
    // although state has it.
    insert.item.stateMask = TVIS_BOLD;
    insert.item.lParam = 5;
    const CVTListItem* item = model.FindItem(model.InsertItem(&insert));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->m_text.IsEmpty());
    EXPECT_EQ(item->m_image, 146);
    EXPECT_EQ(item->m_state, TVIS_BOLD);
    EXPECT_EQ(item->m_data, 0u);
}

TEST_F(TreeModelTest, TheSelectionIsTheLineLastDrawnSelected)
{
    EXPECT_EQ(model.GetSelectedItem(), nullptr); // no lines
    const HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "A");
    const HTREEITEM b = Insert(TVI_ROOT, TVI_LAST, "B");
    EXPECT_EQ(model.GetSelectedItem(), a); // line 0 before anything is drawn
    EXPECT_FALSE(model.NoteSelectedLineDrawn(0));
    EXPECT_TRUE(model.NoteSelectedLineDrawn(1));
    EXPECT_FALSE(model.NoteSelectedLineDrawn(1));
    EXPECT_EQ(model.GetSelectedItem(), b);
}

TEST_F(TreeModelTest, ADoubleClickNotificationTogglesTheItemFirst)
{
    const HTREEITEM a = Insert(TVI_ROOT, TVI_LAST, "A", 77);
    Insert(a, TVI_LAST, "a1");
    Insert(TVI_ROOT, TVI_LAST, "B");
    // A made-up handle is enough, since the test only compares it with the one in the record and
    // never uses it as a window.
    const HWND from = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10004));
    const auto record = model.MakeNotification(NM_DBLCLK, POINT{4, 5}, from, 12, true);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(Lines(), (Texts{"A", "  a1", "B"})); // expanded before the owner hears of it
    EXPECT_EQ(record->hdr.code, NM_DBLCLK);
    EXPECT_EQ(record->hdr.hwndFrom, from);
    EXPECT_EQ(record->hdr.idFrom, 12u);
    EXPECT_EQ(record->action, 0u);
    EXPECT_EQ(record->itemNew.mask, 0x1Cu);
    EXPECT_EQ(record->itemNew.hItem, a);
    EXPECT_EQ(record->itemNew.state, TVIS_SELECTED);
    EXPECT_EQ(record->itemNew.lParam, 77);
    // Old and new item are the same here: a double click reports on one item, not on a change
    // between two.
    EXPECT_EQ(record->itemOld.hItem, a);
    EXPECT_EQ(record->ptDrag.y, 5);

    model.MakeNotification(NM_DBLCLK, POINT{}, from, 12, false); // no toggle
    EXPECT_EQ(model.GetItemCount(), 3);
    model.MakeNotification(TVN_SELCHANGED, POINT{}, from, 12, true); // only double clicks toggle
    EXPECT_EQ(model.GetItemCount(), 3);
    model.DeleteAllItems();
    // Without lines there is no item to report, so no record is made at all.
    EXPECT_FALSE(model.MakeNotification(TVN_SELCHANGED, POINT{}, from, 12, true).has_value());
}

} // namespace

namespace {

// A typed letter goes to the next shown line that begins with it, in either
// case and past leading blanks, round from the last line; the lines of a
// collapsed heading are not gone to.
TEST_F(TreeModelTest, ALetterFindsTheNextShownLineThatBeginsWithIt)
{
    const HTREEITEM belgium = Insert(TVI_ROOT, TVI_LAST, "Belgium");
    Insert(belgium, TVI_LAST, "  brussels");
    Insert(belgium, TVI_LAST, "See also Netherlands");
    const HTREEITEM spain = Insert(TVI_ROOT, TVI_LAST, "Spain");
    Insert(spain, TVI_LAST, "Seville");
    // Only Belgium is expanded, which leaves four lines: Belgium 0, brussels 1, See also
    // Netherlands 2 and Spain 3.
    model.Expand(belgium, TVE_EXPAND);
    // Two blanks come from the level and two from the text itself, which the search has to skip to
    // find the b.
    ASSERT_EQ(Lines(), (Texts{"Belgium", "  " "  brussels", "  See also Netherlands", "Spain"}));
    const struct {
        int from;
        char letter;
        int line;
    } cases[] = {
        {-1, 'b', 0}, {0, 'B', 1},  {1, 'b', 0}, // round from the last b
        {0, 's', 2},  {2, 'S', 3},  {3, 's', 2}, // Seville under the collapsed Spain is no line
        {-1, 'x', -1}, {1, '#', -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.FindLineByInitial(c.from, c.letter), c.line) << c.from << " " << c.letter;
    // With no lines there is nothing to go round, and the search must still end, with -1.
    VectorLineStore empty;
    TreeListModel none{empty};
    EXPECT_EQ(none.FindLineByInitial(-1, 'a'), -1);
}

} // namespace
