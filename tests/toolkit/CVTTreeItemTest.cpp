// The generic tree of named items: sorting, insertion, counting what is
// shown, removal at any depth, and the searches.

#include "toolkit/CVTTreeItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a childless item on the heap. The last argument is the sort flag, which has no effect
// here because there are no children. An item that no tree accepts stays the caller's to delete.
CVTTreeItem* Item(const char* name, std::int32_t value2 = 0)
{
    return new CVTTreeItem(nullptr, nullptr, name, 0, value2, FALSE);
}

// Lists the names in array order. The null test comes before GetSize because an item without
// children returns a null array; the result is then an empty list.
std::vector<std::string> Names(const CVTTIArray* items)
{
    std::vector<std::string> names;
    for (int i = 0; items && i < items->GetSize(); ++i)
        names.push_back(items->GetItem(i)->GetName().str());
    return names;
}

// Keeps the given order, so any sorting seen later was done by the item that receives the array.
CVTTIArray* ArrayOf(std::initializer_list<const char*> names)
{
    auto* items = new CVTTIArray;
    for (const char* name : names)
        items->Add(Item(name));
    return items;
}

TEST(CVTTreeItemTest, ChildrenSortByNameIgnoringCaseWithShorterPrefixesFirst)
{
    struct Case {
        std::initializer_list<const char*> given;
        std::vector<std::string> sorted;
    };
    // In the third case "book" is a prefix of both others and goes first, then the fifth letter
    // decides, c before s.
    const Case cases[] = {
        {{"pear", "Apple", "fig"}, {"Apple", "fig", "pear"}},
        {{"Zebra", "ant"}, {"ant", "Zebra"}}, // two children sort too
        {{"Bookcase", "book", "Books"}, {"book", "Bookcase", "Books"}},
        {{"b", "A", "a"}, {"a", "A", "b"}}, // an equal name goes before the one placed
    };
    for (const Case& c : cases) {
        CVTTreeItem parent(nullptr, ArrayOf(c.given), "parent", 0, 0, TRUE);
        EXPECT_EQ(Names(parent.GetChildren()), c.sorted);
        // Handing over the array must also set each child's parent, since the items were created
        // without one.
        for (int i = 0; i < parent.GetChildren()->GetSize(); ++i)
            EXPECT_EQ(parent.GetChildren()->GetItem(i)->GetParent(), &parent);
    }
    // The FALSE flag holds for the constructor only: a later SetChildren sorts even though this
    // parent was made unsorted.
    CVTTreeItem unsorted(nullptr, ArrayOf({"b", "a"}), "parent", 0, 0, FALSE);
    EXPECT_EQ(Names(unsorted.GetChildren()), (std::vector<std::string>{"b", "a"}));
    unsorted.SetChildren(ArrayOf({"y", "x", "z"}));
    EXPECT_EQ(Names(unsorted.GetChildren()), (std::vector<std::string>{"x", "y", "z"}));
}

TEST(CVTTreeItemTest, InsertChildPlacesByPosition)
{
    CVTTreeItem parent;
    EXPECT_FALSE(parent.HasChildren());
    EXPECT_EQ(parent.GetChildren(), nullptr);
    CVTTreeItem* b = Item("b");
    // The result is the index where the child landed, not a success flag, so 0 is a good answer
    // here.
    EXPECT_EQ(parent.InsertChild(b, TVI_LAST), 0);
    EXPECT_EQ(parent.InsertChild(Item("a"), TVI_FIRST), 0);
    // A null position appends just as TVI_LAST does: behind a and b the new item gets index 2.
    EXPECT_EQ(parent.InsertChild(Item("d"), nullptr), 2);
    // Behind a child, also when that child is the first one.
    CVTTreeItem* a = parent.GetChildAt(0);
    EXPECT_EQ(parent.InsertChild(Item("a2"), CVTTreeItem::HandleOf(a)), 1);
    // By now the order is a, a2, b, d, so the place behind b is index 3 and d moves to 4.
    EXPECT_EQ(parent.InsertChild(Item("c"), CVTTreeItem::HandleOf(b)), 3);
    EXPECT_EQ(Names(parent.GetChildren()), (std::vector<std::string>{"a", "a2", "b", "c", "d"}));
    EXPECT_EQ(b->GetParent(), &parent);

    EXPECT_TRUE(parent.RemoveChild(b));
    // The same pointer is no longer among the children, so the second removal reports FALSE and
    // changes nothing.
    EXPECT_FALSE(parent.RemoveChild(b));
    EXPECT_EQ(Names(parent.GetChildren()), (std::vector<std::string>{"a", "a2", "c", "d"}));
    parent.DeleteChildren();
    EXPECT_FALSE(parent.HasChildren());
    // A cursor of -1 stands for no children; with children it is an index from 0.
    EXPECT_EQ(parent.GetCursor(), -1);
}

TEST(CVTTreeItemTest, CursorWalksTheChildrenAndWrapsAtTheEnd)
{
    CVTTreeItem parent(nullptr, ArrayOf({"a", "b", "c"}), "p", 0, 0, FALSE);
    CVTTreeItem* a = parent.GetChildAt(0);
    // An index past the end gives null and leaves the cursor at 0, where the call before put it.
    EXPECT_EQ(parent.GetChildAt(3), nullptr);
    EXPECT_EQ(parent.GetCursor(), 0);
    EXPECT_EQ(parent.GetNextOf(a)->GetName(), "b");
    // The same argument gives a different answer: the step starts from the parent's cursor, not
    // from the item passed in. The third call runs off the end, returns null and sets the cursor
    // back to 0.
    EXPECT_EQ(parent.GetNextOf(a)->GetName(), "c");
    EXPECT_EQ(parent.GetNextOf(a), nullptr);
    EXPECT_EQ(parent.GetCursor(), 0);
    // Called only to move the cursor to c, so that the step back lands on b.
    parent.GetChildAt(2);
    EXPECT_EQ(parent.GetPrevChild(TRUE)->GetName(), "b");
    EXPECT_EQ(parent.GetPrevChild(FALSE), nullptr);
    EXPECT_EQ(parent.GetNextOf(&parent), nullptr); // the top item has no siblings
}

// root: a (b (c), d), e; b is collapsed in some cases.
class CVTTIArrayTest : public ::testing::Test {
protected:
    // The five value2 numbers differ so that a lookup shows which item it reached, and "Epsilon"
    // has a capital for the searches that ignore case.
    void SetUp() override
    {
        a = Item("alpha", 11);
        b = Item("beta", 22);
        c = Item("gamma", 33);
        d = Item("delta", 44);
        e = Item("Epsilon", 55);
        b->InsertChild(c, TVI_LAST);
        a->InsertChild(b, TVI_LAST);
        a->InsertChild(d, TVI_LAST);
        top.Add(a);
        top.Add(e);
    }
    CVTTIArray top;
    CVTTreeItem *a, *b, *c, *d, *e;
};

TEST_F(CVTTIArrayTest, CountShownSkipsCollapsedBranches)
{
    EXPECT_EQ(top.CountShown(), 5);
    // A collapsed item still counts itself and hides only what is below it: b hides c, giving 4,
    // and a hides b, c and d, giving 2.
    b->m_collapsed = TRUE;
    EXPECT_EQ(top.CountShown(), 4);
    a->m_collapsed = TRUE;
    EXPECT_EQ(top.CountShown(), 2);
}

TEST_F(CVTTIArrayTest, CopyDescendantsIsDepthFirstAndDoesNotOwn)
{
    // The caller owns the returned array but not the items in it, which stay in the tree. A leaf
    // such as c gives null instead of an empty array.
    std::unique_ptr<CObArray> all(a->CopyDescendants());
    ASSERT_TRUE(all);
    ASSERT_EQ(all->GetSize(), 3);
    EXPECT_EQ(all->GetAt(0), b);
    EXPECT_EQ(all->GetAt(1), c);
    EXPECT_EQ(all->GetAt(2), d);
    EXPECT_EQ(c->CopyDescendants(), nullptr);
}

TEST_F(CVTTIArrayTest, RemoveItemFindsItAtAnyExpandedDepth)
{
    // The result is the index within whichever array held the item, so it does not say at which
    // depth the item was found.
    EXPECT_EQ(top.RemoveItem(c), 0); // index in b's children
    EXPECT_FALSE(b->HasChildren());
    EXPECT_EQ(top.RemoveItem(e), 1);
    EXPECT_EQ(top.GetSize(), 1);
    a->m_collapsed = TRUE;
    EXPECT_EQ(top.RemoveItem(d), -1); // hidden below a collapsed item
    a->m_collapsed = FALSE;
    // With a expanded again the search reaches d, which sits behind b at index 1 of a's children.
    EXPECT_EQ(top.RemoveItem(d), 1);
    EXPECT_EQ(top.RemoveItem(nullptr), -1);
}

TEST_F(CVTTIArrayTest, ArrayNeighboursValuesAndSearches)
{
    EXPECT_EQ(top.GetNext(a), e);
    EXPECT_EQ(top.GetNext(e), nullptr);
    EXPECT_EQ(top.GetPrev(e), a);
    // The neighbour calls look at this array alone; c lies deeper in the tree, so it has no
    // neighbour here.
    EXPECT_EQ(top.GetPrev(c), nullptr);
    EXPECT_EQ(top.GetValue2(1), 55);
    EXPECT_EQ(top.GetValue2(5), 0);
    // FindName ignores case but needs the whole name, which is why "eps" fails.
    EXPECT_EQ(top.FindName("EPSILON"), 1);
    EXPECT_EQ(top.FindName("eps"), -1);
    EXPECT_EQ(top.FindContaining("lph"), 0);
    EXPECT_EQ(top.FindContaining("alpha"), -1); // at the first character does not count
    EXPECT_EQ(top.FindContaining("silo"), 1);

    CVTTreeItem* zeta = Item("zeta");
    EXPECT_EQ(top.InsertAfter(zeta, CVTTreeItem::HandleOf(a)), 1);
    CVTTreeItem stray;
    CVTTreeItem* orphan = Item("orphan");
    // The handle names an item that is not in the array, so nothing is inserted and the caller
    // keeps the orphan.
    EXPECT_EQ(top.InsertAfter(orphan, CVTTreeItem::HandleOf(&stray)), -1);
    delete orphan; // not taken
    EXPECT_EQ(top.InsertAfter(Item("omega"), TVI_LAST), 3);
    // The array is not sorted at this point (alpha, zeta, Epsilon, omega). The item goes before
    // the first greater name, zeta, at index 1; "zz" finds no greater name and goes to the end.
    EXPECT_EQ(top.InsertSorted(Item("Beta")), 1);
    EXPECT_EQ(top.InsertSorted(Item("zz")), 5);
    EXPECT_EQ(Names(&top), (std::vector<std::string>{"alpha", "Beta", "zeta", "Epsilon", "omega", "zz"}));

    a->m_mark = TRUE;
    b->m_mark = TRUE;
    c->m_mark = TRUE;
    a->ClearMarks();
    EXPECT_FALSE(a->m_mark);
    EXPECT_FALSE(b->m_mark);
    EXPECT_TRUE(c->m_mark); // only the children, not deeper
}

TEST(CVTTreeItemTest, RuntimeClassesCreateDynamically)
{
    // CreateObject returns a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<CObject> item(RUNTIME_CLASS(CVTTreeItem)->CreateObject());
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->IsKindOf(RUNTIME_CLASS(CVTTreeItem)));
    std::unique_ptr<CObject> array(RUNTIME_CLASS(CVTTIArray)->CreateObject());
    EXPECT_TRUE(array->IsKindOf(RUNTIME_CLASS(CObArray)));
}

} // namespace
