// The Online Extras tab's decisions without the tab: the group of each
// category, which items show the missing picture, what opening an item
// means, and the message for a "flag.upd" that cannot be opened.

#include "onlinerules/OnlineExtrasItems.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OnlineExtrasItemsTest, CategoriesFallIntoTheirGroupsInAnyCase)
{
    const struct {
        const char* category;
        int group;
        const char* heading;
    } cases[] = {
        {"OC", 0, "Aeonfold"}, {"oc", 0, "Aeonfold"},  {"Ol", 1, "Online Library"},
        {"ws", 2, "Web Sites"}, {"pc", -1, ""},        {"", -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OnlineExtrasItems::GroupOf(c.category), c.group) << c.category;
        EXPECT_EQ(std::string(OnlineExtrasItems::GroupHeading(c.group)), c.heading) << c.category;
    }
    // A web site is never in the cache; any other extra is marked until it is.
    EXPECT_TRUE(OnlineExtrasItems::ShowsMissingPicture(OnlineExtrasItems::kWebSites, true));
    EXPECT_TRUE(OnlineExtrasItems::ShowsMissingPicture(0, false));
    EXPECT_FALSE(OnlineExtrasItems::ShowsMissingPicture(0, true));
    EXPECT_FALSE(OnlineExtrasItems::ShowsMissingPicture(1, true));
}

TEST(OnlineExtrasItemsTest, EachItemOpensWhatItStandsFor)
{
    using Opening = OnlineExtrasItems::Opening;
    OnlineExtrasItems items;
    const DWORD extra = items.AddExtra(4711);
    const DWORD first = items.AddUpdatedArticle(0);
    const DWORD second = items.AddUpdatedArticle(1);
    EXPECT_EQ(extra, 1u);
    EXPECT_EQ(second, 3u);

    EXPECT_EQ(items.Open(extra).kind, Opening::kExtra);
    EXPECT_EQ(items.Open(extra).offset, 4711);
    EXPECT_EQ(items.Open(first).kind, Opening::kUpdatedArticle);
    EXPECT_EQ(items.Open(first).position, 0);
    EXPECT_EQ(items.Open(second).position, 1);
    // A heading (data 0) and data no item has open nothing.
    EXPECT_EQ(items.Open(0).kind, Opening::kNothing);
    EXPECT_EQ(items.Open(4).kind, Opening::kNothing);
    items.Clear();
    EXPECT_EQ(items.Open(extra).kind, Opening::kNothing);
}

TEST(OnlineExtrasItemsTest, AFlagFileThatCannotBeOpenedIsNamedWithItsCause)
{
    const struct {
        int cause;
        const char* text;
    } cases[] = {
        {CFileException::fileNotFound, "The file could not be located."},
        {CFileException::badPath, "All or part of the path is invalid."},
        {CFileException::tooManyOpenFiles, "The permitted number of open files was exceeded."},
        {CFileException::accessDenied, "The file could not be accessed."},
        {CFileException::sharingViolation, "Unknown or unexpected problem."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(FlagFileErrorText(c.cause)),
                  std::string("An error ocurred accessing the flag file: ") + c.text);
}

} // namespace
