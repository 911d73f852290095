/*
 * Checks how lists of references merge, filter and hand over their items. References are built by
 * hand, without a link table, and a list is mostly judged by its titles joined in order, so one
 * string shows content and sequence. Items with type 0 act as headings. Merging and filtering
 * append copies to the target and leave the source as it was, whereas removing an item passes its
 * ownership to the caller.
 */
#include "content/creflst.h"

#include "ContentTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A reference without link look-up: content number, type, category, title.
std::unique_ptr<CReference> Ref(DWORD rin, int type = MEDIA_ARTICLE, const char* title = "", int category = 0)
{
    auto reference = std::make_unique<CReference>();
    reference->SetLocation(rin, 0, 0);
    reference->SetType(type);
    reference->SetTitle(title);
    reference->SetCategory(category);
    return reference;
}

// Walks the list with its own stored position, so the parameter cannot be const and a walk already
// under way on the same list would be disturbed. An empty list gives an empty string.
std::string Titles(CReferenceList& list)
{
    std::string titles;
    for (CReference* each = list.GetFirst(); each; each = list.GetNext())
        titles += each->GetTitle().str() + ' ';
    return titles;
}

TEST(CReferenceListTest, MergeKeepsTheFirstListAndAddsOnlyNewNumbersOfTheSecond)
{
    // Items of the second list are compared with the first list only, not with each other. That is
    // why {5, 5} survives beside an empty first list, and why the double 1 of the first list stays
    // while the 1 of the second is dropped.
    const struct {
        std::vector<DWORD> first, second;
        std::string merged;
    } cases[] = {
        {{1, 2}, {2, 3}, "1 2 3 "},
        {{1, 1}, {1}, "1 1 "},
        {{}, {5, 5}, "5 5 "},
        {{4}, {}, "4 "},
    };
    for (const auto& c : cases) {
        CReferenceList first, second, result;
        for (DWORD rin : c.first)
            first.Add(Ref(rin, MEDIA_ARTICLE, std::to_string(rin).c_str()));
        for (DWORD rin : c.second)
            second.Add(Ref(rin, MEDIA_ARTICLE, std::to_string(rin).c_str()));
        // An item already in the result shows that merging appends and does not clear the target.
        result.Add(Ref(0, 0, "kept"));
        result.Merge(first, second);
        EXPECT_EQ(Titles(result), "kept " + c.merged);
        EXPECT_EQ(first.GetCount(), static_cast<int>(c.first.size()));
        EXPECT_EQ(second.GetCount(), static_cast<int>(c.second.size()));
    }
}

TEST(CReferenceListTest, MergeIntoOneOfItsOwnListsIsSafe)
{
    CReferenceList list, other;
    list.Add(Ref(1, MEDIA_ARTICLE, "1"));
    other.Add(Ref(2, MEDIA_ARTICLE, "2"));
    // The target is also a source here: its own 1 stays, a copy of that 1 follows, then the new 2.
    list.Merge(list, other);
    EXPECT_EQ(Titles(list), "1 1 2 ");
    // Only the three items present at the start are copied, giving six; a walk that also met its
    // own additions would not end.
    list.AppendCopiesTo(&list);
    EXPECT_EQ(list.GetCount(), 6);
}

TEST(CReferenceListTest, HeadingsGoInFrontOfTheirFirstMatchOnly)
{
    CReferenceList list;
    list.Add(Ref(0, 0, "H1"));
    list.Add(Ref(1'000'001, MEDIA_PICTURE, "P1"));
    list.Add(Ref(4'020'001, MEDIA_VIDEO, "V1"));
    list.Add(Ref(1'000'002, MEDIA_PICTURE, "P2"));
    list.Add(Ref(0, 0, "H2"));
    list.Add(Ref(4'020'002, MEDIA_VIDEO, "V2"));

    CReferenceList pictures;
    // A heading is held back until a match follows it. P2 still falls under H1, which is already
    // written, and H2 is dropped because no picture comes after it. The count leaves headings out.
    EXPECT_EQ(list.AppendMatchingWithHeadings(&pictures, MEDIA_PICTURE), 2);
    EXPECT_EQ(Titles(pictures), "H1 P1 P2 ");

    CReferenceList videos;
    EXPECT_EQ(list.AppendMatchingWithHeadings(&videos, MEDIA_VIDEO), 2);
    EXPECT_EQ(Titles(videos), "H1 V1 H2 V2 ");
}

TEST(CReferenceListTest, FiltersCountWhatTheyAppend)
{
    CReferenceList list;
    list.Add(Ref(0, 0, "H", 0));
    list.Add(Ref(1, MEDIA_PICTURE, "P", 4));
    list.Add(Ref(2, MEDIA_MAP, "M", 1));
    list.Add(Ref(3, MEDIA_VIDEO, "V", 5));

    CReferenceList typed;
    // Types are bits, so a combined mask accepts an item that has either one.
    EXPECT_EQ(list.AppendMatching(&typed, MEDIA_PICTURE | MEDIA_MAP), 2);
    EXPECT_EQ(Titles(typed), "P M ");
    EXPECT_EQ(list.AppendMatching(nullptr, MEDIA_PICTURE), 0);

    list.SetIncludeUntyped(TRUE);
    CReferenceList withHeadings;
    // With untyped items included, the heading is copied and counted as a match, hence 2 for H and
    // P.
    EXPECT_EQ(list.AppendMatching(&withHeadings, MEDIA_PICTURE), 2);
    EXPECT_EQ(Titles(withHeadings), "H P ");

    CReferenceList byCategory;
    // Categories are bits too: V has 5 = 4 + 1, so it is found under 1 together with M and under 4
    // together with P.
    EXPECT_EQ(list.AppendCopiesByCategory(&byCategory, 1), 2);
    EXPECT_EQ(Titles(byCategory), "M V ");
    EXPECT_EQ(list.AppendCopiesByCategory(nullptr, 4), 2); // counted even without a target
}

TEST(CReferenceListTest, PoppedAndRemovedReferencesBelongToTheCaller)
{
    auto list = std::make_unique<CReferenceList>();
    list->AddReference(Ref(1, MEDIA_ARTICLE, "1"));
    list->AddReference(Ref(2, MEDIA_ARTICLE, "2"));
    list->AddReference(Ref(3, MEDIA_ARTICLE, "3"));
    // Removal shifts the rest: taking index 1 and then the head leaves only "3".
    std::unique_ptr<CReference> second = list->RemoveAt(1);
    std::unique_ptr<CReference> head = list->PopFirst();
    EXPECT_EQ(list->RemoveAt(5), nullptr);
    EXPECT_EQ(list->ReferenceAt(-1), nullptr);
    EXPECT_EQ(list->GetCount(), 1);
    // The probe is a new object with an empty title, so membership goes by content and not by
    // address or title.
    EXPECT_TRUE(list->Contains(*Ref(3)));
    EXPECT_FALSE(list->Contains(*Ref(2)));
    // The list goes first; the two references taken out must outlive it.
    list.reset();
    EXPECT_EQ(second->GetTitle(), "2");
    EXPECT_EQ(head->GetTitle(), "1");

    CReferenceList empty;
    EXPECT_EQ(empty.GetFirstReference(), nullptr);
    EXPECT_EQ(empty.PopFirstReference(), nullptr);
    empty.Add(Ref(9));
    empty.DeleteAll();
    EXPECT_EQ(empty.GetCount(), 0);
}

} // namespace
