// The atlas window's decisions without windows: the column's buttons by what
// a map has, a press of a panel's button, the connector's start, the note
// icon's replies and the Go Back entry's map.

#include "atlas/rules/AtlasControls.h"
#include "atlas/rules/catposen.h"

#include "../../content/DiscFixture.h"

#include "content/cref.h"
#include "shell/rules/ShellIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "S" shown and enabled, "d" shown but disabled, "-" hidden, top to bottom.
std::string Column(const AtlasMapFacts& facts)
{
    std::string text;
    // A hidden button gives '-' whatever its enabled flag says, so the two flags are read in this
    // order: shown first, enabled only for a button on show.
    for (const AtlasButtonState& state : ColumnButtonStates(facts))
        text += !state.shown ? '-' : state.enabled ? 'S' : 'd';
    return text;
}

TEST(AtlasControlsTest, TheColumnShowsWhatTheMapHas)
{
    struct Case {
        const char* what;
        AtlasMapFacts facts;
        const char* column; // search, article, zoom out, overlays, legend
    };
    // The first flag settles the column alone: once it is true, the other three change nothing.
    // Without it, search and article are enabled in each row, while zoom out follows the second
    // flag: true gives "SSSdd" for the region, false gives "SSddd". The last two flags are set
    // together in each row, as are the overlays and legend letters they bring.
    const Case cases[] = {
        {"the world map", {true, false, false, false}, "S----"},
        {"the world map, whatever it holds", {true, true, true, true}, "S----"},
        {"a region", {false, true, false, false}, "SSSdd"},
        {"a country", {false, true, true, true}, "SSSSS"},
        {"a map of nothing more", {false, false, false, false}, "SSddd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Column(c.facts), c.column) << c.what;
}

TEST(AtlasControlsTest, APanelsButtonShowsItOrHidesThemAll)
{
    struct Case {
        const char* what;
        AtlasPanel pressed;
        AtlasPanelsPresence panels; // search, overlays, legend: made, shown
        AtlasPanel shown;
        bool focusEntry;
    };
    // A press opens a panel only if it is made and not yet on show, and whatever else was on show
    // goes in either case. In the fourth row the overlays are not made, so the press still closes
    // the search and leaves NoPanel.
    const Case cases[] = {
        {"the search opens with its entry focused", SearchPanel, {{{true, false}, {}, {}}}, SearchPanel, true},
        {"a shown panel closes", SearchPanel, {{{true, true}, {}, {}}}, NoPanel, false},
        {"the legend takes the search's place", LegendPanel, {{{true, true}, {}, {true, false}}}, LegendPanel, false},
        {"a panel not made shows nothing", OverlaysPanel, {{{true, true}, {false, false}, {}}}, NoPanel, false},
        {"a map change closes every panel", NoPanel, {{{true, true}, {true, false}, {true, true}}}, NoPanel, false},
    };
    for (const Case& c : cases) {
        const AtlasPanelToggle toggle = TogglePanel(c.pressed, c.panels);
        EXPECT_EQ(toggle.shown, c.shown) << c.what;
        EXPECT_EQ(toggle.focusSearchEntry, c.focusEntry) << c.what;
        // This is derived from the row's shown panel: the atlas has the focus just when no panel
        // is left. When the legend opens, both focus flags are therefore false.
        EXPECT_EQ(toggle.focusAtlas, c.shown == NoPanel) << c.what << ": the atlas takes the focus back";
    }
}

TEST(AtlasControlsTest, TheConnectorStartsAtTheButtonOfThePanelOnShow)
{
    const AtlasPanelPresence shown{true, true};
    const AtlasPanelPresence hidden{true, false};
    // Panels that are made but not on show have no connector, so the result is an empty optional.
    EXPECT_FALSE(ConnectorOf({hidden, hidden, hidden}, false));
    const auto overlays = ConnectorOf({shown, shown, shown}, true);
    // The lines below dereference the result, so an empty one has to end the test here.
    ASSERT_TRUE(overlays);
    EXPECT_EQ(overlays->from, OverlaysButton) << "overlays before legend before search";
    // The second argument is true here as well, yet there is no hook: that form needs both the
    // world map and a line that starts at the search button.
    EXPECT_FALSE(overlays->searchHook);
    EXPECT_EQ(ConnectorOf({shown, hidden, shown}, false)->from, LegendButton);
    const auto search = ConnectorOf({shown, hidden, hidden}, false);
    EXPECT_EQ(search->from, SearchButton);
    EXPECT_FALSE(search->searchHook);
    EXPECT_TRUE(ConnectorOf({shown, hidden, hidden}, true)->searchHook) << "the world map's search: a hook";
}

TEST(AtlasControlsTest, OnlyAReplyThatDiffersFromTheIconChangesIt)
{
    // The four rows are an exclusive or, so swapping the two arguments would not change a result.
    EXPECT_TRUE(NoteReplyChangesIcon(true, false));
    EXPECT_TRUE(NoteReplyChangesIcon(false, true));
    EXPECT_FALSE(NoteReplyChangesIcon(true, true));
    EXPECT_FALSE(NoteReplyChangesIcon(false, false));
}

// The class adds nothing to DiscFixture; it gives the Go Back test a suite name of its own.
class AtlasGoBackTest : public DiscFixture {};

TEST_F(AtlasGoBackTest, GoingBackShowsTheEntrysMapUnmarked)
{
    OpenLinks(kSampleLinkTable);
    const CAtlasPositionEntry entry(static_cast<int>(kAtlasWorldMap), "Flat World Map");
    EXPECT_EQ(entry.GetWindowId(), IDW_ATLAS);
    EXPECT_EQ(entry.GetTitle(), "Flat World Map");
    const std::unique_ptr<CHistoryItem> copy = entry.Clone();
    // Clone returns the base type, so the cast checks that the copy is still an atlas entry. The
    // map is then asked of the copy, which shows that the map number went along with it.
    const auto* atlas = dynamic_cast<const CAtlasPositionEntry*>(copy.get());
    ASSERT_NE(atlas, nullptr);
    const std::unique_ptr<CReference> map = atlas->MapReference();
    EXPECT_EQ(map->GetRin(), kAtlasWorldMap);
    // The entry has a title, but the reference made from it carries the map number alone.
    EXPECT_TRUE(map->GetTitle().IsEmpty());
    EXPECT_EQ(map->GetHitList(), nullptr) << "no place marked";
}

} // namespace
