// The browser's Go Back entry: at most thirty items of the thumbnails on
// show, the first of them brought back as far as the places go, a title
// that tells the entries apart, and copies.

#include "browser/rules/cjlhist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Numbers run from 100 and titles end in a line end: item 3 is 103 with "Item 3\r\n".
std::vector<ZozuZavadavShownItem> Items(int count)
{
    std::vector<ZozuZavadavShownItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back({100 + i, CString(("Item " + std::to_string(i) + "\r\n").c_str())});
    return items;
}

// Reduces items to their numbers, so that two lists can be compared with one equality.
std::vector<LONG> Numbers(const std::vector<ZozuZavadavShownItem>& items)
{
    std::vector<LONG> numbers;
    for (const ZozuZavadavShownItem& item : items)
        numbers.push_back(item.number);
    return numbers;
}

TEST(ZozuZavadavPositionEntry, KeepsThirtyItemsAndBringsBackAsManyAsFit)
{
    // 35 items go in and 30 stay, numbers 100 to 129: index 29 holds 129, and 130 to 134 are
    // dropped.
    const ZozuZavadavPositionEntry entry(Items(35), 'P', '2', 4, 2);
    EXPECT_EQ(entry.GetWindowId(), 8002);
    ASSERT_EQ(entry.GetItemCount(), ZozuZavadavPositionEntry::kMaxItems);
    EXPECT_EQ(entry.GetItemNumber(29), 129);
    EXPECT_STREQ(entry.GetItemTitle(0).GetString(), "Item 0\r\n") << "the title as the reference keeps it";

    struct Case {
        int places;
        std::size_t shown;
    } cases[] = {{6, 6}, {20, 20}, {40, 30}, {0, 0}, {-1, 0}};
    // The result is bounded by both the places and the stored items: 40 places give 30, and a
    // negative number of places counts as none.
    for (const Case& c : cases) {
        const std::vector<ZozuZavadavShownItem> shown = entry.ItemsFor(c.places);
        ASSERT_EQ(shown.size(), c.shown) << c.places;
        // front() on an empty vector is undefined, and the cases with 0 and -1 places give one.
        if (!shown.empty()) {
            EXPECT_EQ(Numbers(shown).front(), 100) << "the first items, in order";
        }
    }
}

TEST(ZozuZavadavPositionEntry, ItsTitleSaysWhatItBringsBack)
{
    // A '0' letter or digit adds no word to the title. Two items at most are named and the rest
    // counted, so 5 items give two names and "3 more". The line ends of the stored titles do not
    // show here.
    struct Case {
        char letter;
        char digit;
        int items;
        const char* title;
    } cases[] = {
        {'0', '0', 0, "Zozu Zavadav"},
        {'P', '0', 1, "Zozu Zavadav: Pictures: Item 0"},
        {'0', '1', 2, "Zozu Zavadav: Geography: Item 0, Item 1"},
        {'M', '2', 5, "Zozu Zavadav: Maps, History: Item 0, Item 1 and 3 more"},
    };
    for (const Case& c : cases) {
        const ZozuZavadavPositionEntry entry(Items(c.items), c.letter, c.digit, 0, c.digit - '0');
        EXPECT_STREQ(entry.GetTitle().GetString(), c.title);
    }
}

TEST(ZozuZavadavPositionEntry, ACopyHoldsTheSameChoicesAndItems)
{
    const ZozuZavadavPositionEntry entry(Items(3), 'S', '5', 5, 5);
    const std::unique_ptr<CHistoryItem> clone = entry.Clone();
    const auto* copy = dynamic_cast<const ZozuZavadavPositionEntry*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetContentLetter(), 'S');
    EXPECT_EQ(copy->GetCategoryDigit(), '5');
    EXPECT_EQ(copy->GetContentSlot(), 5);
    EXPECT_EQ(copy->GetCategoryIndex(), 5);
    EXPECT_EQ(Numbers(copy->ItemsFor(30)), Numbers(entry.ItemsFor(30)));
    EXPECT_STREQ(copy->GetTitle().GetString(), entry.GetTitle().GetString());

    // Starts with no items and '0' for both choices, so the values checked after Assign can only
    // have come from the entry.
    ZozuZavadavPositionEntry other(Items(0), '0', '0', 0, 0);
    other.Assign(entry);
    EXPECT_EQ(other.GetContentLetter(), 'S');
    EXPECT_EQ(other.GetItemCount(), 3);
}

} // namespace
