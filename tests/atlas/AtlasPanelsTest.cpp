// The atlas's floating panels with a stand-in atlas: the map search's
// delayed look-up and what Enter and a double click open, and how the
// map search, the legend and the overlays close themselves.

#include "PlaceFixture.h"
#include "atlas/AtlasPanelOwner.h"
#include "atlas/catlegnd.h"
#include "atlas/catmpsrc.h"
#include "atlas/catovlay.h"
#include "content/CHITLST.h"
#include "platform/testseam/TestSeam.h"
#include "toolkit/TabFocus.h"
#include "platform/ui/VirtualKeys.h"
#include "support/TestAppPalette.h"

#include "../media/MediaTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The atlas as its panels see it: a child of the frame that records the
// buttons a closing panel unchecks.
class StandInAtlas : public CWnd, public AtlasPanelOwner {
public:
    void CheckSearchButton(BOOL checked) override { unchecked += checked ? "" : "search "; }
    void CheckOverlaysButton(BOOL checked) override { unchecked += checked ? "" : "overlays "; }
    void CheckLegendButton(BOOL checked) override { unchecked += checked ? "" : "legend "; }
    std::string unchecked;
};

// Counts the look-ups the timer and Enter run.
class CountingMapSearch : public CAtlasMapSearch {
public:
    using CAtlasMapSearch::CAtlasMapSearch;
    void SelectByPrefix() override
    {
        ++lookUps;
        CAtlasMapSearch::SelectByPrefix();
    }
    int lookUps = 0;
};

class AtlasPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<atlastest::PlaceRow> rows = atlastest::NumberedPlaces(120);
        rows.push_back({3001015, 220, 3, 1, "Portugal"});
        rows.push_back({3001004, 224, 0, 0, "Prague"});
        atlastest::WritePlaceFile(folder, rows);
        ASSERT_TRUE(frame.CreateFrame(800, 600));
        ASSERT_TRUE(atlas.Create(nullptr, "atlas", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &frame, 8003));
    }
    void TearDown() override
    {
        search.reset();
        atlas.DestroyWindow();
        frame.DestroyWindow();
        uitest::DiscardPendingMessages();
    }

    CountingMapSearch& OpenSearch()
    {
        search = std::make_unique<CountingMapSearch>(CString(folder.Path().c_str()) + "/");
        EXPECT_TRUE(search->Create(0, 0, &atlas, 11032));
        search->ShowWindow(SW_SHOW);
        search->SetEditFocus();
        uitest::ProcessMessages();
        return *search;
    }

    TestAppPalette palette;
    TempFolder folder;
    RecordingFrame frame;
    StandInAtlas atlas;
    std::unique_ptr<CountingMapSearch> search;
};

TEST_F(AtlasPanelsTest, ThreeQuickKeysGiveOneLookUpAfterTheLastOne)
{
    CountingMapSearch& panel = OpenSearch();
    ASSERT_NE(panel.GetPlaceList(), nullptr);
    ASSERT_EQ(panel.GetPlaceData()->GetCount(), 122);
    uitest::TypeText("por");
    EXPECT_TRUE(panel.IsLookUpPending());
    EXPECT_EQ(panel.lookUps, 0) << "nothing is looked up while keys come";
    uitest::RunFor(2000, [&] { return panel.lookUps > 0; });
    uitest::RunFor(400);
    EXPECT_EQ(panel.lookUps, 1);
    EXPECT_FALSE(panel.IsLookUpPending());
    EXPECT_EQ(panel.GetPlaceList()->GetSelectedKey(), 121) << "Portugal, found in any case";
    EXPECT_TRUE(frame.shown.empty()) << "a look-up opens nothing";
}

TEST_F(AtlasPanelsTest, EnterLooksUpAtOnceAndOpensThePlaceMarked)
{
    CountingMapSearch& panel = OpenSearch();
    uitest::TypeText("PRA");
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    EXPECT_EQ(panel.lookUps, 1);
    EXPECT_FALSE(panel.IsLookUpPending());
    ASSERT_EQ(frame.shown.size(), 1u);
    EXPECT_EQ(frame.shown[0].window, 8003);
    CHitList* hits = frame.shown[0].reference->GetHitList();
    ASSERT_NE(hits, nullptr);
    ASSERT_EQ(hits->GetCount(), 1);
    EXPECT_EQ(hits->GetAt(0)->GetPart(), 224u) << "Prague's label caption";

    // A double click in the list opens the selected place the same way.
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(CAtlasMapSearch::kListId, 2), 0);
    uitest::ProcessMessages();
    ASSERT_EQ(frame.shown.size(), 2u);
    EXPECT_EQ(frame.shown[1].reference->GetHitList()->GetAt(0)->GetPart(), 224u);
}

// Tab goes from the location box to CLOSE and the list and out of the
// panel; in the list Down and Up move the selection and Enter opens the
// place; Escape closes the panel from its list as from its box.
TEST_F(AtlasPanelsTest, TheKeyboardReachesTheBoxCloseAndTheList)
{
    CountingMapSearch& panel = OpenSearch();
    CWnd* box = panel.GetDlgItem(CAtlasMapSearch::kEntryId);
    CWnd* close = panel.GetDlgItem(CAtlasMapSearch::kCloseId);
    CAtlasTreeControl* list = panel.GetPlaceList();
    ASSERT_EQ(CWnd::GetFocus(), box);
    for (CWnd* next : {close, static_cast<CWnd*>(list)}) {
        EXPECT_TRUE(MoveTabFocus(atlas, false));
        EXPECT_EQ(CWnd::GetFocus(), next);
    }
    const int top = list->GetSelectedKey();
    uitest::PressKey(VK_DOWN);
    uitest::PressKey(VK_DOWN);
    uitest::PressKey(VK_UP);
    uitest::ProcessMessages();
    EXPECT_EQ(list->GetSelectedKey(), top + 1);
    // Down stops at the last place.
    const int last = list->GetDataSource()->GetCount();
    list->ScrollToItem(last);
    uitest::PressKey(VK_DOWN);
    uitest::ProcessMessages();
    EXPECT_EQ(list->GetSelectedKey(), last);
    list->ScrollToItem(top + 1);
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    EXPECT_EQ(frame.shown.size(), 1u);
    uitest::PressKey(VK_ESCAPE);
    uitest::ProcessMessages();
    EXPECT_FALSE(panel.IsWindowVisible());

    panel.ShowWindow(SW_SHOW);
    panel.SetEditFocus();
    uitest::PressKey(VK_ESCAPE);
    uitest::ProcessMessages();
    EXPECT_FALSE(panel.IsWindowVisible());
}

TEST_F(AtlasPanelsTest, EnterWithoutASelectionOpensNothing)
{
    TempFolder empty;
    search = std::make_unique<CountingMapSearch>(CString(empty.Path().c_str()) + "/");
    ASSERT_TRUE(search->Create(0, 0, &atlas, 11032));
    search->ShowWindow(SW_SHOW);
    search->SetEditFocus();
    uitest::ProcessMessages();
    ASSERT_EQ(search->GetPlaceList()->GetSelectedKey(), 0) << "no place is selected";
    uitest::TypeText("x");
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    EXPECT_TRUE(frame.shown.empty());

    // Nor does a key beyond the places (a record that cannot be read): the
    // atlas is never asked for content number 0.
    search->GoToSelectedPlace();
    uitest::ProcessMessages();
    EXPECT_TRUE(frame.shown.empty());
}

TEST_F(AtlasPanelsTest, ThePlaceFileIsClosedWhileTheAtlasIsLeft)
{
    CountingMapSearch& panel = OpenSearch();
    panel.ClosePlaces();
    panel.ClosePlaces();
    EXPECT_EQ(panel.GetPlaceData()->GetItemRecord(121, nullptr), 0) << "nothing is read from the closed file";
    panel.ReopenPlaces();
    panel.ReopenPlaces();
    EXPECT_EQ(panel.GetPlaceData()->GetItemRecord(121, nullptr), 3001015);
}

TEST_F(AtlasPanelsTest, ClosingAPanelUnchecksItsButtonAndFocusesTheAtlas)
{
    CountingMapSearch& panel = OpenSearch();
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(CAtlasMapSearch::kCloseId, BN_CLICKED), 0);
    EXPECT_FALSE(panel.IsWindowVisible());
    EXPECT_EQ(atlas.unchecked, "search ");
    EXPECT_EQ(CWnd::GetFocus(), &atlas);

    CAtlasLegend legend;
    auto picture = std::make_unique<CDib>(7279U);
    ASSERT_TRUE(legend.Create(0, 0, &atlas, 11037, std::move(picture)));
    legend.ShowWindow(SW_SHOW);
    legend.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(legend.IsWindowVisible());
    EXPECT_EQ(atlas.unchecked, "search legend ");
    ASSERT_NE(legend.GetPicture(), nullptr) << "the picture stays for the next opening";
}

// The overlays panel's close button, handled by the reference-list panel it
// derives from, hides it and unchecks its atlas button; the legend's
// owner-drawn close button also closes it on the second report of a double
// click.
TEST_F(AtlasPanelsTest, ACloseButtonHidesItsPanelAndUnchecksItsButton)
{
    CAtlasTabWin overlays;
    ASSERT_TRUE(overlays.Create(0, 0, &atlas, 11036));
    overlays.ShowWindow(SW_SHOW);
    overlays.SendMessage(WM_COMMAND, MAKEWPARAM(CAtlasTabWin::kCloseId, BN_CLICKED), 0);
    EXPECT_FALSE(overlays.IsWindowVisible());
    EXPECT_EQ(atlas.unchecked, "overlays ");

    CAtlasLegend legend;
    ASSERT_TRUE(legend.Create(0, 0, &atlas, 11037, std::make_unique<CDib>(7279U)));
    legend.ShowWindow(SW_SHOW);
    legend.SendMessage(WM_COMMAND, MAKEWPARAM(CAtlasLegend::kCloseId, BN_DOUBLECLICKED), 0);
    EXPECT_FALSE(legend.IsWindowVisible());
    EXPECT_EQ(atlas.unchecked, "overlays legend ");
}

} // namespace
