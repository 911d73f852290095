// The dictionary tab's layout in numbers.

#include "dictionary/rules/DictionaryTabLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(DictionaryTabLayout, TheMarginFollowsTheScreensWidth)
{
    EXPECT_EQ(DictionaryTabMargin(640), 4);
    EXPECT_EQ(DictionaryTabMargin(641), 13);
    EXPECT_EQ(DictionaryTabMargin(1280), 13);
}

TEST(DictionaryTabLayout, ControlsGoWhereTheWidthLetsThem)
{
    const struct {
        int width;
        int margin;
        CPoint close;
        CPoint go;
        CPoint toggle;
        int entryWidth;
    } cases[] = {
        // The panel's first client width with its buttons.
        {208, 13, {13, 78}, {208 - 60 - 13 + 2, 76}, {208 - 60 - 13 + 5, 50}, 182},
        // GO and CLOSE no longer fit between the margins: CLOSE at 1, GO just
        // after it.
        {90, 13, {1, 78}, {41 - 3, 76}, {90 - 60 - 13 + 5, 50}, 64},
        // Both fit, but GO would not fit at the right margin: just after CLOSE.
        {109, 4, {4, 78}, {40 + 4 - 3, 76}, {109 - 60 - 4 + 5, 50}, 101},
        // Narrower than the margins: the entry line keeps one pixel.
        {20, 13, {1, 78}, {41 - 3, 76}, {20 - 60 - 13 + 5, 50}, 1},
    };
    for (const auto& c : cases) {
        const DictionaryTabLayout layout = LayOutDictionaryTab(c.width, 400, c.margin, 63, 40, 60);
        EXPECT_EQ(layout.close.x, c.close.x) << c.width;
        EXPECT_EQ(layout.close.y, c.close.y) << c.width;
        EXPECT_EQ(layout.go.x, c.go.x) << c.width;
        EXPECT_EQ(layout.go.y, c.go.y) << c.width;
        EXPECT_EQ(layout.toggle.x, c.toggle.x) << c.width;
        EXPECT_EQ(layout.toggle.y, c.toggle.y) << c.width;
        EXPECT_EQ(layout.entryLine.left, c.margin) << c.width;
        EXPECT_EQ(layout.entryLine.top, kDictionaryEntryTop) << c.width;
        EXPECT_EQ(layout.entryLine.right, c.entryWidth) << c.width;
        EXPECT_EQ(layout.entryLine.bottom, 63) << c.width;
    }
}

TEST(DictionaryTabLayout, TheViewsFillTheClientBelowTheHeader)
{
    const DictionaryTabLayout layout = LayOutDictionaryTab(208, 440, 13, 63, 40, 60);
    EXPECT_EQ(layout.views.left, 0);
    EXPECT_EQ(layout.views.top, kDictionaryViewTop);
    EXPECT_EQ(layout.views.right, 208);
    EXPECT_EQ(layout.views.bottom, 440 - kDictionaryViewTop);
    // A client no taller than the header still gives the views a pixel.
    EXPECT_EQ(LayOutDictionaryTab(208, 50, 13, 63, 40, 60).views.bottom, 1);
    const CRect made = DictionaryViewRect(208, 50);
    EXPECT_EQ(made.top, kDictionaryViewTop);
    EXPECT_EQ(made.bottom, kDictionaryViewTop + 1);
    EXPECT_EQ(DictionaryViewRect(208, 440).bottom, 440);
}

} // namespace
