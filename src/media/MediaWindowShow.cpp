// CMediaResourceMainWin: showing an item, a media entry and an overlay, and
// the window's palette.

#include "media/CMERSMWN.h"

#include "content/cgrfdoc.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "content/mediakind.h"
#include "media/CGRFQTWN.h"
#include "media/CGrfSim.h"
#include "media/CMEDCAP.h"
#include "media/CMedRef.h"
#include "media/rules/CaptionMarkup.h"
#include "media/MediaPreferences.h"
#include "media/cgrfpcwn.h"
#include "media/cmrmltab.h"
#include "media/cqtwin.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameServices.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"

namespace {

// Videos, animations, simulations, panoramas and the further kind.
constexpr int kTimeMediaKinds = MEDIA_ANIMATION | MEDIA_VIDEO | MEDIA_SIMULATION | MEDIA_QTVR | MEDIA_FURTHER;
// The kinds that ShowItem hands to ShowTimeMedia. Simulations are left out, as MakeItemView gives
// them a view of their own.
constexpr int kMovieKinds = MEDIA_ANIMATION | MEDIA_VIDEO | MEDIA_QTVR;
constexpr const char* kTimeMediaDisabled = "Videos, Animations, Simulations, and Virtual Reality have been disabled.";
constexpr const char* kMovieError = "An error has occurred while attempting to play a Quicktime\n"
                                    "movie.  If this error persists, please reinstall the\n"
                                    "Veltrane Multimedia Encyclopedia to ensure that you\n"
                                    "have the correct version of Quicktime installed.\n";
constexpr COLORREF kPictureBackground = PALETTERGB(240, 232, 227);
constexpr COLORREF kPictureThumb = PALETTERGB(80, 40, 68);
constexpr COLORREF kCaptionColour = PALETTERGB(201, 191, 146);
constexpr UINT kSearchTabId = IDW_SEARCHTAB;

// Refused with its message when time-based media are switched off.
bool IsRefusedTimeMedia(int type)
{
    // A result of true means the user has already been told, so the callers give up without a
    // message of their own.
    if ((type & kTimeMediaKinds) == 0 || !IsPreferenceSet(kNoVideo))
        return false;
    AfxMessageBox(kTimeMediaDisabled);
    return true;
}

} // namespace

BOOL CMediaResourceMainWin::ShowReference(std::unique_ptr<CReference> reference)
{
    return ShowItem(std::move(reference), true);
}

// Shows one item in place of the current one. A null reference or a refused kind returns FALSE
// before anything is cleared, so the item on show stays. followLink is true for an item asked for
// directly and false for one reached through a pointer.
BOOL CMediaResourceMainWin::ShowItem(std::unique_ptr<CReference> reference, bool followLink)
{
    if (!reference || IsRefusedTimeMedia(reference->GetType()))
        return FALSE;
    CWaitCursor wait;
    // From here the old item is gone. If the load fails, ShowNoItem leaves the window empty rather
    // than bringing it back.
    ClearShownItem();
    auto document = std::make_unique<CGrfDocument>();
    if (!document->Load(*reference, FALSE)) {
        ShowNoItem();
        return FALSE;
    }
    // A pointer to another item: that item is shown, and a pointer it
    // names in turn is not followed.
    if (followLink && document->GetLinkedRin() != 0)
        return ShowLinkedItem(document->GetLinkedRin());

    // The member is set before the views are made, since MakeItemView, UpdateCaptionPane and
    // UpdateOverlays all read m_document.
    m_document = std::move(document);
    UpdateWindow();
    const int type = reference->GetType();
    MakeItemView(type);
    UpdateCaptionPane();
    // The kind was copied into type above, because the reference is gone from here on.
    reference.reset();
    UpdatePrinting();
    UpdateOverlays();
    UpdatePalette();
    LayOut();
    ShowItemCaption();
    UpdateStickyIcon();
    UpdateWindow();
    if (IsWindowVisible())
        RevealItemView();
    ActivateSelf();
    // The movie comes last, once the window is laid out and active. If it cannot be created,
    // ShowTimeMedia reports that and this method still returns TRUE, with the document and its
    // caption in place.
    if ((type & kMovieKinds) != 0)
        ShowTimeMedia();
    return TRUE;
}

// The caption pane holds a bare pointer to the document, so it is set to null before m_document is
// freed. The pane itself is only hidden, and UpdateCaptionPane uses it again for the next item.
void CMediaResourceMainWin::ClearShownItem()
{
    DropView();
    if (m_captionPane) {
        m_captionPane->SetDocument(nullptr);
        m_captionPane->ShowWindow(SW_HIDE);
    }
    m_document.reset();
}

// The window without an item, after one failed to load.
void CMediaResourceMainWin::ShowNoItem()
{
    UpdatePrinting();
    LayOut();
    Invalidate(TRUE);
    ActivateSelf();
}

// A simulation opens hidden off the screen until the window shows it; a
// picture or map gets its picture window; movies have neither.
void CMediaResourceMainWin::MakeItemView(int type)
{
    // The simulation test is an exact match while the movie test is a mask, so a kind that is
    // neither ends up with a picture window.
    if (type == MEDIA_SIMULATION) {
        m_simulation = std::make_unique<CGrfSim>();
        m_simulation->Open(m_document.get(), this, CRect(-10000, -10000, 0, 0));
        m_simulation->Show(SW_HIDE);
    } else if ((type & kMovieKinds) == 0) {
        CRect client;
        GetClientRect(&client);
        // The window is kept only if Create succeeds, so a picture that could not be made does not
        // replace m_pictureWindow. The first size leaves room around it: a client area of 800 by
        // 600 gives 650 by 500.
        auto picture = std::make_unique<CGrfPictureWin>(kPictureBackground, kPictureThumb);
        if (picture->Create(this, client.Width() - 150, client.Height() - 100, m_document.get()))
            m_pictureWindow = std::move(picture);
    }
}

void CMediaResourceMainWin::ShowItemCaption()
{
    m_captionShown = TRUE;
    if (m_captionPane)
        m_captionPane->ShowWindow(SW_SHOW);
    if (CRollButton* button = GetButton(kCaptionButton))
        button->SetCheck(TRUE);
}

// The item's palette is realised before its view appears, then the title
// is posted.
void CMediaResourceMainWin::RevealItemView()
{
    {
        // The inner braces give the device context back before a view is shown.
        CClientDC dc(this);
        RealizeOwnPalette(&dc, FALSE, FALSE);
    }
    if (m_pictureWindow)
        m_pictureWindow->ShowWindow(SW_SHOW);
    else if (m_simulation)
        m_simulation->Show(SW_SHOW);
    PostTitle();
}

// Shows the item that a pointer names, after making sure its disc is in. FALSE means the disc was
// not provided or the item could not be shown.
BOOL CMediaResourceMainWin::ShowLinkedItem(DWORD linkedRin)
{
    auto linked = std::make_unique<CReference>(linkedRin, CString("Unknown"));
    // A disc number other than 2 counts as disc 1. Without a frame to ask, the disc check is
    // skipped.
    const int disc = linked->GetDisc() == 2 ? 2 : 1;
    if (CFrameServices* frame = FrameServicesOf(*this); frame && frame->EnsureDisc(disc) != disc)
        return FALSE;
    // Passing false ends the chain after one step: if A points to B and B to C, B is shown. Two
    // items that point at each other would otherwise call back and forth without end.
    return ShowItem(std::move(linked), false);
}

// Creates the movie window with an empty rectangle, lays it out, shows it and only then plays it.
// The member has to be set before UpdatePalette, which chooses the palette by the view it finds.
void CMediaResourceMainWin::ShowTimeMedia()
{
    auto movie = std::make_unique<CGrfQTWin>();
    if (!movie->Create(m_document.get(), this, CRect(0, 0, 0, 0))) {
        movie.reset();
        MessageBox(kMovieError, kQuickTimeErrorCaption, MB_OK);
        return;
    }
    m_movieWindow = std::move(movie);
    UpdatePalette();
    LayOut();
    m_movieWindow->ShowWindow(SW_SHOW);
    m_movieWindow->PlayMovie();
}

// The pane is made once and then pointed at each new document. Its style has no WS_VISIBLE, so in
// both branches it stays hidden until ShowItemCaption.
void CMediaResourceMainWin::UpdateCaptionPane()
{
    if (!m_captionPane) {
        auto pane = std::make_unique<CMediaCaption>(m_document.get());
        const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL | ES_READONLY | ES_MULTILINE | ES_AUTOVSCROLL;
        // A pane that cannot be created leaves m_captionPane null. Its other users here test for
        // that, and the next item tries again.
        if (!pane->Create(style, CRect(0, 0, 100, 42), this, kCaptionPaneId))
            return;
        m_captionPane = std::move(pane);
    } else {
        m_captionPane->SetDocument(m_document.get());
        m_captionPane->ShowWindow(SW_HIDE);
    }
    m_captionPane->SetCaption(kMainCaption);
    m_captionPane->SetColors(0, kCaptionColour);
}

// The tab is created the first time an item has overlays and is kept for later items. An item
// without overlays hides it and disables its button.
void CMediaResourceMainWin::UpdateOverlays()
{
    std::unique_ptr<CReferenceList> overlays = m_document ? m_document->GetOverlayReferences() : nullptr;
    if (overlays && !m_overlaysTab) {
        auto tab = std::make_unique<CMediaOverlaysTab>();
        if (tab->Create("Overlays", 18, 225, this, kOverlaysTabId))
            m_overlaysTab = std::move(tab);
    }
    // Taken before the list is moved into the tab, because overlays is null afterwards and could
    // no longer decide the button's state.
    const bool any = overlays != nullptr;
    if (m_overlaysTab) {
        if (any)
            m_overlaysTab->SetReferences(std::move(overlays));
        else
            m_overlaysTab->ShowWindow(SW_HIDE);
    }
    if (CRollButton* button = GetButton(kOverlaysButton); button && button->GetSafeHwnd())
        button->EnableWindow(any);
    CheckTabButtons();
}

// The first view found decides: a picture before a movie, a movie before a simulation. With no
// view the palette is left as it was.
void CMediaResourceMainWin::UpdatePalette()
{
    if (m_pictureWindow) {
        // The palette is handed over by value and has to live until BuildPalette returns, hence
        // the local.
        const std::unique_ptr<CPalette> picture = m_pictureWindow->GetPicturePalette();
        BuildPalette(picture.get());
    } else if (m_movieWindow) {
        BuildPalette(nullptr);
    } else if (m_simulation) {
        BuildPalette(m_simulation->GetPalette());
    }
}

// Shows an entry's item, or its overlay when wParam is -1, and then gives the entry to the frame
// for the history. The result is 1 when something was shown. On 0 the entry is freed here and the
// history gets nothing.
LRESULT CMediaResourceMainWin::ShowMediaEntry(WPARAM wParam, std::unique_ptr<MediaPositionEntry> entry)
{
    if (!entry || !entry->GetReference())
        return 0;
    CWnd* frame = FrameOf(*this);
    if (!frame)
        return 0;
    if (wParam == static_cast<WPARAM>(-1)) {
        if (!ShowOverlay(entry->GetReference()->Clone()))
            return 0;
        // ShowOverlay returns TRUE only after it has set m_document, so no null test is needed
        // here.
        entry->SetTitle(m_document->GetTitle());
        PostOwnedMessage<VTM_PUSHHISTORY>(frame, 0, std::move(entry));
        return 1;
    }
    if (IsRefusedTimeMedia(entry->GetReference()->GetType()))
        return 0;
    LRESULT shown = 0;
    {
        CWaitCursor wait;
        // The frame is asked to show the item in this window, named by its control id. It gets a
        // clone, since the entry still needs its own reference for the comparison below and for
        // the history.
        shown = SendOwnedMessage<VTM_SHOWITEM>(frame, static_cast<WPARAM>(GetDlgCtrlID()),
                                               entry->GetReference()->Clone());
    }
    if (!shown || !m_document)
        return 0;
    // A linked item was shown in the entry's place: Go Back brings that one.
    if (const CReference* shownReference = m_document->GetReference();
        shownReference && shownReference->GetRin() != entry->GetReference()->GetRin())
        entry->SetReference(*shownReference);
    entry->SetTitle(m_document->GetTitle());
    if (CFrameServices* frame = FrameServicesOf(*this); frame && !frame->IsDiscAvailable(1)) {
        if (CWnd* searchTab = GetDlgItem(static_cast<int>(kSearchTabId)))
            searchTab->ShowWindow(SW_HIDE);
    }
    // Only an entry with selection 0 refills the media list. The selection is then cleared, so
    // this entry refills the list if it comes through here again.
    if (entry->GetSelected() == 0 && m_mediaListTab)
        m_mediaListTab->SetMediaReferences(entry->GetMediaList());
    entry->SetSelected(0);
    PostOwnedMessage<VTM_PUSHHISTORY>(frame, 0, std::move(entry));
    return 1;
}

// Replaces the document under the existing picture window instead of building new views. FALSE
// with no picture on show changes nothing.
BOOL CMediaResourceMainWin::ShowOverlay(std::unique_ptr<CReference> reference)
{
    // Without a picture on show there is nothing to lay the overlay over.
    if (!reference || !m_pictureWindow)
        return FALSE;
    auto document = std::make_unique<CGrfDocument>();
    if (!document->Load(*reference, FALSE)) {
        // An overlay that cannot be read takes the container on show with
        // it: the window is left without one, and the picture window and
        // the caption pane let go of it first.
        m_pictureWindow->SetDocument(nullptr);
        if (m_captionPane) {
            m_captionPane->SetDocument(nullptr);
            m_captionPane->SetCaption(kMainCaption);
        }
        m_document.reset();
        Invalidate(TRUE);
        return FALSE;
    }
    // The picture window and the caption pane move to the new container
    // before the old one goes.
    m_pictureWindow->SetDocument(document.get());
    if (m_captionPane) {
        m_captionPane->SetDocument(document.get());
        m_captionPane->SetCaption(kMainCaption);
    }
    m_document = std::move(document);
    if (m_noteIcon.GetSafeHwnd())
        m_noteIcon.ShowWindow(SW_HIDE);
    // The picture window now holds the new document, so its palette is asked for again before the
    // repaint.
    UpdatePalette();
    LayOut();
    UpdateWindow();
    UpdateStickyIcon();
    UpdatePrinting();
    return TRUE;
}
