/*
 * Turns plain facts about the map and the panels into what the atlas window should show, changing
 * no window itself. MapFactsOf reads the document, and ColumnButtonStates works from its result.
 * TogglePanel and ConnectorOf work from the panels' made and shown flags.
 */
#include "atlas/rules/AtlasControls.h"

#include "content/cgrfdoc.h"
#include "content/cref.h"
#include "content/creflst.h"

AtlasMapFacts MapFactsOf(const CGrfDocument& document)
{
    AtlasMapFacts facts;
    facts.worldMap = document.GetMediaNumber() == kAtlasWorldMap;
    facts.zoomOut = document.GetZoomOutReference() != nullptr;
    facts.overlays = document.GetOverlayReferences() != nullptr;
    facts.legend = document.GetLegendPictureOffset() != 0;
    return facts;
}

std::array<AtlasButtonState, kColumnButtons> ColumnButtonStates(const AtlasMapFacts& facts)
{
    std::array<AtlasButtonState, kColumnButtons> states{};
    if (facts.worldMap) {
        // Map Search is left out of the list and so keeps its default, shown and enabled.
        for (int which : {ArticleButton, ZoomOutButton, OverlaysButton, LegendButton})
            states[static_cast<std::size_t>(which)] = {false, false};
        return states;
    }
    states[ZoomOutButton].enabled = facts.zoomOut;
    states[OverlaysButton].enabled = facts.overlays;
    states[LegendButton].enabled = facts.legend;
    return states;
}

AtlasPanelToggle TogglePanel(AtlasPanel pressed, const AtlasPanelsPresence& panels)
{
    AtlasPanelToggle toggle;
    // NoPanel fails this test and ends, like a shown or unmade panel, with all panels hidden and
    // the focus on the atlas. Panels count from 1 and the array from 0, hence the -1 below.
    if (pressed >= SearchPanel && pressed <= LegendPanel) {
        const AtlasPanelPresence& chosen = panels[static_cast<std::size_t>(pressed - 1)];
        if (chosen.made && !chosen.shown) {
            toggle.shown = pressed;
            toggle.focusSearchEntry = pressed == SearchPanel;
            return toggle;
        }
    }
    toggle.focusAtlas = true;
    return toggle;
}

std::optional<AtlasConnector> ConnectorOf(const AtlasPanelsPresence& panels, bool worldMap)
{
    if (panels[OverlaysPanel - 1].shown)
        return AtlasConnector{OverlaysButton, false};
    if (panels[LegendPanel - 1].shown)
        return AtlasConnector{LegendButton, false};
    if (panels[SearchPanel - 1].shown)
        return AtlasConnector{SearchButton, worldMap};
    return std::nullopt;
}
