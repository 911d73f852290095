// The find list's rules without a window: where the prefix search goes for
// a text, with and without a filter, and what an item of the source holds.

#include "BrowserFiles.h"

#include "browser/ZozuZavadavFindPanel.h"
#include "browser/rules/ZozuZavadavFilter.h"

using namespace browsertest;

namespace {

constexpr std::size_t kPictures = 2; // lines of the Content list
constexpr std::size_t kMaps = 8;
constexpr int kHistory = 2; // line of the Category list

// The History pictures (Item 01, 03, 05, 07, 09) as the source's filter.
void FilterHistoryPictures(SourceFixture& f, ZozuZavadavFilter& filter)
{
    filter.ChooseCategory(kHistory);
    filter.ChooseContent(kPictures);
    ASSERT_TRUE(filter.Load(*f.base));
    f.source->SetFilter(filter.Offsets().data(), filter.OffsetCount());
}

TEST(ZozuZavadavFindPanel, TheSearchGoesToTheFirstTitleNotBelowTheText)
{
    SourceFixture f;
    ZozuZavadavFilter filter;
    struct Case {
        const char* text;
        int key;
    } cases[] = {{"Item 04", 5}, {"item 07", 8}, {"A", 1}, {"", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ZozuZavadavFindPanel::SearchKey(*f.source, c.text, filter), c.key) << c.text;

    // Only the first 99 characters are searched for: a longer text that
    // starts like a title finds it when its rest is cut away.
    const CString padded = CString("Item 03") + CString(std::string(92, ' ').c_str()) + "zzz";
    EXPECT_EQ(ZozuZavadavFindPanel::SearchKey(*f.source, padded, filter), 4);
    EXPECT_EQ(f.source->FindString(padded), 5) << "the whole text lies beyond Item 03";
}

TEST(ZozuZavadavFindPanel, AnEmptyTextGoesToTheFilteredItemsFirstOrNowhere)
{
    SourceFixture f;
    ZozuZavadavFilter filter;
    FilterHistoryPictures(f, filter);
    EXPECT_EQ(ZozuZavadavFindPanel::SearchKey(*f.source, "", filter), 1);
    const std::optional<ZozuZavadavFindPanel::Item> first = ZozuZavadavFindPanel::ItemOfKey(*f.source, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number, 101u);
    EXPECT_EQ(ZozuZavadavFindPanel::SearchKey(*f.source, "Item 06", filter), 4);

    filter.ChooseContent(kMaps);
    ASSERT_TRUE(filter.Load(*f.base));
    f.source->SetFilter(filter.Offsets().data(), filter.OffsetCount());
    EXPECT_EQ(ZozuZavadavFindPanel::SearchKey(*f.source, "", filter), 0);
}

TEST(ZozuZavadavFindPanel, AnItemHoldsItsNumberAndTitle)
{
    SourceFixture f;
    struct Case {
        int key;
        bool found;
        DWORD number;
        const char* title;
    } cases[] = {{1, true, 100, "Item 00"}, {10, true, 109, "Item 09"}, {11, true, 10123456, nullptr},
                 {0, false, 0, nullptr},    {-3, false, 0, nullptr},    {12, false, 0, nullptr}};
    for (const Case& c : cases) {
        std::optional<ZozuZavadavFindPanel::Item> item = ZozuZavadavFindPanel::ItemOfKey(*f.source, c.key);
        ASSERT_EQ(item.has_value(), c.found) << c.key;
        if (!item)
            continue;
        EXPECT_EQ(item->number, c.number) << c.key;
        item->title.TrimRight();
        EXPECT_EQ(item->title, c.title ? CString(c.title) : CString(std::string(103, 'L').c_str())) << c.key;
    }
}

} // namespace
