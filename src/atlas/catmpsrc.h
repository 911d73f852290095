#pragma once
// CAtlasMapSearch: the atlas's "Map Search" panel, a floating captioned
// panel over the atlas window (its parent, which makes it on the first press
// of Map Search and keeps it, hidden or shown, for the rest of the run).
//
// Under an 85-pixel header with "ENTER LOCATION", the entry line (11033)
// and CLOSE (11034) it lists every place of the place file map_loc.dat
// (11035, a virtual list over the panel's own CAtlasLocationData). A key in
// the entry line (re)starts a 300 ms timer (11040); when it fires, the first
// place whose name begins with the typed text (any case) becomes the list's
// top line and selection. Enter runs a pending look-up at once and then,
// like a double click in the list, asks the frame (its top-level parent) to
// show the selected place's map with the place marked: 0x401 (8003, a new
// CReference of the map with a one-hit list: part, offset, length). With no
// place selected, or one that cannot be read, nothing is asked. Closing
// hides the panel and unchecks the atlas's Map Search button.
//
// The panel owns its controls, the place data and a pending timer.

#include "atlas/catedtms.h"
#include "atlas/cattrctl.h"
#include "atlas/catvlist.h"
#include "atlas/rules/AtlasLayout.h"
#include "toolkit/CGENTAB.h"
#include "toolkit/cdibbtn.h"

#include <memory>

class CAtlasMapSearch : public CGenericTabWin {
public:
    static constexpr UINT kEntryId = 11033;
    static constexpr UINT kCloseId = 11034;
    static constexpr UINT kListId = 11035;
    static constexpr UINT kLookUpTimer = 11040;
    static constexpr UINT kLookUpDelay = 300;
    static constexpr int kHeaderHeight = atlaslayout::kMapSearchHeader;
    static constexpr int kWidth = 185;
    static constexpr int kHeight = 290;
    static constexpr int kLongestPrefix = 100;

    // The place file is read from `dataFolder` (ending in a separator);
    // empty: the data folder of disc 1.
    explicit CAtlasMapSearch(const CString& dataFolder = CString());
    ~CAtlasMapSearch() override;

    using CGenericTabWin::Create;
    BOOL Create(int x, int y, CWnd* parent, UINT id);

    void SetEditFocus();
    // The place file is closed while the atlas is not the current window.
    void ReopenPlaces();
    void ClosePlaces();
    // The delayed look-up and the opening of the selected place.
    virtual void SelectByPrefix();
    void GoToSelectedPlace();

    COLORREF GetCaptionColor() override;
    COLORREF GetCaptionTextColor() override;
    COLORREF GetShadowColor() override;

    CAtlasTreeControl* GetPlaceList() const { return m_placeList.get(); }
    CAtlasLocationData* GetPlaceData() const { return m_places.get(); }
    bool IsLookUpPending() const { return m_timer != 0; }

    void OnClose() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    const CMessageMap* GetMessageMap() const override;

private:
    atlaslayout::MapSearchPlaces Places() const;
    void PlaceControls();
    void StopTimer();
    // Brings the list to the typed prefix now instead of when the typing pauses.
    void LookUpTypedPrefix();

    CString m_dataFolder;
    std::unique_ptr<CDibButton> m_closeButton;
    CSize m_closeSize;
    std::unique_ptr<CAtlasEditMapSearch> m_entry;
    UINT_PTR m_timer = 0;
    std::unique_ptr<CAtlasLocationData> m_places;
    bool m_placesClosed = false;
    std::unique_ptr<CAtlasTreeControl> m_placeList;
    CFont m_labelFont;
};
