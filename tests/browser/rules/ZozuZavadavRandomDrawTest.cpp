// The items of a random set: distinct ones drawn at random when there are
// more items than places, else the items in order, giving up after a
// hundred tries; and the title a random thumbnail takes.

#include "browser/rules/ZozuZavadavRandomDraw.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ZozuZavadavRandomDraw, FewItemsComeInOrderAndAFailedOneIsTriedAgain)
{
    std::mt19937 random(1);
    ZozuZavadavRandomDraw draw(3, 6);
    EXPECT_EQ(draw.Draw(random), 0);
    draw.Accept(0);
    EXPECT_EQ(draw.Draw(random), 1) << "not accepted: the same item next";
    EXPECT_EQ(draw.Draw(random), 1);
    draw.Accept(1);
    EXPECT_TRUE(draw.Wanted());
    draw.Accept(draw.Draw(random));
    EXPECT_EQ(draw.Filled(), 3);
    EXPECT_FALSE(draw.Wanted()) << "every item is on show";
}

TEST(ZozuZavadavRandomDraw, ManyItemsAreDrawnDistinctUntilThePlacesAreFull)
{
    std::mt19937 random(7);
    ZozuZavadavRandomDraw draw(25, 20);
    std::set<int> drawn;
    while (draw.Wanted()) {
        const int index = draw.Draw(random);
        ASSERT_TRUE(index >= 0 && index < 25) << index;
        EXPECT_TRUE(drawn.insert(index).second) << index << " drawn twice";
        draw.Accept(index);
    }
    EXPECT_EQ(draw.Filled(), 20);
    EXPECT_FALSE(draw.GaveUp());
}

TEST(ZozuZavadavRandomDraw, GivesUpAfterAHundredTries)
{
    std::mt19937 random(3);
    ZozuZavadavRandomDraw draw(50, 6);
    for (int i = 0; i < ZozuZavadavRandomDraw::kMostAttempts; ++i)
        draw.Draw(random);
    EXPECT_FALSE(draw.GaveUp());
    draw.Draw(random);
    EXPECT_TRUE(draw.GaveUp());
    EXPECT_TRUE(draw.Wanted());
}

TEST(ZozuZavadavRandomDraw, ATitleLosesOneTrailingBlankOrLineEnd)
{
    struct Case {
        const char* title;
        const char* shown;
    };
    const Case cases[] = {
        {"Neon\n", "Neon"}, {"Neon \t", "Neon "}, {"Neon\r\n", "Neon\r"}, {"Neon", "Neon"}, {"", ""}, {" ", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(zozu::RandomThumbnailTitle(c.title).GetString(), c.shown) << c.title;
}

} // namespace
