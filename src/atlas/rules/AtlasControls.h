#pragma once
// The atlas window's decisions, without a window: what a map has
// (AtlasMapFacts, read from its document), which of the column's buttons
// that shows and lets work, what a press of a panel's button does to the
// three floating panels, where the connector line from an open panel to its
// button starts, and whether a reply of the note manager can change the
// note icon.

#include "platform/core/Types.h"

#include <array>
#include <optional>

class CGrfDocument;

// The first map and the one without article, zoom, overlays or legend.
inline constexpr DWORD kAtlasWorldMap = 3000258;

// The column's buttons, top to bottom.
enum AtlasColumn : int { SearchButton, ArticleButton, ZoomOutButton, OverlaysButton, LegendButton, kColumnButtons };
// The floating panels; NoPanel closes them all.
enum AtlasPanel : int { NoPanel = 0, SearchPanel = 1, OverlaysPanel = 2, LegendPanel = 3 };

struct AtlasMapFacts {
    bool worldMap = false;
    bool zoomOut = false;  // a map to zoom out to
    bool overlays = false; // overlay maps
    bool legend = false;   // a legend picture
};

AtlasMapFacts MapFactsOf(const CGrfDocument& document);

struct AtlasButtonState {
    bool shown = true;
    bool enabled = true;
};

// Map Search always works; on the world map the other four are hidden, on
// any other map Map Article works and the rest as far as the map has what
// they open.
std::array<AtlasButtonState, kColumnButtons> ColumnButtonStates(const AtlasMapFacts& facts);

// A panel's window: made yet, and on show.
struct AtlasPanelPresence {
    bool made = false;
    bool shown = false;
};
// Indexed by AtlasPanel - 1 (search, overlays, legend).
using AtlasPanelsPresence = std::array<AtlasPanelPresence, 3>;

struct AtlasPanelToggle {
    // The panel on show afterwards, its button checked; every other panel
    // hidden and its button unchecked.
    AtlasPanel shown = NoPanel;
    // The search panel's entry line takes the focus; else, with no panel
    // shown, the atlas does.
    bool focusSearchEntry = false;
    bool focusAtlas = false;
};

// A press of the button of `pressed` (or NoPanel, after a map change): a
// hidden panel that is made shows, a shown one hides, and every other hides.
AtlasPanelToggle TogglePanel(AtlasPanel pressed, const AtlasPanelsPresence& panels);

struct AtlasConnector {
    AtlasColumn from;
    // The search panel on the world map sits left of the panels' place: its
    // line is a hook, not an elbow.
    bool searchHook = false;
};

// The line of the panel on show (overlays before legend before search);
// none when no panel shows.
std::optional<AtlasConnector> ConnectorOf(const AtlasPanelsPresence& panels, bool worldMap);

// A reply of the note manager (has the map a note?) changes the icon only
// when it differs from what the icon shows.
inline bool NoteReplyChangesIcon(bool replyHasNote, bool iconShown) { return replyHasNote != iconShown; }
