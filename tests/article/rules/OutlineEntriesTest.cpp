// The outline's entries: headings by level, tables and media items at
// their places (before a heading claiming the same place), their icons by
// media letter and the sections they follow.

#include "article/rules/OutlineEntries.h"

#include <gtest/gtest.h>

namespace {

TEST(OutlineEntriesTest, HeadingsTablesAndMediaTakeTheirPlaces)
{
    OutlineSource source;
    source.headings = {"Volcano", "  Kinds  ", "    Shield", "History"};
    source.tables = {{" Eruptions ", 3, 0}};
    source.media = {{"Lava", 1, 'V'}, {"Map", 5, 'X'}, {"Sound", 6, 'S'}};
    const Outline outline = BuildOutline(source);

    struct Expected {
        OutlineEntry::Kind kind;
        int number;
        const char* listText;
        bool bold;
        int printLevel;
        const char* printText;
        UINT listIcon;
        UINT printIcon;
    };
    const Expected expected[] = {
        {OutlineEntry::Heading, 0, "Volcano", true, 0, "Volcano", 0, 0},
        {OutlineEntry::Media, 0, "    Lava", false, 2, "Lava", 4031, 215},
        {OutlineEntry::Heading, 1, "  Kinds", false, 1, "Kinds", 0, 0},
        {OutlineEntry::Table, 0, "    Eruptions", false, 2, "Eruptions", 4034, 203},
        {OutlineEntry::Heading, 2, "    Shield", false, 2, "Shield", 0, 0},
        {OutlineEntry::Media, 1, "    Map", false, 2, "Map", 0, 0},
        {OutlineEntry::Media, 2, "    Sound", false, 2, "Sound", 187, 205},
        {OutlineEntry::Heading, 3, "History", true, 0, "History", 0, 0},
    };
    ASSERT_EQ(outline.entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const OutlineEntry& entry = outline.entries[i];
        const Expected& e = expected[i];
        EXPECT_EQ(entry.kind, e.kind) << i;
        EXPECT_EQ(entry.number, e.number) << i;
        EXPECT_EQ(entry.listText.str(), e.listText) << i;
        EXPECT_EQ(entry.bold, e.bold) << i;
        EXPECT_EQ(entry.printLevel, e.printLevel) << i;
        EXPECT_EQ(entry.printText.str(), e.printText) << i;
        EXPECT_EQ(entry.listIcon, e.listIcon) << i;
        EXPECT_EQ(entry.printIcon, e.printIcon) << i;
    }
    EXPECT_EQ(outline.entries[3].GetItemData(), 65536u);
    EXPECT_EQ(outline.entries[6].GetItemData(), 131072u + 2u);
    EXPECT_EQ(outline.entries[7].GetItemData(), 196608u + 3u);
    // The table follows "  Kinds" (level 1); "    Shield" does not move the section.
    EXPECT_EQ(outline.tableSections, std::vector<int>{1});
    EXPECT_EQ(outline.mediaSections, (std::vector<int>{0, 1, 1}));
}

TEST(OutlineEntriesTest, ClashingPlacesLoseNoHeading)
{
    OutlineSource source;
    source.headings = {"One", "Two"};
    // Both tables claim place 0: the first takes it, the second is left out.
    source.tables = {{"First", 0, 0}, {"Second", 0, 0}};
    const Outline outline = BuildOutline(source);
    ASSERT_EQ(outline.entries.size(), 3u);
    EXPECT_EQ(outline.entries[0].printText.str(), "First");
    EXPECT_EQ(outline.entries[1].printText.str(), "One");
    EXPECT_EQ(outline.entries[2].printText.str(), "Two");
}

} // namespace
