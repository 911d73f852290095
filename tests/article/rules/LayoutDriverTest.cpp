// The article text view's incremental layout without a window: what the
// first pass lays out, where a pass scrolls (the first search hit, the
// saved position), and the position kept while a new width lays the
// article out again.

#include "ArticleTestSupport.h"

#include "article/rules/ArticleLayoutDriver.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSevenCharacters = 34 + 7 * 6;
constexpr int kPageLines = 8;

class LayoutDriverTest : public ArticleFixture {
protected:
    // `count` sections of ten one-word lines each.
    std::unique_ptr<CArticleDocument> LoadSections(int count, std::vector<CHit> hits = {})
    {
        std::string words;
        for (int i = 0; i < 10; ++i)
            words += "word ";
        ArticleSpec spec;
        for (int i = 0; i < count; ++i)
            spec.sections.push_back(TextSection({{0x08, words}}));
        return Load(spec, std::move(hits));
    }
    void FirstPass(ArticleLayoutDriver& driver, const CArticleDocument& document)
    {
        const CHitList* hits = document.GetHitList();
        driver.NoteHits(hits && hits->GetCount() > 0);
        const ArticleLayoutDriver::Pass pass = driver.FirstPass(document.GetSectionCount(), document.GetFirstHitPart());
        driver.AddSections(document, pass.target, kSevenCharacters, metrics, host);
    }
    // The first line of section `section` at or after its text offset.
    int LineOf(const ArticleLayoutDriver& driver, int section, DWORD offset)
    {
        const CArticleLayout& lines = driver.Layout();
        for (int i = 0; i < lines.GetLineCount(); ++i)
            if (lines.GetLine(i).section == section && lines.GetLine(i).offset >= offset)
                return i;
        return -1;
    }
};

TEST(ArticleLayoutDriver, TheFirstPassLaysOutAShortArticleWholeElseUpToThePosition)
{
    struct Case {
        int sections;
        bool hits;
        BOOL restore;
        int target;
    } cases[] = {
        {7, false, FALSE, 10000},                               // short: whole
        {8, false, TRUE, CArticleLayout::kInitialSections},     // the saved position's sections
        {7, true, FALSE, 3 + CArticleLayout::kInitialSections}, // up to the first hit's section
    };
    for (const Case& c : cases) {
        ArticleLayoutDriver driver(32);
        driver.NoteHits(c.hits);
        const ArticleLayoutDriver::Pass pass = driver.FirstPass(c.sections, 3);
        EXPECT_EQ(pass.restorePosition, c.restore) << c.sections << " " << c.hits;
        EXPECT_EQ(pass.target, c.target) << c.sections << " " << c.hits;
    }
}

TEST_F(LayoutDriverTest, APassAfterASearchScrollsAQuarterPageAboveTheFirstHit)
{
    const auto document = LoadSections(12, {CHit(9, 20, 4)});
    ArticleLayoutDriver driver(32);
    driver.ClearOnNextDraw() = false;
    FirstPass(driver, *document);
    EXPECT_TRUE(driver.ClearOnNextDraw()) << "new lines: the next draw clears first";
    ASSERT_GE(driver.Layout().GetSectionsLaidOut(), 10);
    const std::optional<int> top = driver.PlacedTop(true, false, kPageLines);
    ASSERT_TRUE(top);
    EXPECT_EQ(*top + 2, LineOf(driver, 9, 20));
    EXPECT_EQ(driver.PlacedTop(false, false, kPageLines), std::nullopt) << "a pass that adds nothing stays";

    // Once the lines went for a new width, the hit is not sought again.
    driver.ClearLinesKeepingPosition();
    EXPECT_EQ(driver.Layout().GetLineCount(), 0);
    FirstPass(driver, *document);
    EXPECT_EQ(driver.PlacedTop(true, false, kPageLines), std::nullopt);
}

TEST_F(LayoutDriverTest, ANewWidthKeepsTheTopLinesPosition)
{
    const auto document = LoadSections(12);
    ArticleLayoutDriver driver(32);
    FirstPass(driver, *document);
    EXPECT_EQ(driver.Layout().GetSectionsLaidOut(), CArticleLayout::kInitialSections);

    const int top = LineOf(driver, 5, 15);
    ASSERT_GT(top, 0);
    driver.KeepTopLine(top);
    driver.KeepTopLine(-1);
    driver.KeepTopLine(driver.Layout().GetLineCount());
    EXPECT_EQ(driver.SavedSection(), 5) << "a line that is not laid out keeps the position";

    EXPECT_FALSE(driver.WidthChanged(0));
    EXPECT_TRUE(driver.WidthChanged(500));
    EXPECT_FALSE(driver.WidthChanged(500));
    driver.ClearLinesKeepingPosition();
    FirstPass(driver, *document);
    EXPECT_EQ(driver.Layout().GetSectionsLaidOut(), 12) << "up to the saved section and seven more";
    EXPECT_EQ(driver.PlacedTop(false, true, kPageLines), top);

    // A new article forgets the position.
    driver.Reset();
    EXPECT_EQ(driver.SavedSection(), 0);
    EXPECT_EQ(driver.Layout().GetLineCount(), 0);
}

} // namespace
