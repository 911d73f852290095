#pragma once
// CAtlasMainWin: the atlas, main window 8003 ("Main Atlas Window"). It shows
// one map at a time, a picture container in a CGrfPictureWin whose hot
// spots work as everywhere else (a link to another map comes back here as
// 0x401 through the frame). Around it: the button column (Map Search, Map
// Article, Zoom Out, Map Overlays, Map Legend), the map's locator inset in
// the bottom-left corner, the three floating panels (map search, legend,
// overlays) tied to their buttons by a connector line, the sticky-note icon
// and button and the print button. The first map, and the one without
// article, zoom, overlays or legend, is the world map (3000258).
//
// Messages: 0x401 (any, new CReference) shows a map, pushes its Go Back
// entry and makes the atlas current; 0x407 (any, CAtlasPositionEntry) shows
// the entry's map unmarked and hands the entry back to the Go Back list;
// 0x40E pushes an entry and makes the atlas current; 0x41F re-reads "DGP";
// 0x985 and 0x987 from the note manager re-evaluate the note icon. It posts
// 0x404 (toolbar caption), 0x40B (Go Back entries) and 0x401 (8001, the
// map's article) to the frame and 0x408 to its note manager.
//
// The window owns the document, the reference it was shown for, the picture
// window, the locator and the panels, the buttons, the icon and the note
// manager. A map change drops the per-map children (picture window,
// locator, legend and overlays panels) and keeps the map search, hidden.
// What the buttons show, what a panel's button does and where the connector
// starts are the atlas's rules (AtlasControls); the window carries them out.

#include "atlas/AtlasPanelOwner.h"
#include "atlas/rules/AtlasControls.h"
#include "platform/ui/CStatic.h"
#include "shell/CPalMnWn.h"
#include "toolkit/cdib.h"
#include "toolkit/cdibbtn.h"
#include "toolkit/crollbtn.h"

#include <array>
#include <memory>

class CAtlasLegend;
class CAtlasLocatorWin;
class CAtlasMapSearch;
class CAtlasTabWin;
class CGrfDocument;
class CGrfPictureWin;
class CReference;
class CStickyNoteManagerWin;

class CAtlasMainWin : public CPaletteMainWin, public AtlasPanelOwner {
    DECLARE_DYNAMIC(CAtlasMainWin)
public:
    static constexpr DWORD kWorldMap = kAtlasWorldMap;
    static constexpr const char* kWorldMapTitle = "Flat World Map";
    static constexpr const char* kCaption = "AROUND THE WORLD";
    // The commands of the buttons and the icon; the panels' control ids.
    static constexpr UINT kOverlaysCommand = 11021;
    static constexpr UINT kLegendCommand = 11022;
    static constexpr UINT kArticleCommand = 11023;
    static constexpr UINT kSearchCommand = 11024;
    static constexpr UINT kZoomOutCommand = 11025;
    static constexpr UINT kNotesCommand = 11027;
    static constexpr UINT kPrintCommand = 11028;
    static constexpr UINT kSearchPanelId = 11032;
    static constexpr UINT kNoteIconId = 11036;
    static constexpr UINT kLegendPanelId = 11037;
    static constexpr UINT kOverlaysPanelId = 11039;
    using enum AtlasColumn;
    using enum AtlasPanel;

    CAtlasMainWin();
    ~CAtlasMainWin() override;

    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override;
    void Print() override;
    BOOL CanPrint() override;
    void OnUpdateCopy(CCmdUI* cmdUI) override;
    void Copy() override;
    void Activate(BOOL becomingCurrent) override;
    LRESULT ShowMainWindow(WPARAM wParam, LPARAM lParam) override;

    // Drops the per-map children and shows the map of the reference.
    void ShowMap(std::unique_ptr<CReference> reference);
    void ToggleTabWindow(int which);
    void UpdatePrintButton();
    void UpdateStickyIcon();

    // AtlasPanelOwner
    void CheckSearchButton(BOOL checked) override;
    void CheckOverlaysButton(BOOL checked) override;
    void CheckLegendButton(BOOL checked) override;

    int GetMapNumber() const { return m_mapNumber; }
    const CString& GetMapTitle() const { return m_mapTitle; }
    CGrfDocument* GetDocument() const { return m_document.get(); }
    CGrfPictureWin* GetPictureWindow() const { return m_pictureWin.get(); }
    CAtlasLocatorWin* GetLocator() const { return m_locator.get(); }
    CAtlasMapSearch* GetSearchPanel() const { return m_searchPanel.get(); }
    CAtlasLegend* GetLegendPanel() const { return m_legendPanel.get(); }
    CDibButton& GetColumnButton(int which) { return m_column[static_cast<std::size_t>(which)]; }
    CRollButton& GetPrintButton() { return m_printButton; }
    CStatic& GetNoteIcon() { return m_noteIcon; }
    BOOL HasNote() const { return m_hasNote; }

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    LRESULT OnOpenReference(WPARAM wParam, LPARAM lParam);
    LRESULT OnGoBack(WPARAM wParam, LPARAM lParam);
    LRESULT OnPreferencesChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStickyNotesChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStickyNoteGone(WPARAM wParam, LPARAM lParam);
    void OnMapSearch();
    void OnMapArticle();
    void OnZoomOut();
    void OnMapOverlays();
    void OnMapLegend();
    // Opens the note dialog for the map on show.
    void OpenStickyNotes();
    void OnPrint() { Print(); }

    void PushGoBackEntry();
    void BecomeCurrent();
    void PostCaption(const char* caption);
    void UpdateColumnButtons();
    void MakeLocator();
    bool IsWorldMap() const { return m_facts.worldMap; }
    AtlasPanelsPresence PanelsPresence() const;

    // Layout and painting (AtlasMainLayout.cpp).
    int HalfCaption() const;
    BOOL CreateButtons();
    BOOL CreateStickyIcon();
    void LayoutButtons();
    void LayoutRollButtons();
    void LayoutPictureWindow(BOOL create);
    BOOL CreatePictureWindow(CSize largest);
    void KeepCaptionOnMap();
    void PlaceStickyIcon();
    void LayoutSearchTab();
    void LayoutOverlaysTab();
    void LayoutLegendTab();
    void PlacePanel(CWnd* panel, const CRect& rect);
    void TileBackground(CDC& dc, int h, const CRect& client);
    void DrawRulerStrip(CDC& dc, int h, const CRect& client);
    void DrawTabConnector(CDC& dc, int h);

    std::unique_ptr<CGrfDocument> m_document;
    std::unique_ptr<CReference> m_reference;
    AtlasMapFacts m_facts;
    std::array<CDibButton, kColumnButtons> m_column;
    std::array<CSize, kColumnButtons> m_columnSizes{};
    std::array<CPoint, kColumnButtons> m_anchors{};
    CRollButton m_notesButton;
    CSize m_notesButtonSize;
    CStatic m_noteIcon;
    CSize m_iconSize;
    CRect m_iconRect;
    CRollButton m_printButton;
    CSize m_printButtonSize;
    std::unique_ptr<CDib> m_tile;
    std::unique_ptr<CGrfPictureWin> m_pictureWin;
    std::unique_ptr<CAtlasLocatorWin> m_locator;
    std::unique_ptr<CAtlasMapSearch> m_searchPanel;
    std::unique_ptr<CAtlasLegend> m_legendPanel;
    std::unique_ptr<CAtlasTabWin> m_overlaysPanel;
    std::unique_ptr<CStickyNoteManagerWin> m_notes;
    BOOL m_hasNote = FALSE;
    CPoint m_picturePosition;
    BOOL m_printable = TRUE;
    int m_mapNumber = 0;
    CString m_mapTitle;
    CSize m_lastSize{-1, -1};
};
