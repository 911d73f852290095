/*
 * Creates the Plus window's controls, switches its category pages and the partner popup, and opens
 * the items the user picks. Child windows report by posted messages: a page sends a code with a
 * value to OnParentNotify, which closes the page, shows a day or opens the record at an offset.
 * m_pagesShown decides which page is on show, and ShowPages carries that over to windows and
 * buttons, so a handler changes the rules object first and calls ShowPages afterwards. List items
 * keep only offsets or article numbers; the record or reference is made anew on each opening.
 */
#include "online/cvtpmwn.h"

#include "content/CachePath.h"
#include "content/ContentServices.h"
#include "content/conlinrf.h"
#include "content/cref.h"
#include "content/mediakind.h"
#include "navigation/NavigationService.h"
#include "online/ExtraRecordReference.h"
#include "online/PlusMessages.h"
#include "online/ccloud.h"
#include "online/cptnlib.h"
#include "onlinerules/CFlagFile.h"
#include "onlinerules/CPipeRecord.h"
#include "onlinerules/PlusLayout.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameServices.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/TreeViewDefs.h"
#include "toolkit/palsel.h"

#include <new>

IMPLEMENT_DYNAMIC(CPlusPositionEntry, CHistoryItem)
IMPLEMENT_DYNAMIC(CVTPlusMainWin, CVTMainWin)

namespace {

constexpr const char* kWindowName = "Veltrane Plus Main Window";
constexpr const char* kEntryTitle = "Veltrane Plus";
constexpr UINT kPrintNotImplemented = 159;
constexpr CRect kPageRect(29, 210, 220, 344);

struct CategoryButton {
    const char* text;
    CRect rect;
    UINT normal;
    UINT pressed;
    UINT checked;
};
// The order matters: entry n becomes m_categoryButtons[n] with control id n + 1. The first three
// have a page each; the fourth opens the popup and has none.
constexpr std::array<CategoryButton, 4> kCategoryButtons = {{
    {"Aeonfold", {57, 18, 186, 52}, 7530, 7528, 7529},
    {"Online Library", {57, 66, 186, 101}, 7526, 7524, 7525},
    {"Web Sites", {57, 114, 186, 148}, 7536, 7534, 7535},
    {"Vovireza Razavud", {57, 162, 186, 195}, 7522, 7520, 7521},
}};
constexpr std::array<const char*, PlusPages::kPageCount> kPageCaptions = {"AEONFOLD", "ONLINE LIBRARY", "WEB SITES"};

// The bottom-left shadow corner of the first page: 2 x 2 cells of palette
// entries 26, 55, 54 and 33 in an 8 x 8 pattern.
CBrush* MakeCornerPattern(CWnd& window)
{
    CClientDC screen(&window);
    CDC memory;
    CBitmap bitmap;
    // On failure the result is null; on success the caller receives a brush it owns.
    if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, 8, 8))
        return nullptr;
    CBitmap* previous = memory.SelectObject(&bitmap);
    {
        CAppPaletteDC palette(&memory);
        static constexpr WORD kCells[4] = {26, 55, 54, 33};
        for (int y = 0; y < 8; y += 2) {
            for (int x = 0; x < 8; x += 2) {
                const CRect cell(x, y, x + 2, y + 2);
                // The index grows along both axes, so the colours run in diagonals: the row at y =
                // 0 is 26, 55, 54, 33 and the row at y = 2 is 55, 54, 33, 26.
                memory.FillSolidRect(&cell, PALETTEINDEX(kCells[((x + y) / 2) % 4]));
            }
        }
    }
    // The bitmap is taken out of the memory DC before the brush is made from it, and after the
    // inner block has ended the palette's use of that DC.
    memory.SelectObject(previous);
    auto brush = std::make_unique<CBrush>();
    if (!brush->CreatePatternBrush(&bitmap))
        return nullptr;
    return brush.release();
}

} // namespace

CPlusPositionEntry::CPlusPositionEntry()
{
    SetWindowId(IDW_PLUS);
    SetTitle(kEntryTitle);
}

CPlusPositionEntry::~CPlusPositionEntry() = default;

std::unique_ptr<CHistoryItem> CPlusPositionEntry::Clone() const
{
    auto copy = std::make_unique<CPlusPositionEntry>();
    copy->Assign(*this);
    return copy;
}

// Starting from the current time makes the ShowMonth call in OnCreate show the present month.
CVTPlusMainWin::CVTPlusMainWin() : m_monthShown(CTime::GetCurrentTime()) {}

CVTPlusMainWin::~CVTPlusMainWin()
{
    // The window is destroyed here, while the controls held as members still exist; they are
    // destructed only after this body.
    DestroyWindow();
}

const CMessageMap* CVTPlusMainWin::GetMessageMap() const
{
    using M = CMessageMap;
    // The map is built once and falls back on the base class's map. The command range covers ids 1
    // to 3, so the partner button, id 4, needs its own entry.
    static const CMessageMap map(
        CVTMainWin::GetMessageMap(),
        {
            M::Message(VTM_SHOWHISTORY, &CVTPlusMainWin::OnShowHistory),
            M::Registered(kPlusParentNotifyMessage, &CVTPlusMainWin::OnParentNotify),
            M::Registered(kUpdateFlagFileMessage, &CVTPlusMainWin::OnUpdateFlagFile),
            M::Registered(kPlusPromptForUpdateMessage, &CVTPlusMainWin::OnPromptForUpdate),
            M::Registered(kPlusOnlineUpdateDoneMessage, &CVTPlusMainWin::OnOnlineUpdateDownloadDone),
            M::Registered(kPlusFlagFileDoneMessage, &CVTPlusMainWin::OnFlagFileDownloadDone),
            M::Registered(kPlusLoadMiniArticlesMessage, &CVTPlusMainWin::OnLoadMiniArticleListbox),
            M::Registered(kCloudDownloadsDeletedMessage, &CVTPlusMainWin::OnDownloadsDeleted),
            M::Registered(kPartnerLibraryDisplayingMessage, &CVTPlusMainWin::OnPartnerDisplaying),
            M::CommandRange(kAeonfoldButton, kWebSitesButton, &CVTPlusMainWin::OnCategoryButton),
            M::Command(kPartnerButton, &CVTPlusMainWin::OnPartnerButton),
            M::Command(kPreviousMonth, &CVTPlusMainWin::OnPreviousMonth),
            M::Command(kNextMonth, &CVTPlusMainWin::OnNextMonth),
            M::Command(kChronologyClose, &CVTPlusMainWin::OnChronologyClose),
            M::Command(kUpdateButton, &CVTPlusMainWin::OnUpdate),
            M::Command(kDownloadButton, &CVTPlusMainWin::OnDownload),
            M::Command(kDownloadAllButton, &CVTPlusMainWin::OnDownloadAll),
            M::Control(LBN_SELCHANGE, kMonthList, &CVTPlusMainWin::OnMonthListSelChange),
            M::Notify(NM_DBLCLK, kUpdatedArticles, &CVTPlusMainWin::OnUpdatedArticlesDblClk),
        });
    return &map;
}

BOOL CVTPlusMainWin::CreateMainWin(const RECT& rect, CWnd* parent)
{
    static const LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    return Create(windowClass, kWindowName, rect, parent, IDW_PLUS);
}

int CVTPlusMainWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CVTMainWin::OnCreate(cs) == -1 || !CreateControls())
        return -1;
    // ShowMonth works on the child controls, so it has to wait until CreateControls has succeeded.
    ShowMonth();
    return 0;
}

// The third picture serves as the checked or as the disabled one, depending on thirdIsChecked; the
// other slot gets 0. The category button with 7529 uses it when checked, while the "<<" button
// uses 7540 when disabled. The size is fitted last, once the pictures are loaded.
BOOL CVTPlusMainWin::CreateOwnerDrawnButton(CDibButton& button, const char* text, const CRect& rect, UINT id,
                                            UINT normal, UINT pressed, UINT third, bool thirdIsChecked, bool visible)
{
    const DWORD style = WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | BS_OWNERDRAW | BS_PUSHBUTTON | (visible ? WS_VISIBLE : 0);
    if (!button.Create(text, style, rect, this, id))
        return FALSE;
    const UINT checked = thirdIsChecked ? third : 0;
    const UINT disabled = thirdIsChecked ? 0 : third;
    if (!button.LoadStateBitmaps(normal, pressed, 0, disabled, checked))
        return FALSE;
    button.SizeToContent();
    return TRUE;
}

// Any step that fails returns FALSE, which makes OnCreate return -1 and so cancels the whole
// window.
BOOL CVTPlusMainWin::CreateControls()
{
    for (size_t n = 0; n < kCategoryButtons.size(); ++n) {
        const CategoryButton& b = kCategoryButtons[n];
        if (!CreateOwnerDrawnButton(m_categoryButtons[n], b.text, b.rect, static_cast<UINT>(n + 1), b.normal,
                                    b.pressed, b.checked, true, true))
            return FALSE;
    }
    for (size_t n = 0; n < m_pages.size(); ++n) {
        // The rules number pages from 1 and the array from 0: n = 0 is page 1, with control id 11.
        // Button and page start from the same answer, so a checked button and a visible page agree
        // from the beginning.
        const bool shown = m_pagesShown.IsShown(static_cast<int>(n + 1));
        m_categoryButtons[n].SetCheck(shown);
        const DWORD style = WS_CHILD | (shown ? WS_VISIBLE : 0);
        if (!m_pages[n].Create(CVTPlusTabWin::WindowClass(), kPageCaptions[n], style, kPageRect, this,
                               static_cast<UINT>(kAeonfoldPage + n)))
            return FALSE;
    }
    m_pages[0].SetShadowCorners(new CBrush(PALETTEINDEX(47)), MakeCornerPattern(*this));
    if (!m_updatedArticles.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
                                  CRect(482, 329, 743, 408), this, kUpdatedArticles))
        return FALSE;
    if (!m_calendar.Create(CRect(271, 78, 445, 231), this, kCalendar))
        return FALSE;
    if (!CreateOwnerDrawnButton(m_previousButton, "<<", CRect(281, 23, 312, 56), kPreviousMonth, 7539, 7538, 7540,
                                false, true) ||
        !CreateOwnerDrawnButton(m_nextButton, ">>", CRect(407, 23, 439, 56), kNextMonth, 7542, 7541, 7543, false,
                                true))
        return FALSE;
    m_monthInBrief.SetBackgroundColor(PALETTERGB(255, 255, 255));
    if (!m_monthInBrief.CreateInRect(WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL, CRect(482, 81, 743, 238), this,
                                     kMonthInBrief))
        return FALSE;
    if (!CreateOwnerDrawnButton(m_chronologyCloseButton, "Chronology Close", CRect(673, 52, 686, 65),
                                kChronologyClose, 7513, 7512, 0, false, false))
        return FALSE;
    // A text longer than its place scrolls, with a bar while it does.
    if (!m_updatesText.Create(WS_CHILD | WS_VSCROLL | ES_READONLY | ES_MULTILINE | ES_AUTOVSCROLL,
                              CRect(280, 329, 427, 408), this, kUpdatesText))
        return FALSE;
    // The three buttons occupy the same place, so all are created hidden until the updates pane
    // calls for one.
    const CRect buttonRect(308, 427, 408, 451);
    if (!CreateOwnerDrawnButton(m_updateButton, "Update", buttonRect, kUpdateButton, 7533, 7532, 0, false, false) ||
        !CreateOwnerDrawnButton(m_downloadButton, "Download", buttonRect, kDownloadButton, 7518, 7517, 0, false,
                                false) ||
        !CreateOwnerDrawnButton(m_downloadAllButton, "Download All", buttonRect, kDownloadAllButton, 7516, 7515, 0,
                                false, false))
        return FALSE;
    // The list lies exactly over the updates text and also starts hidden. LBS_HASSTRINGS makes the
    // owner-drawn box keep its strings, which DrawItem fetches with GetText.
    if (!m_monthList.Create(WS_CHILD | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTIPLESEL |
                                LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                            CRect(280, 329, 427, 408), this, kMonthList))
        return FALSE;
    return m_picture.Create(this, kPicture);
}

CDibButton& CVTPlusMainWin::GetButton(UINT id)
{
    switch (id) {
    case kAeonfoldButton:
    case kLibraryButton:
    case kWebSitesButton:
    // Ids 1 to 4 map to places 0 to 3, so the partner button is place 3. Any id not listed here
    // gives the Download All button.
    case kPartnerButton: return m_categoryButtons[id - 1];
    case kPreviousMonth: return m_previousButton;
    case kNextMonth: return m_nextButton;
    case kChronologyClose: return m_chronologyCloseButton;
    case kUpdateButton: return m_updateButton;
    case kDownloadButton: return m_downloadButton;
    default: return m_downloadAllButton;
    }
}

CString CVTPlusMainWin::CacheFolder() const
{
    return ContentServices().GetDownloadDir();
}

void CVTPlusMainWin::Print()
{
    AfxMessageBox(LoadStringResource(kPrintNotImplemented), MB_OK | MB_ICONEXCLAMATION);
}

// Runs at each change of the current window, but acts only when this one becomes current. The work
// is posted rather than called, so it runs from the message queue after the activation itself.
void CVTPlusMainWin::Activate(BOOL becomingCurrent)
{
    CVTMainWin::Activate(becomingCurrent);
    if (!becomingCurrent)
        return;
    SetFocus();
    // The string travels with the message, and its ownership passes to PostOwnedMessage.
    if (CWnd* frame = FrameOf(*this))
        PostOwnedMessage<VTM_SETCAPTION>(frame, 0, std::make_unique<CString>("VELTRANE PLUS"));
    if (CCloud* cloud = CCloud::Instance(); cloud && cloud->IsActive())
        PostMessage(PlusPromptForUpdateMessage());
    // The pages and the updated articles are filled on the first activation only; later refills
    // come when the same messages are sent again.
    if (m_firstActivation) {
        m_firstActivation = false;
        PostMessage(UpdateFlagFileMessage());
        PostMessage(PlusLoadMiniArticlesMessage());
    }
}

// The entry is posted while the activation is a direct call, so the frame takes up the entry when
// it next reads its queue.
void CVTPlusMainWin::PushGoBackEntry(std::unique_ptr<CHistoryItem> entry)
{
    if (CWnd* frame = FrameOf(*this))
        PostOwnedMessage<VTM_PUSHHISTORY>(frame, 0, std::move(entry));
    if (CFrameServices* frame = FrameServicesOf(*this))
        frame->ActivateMainWindow(IDW_PLUS, FALSE);
}

LRESULT CVTPlusMainWin::ShowMainWindow(WPARAM, LPARAM)
{
    PushGoBackEntry(std::make_unique<CPlusPositionEntry>());
    return TRUE;
}

LRESULT CVTPlusMainWin::OnShowHistory(WPARAM, LPARAM lParam)
{
    // The payload is taken over from the message here. Without one, a fresh entry is used, so the
    // window is shown either way.
    std::unique_ptr<CHistoryItem> entry = TakeMessagePayload<VTM_SHOWHISTORY>(lParam);
    if (!entry)
        entry = std::make_unique<CPlusPositionEntry>();
    PushGoBackEntry(std::move(entry));
    return TRUE;
}

CRect CVTPlusMainWin::ChildRect(const CWnd& child) const
{
    CRect rect;
    // A control without a window gives an empty rectangle, so callers can ask before creation is
    // complete.
    if (!child.GetSafeHwnd())
        return rect;
    child.GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

void CVTPlusMainWin::InvalidateAround(const CWnd& child)
{
    // The pane frames stand 6 pixels outside their controls.
    CRect around = ChildRect(child);
    // The updates text at (280, 329, 427, 408) thus redraws (274, 323, 433, 414).
    around.InflateRect(6, 6);
    InvalidateRect(around);
}

CRect CVTPlusMainWin::ConnectorArea() const
{
    // All pages are created at the same rectangle, so the first stands for whichever is on show,
    // even while it is hidden.
    return PlusConnectorArea(ChildRect(m_pages[0]), ChildRect(m_categoryButtons[0]));
}

void CVTPlusMainWin::ShowPages()
{
    // Zero means that no page is on show; the loop then hides all three and unchecks their
    // buttons. For page 2, m_pages[1] is shown first and the others are hidden afterwards, so the
    // place is not left bare in between.
    const int shown = m_pagesShown.Shown();
    if (shown != 0)
        m_pages[static_cast<size_t>(shown - 1)].ShowWindow(SW_SHOW);
    for (size_t n = 0; n < m_pages.size(); ++n) {
        const bool isShown = m_pagesShown.IsShown(static_cast<int>(n + 1));
        if (!isShown)
            m_pages[n].ShowWindow(SW_HIDE);
        m_categoryButtons[n].SetCheck(isShown);
    }
}

void CVTPlusMainWin::OnCategoryButton(UINT id)
{
    // Id 1 gives category 1. A true answer from the rules means that the partner popup has to go
    // before the pages are set.
    if (m_pagesShown.PressCategory(static_cast<int>(id - kAeonfoldButton) + 1))
        DestroyPartnerPopup();
    ShowPages();
    const CRect area = ConnectorArea();
    InvalidateRect(area);
}

void CVTPlusMainWin::OnPageClosed()
{
    const CRect area = ConnectorArea();
    InvalidateRect(area);
    // The rules must learn of the closing before ShowPages asks them, or the page would be shown
    // again.
    m_pagesShown.PageClosed();
    ShowPages();
}

LRESULT CVTPlusMainWin::OnParentNotify(WPARAM wParam, LPARAM lParam)
{
    // The meaning of lParam depends on the code: a day of the month, an offset in the index, or
    // nothing for a closed page. Unknown codes are ignored.
    switch (wParam) {
    case kPlusPageClosed: OnPageClosed(); break;
    case kPlusDayChosen: ShowDay(static_cast<int>(lParam)); break;
    case kPlusItemOpened: OpenPageItem(static_cast<LONG>(lParam)); break;
    default: break;
    }
    return 0;
}

LRESULT CVTPlusMainWin::OnUpdateFlagFile(WPARAM, LPARAM)
{
    CWaitCursor wait;
    // The pages are emptied before the index is examined, so an unusable index leaves them empty
    // instead of showing old offsets.
    m_pages[2].ResetContent();
    m_pages[0].ResetContent();
    m_pages[1].ResetContent();
    const CString path = CacheFilePath(CacheFolder(), "flag.upd", CacheFileKind::ExtrasIndex);
    // A damaged index is taken away, as if it had never been fetched.
    if (ExamineExtrasIndex(path) != ExtrasIndexCondition::Whole)
        return 0;
    try {
        CFlagFile flags(path.GetString());
        CPipeRecord record;
        while (flags.ReadRecord(record)) {
            CString category;
            if (!record.GetCategoryField(category))
                continue;
            // Page 0 means that the category belongs to no page, and the record is skipped;
            // GetPage accepts 1 to 3 only.
            if (const int page = PlusPageOfCategory(category))
                GetPage(page).AddRecord(record);
        }
    } catch (CException* e) {
        // A missing or malformed index leaves the pages with what was read.
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    return 0;
}

void CVTPlusMainWin::OpenPageItem(LONG offset)
{
    try {
        const CString path = CacheFilePath(CacheFolder(), "flag.upd", CacheFileKind::ExtrasIndex);
        // An empty path is raised as a file error, so it ends in the same message as a file that
        // cannot be opened.
        if (path.IsEmpty())
            AfxThrowFileException(CFileException::badPath, -1, "flag.upd");
        CFlagFile flags(path.GetString());
        CPipeRecord record;
        // The file is opened anew for each item, so the offset may no longer fit it. A failed read
        // is thrown as a user exception and reported by the last handler.
        if (!flags.ReadRecordAt(offset, record))
            AfxThrowUserException();
        OpenRecord(record);
    } catch (CFileException* e) {
        AfxMessageBox(e->m_cause == CFileException::sharingViolation
                          ? "The online system data is being updated.  Your selection is temporarily unavailable."
                          : "An error occured accessing online system data.  Your selection cannot be displayed.");
        e->Delete();
    } catch (const std::bad_alloc&) {
        AfxMessageBox("There is insufficient memory.  Your selection cannot be displayed.");
    } catch (CException* e) {
        e->Delete();
        AfxMessageBox("Error occured accessing online system data.  Your selection cannot be displayed.");
    }
}

void CVTPlusMainWin::OpenRecord(const CPipeRecord& record)
{
    std::unique_ptr<CReference> reference = ReferenceOfExtraRecord(record);
    // Ownership of the reference moves to the navigation service, so it must not be used after
    // this call.
    NavigationOf(*this)->OpenArticle(std::move(reference));
}

void CVTPlusMainWin::OnUpdatedArticlesDblClk(NMHDR*, LRESULT*)
{
    OpenUpdatedArticle();
}

void CVTPlusMainWin::OpenUpdatedArticle()
{
    const HTREEITEM item = m_updatedArticles.GetSelectedItem();
    if (!item)
        return;
    try {
        // The item data is the article's number, and the reference is given an empty string beside
        // it. Lack of memory is reported, while other exceptions are dropped without a message.
        auto reference = std::make_unique<CReference>(m_updatedArticles.GetItemData(item), CString());
        reference->SetType(MEDIA_ARTICLE);
        NavigationOf(*this)->OpenArticle(std::move(reference));
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.");
    } catch (CException* e) {
        e->Delete();
    }
}

CPartnerLibraryWin* CVTPlusMainWin::GetPartnerPopup() const
{
    // The popup is looked up by its control id each time instead of being kept in a pointer, which
    // would dangle once the popup has deleted itself. The result is null when no such window
    // exists.
    return dynamic_cast<CPartnerLibraryWin*>(GetDlgItem(kPartnerPopup));
}

void CVTPlusMainWin::DestroyPartnerPopup()
{
    if (CPartnerLibraryWin* popup = GetPartnerPopup())
        popup->DestroyWindow();
}

CPoint CVTPlusMainWin::GetPartnerLibraryPosition(CSize popup) const
{
    CRect client;
    GetClientRect(&client);
    return PartnerLibraryPosition(client.Height(), popup, ChildRect(m_categoryButtons[3]), m_paneA.left);
}

void CVTPlusMainWin::OnPartnerButton()
{
    // The button works as a toggle: the rules are told whether a popup exists, and when they
    // answer false the popup is closed and nothing else changes.
    if (!m_pagesShown.PressPartner(GetPartnerPopup() != nullptr)) {
        DestroyPartnerPopup();
        return;
    }
    try {
        // The press may have changed the page on show, so pages and connector are brought up to
        // date before the popup appears.
        ShowPages();
        const CRect area = ConnectorArea();
        InvalidateRect(area);
        // The popup deletes itself when its window goes, and also when the
        // window could not be made.
        auto* popup = new CPartnerLibraryWin;
        if (!popup->Create(this, kPartnerPopup)) {
            AfxMessageBox("Unable to create Vovireza Razavud window.");
            // Thrown only to leave the block: the handler below deletes the exception silently,
            // since the message has already been shown.
            AfxThrowUserException();
        }
        const CPoint at = GetPartnerLibraryPosition(CSize(CPartnerLibraryWin::kWidth, CPartnerLibraryWin::kHeight));
        // SWP_NOSIZE makes the two zeros meaningless. The popup is moved to its place before
        // ShowWindow, so it does not appear elsewhere first.
        popup->SetWindowPos(&CWnd::wndTop, at.x, at.y, 0, 0, SWP_NOSIZE);
        popup->ShowWindow(SW_SHOW);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.");
    } catch (CException* e) {
        e->Delete();
    }
}

// A nonzero wParam says that the popup is on show and disables the controls listed here; 0 enables
// them again. The category buttons are left out of the list, so the user can still press one to
// switch to a page or close the popup.
LRESULT CVTPlusMainWin::OnPartnerDisplaying(WPARAM wParam, LPARAM)
{
    const BOOL enable = wParam == 0;
    for (CWnd* control : std::initializer_list<CWnd*>{
             &m_pages[0], &m_pages[1], &m_pages[2], &m_calendar, &m_previousButton, &m_nextButton,
             &m_monthInBrief, &m_chronologyCloseButton, &m_monthList, &m_updatesText, &m_updateButton,
             &m_downloadButton, &m_downloadAllButton, &m_updatedArticles}) {
        if (control && control->GetSafeHwnd())
            control->EnableWindow(enable);
    }
    // The partner button's check follows this message and not the press; ShowPages sets only the
    // three page buttons.
    m_categoryButtons[3].SetCheck(wParam != 0);
    // The connector is redrawn up to the left edge of pane B, which starts out at 457.
    const CRect band = PartnerConnectorBand(ChildRect(m_categoryButtons[3]), m_paneB.left);
    InvalidateRect(band);
    return 0;
}
