// The time line main window's rules without windows: the panel's and the
// view's places, the code of a time-frame link and whether the frame on
// show is already the newest Go Back entry.

#include "timeline/rules/TimeTravelLayout.h"
#include "timeline/rules/CTimeFramePositionEntry.h"

#include <gtest/gtest.h>

namespace {

// Another window's entry.
class ForeignEntry : public CHistoryItem {
public:
    std::unique_ptr<CHistoryItem> Clone() const override { return std::make_unique<ForeignEntry>(); }
};

TEST(TimeTravelLayoutTest, ThePanelSitsCentredAtTheBottomUnderTheView)
{
    struct Case {
        CSize client;
        CRect panel;
        CRect view;
    };
    const Case cases[] = {
        {{1280, 900}, {320, 784, 959, 900}, {0, 0, 1280, 784}},
        {{640, 480}, {0, 364, 639, 480}, {0, 0, 640, 364}},
        {{600, 100}, {-19, -16, 620, 100}, {0, 0, 600, 0}},
    };
    for (const Case& c : cases) {
        const TimeTravelPlaces places = PlaceTimeTravelChildren(c.client);
        EXPECT_EQ(places.panel, c.panel) << c.client.cx;
        EXPECT_EQ(places.view, c.view) << c.client.cx;
    }
}

TEST(TimeTravelLayoutTest, ALinkNamesTheCodeAfterItsPrefix)
{
    EXPECT_EQ(TimeFrameCodeOfLink("tf://A1990D"), std::optional<CString>("A1990D"));
    EXPECT_EQ(TimeFrameCodeOfLink("tf://B"), std::optional<CString>("B"));
    EXPECT_EQ(TimeFrameCodeOfLink("tf://"), std::nullopt);
    EXPECT_EQ(TimeFrameCodeOfLink(""), std::nullopt);
}

TEST(TimeTravelLayoutTest, TheNewestEntryHoldsTheFrameOnlyWhenItIsThatFrame)
{
    TimeFrameState shown;
    CTimeFramePositionEntry same(shown);
    TimeFrameState other = shown;
    other.category = 2;
    CTimeFramePositionEntry different(other);
    ForeignEntry foreign;
    EXPECT_TRUE(HoldsTimeFrame(&same, shown));
    EXPECT_FALSE(HoldsTimeFrame(&different, shown));
    EXPECT_FALSE(HoldsTimeFrame(&foreign, shown));
    EXPECT_FALSE(HoldsTimeFrame(nullptr, shown));
}

} // namespace
