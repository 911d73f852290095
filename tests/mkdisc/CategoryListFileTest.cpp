#include "mkdisc/CategoryListFile.h"

#include <gtest/gtest.h>

namespace {

TEST(CategoryListFileTest, LinesHaveFixedColumnsInTitleOrder)
{
    const std::vector<mkdisc::CategoryItem> items = {
        {2000461, 3, 'P', 1, false, "bread"},
        {1234, 1, 'N', 1, false, "Alps"},
        {4020023, 6, 'V', 2, true, "_Underscore"},
        {55, 0, 'N', 1, false, "a|b"},
        {56, 8, 'N', 1, false, "Alps"},
    };
    const std::string text = mkdisc::FormatCategoryList(items);
    // Titles sorted by their lower case ('_' before letters), equal titles
    // by number; no category means Geography; '|' in a title is a blank.
    EXPECT_EQ(text, "PHY|4020023|V|2|Y|0|_Underscore\r\n"
                    "GEO|0000055|N|1|N|0|a b\r\n"
                    "SOC|0000056|N|1|N|0|Alps\r\n"
                    "GEO|0001234|N|1|N|0|Alps\r\n"
                    "HUM|2000461|P|1|N|0|bread\r\n");
    // The title starts at character 20 of every line.
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
        EXPECT_EQ(text[at + 19], '|');
    EXPECT_EQ(mkdisc::ContentLetterOf(mkdisc::ItemType::PictureAndSound), 'S');
    EXPECT_EQ(mkdisc::ContentLetterOf(mkdisc::ItemType::Panorama), 'Q');
}

TEST(CategoryListFileTest, AMediaItemNamedLikeAnotherSaysWhatItIs)
{
    const std::vector<mkdisc::CategoryItem> items = {
        {1000010, 6, 'P', 1, false, "Neon"},  {2010, 6, 'N', 1, false, "Neon"},
        {3001168, 1, 'M', 1, false, "nepal"}, {1168, 1, 'N', 1, false, "Nepal"},
        {4020019, 6, 'V', 2, false, "Comet"},  // no other item of that title
    };
    EXPECT_EQ(mkdisc::FormatCategoryList(items), "PHY|4020019|V|2|N|0|Comet\r\n"
                                                 "PHY|0002010|N|1|N|0|Neon\r\n"
                                                 "PHY|1000010|P|1|N|0|Neon (picture)\r\n"
                                                 "GEO|0001168|N|1|N|0|Nepal\r\n"
                                                 "GEO|3001168|M|1|N|0|nepal (map)\r\n");
}

} // namespace
