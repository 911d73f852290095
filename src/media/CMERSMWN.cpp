/*
 * Runs the main window for media items, with its buttons, side tabs, caption pane and note icon
 * around one view: a picture, a movie or a simulation. Requests arrive as messages whose payload
 * this window takes over and passes on to be shown. The view and the panes borrow m_document, so
 * they have to go before it does. Around a disc swap, OnDiscQuery lets go of the files and
 * OnDiscChanged either reopens or drops the view. Losing the current place drops the view as well,
 * while m_document stays.
 */
#include "media/CMERSMWN.h"

#include "annotations/csnmnwn.h"
#include "annotationrules/StickyMessages.h"
#include "content/cgrfdoc.h"
#include "content/cref.h"
#include "content/mediakind.h"
#include "media/CGRFQTWN.h"
#include "media/CGrfSim.h"
#include "media/CMEDCAP.h"
#include "media/CMedRef.h"
#include "media/MediaPreferences.h"
#include "media/cgrfpcwn.h"
#include "media/cmrmltab.h"
#include "navigation/NavigationService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePayload.h"
#include "platform/ui/Resources.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WinStyles.h"
#include "shell/FrameServices.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/cdib.h"

IMPLEMENT_DYNAMIC(CMediaResourceMainWin, CPaletteMainWin)

namespace {

constexpr const char* kWindowName = "Main Media Resource Window";
constexpr UINT kNoteIconResource = 146;
constexpr UINT kNoteIconId = CMediaResourceMainWin::kNoteButton;

// A bitmap number of 0 stands for a state without a picture of its own, and a rollOver of 0 for a
// button without a roll image. The table's order is shared with m_buttons and with the places in
// CreateButtons, so an entry can move only together with its place.
struct ButtonLook {
    UINT id;
    std::array<UINT, 6> bitmaps; // normal, pressed, focused, disabled, checked, checked pressed
    UINT rollOver;
};

// In the order of the window's buttons.
constexpr std::array<ButtonLook, 6> kButtons{{
    {CMediaResourceMainWin::kMediaListButton, {7318, 7316, 0, 7319, 7317, 0}, 0},
    {CMediaResourceMainWin::kOverlaysButton, {7329, 7327, 0, 7330, 7328, 0}, 0},
    {CMediaResourceMainWin::kLinkedArticleButton, {7312, 7310, 0, 7313, 0, 0}, 0},
    {CMediaResourceMainWin::kCaptionButton, {7336, 7335, 0, 7337, 7315, 7314}, 0},
    {CMediaResourceMainWin::kPrintButton, {7333, 7324, 0, 7323, 0, 0}, 7322},
    {CMediaResourceMainWin::kNoteButton, {7338, 7326, 0, 0, 0, 0}, 7325},
}};

} // namespace

CMediaResourceMainWin::CMediaResourceMainWin() = default;

CMediaResourceMainWin::~CMediaResourceMainWin()
{
    // The views and panes borrow the container: they go first.
    DropView();
    m_captionPane.reset();
    m_overlaysTab.reset();
    m_mediaListTab.reset();
    m_noteManager.reset();
    // Last, as the tabs and the note manager were created with this window as their parent; and
    // here, while this class's message map still applies.
    DestroyWindow();
}

const CMessageMap* CMediaResourceMainWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CPaletteMainWin::GetMessageMap(), {
        M::Message(VTM_SHOWITEM, &CMediaResourceMainWin::OnShowItemMessage),
        M::Message(VTM_SHOWMEDIA, &CMediaResourceMainWin::OnShowMediaMessage),
        M::Message(VTM_SHOWHISTORY, &CMediaResourceMainWin::OnShowHistoryMessage),
        M::Message(VTM_WHICHDISC, &CMediaResourceMainWin::OnDiscQuery),
        M::Message(VTM_DISCSWAPPED, &CMediaResourceMainWin::OnDiscChanged),
        M::Message(VTM_PREFSCHANGED, &CMediaResourceMainWin::OnPreferencesChanged),
        M::Message(WM_STICKY_NOTES_REPLY, &CMediaResourceMainWin::OnNotesReply),
        // The buttons' BN_CLICKED and the note icon's STN_CLICKED.
        M::Command(kMediaListButton, &CMediaResourceMainWin::OnMediaListButton),
        M::Command(kOverlaysButton, &CMediaResourceMainWin::OnOverlaysButton),
        M::Command(kLinkedArticleButton, &CMediaResourceMainWin::OpenLinkedArticle),
        M::Command(kCaptionButton, &CMediaResourceMainWin::ToggleCaption),
        M::Command(kPrintButton, &CMediaResourceMainWin::Print),
        M::Command(kNoteButton, &CMediaResourceMainWin::OnNoteButton),
    });
    return &map;
}

// The position in kButtons is also the position in m_buttons. An unknown id gives null, which the
// callers test for.
CRollButton* CMediaResourceMainWin::GetButton(UINT id)
{
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (kButtons[i].id == id)
            return &m_buttons[i];
    }
    return nullptr;
}

// Fails only when the window itself cannot be made. A note manager or media list that cannot be
// created is reset to null, so that later code can take a pointer that is set as a usable pane.
BOOL CMediaResourceMainWin::CreateMainWin(const RECT& rect, CWnd* parent)
{
    if (!Create(nullptr, kWindowName, rect, parent, IDW_MEDIA))
        return FALSE;
    CRect client(rect);
    // Moved to the origin, as children are placed in client coordinates: 100,50 to 740,530 becomes
    // 0,0 to 640,480.
    client.OffsetRect(-client.left, -client.top);
    CreateButtons(client);
    // The icon shares the note button's id, and STN_CLICKED and BN_CLICKED are both 0, so a click
    // on either reaches OnNoteButton. Without WS_VISIBLE it stays hidden until UpdateStickyIcon
    // finds notes.
    if (m_noteIcon.Create("", WS_CHILD | SS_ICON | SS_NOTIFY, CRect(0, 0, 32, 32), this, kNoteIconId))
        m_noteIcon.SetIcon(LoadIconResource(kNoteIconResource));
    m_noteManager = std::make_unique<CStickyNoteManagerWin>();
    if (!m_noteManager->Create(this))
        m_noteManager.reset();
    m_mediaListTab = std::make_unique<CMediaListTab>();
    if (!m_mediaListTab->Create("Media List", 18, 225, this, kMediaListTabId))
        m_mediaListTab.reset();
    // Needs the buttons to exist, as it enables or disables the print button.
    UpdatePrinting();
    return TRUE;
}

BOOL CMediaResourceMainWin::CreateButtons(const CRect& rect)
{
    // In the order of kButtons. The media list and overlays buttons share one place; the last two
    // hang on the lower right corner: in a client area of 640 by 480, print sits at 490,435 and
    // note at 570,435.
    const CPoint places[] = {{18, 36}, {18, 36}, {18, 103}, {18, 170}, {rect.Width() - 150, rect.Height() - 45},
                             {rect.Width() - 70, rect.Height() - 45}};
    BOOL made = TRUE;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonLook& look = kButtons[i];
        CRollButton& button = m_buttons[i];
        if (!button.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | BS_OWNERDRAW,
                           CRect(places[i], CSize(1, 1)), this, look.id)) {
            // One button that fails does not stop the others; the result just tells that some
            // button is missing.
            made = FALSE;
            continue;
        }
        const auto& b = look.bitmaps;
        // Buttons start at 1 by 1 pixel and take their real size from the loaded bitmaps.
        if (button.LoadStateBitmaps(b[0], b[1], b[2], b[3], b[4], b[5]))
            button.SizeToContent();
        if (look.rollOver)
            button.LoadRollImage(look.rollOver);
    }
    return made;
}

void CMediaResourceMainWin::OnMediaListButton()
{
    ToggleTab(m_mediaListTab.get(), m_overlaysTab.get());
}

void CMediaResourceMainWin::OnOverlaysButton()
{
    ToggleTab(m_overlaysTab.get(), m_mediaListTab.get());
}

void CMediaResourceMainWin::OnNoteButton()
{
    // Posted, not sent, so the manager acts after this click has been handled.
    if (m_noteManager)
        m_noteManager->PostMessage(WM_STICKY_DISPLAY_NOTE, static_cast<WPARAM>(-1), 0);
}

// Hides `shown` if it is visible; otherwise brings it to the front and hides `other`, so that
// opening one tab closes its neighbour. Either tab may be null.
void CMediaResourceMainWin::ToggleTab(CWnd* shown, CWnd* other)
{
    if (shown && shown->GetSafeHwnd()) {
        if (shown->IsWindowVisible()) {
            shown->ShowWindow(SW_HIDE);
        } else {
            shown->ShowWindow(SW_SHOW);
            shown->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            if (other && other->GetSafeHwnd())
                other->ShowWindow(SW_HIDE);
        }
    }
    // Runs even when nothing was toggled, so the buttons' checks follow the tabs as they really
    // are.
    CheckTabButtons();
}

void CMediaResourceMainWin::CheckTabButtons()
{
    const auto visible = [](CWnd* tab) { return tab && tab->GetSafeHwnd() && tab->IsWindowVisible(); };
    if (CRollButton* button = GetButton(kMediaListButton))
        button->SetCheck(visible(m_mediaListTab.get()));
    if (CRollButton* button = GetButton(kOverlaysButton))
        button->SetCheck(visible(m_overlaysTab.get()));
}

void CMediaResourceMainWin::ToggleCaption()
{
    // The wish is kept even without a pane, and the button shows it.
    m_captionShown = !m_captionShown;
    if (CRollButton* button = GetButton(kCaptionButton))
        button->SetCheck(m_captionShown);
    if (!m_captionPane || !m_captionPane->GetSafeHwnd())
        return;
    m_captionPane->ShowWindow(m_captionShown ? SW_SHOW : SW_HIDE);
    CRect rect;
    m_captionPane->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The window repaints a margin round the pane too: a pane from 10,10 to 110,60 invalidates 7,7
    // to 116,66.
    rect.InflateRect(3, 3, 6, 6);
    InvalidateRect(&rect, TRUE);
}

void CMediaResourceMainWin::OpenLinkedArticle()
{
    if (!m_document || !FrameOf(*this))
        return;
    std::unique_ptr<CReference> article = m_document->CreateLinkedReference();
    // A reference with number 0 names no article and is dropped here; otherwise ownership passes
    // to the navigation.
    if (article && article->GetRin() != 0)
        NavigationOf(*this)->OpenArticle(std::move(article));
}

void CMediaResourceMainWin::Print()
{
    if (m_pictureWindow)
        m_pictureWindow->Print();
    else
        AfxMessageBox("Print Button Pressed");
}

BOOL CMediaResourceMainWin::CanPrint()
{
    return m_printAllowed;
}

void CMediaResourceMainWin::OnUpdateCopy(CCmdUI* cmdUI)
{
    // Copying is offered only for a picture view that holds a picture; movies and simulations
    // leave the command disabled.
    if (cmdUI)
        cmdUI->Enable(m_document && m_pictureWindow && m_pictureWindow->HasPicture());
}

void CMediaResourceMainWin::Copy()
{
    if (m_document && m_pictureWindow)
        m_pictureWindow->CopyToClipboard();
}

void CMediaResourceMainWin::UpdatePrinting()
{
    // The preference forbids printing, hence the negation. The flag is set before the button,
    // because CanPrint reads it.
    m_printAllowed = !IsPreferenceSet(kNoGraphicsPrinting);
    if (CRollButton* button = GetButton(kPrintButton); button && button->GetSafeHwnd())
        button->EnableWindow(CanPrint());
}

LRESULT CMediaResourceMainWin::OnPreferencesChanged(WPARAM, LPARAM)
{
    UpdatePrinting();
    return 0;
}

// Asks the note manager afresh for notes on this item, by the container's title and media number.
// Without a manager or a container the icon is hidden.
void CMediaResourceMainWin::UpdateStickyIcon()
{
    m_hasNotes = FALSE;
    if (m_noteManager && m_document) {
        const CReference topic(m_document->GetMediaNumber(), CString());
        m_hasNotes = m_noteManager->QueryReferenceNote(m_document->GetTitle(), topic);
    }
    if (m_noteIcon.GetSafeHwnd())
        m_noteIcon.ShowWindow(m_hasNotes ? SW_SHOW : SW_HIDE);
}

LRESULT CMediaResourceMainWin::OnNotesReply(WPARAM wParam, LPARAM)
{
    const BOOL shown = m_noteIcon.GetSafeHwnd() && m_noteIcon.IsWindowVisible();
    // A reply that agrees with the icon changes nothing, which spares a new layout. Otherwise the
    // notes are queried again rather than taken from wParam, and the layout follows the icon's new
    // state.
    if (shown != (wParam != 0)) {
        UpdateStickyIcon();
        LayOut();
    }
    return 0;
}

void CMediaResourceMainWin::PostTitle()
{
    const char* caption = "MEDIA";
    switch (m_document ? m_document->GetType() : 0) {
    case MEDIA_ANIMATION: caption = "ANIMATION"; break;
    case MEDIA_VIDEO: caption = "VIDEO"; break;
    case MEDIA_PICTURE: caption = "PICTURE"; break;
    // A picture with sound is titled as sound.
    case MEDIA_PICTUREANDSOUND:
    case MEDIA_SOUND: caption = "SOUND"; break;
    case MEDIA_SIMULATION: caption = "SIMULATION"; break;
    case MEDIA_QTVR: caption = "VIRTUAL REALITY"; break;
    default: break;
    }
    // The string travels with the message, which owns it; without a frame none is made.
    if (CWnd* frame = FrameOf(*this))
        PostOwnedMessage<VTM_SETCAPTION>(frame, 0, std::make_unique<CString>(caption));
}

void CMediaResourceMainWin::ActivateSelf()
{
    if (CFrameServices* frame = FrameServicesOf(*this))
        frame->ActivateMainWindow(IDW_MEDIA, FALSE);
}

// The view is hidden first so that the window can paint itself and realize its palette, and is
// shown again last. When another window becomes current, the hidden view is destroyed instead.
void CMediaResourceMainWin::Activate(BOOL becomingCurrent)
{
    // Stays null for a simulation, whose window is reached through its host and so has its own
    // branches below.
    CWnd* view = m_pictureWindow ? static_cast<CWnd*>(m_pictureWindow.get())
                                 : m_movieWindow ? static_cast<CWnd*>(m_movieWindow.get()) : nullptr;
    if (view && view->GetSafeHwnd())
        view->ShowWindow(SW_HIDE);
    else if (m_simulation)
        m_simulation->Show(SW_HIDE);
    UpdateWindow();
    if (becomingCurrent) {
        PostTitle();
        UpdateStickyIcon();
        RealizeOwnPalette(nullptr, FALSE, FALSE);
        if (view && view->GetSafeHwnd())
            view->ShowWindow(SW_SHOW);
        else if (m_simulation)
            m_simulation->Show(SW_SHOW);
        return;
    }
    // Nothing plays while another window is current.
    DropView();
}

// Leaves the window without a view but keeps the container. Resetting the simulation closes its
// window and starts the movie service again, through the host's destructor.
void CMediaResourceMainWin::DropView()
{
    if (m_movieWindow) {
        m_movieWindow->DestroyWindow();
        m_movieWindow.reset();
    }
    m_simulation.reset();
    if (m_pictureWindow) {
        m_pictureWindow->DestroyWindow();
        m_pictureWindow.reset();
    }
}

// Prepares for a disc swap and answers which disc is wanted. A panorama and a simulation are
// closed, to be reopened by OnDiscChanged; a playing movie is just stopped. The disc comes from
// the reference in lParam, or from the current container if there is none; a number other than 2
// gives 1, as does having neither.
LRESULT CMediaResourceMainWin::OnDiscQuery(WPARAM, LPARAM lParam)
{
    if (m_movieWindow) {
        if (m_movieWindow->IsStill())
            m_movieWindow->CloseMovie();
        else
            m_movieWindow->StopMovie();
    }
    if (m_simulation)
        m_simulation->Close();
    if (const auto* reference = reinterpret_cast<const CReference*>(lParam))
        return reference->GetDisc() == 2 ? 2 : 1;
    return m_document && m_document->GetDisc() == 2 ? 2 : 1;
}

LRESULT CMediaResourceMainWin::OnDiscChanged(WPARAM, LPARAM lParam)
{
    // After a real swap the view's file belongs to the disc that went, so the movie or simulation
    // is dropped. In the other case what OnDiscQuery closed is opened again; an ordinary movie
    // stays stopped.
    if (lParam == DISC_SWAPPED) {
        if (m_movieWindow) {
            m_movieWindow->DestroyWindow();
            m_movieWindow.reset();
        } else {
            m_simulation.reset();
        }
        return 0;
    }
    if (m_movieWindow) {
        if (m_movieWindow->IsStill())
            m_movieWindow->ReopenMovie();
    } else if (m_simulation) {
        m_simulation->Reopen();
    }
    return 0;
}

LRESULT CMediaResourceMainWin::OnShowItemMessage(WPARAM, LPARAM lParam)
{
    // The payload is taken out of the message here, so from now on it is freed on every path.
    return ShowReference(TakeMessagePayload<VTM_SHOWITEM>(lParam));
}

namespace {

// Takes over the history item and returns it as a media position. An item of another kind is
// deleted with `item` and gives null.
std::unique_ptr<MediaPositionEntry> TakeEntry(LPARAM lParam)
{
    std::unique_ptr<CHistoryItem> item = TakeMessagePayload<CHistoryItem>(lParam);
    if (auto* entry = dynamic_cast<MediaPositionEntry*>(item.get())) {
        // Released only after the cast succeeded, so the object has one owner at a time and is not
        // lost when the cast fails.
        item.release();
        return std::unique_ptr<MediaPositionEntry>(entry);
    }
    return nullptr;
}

} // namespace

LRESULT CMediaResourceMainWin::OnShowMediaMessage(WPARAM wParam, LPARAM lParam)
{
    return ShowMediaEntry(wParam, TakeEntry(lParam));
}

LRESULT CMediaResourceMainWin::OnShowHistoryMessage(WPARAM, LPARAM lParam)
{
    // History entries go the same way as shown media, with 0 in place of the sender's wParam; as
    // above, the entry may be null.
    return ShowMediaEntry(0, TakeEntry(lParam));
}
