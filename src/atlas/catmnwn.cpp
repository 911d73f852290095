/*
 * Runs the atlas around ShowMap, through which the first map, opened references, Go Back and
 * zooming out all pass. ShowMap drops the per-map children, loads a document, derives the facts
 * that set the column buttons and builds the picture and locator windows again. Panels are made on
 * first use and shown through ToggleTabWindow, which leaves at most one open and sets the buttons
 * to match. Captions, history entries and articles go out through the frame.
 */
#include "atlas/catmnwn.h"

#include "annotations/csnmnwn.h"
#include "annotationrules/StickyMessages.h"
#include "atlas/catlegnd.h"
#include "atlas/catlocat.h"
#include "atlas/catmpsrc.h"
#include "atlas/catovlay.h"
#include "atlas/rules/catposen.h"
#include "content/cgrfdoc.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "media/MediaPreferences.h"
#include "media/cgrfpcwn.h"
#include "navigation/NavigationService.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/StaticDefs.h"
#include "shell/FrameServices.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"

IMPLEMENT_DYNAMIC(CAtlasMainWin, CPaletteMainWin)

namespace {

constexpr const char* kWindowName = "Main Atlas Window";
constexpr const char* kLocatorName = "Map Locator";
constexpr UINT kLocatorId = 1;
constexpr UINT kTileBitmap = 7279;

} // namespace

CAtlasMainWin::CAtlasMainWin() = default;

CAtlasMainWin::~CAtlasMainWin()
{
    // The panels and children go before the window, the document after the
    // picture window that borrows it.
    m_pictureWin.reset();
    m_document.reset();
    m_reference.reset();
    m_notes.reset();
    m_locator.reset();
    m_searchPanel.reset();
    m_overlaysPanel.reset();
    m_legendPanel.reset();
    if (GetSafeHwnd())
        DestroyWindow();
}

const CMessageMap* CAtlasMainWin::GetMessageMap() const
{
    using M = CMessageMap;
    // The three panel buttons and the note icon send double clicks to the same handler as single
    // ones, so a quick second click counts as well.
    static const CMessageMap map(CPaletteMainWin::GetMessageMap(), {
        M::Message(VTM_SHOWITEM, &CAtlasMainWin::OnOpenReference),
        M::Message(VTM_SHOWHISTORY, &CAtlasMainWin::OnGoBack),
        M::Message(VTM_PREFSCHANGED, &CAtlasMainWin::OnPreferencesChanged),
        M::Message(WM_STICKY_NOTES_REPLY, &CAtlasMainWin::OnStickyNotesChanged),
        M::Message(WM_STICKY_ARTICLE_NOTE_GONE, &CAtlasMainWin::OnStickyNoteGone),
        M::Command(kSearchCommand, &CAtlasMainWin::OnMapSearch),
        M::Control(BN_DOUBLECLICKED, kSearchCommand, &CAtlasMainWin::OnMapSearch),
        M::Command(kArticleCommand, &CAtlasMainWin::OnMapArticle),
        M::Command(kZoomOutCommand, &CAtlasMainWin::OnZoomOut),
        M::Command(kOverlaysCommand, &CAtlasMainWin::OnMapOverlays),
        M::Control(BN_DOUBLECLICKED, kOverlaysCommand, &CAtlasMainWin::OnMapOverlays),
        M::Command(kLegendCommand, &CAtlasMainWin::OnMapLegend),
        M::Control(BN_DOUBLECLICKED, kLegendCommand, &CAtlasMainWin::OnMapLegend),
        M::Command(kNotesCommand, &CAtlasMainWin::OpenStickyNotes),
        M::Control(STN_CLICKED, kNoteIconId, &CAtlasMainWin::OpenStickyNotes),
        M::Control(STN_DBLCLK, kNoteIconId, &CAtlasMainWin::OpenStickyNotes),
        M::Command(kPrintCommand, &CAtlasMainWin::OnPrint),
    });
    return &map;
}

BOOL CAtlasMainWin::CreateMainWin(const RECT& rect, CWnd* parent)
{
    return CVTMainWin::Create(nullptr, kWindowName, rect, parent, IDW_ATLAS);
}

int CAtlasMainWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CPaletteMainWin::OnCreate(cs) == -1)
        return -1;
    // The tile is optional: if it fails to load, m_tile stays null and the window is still
    // created.
    try {
        m_tile = std::make_unique<CDib>(kTileBitmap);
    } catch (CException* e) {
        e->Delete();
    }
    CreateButtons();
    CreateStickyIcon();
    // Made before the first ShowMap, which asks the manager about the world map's note.
    m_notes = std::make_unique<CStickyNoteManagerWin>();
    m_notes->Create(this);
    ShowMap(std::make_unique<CReference>(kWorldMap, CString(kWorldMapTitle)));
    return 0;
}

void CAtlasMainWin::ShowMap(std::unique_ptr<CReference> reference)
{
    if (!reference)
        return;
    if (m_searchPanel && m_searchPanel->GetSafeHwnd())
        m_searchPanel->ShowWindow(SW_HIDE);
    m_legendPanel.reset();
    m_overlaysPanel.reset();
    m_locator.reset();
    // This window borrows the document, so it has to go before m_document is replaced below.
    m_pictureWin.reset();

    m_reference = std::move(reference);
    m_document = std::make_unique<CGrfDocument>();
    try {
        m_document->Load(*m_reference, FALSE);
    } catch (CException* e) {
        // The map shows what the document holds.
        e->Delete();
    }
    // Taken after a failed load too, so that the buttons do not keep the state of the map before.
    m_facts = MapFactsOf(*m_document);
    UpdatePrintButton();
    m_mapNumber = static_cast<int>(m_reference->GetRin());
    m_mapTitle = m_document->GetMapName();

    MakeLocator();
    LayoutPictureWindow(TRUE);
    PlaceStickyIcon();
    // The note is asked for by media number with an empty title, the same reference
    // UpdateStickyIcon looks up.
    if (m_notes && m_notes->GetSafeHwnd())
        m_notes->QueryReferenceNote(m_document->GetTitle(), CReference(m_document->GetMediaNumber(), CString()));
    UpdateStickyIcon();
    UpdateColumnButtons();
    ToggleTabWindow(NoPanel);
}

void CAtlasMainWin::MakeLocator()
{
    // Offset 0 stands for a map without a locator picture.
    const DWORD offset = m_document->GetLocatorPictureOffset();
    if (offset == 0)
        return;
    // A locator picture that cannot be read leaves the map without one.
    try {
        // Kept in a local until picture, window and size are all in place; an early return or an
        // exception destroys it and m_locator stays null.
        auto locator = std::make_unique<CAtlasLocatorWin>(m_document->GetDataFilePath(), static_cast<long>(offset));
        const CSize size = locator->GetPictureSize();
        if (size.cx <= 0 || size.cy <= 0)
            return;
        // Created with an empty rectangle, because SizeToPicture needs the styles of the existing
        // window to work out the frame.
        if (!locator->Create(nullptr, kLocatorName, WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER, CRect(), this, kLocatorId))
            return;
        locator->SizeToPicture();
        m_locator = std::move(locator);
    } catch (CException* e) {
        e->Delete();
    }
}

void CAtlasMainWin::UpdateColumnButtons()
{
    // Reads m_facts alone, so it must run after ShowMap has refreshed them.
    const auto states = ColumnButtonStates(m_facts);
    for (int which = 0; which < kColumnButtons; ++which) {
        CDibButton& button = GetColumnButton(which);
        if (!button.GetSafeHwnd())
            continue;
        const AtlasButtonState& state = states[static_cast<std::size_t>(which)];
        button.ShowWindow(state.shown ? SW_SHOW : SW_HIDE);
        button.EnableWindow(state.enabled);
    }
}

// The string travels with the message, which owns it from here on. A null caption posts a null
// payload, as Activate does when the atlas stops being current.
void CAtlasMainWin::PostCaption(const char* caption)
{
    CWnd* frame = FrameOf(*this);
    if (!frame)
        return;
    PostOwnedMessage<VTM_SETCAPTION>(frame, 0, caption ? std::make_unique<CString>(caption) : nullptr);
}

// Both directions hide the picture and the locator and paint what is left. Only a window becoming
// current goes on to realize its palette and then show the two again, so they are drawn with the
// palette already in place.
void CAtlasMainWin::Activate(BOOL becomingCurrent)
{
    if (becomingCurrent) {
        PostCaption(kCaption);
        UpdateStickyIcon();
        if (m_searchPanel)
            m_searchPanel->ReopenPlaces();
    } else {
        PostCaption(nullptr);
        // The search panel lets go of its data file while another main window is current.
        if (m_searchPanel)
            m_searchPanel->ClosePlaces();
    }
    if (m_pictureWin && m_pictureWin->GetSafeHwnd())
        m_pictureWin->ShowWindow(SW_HIDE);
    if (m_locator && m_locator->GetSafeHwnd())
        m_locator->ShowWindow(SW_HIDE);
    // Forces the pending paint through now, before the palette changes and the children return.
    UpdateWindow();
    if (!becomingCurrent)
        return;
    RealizeOwnPalette(nullptr, FALSE, FALSE);
    if (m_pictureWin && m_pictureWin->GetSafeHwnd())
        m_pictureWin->ShowWindow(SW_SHOW);
    if (m_locator && m_locator->GetSafeHwnd())
        m_locator->ShowWindow(SW_SHOW);
}

// Records the map on show by number and title, so a caller that changes the map must call ShowMap
// first.
void CAtlasMainWin::PushGoBackEntry()
{
    if (CWnd* frame = FrameOf(*this))
        PostOwnedMessage<VTM_PUSHHISTORY>(frame, 0, std::make_unique<CAtlasPositionEntry>(m_mapNumber, m_mapTitle));
}

void CAtlasMainWin::BecomeCurrent()
{
    if (CFrameServices* frame = FrameServicesOf(*this))
        frame->ActivateMainWindow(IDW_ATLAS, FALSE);
}

LRESULT CAtlasMainWin::ShowMainWindow(WPARAM, LPARAM)
{
    PushGoBackEntry();
    BecomeCurrent();
    UpdatePrintButton();
    return 1;
}

LRESULT CAtlasMainWin::OnOpenReference(WPARAM, LPARAM lParam)
{
    // Taking the payload makes this handler its owner, so it is freed on every path that does not
    // pass it on.
    std::unique_ptr<CReference> reference = TakeMessagePayload<VTM_SHOWITEM>(lParam);
    if (!reference)
        return 0;
    ShowMap(std::move(reference));
    PushGoBackEntry();
    BecomeCurrent();
    return 0;
}

LRESULT CAtlasMainWin::OnGoBack(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CHistoryItem> entry = TakeMessagePayload<VTM_SHOWHISTORY>(lParam);
    const auto* atlas = dynamic_cast<const CAtlasPositionEntry*>(entry.get());
    // A null payload and an entry of another type both fail the cast and end here, where the entry
    // is freed.
    if (!atlas)
        return 1;
    ShowMap(atlas->MapReference());
    // `atlas` points into `entry`, so the map is shown first; once the entry has been moved away
    // the pointer must not be used.
    if (CWnd* frame = FrameOf(*this))
        PostOwnedMessage<VTM_PUSHHISTORY>(frame, 0, std::move(entry));
    BecomeCurrent();
    return 1;
}

LRESULT CAtlasMainWin::OnPreferencesChanged(WPARAM, LPARAM)
{
    UpdatePrintButton();
    return 0;
}

LRESULT CAtlasMainWin::OnStickyNotesChanged(WPARAM wParam, LPARAM)
{
    // NoteReplyChangesIcon weighs the reply flag against the icon's present visibility, which
    // saves a look-up when nothing would change.
    if (m_noteIcon.GetSafeHwnd() && NoteReplyChangesIcon(wParam != 0, m_noteIcon.IsWindowVisible() != FALSE))
        UpdateStickyIcon();
    return 0;
}

LRESULT CAtlasMainWin::OnStickyNoteGone(WPARAM, LPARAM)
{
    UpdateStickyIcon();
    return 0;
}

void CAtlasMainWin::OnMapSearch()
{
    if (!m_searchPanel) {
        // Held in a local until Create succeeds, so after a failure m_searchPanel is still null
        // and the next press tries again.
        auto panel = std::make_unique<CAtlasMapSearch>();
        if (!panel->Create(0, 0, this, kSearchPanelId))
            return;
        m_searchPanel = std::move(panel);
    }
    LayoutSearchTab();
    ToggleTabWindow(SearchPanel);
}

void CAtlasMainWin::OnMapArticle()
{
    if (!m_document)
        return;
    std::unique_ptr<CReference> article = m_document->CreateLinkedReference();
    if (FrameOf(*this))
        NavigationOf(*this)->OpenArticle(std::move(article));
}

void CAtlasMainWin::OnZoomOut()
{
    if (!m_document)
        return;
    // Null means there is no map to zoom out to. The map is replaced without a call to
    // PushGoBackEntry, unlike in OnOpenReference.
    if (std::unique_ptr<CReference> up = m_document->GetZoomOutReference())
        ShowMap(std::move(up));
}

void CAtlasMainWin::OnMapOverlays()
{
    if (!m_overlaysPanel && m_document) {
        std::unique_ptr<CReferenceList> overlays = m_document->GetOverlayReferences();
        // Without an overlay list the panel stays null; the calls below still run, and
        // PanelsPresence reports it as not made.
        if (overlays) {
            auto panel = std::make_unique<CAtlasTabWin>();
            if (!panel->Create(0, 0, this, kOverlaysPanelId))
                return;
            panel->SetReferences(std::move(overlays));
            m_overlaysPanel = std::move(panel);
        }
    }
    LayoutOverlaysTab();
    ToggleTabWindow(OverlaysPanel);
}

void CAtlasMainWin::OnMapLegend()
{
    // A missing document counts as offset 0, so m_document can be used freely after the return
    // below.
    const DWORD offset = m_document ? m_document->GetLegendPictureOffset() : 0;
    if (offset == 0)
        return;
    if (!m_legendPanel) {
        // A legend picture that cannot be read disables the legend.
        std::unique_ptr<CDib> picture;
        try {
            picture = std::make_unique<CDib>(m_document->GetDataFilePath().GetString(), static_cast<long>(offset));
        } catch (CException* e) {
            e->Delete();
        }
        auto panel = std::make_unique<CAtlasLegend>();
        // The tests run left to right, so Create is reached only with a usable picture, which it
        // then takes over.
        if (!picture || picture->IsEmpty() || !panel->Create(0, 0, this, kLegendPanelId, std::move(picture))) {
            // UpdateColumnButtons sets the button afresh when the next map is shown.
            GetColumnButton(LegendButton).EnableWindow(FALSE);
            return;
        }
        m_legendPanel = std::move(panel);
    }
    LayoutLegendTab();
    ToggleTabWindow(LegendPanel);
}

void CAtlasMainWin::OpenStickyNotes()
{
    if (m_notes && m_notes->GetSafeHwnd())
        m_notes->PostMessage(WM_STICKY_ATLAS_NOTE, static_cast<WPARAM>(-1), 0);
}

void CAtlasMainWin::OnLButtonUp(UINT flags, CPoint point)
{
    // A static control without the notify style lets clicks through to its parent, so a release
    // inside the icon's rectangle counts as a click on it.
    if (m_noteIcon.GetSafeHwnd() && m_noteIcon.IsWindowVisible() && m_iconRect.PtInRect(point)) {
        OpenStickyNotes();
        return;
    }
    CPaletteMainWin::OnLButtonUp(flags, point);
}

AtlasPanelsPresence CAtlasMainWin::PanelsPresence() const
{
    auto presence = [](const CWnd* panel) {
        const bool made = panel && panel->GetSafeHwnd();
        return AtlasPanelPresence{made, made && panel->IsWindowVisible() != FALSE};
    };
    return {presence(m_searchPanel.get()), presence(m_overlaysPanel.get()), presence(m_legendPanel.get())};
}

void CAtlasMainWin::ToggleTabWindow(int which)
{
    const AtlasPanelToggle toggle = TogglePanel(static_cast<AtlasPanel>(which), PanelsPresence());
    // The order must follow AtlasPanel, which counts from SearchPanel = 1: panel 1 is found at
    // index 0 and panel 3 at index 2.
    CWnd* panels[] = {m_searchPanel.get(), m_overlaysPanel.get(), m_legendPanel.get()};
    for (int panel = SearchPanel; panel <= LegendPanel; ++panel)
        if (CWnd* window = panels[panel - 1]; window && window->GetSafeHwnd())
            window->ShowWindow(panel == toggle.shown ? SW_SHOW : SW_HIDE);
    // The checks are set from the result rather than flipped, so a button agrees with its panel
    // whatever state it was in.
    CheckSearchButton(toggle.shown == SearchPanel);
    CheckOverlaysButton(toggle.shown == OverlaysPanel);
    CheckLegendButton(toggle.shown == LegendPanel);
    // The pointer is used directly, so TogglePanel may ask for this only when the search panel has
    // been made.
    if (toggle.focusSearchEntry)
        m_searchPanel->SetEditFocus();
    else if (toggle.focusAtlas && GetSafeHwnd())
        SetFocus();
    // The connector line depends on which panel is open, so the whole client area is repainted,
    // without erasing it first.
    InvalidateRect(nullptr, FALSE);
}

void CAtlasMainWin::CheckSearchButton(BOOL checked) { GetColumnButton(SearchButton).SetCheck(checked); }
void CAtlasMainWin::CheckOverlaysButton(BOOL checked) { GetColumnButton(OverlaysButton).SetCheck(checked); }
void CAtlasMainWin::CheckLegendButton(BOOL checked) { GetColumnButton(LegendButton).SetCheck(checked); }

void CAtlasMainWin::UpdatePrintButton()
{
    // Set whether or not the button exists yet, because CanPrint answers from this flag.
    m_printable = !IsPreferenceSet(kNoGraphicsPrinting);
    if (m_printButton.GetSafeHwnd())
        m_printButton.EnableWindow(m_printable);
}

BOOL CAtlasMainWin::CanPrint() { return m_printable; }

void CAtlasMainWin::Print()
{
    if (m_pictureWin && m_pictureWin->GetSafeHwnd())
        m_pictureWin->Print();
}

void CAtlasMainWin::OnUpdateCopy(CCmdUI* cmdUI)
{
    // ShowMap keeps its document object even when loading throws, so having one is not enough to
    // allow copying.
    if (cmdUI)
        cmdUI->Enable(m_document && m_document->IsLoaded());
}

void CAtlasMainWin::Copy()
{
    if (m_document && m_pictureWin && m_pictureWin->GetSafeHwnd())
        m_pictureWin->CopyToClipboard();
}

void CAtlasMainWin::UpdateStickyIcon()
{
    // Cleared first, so without a manager or a document the atlas reports no note and hides the
    // icon. A look-up result of 0 or more means a note was found.
    m_hasNote = FALSE;
    if (m_notes && m_notes->GetSafeHwnd() && m_document)
        m_hasNote = m_notes->FindNoteForReference(CReference(m_document->GetMediaNumber(), CString())) >= 0;
    if (m_noteIcon.GetSafeHwnd())
        m_noteIcon.ShowWindow(m_hasNote ? SW_SHOW : SW_HIDE);
}
