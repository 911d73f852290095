// The browser's filter without a window: what each choice of the two lists
// selects and when it counts as changed, the choices of a Go Back entry,
// and the reading of a pair's list, well or from a damaged filter index.

#include "BrowserDataBaseFiles.h"

#include "browser/rules/ZozuZavadavFilter.h"

#include <filesystem>

using namespace browsertest;

namespace {

constexpr std::size_t kPictures = 2; // lines of the Content list
constexpr std::size_t kMaps = 8;
constexpr int kHistory = 2; // line of the Category list

TEST(ZozuZavadavFilter, AChoiceCountsAsChangedOnlyWhenItsLetterOrDigitChanges)
{
    ZozuZavadavFilter filter;
    EXPECT_TRUE(filter.IsEverything());
    EXPECT_EQ(filter.ChooseContent(0), nullptr) << "all content was chosen already";
    EXPECT_FALSE(filter.TakeChange());

    const zozu::ContentChoice* maps = filter.ChooseContent(kMaps);
    ASSERT_NE(maps, nullptr);
    EXPECT_STREQ(maps->caption, "Maps");
    EXPECT_EQ(filter.ContentLetter(), 'M');
    EXPECT_EQ(filter.ContentSlot(), 8);
    EXPECT_FALSE(filter.IsEverything());
    EXPECT_TRUE(filter.TakeChange());
    EXPECT_FALSE(filter.TakeChange()) << "taking the change clears it";
    EXPECT_EQ(filter.ChooseContent(kMaps), nullptr);
    EXPECT_FALSE(filter.TakeChange());

    // A line beyond the list is all content.
    const zozu::ContentChoice* all = filter.ChooseContent(99);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->letter, '0');
    EXPECT_EQ(filter.ContentSlot(), 0);
    EXPECT_TRUE(filter.IsEverything());

    struct Case {
        int line;
        char digit;
        bool changed;
    } cases[] = {{1, '1', true},   {1, '1', false},       {8, '8', true}, {9, '0', true},
                 {-1, '0', false}, {kHistory, '2', true}, {0, '0', true}};
    for (const Case& c : cases) {
        EXPECT_EQ(filter.ChooseCategory(c.line), c.changed) << c.line;
        EXPECT_EQ(filter.CategoryDigit(), c.digit) << c.line;
        EXPECT_EQ(filter.CategoryIndex(), c.digit - '0') << c.line;
        EXPECT_EQ(filter.TakeChange(), c.changed) << c.line;
    }
}

TEST(ZozuZavadavFilter, AGoBackEntryTakesOnlyChoicesItKnows)
{
    ZozuZavadavFilter filter;
    EXPECT_TRUE(filter.RestoreContent('P'));
    EXPECT_EQ(filter.ContentSlot(), 4);
    ASSERT_NE(filter.ContentChoice(), nullptr);
    EXPECT_STREQ(filter.ContentChoice()->caption, "Pictures");
    EXPECT_FALSE(filter.RestoreContent('P'));

    // A letter no choice has is all content.
    EXPECT_TRUE(filter.RestoreContent('Z'));
    EXPECT_EQ(filter.ContentLetter(), '0');
    EXPECT_EQ(filter.ContentSlot(), 0);

    EXPECT_TRUE(filter.RestoreCategory('3', 42));
    EXPECT_EQ(filter.CategoryDigit(), '3');
    EXPECT_EQ(filter.CategoryIndex(), 8) << "the index stays within the list";
    EXPECT_FALSE(filter.RestoreCategory('3', 3));
    EXPECT_EQ(filter.CategoryIndex(), 8) << "an unchanged digit keeps its index";
    EXPECT_TRUE(filter.TakeChange());

    filter.MarkChanged();
    EXPECT_TRUE(filter.TakeChange());
}

TEST(ZozuZavadavFilter, ReadsThePairsListInAscendingOrder)
{
    ItemsFixture f;
    ZozuZavadavFilter filter;
    filter.SetTotal(11);
    filter.MatchEverything();
    EXPECT_EQ(filter.ItemCount(), 11);

    filter.ChooseCategory(kHistory);
    filter.ChooseContent(kPictures);
    ASSERT_TRUE(filter.Load(*f.base));
    EXPECT_EQ(filter.OffsetCount(), 5);
    EXPECT_EQ(filter.ItemCount(), 5);
    EXPECT_TRUE(std::is_sorted(filter.Offsets().begin(), filter.Offsets().end()));

    // No maps of History: the list is read well and matches nothing.
    filter.ChooseContent(kMaps);
    EXPECT_TRUE(filter.Load(*f.base));
    EXPECT_EQ(filter.OffsetCount(), 0);
    EXPECT_EQ(filter.ItemCount(), 0);
}

TEST(ZozuZavadavFilter, ADamagedListMatchesNothing)
{
    ItemsFixture f;
    ZozuZavadavFilter filter;
    filter.ChooseCategory(kHistory);
    filter.ChooseContent(kPictures);
    const ZozuZavadavFilterList list = f.base->GetList(kHistory, 4);
    ASSERT_EQ(list.count, 5);

    // Two offsets of the list swapped: the file reads, but out of order.
    std::string index = f.folder.Read("program/jlfilter.ndx");
    const std::size_t first = static_cast<std::size_t>(list.start);
    const std::size_t second = index.find("\r\n", first) + 2;
    const std::size_t third = index.find("\r\n", second) + 2;
    const std::string a = index.substr(first, second - first), b = index.substr(second, third - second);
    index.replace(first, third - first, b + a);
    f.folder.Write("program/jlfilter.ndx", index);
    EXPECT_FALSE(filter.Load(*f.base));
    EXPECT_EQ(filter.OffsetCount(), 0);
    EXPECT_EQ(filter.ItemCount(), 0);

    std::filesystem::remove(f.files.Filter().GetString());
    EXPECT_FALSE(filter.Load(*f.base));
    EXPECT_EQ(filter.ItemCount(), 0);
}

TEST(ZozuZavadavFilter, TheFindListOpensOnEverythingOrOnAFilterWithItems)
{
    ItemsFixture f;
    ZozuZavadavFilter filter;
    EXPECT_TRUE(filter.OpensFindList());
    filter.ChooseCategory(kHistory);
    filter.ChooseContent(kPictures);
    ASSERT_TRUE(filter.Load(*f.base));
    EXPECT_TRUE(filter.OpensFindList());
    filter.ChooseContent(kMaps);
    ASSERT_TRUE(filter.Load(*f.base));
    EXPECT_FALSE(filter.OpensFindList());
}

} // namespace
