/*
 * Builds the frame and keeps its child windows, panels and disc prompts working together.
 * CreateFrame leads to OnCreate, which makes the toolbar and status line first, because every
 * later layout measures them, and then the article window and both tabs. Navigation messages
 * arrive with an owned payload that is handed to m_router, while disc questions go to m_swapper;
 * both call back into the frame through the host interfaces it implements. m_current is a plain
 * pointer into m_mainWindows, so code that replaces or destroys a stored window has to clear it
 * first. ActivateMainWindow switches windows while running, and OnDestroy takes everything down in
 * a fixed order.
 */
#include "shell/CBaseWindow.h"

#include "content/CRomFile.h"
#include "content/cref.h"
#include "platform/core/Profile.h"
#include "platform/system/HelpTopics.h"
#include "platform/system/HelpViewer.h"
#include "platform/system/ProgramSearch.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePayload.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "shell/CDiscWaitDlg.h"
#include "shell/CDlgCD.h"
#include "shell/CPalMnWn.h"
#include "shell/rules/CloudBase.h"
#include "shell/FrameAccelerators.h"
#include "shell/HotSpotSound.h"
#include "shell/rules/FrameLayout.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/TabWindowBases.h"
#include "shell/csplash.h"
#include "shell/vtapp.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/TabFocus.h"

IMPLEMENT_DYNAMIC(CBaseWindow, CFrameWnd)

namespace {

// Starting positions passed when the tabs are created; ShowTab later moves a tab through
// PlaceTabWindow if its host takes tabs.
constexpr CPoint kSearchTabOrigin{10, 16};
constexpr CPoint kDictionaryTabOrigin{10, 10};

// Main windows in the order the frame destroys them.
constexpr int kDestroyOrder[] = {IDW_ARTICLE, IDW_ZOZUZAVADAV, IDW_ATLAS, IDW_TIMEFRAME,
                                 IDW_MEDIA,   IDW_TABLE,       IDW_PLUS};

// Zero means "no window". The message map routes the whole range from ID_TB_ARTICLE to ID_TB_PLUS
// to one handler, so an id in that range without a case here ends as 0 and is ignored by
// OnShowWindowCommand.
int WindowForCommand(UINT command)
{
    switch (command) {
    case ID_TB_ARTICLE: return IDW_ARTICLE;
    case ID_TB_ZOZUZAVADAV: return IDW_ZOZUZAVADAV;
    case ID_TB_ATLAS: return IDW_ATLAS;
    case ID_TB_TIMEFRAME: return IDW_TIMEFRAME;
    case ID_TB_PLUS: return IDW_PLUS;
    default: return 0;
    }
}

// A bar that has no window yet counts as 0 high, so the layout can be computed before the bars
// exist.
int HeightOf(const CWnd& window)
{
    if (!window.m_hWnd)
        return 0;
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Height();
}

} // namespace

// Members are built in the order the header declares them, so m_history already exists when
// m_router receives it. The toolbar, status line and window map come later in that order, so the
// swapper and router must not call back into the frame from their constructors.
CBaseWindow::CBaseWindow(CDiscLocator& locator)
    : m_locator(locator), m_swapper(locator, *this), m_router(*this, m_history),
      m_editor(programsearch::CurrentSearchPath())
{
}

// Defined here rather than in the header, which only forward-declares the window, tab and help
// classes; unique_ptr needs their full definitions to delete them.
CBaseWindow::~CBaseWindow() = default;

// Reads the saved edges, lets ChooseFrameRect settle the final rectangle and creates the window.
// OnCreate runs inside Create, so on success the toolbar, status line and tabs exist before this
// returns, and a -1 from OnCreate makes Create fail.
BOOL CBaseWindow::CreateFrame()
{
    // The class gets no background brush, which fits OnEraseBkgnd painting nothing.
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr,
                                      LoadIconResource(IDI_VTFRAME));
    const CProfile& profile = AfxGetAppProfile();
    SavedFrameRect saved;
    // An edge missing from the profile reads as -1, so on a first run ChooseFrameRect receives -1
    // for all four edges.
    saved.left = static_cast<int>(profile.GetProfileInt(kScreenSection, kLeftKey, -1));
    saved.top = static_cast<int>(profile.GetProfileInt(kScreenSection, kTopKey, -1));
    saved.right = static_cast<int>(profile.GetProfileInt(kScreenSection, kRightKey, -1));
    saved.bottom = static_cast<int>(profile.GetProfileInt(kScreenSection, kBottomKey, -1));
    const CRect rect = ChooseFrameRect(saved, ScreenRects(), GetSystemMetrics(SM_CYCAPTION));
    if (!Create(cls, kTitle, WS_OVERLAPPEDWINDOW, rect, nullptr, MAKEINTRESOURCE(IDR_VTMENU)))
        return FALSE;
    // The saved rectangle is where the window system's frame, title bar
    // included, goes.
    SetNormalFrameRect(rect);
    return TRUE;
}

const CMessageMap* CBaseWindow::GetMessageMap() const
{
    using M = CMessageMap;
    // Built once, on the first call, and shared afterwards. The base map is fetched with a
    // qualified call; an unqualified one would dispatch back into this function while the static
    // is still being built.
    static const CMessageMap map(CFrameWnd::GetMessageMap(), {
        M::Message(VTM_SHOWITEM, &CBaseWindow::OnShowReference),
        M::Message(VTM_SHOWSEARCHHIT, &CBaseWindow::OnShowSearchHit),
        M::Message(VTM_SHOWMEDIA, &CBaseWindow::OnShowMediaEntry),
        M::Message(VTM_SHOWTIMEFRAME, &CBaseWindow::OnShowTimeFrame),
        M::Message(VTM_GOTOHISTORY, &CBaseWindow::OnGoToHistoryItem),
        M::Message(VTM_PUSHHISTORY, &CBaseWindow::OnPushHistory),
        M::Message(VTM_STATUSTEXT, &CBaseWindow::OnStatusText),
        M::Message(VTM_SETCAPTION, &CBaseWindow::OnToolbarCaption),
        M::Message(VTM_TABCLOSED, &CBaseWindow::OnTabClosed),
        M::Message(VTM_SEARCHTABAGAIN, &CBaseWindow::OnSearchTabAgain),
        M::Message(VTM_PREFSCHANGED, &CBaseWindow::OnPreferencesChanged),
        M::Message(WM_COMMANDHELP, &CBaseWindow::OnCommandHelp),
        M::Command(ID_TB_SEARCH, &CBaseWindow::OnSearchCommand),
        M::Command(ID_TB_DICTIONARY, &CBaseWindow::OnDictionaryCommand),
        M::Command(ID_TB_GOBACK, &CBaseWindow::OnGoBackCommand),
        M::CommandRange(ID_TB_ARTICLE, ID_TB_PLUS, &CBaseWindow::OnShowWindowCommand),
        M::Command(ID_FILE_EXIT, &CBaseWindow::OnFileExit),
        M::Command(ID_HELP_INDEX, &CBaseWindow::OnHelpIndex),
        M::Command(ID_FILE_PRINT, &CBaseWindow::OnFilePrint),
        M::Command(ID_FILE_PRINT_SETUP, &CBaseWindow::OnFilePrintSetup),
        M::Command(ID_EDIT_COPY, &CBaseWindow::OnCopy),
        M::Command(ID_EDIT_FIND, &CBaseWindow::OnFind),
        M::Command(ID_EDIT_FIND_NEXT, &CBaseWindow::OnFindNext),
        M::Command(ID_EDIT_PREFERENCES, &CBaseWindow::OnPreferences),
        M::Command(ID_TOOLS_STICKY_LIST, &CBaseWindow::OnStickyList),
        M::Command(ID_TOOLS_HISTORY, &CBaseWindow::OnHistory),
        M::Command(ID_TOOLS_NOTEPAD, &CBaseWindow::OnNotePad),
        M::Command(ID_TOOLS_CLEAR_ALL_MARKS, &CBaseWindow::OnClearAllHighlights),
        M::Command(ID_TOOLS_CLEAR_ARTICLE_MARKS, &CBaseWindow::OnClearArticleHighlights),
        M::Command(ID_ONLINE_CONNECT, &CBaseWindow::OnConnect),
        M::Command(ID_ONLINE_DISCONNECT, &CBaseWindow::OnDisconnect),
        M::Command(ID_ONLINE_CONFIGURE, &CBaseWindow::OnConfigure),
        M::Command(ID_ONLINE_DELETE_DOWNLOADS, &CBaseWindow::OnDeleteDownloads),
        M::Command(ID_HELP_ABOUT, &CBaseWindow::OnAbout),
        M::UpdateCommand(ID_FILE_PRINT, &CBaseWindow::OnUpdateMenuItem),
        M::UpdateCommand(ID_EDIT_COPY, &CBaseWindow::OnUpdateMenuItem),
        M::UpdateCommand(ID_EDIT_PREFERENCES, &CBaseWindow::OnUpdateMenuItem),
        M::UpdateCommand(ID_TOOLS_CLEAR_ARTICLE_MARKS, &CBaseWindow::OnUpdateMenuItem),
        M::UpdateCommand(ID_ONLINE_CONNECT, &CBaseWindow::OnUpdateMenuItem),
        M::UpdateCommand(ID_ONLINE_DISCONNECT, &CBaseWindow::OnUpdateMenuItem),
    });
    return &map;
}

// The order of the tests matters. A copy key meant for a text control returns before the base
// class sees it, so the frame's shortcuts cannot take it and the control receives it by normal
// dispatch. A Tab key that moves no focus falls through to the base class.
BOOL CBaseWindow::PreTranslateMessage(MSG* msg)
{
    if (IsTextControlCopyKey(*msg))
        return FALSE;
    // GetKeyState gives a negative value while the key is down, so holding Shift reverses the
    // direction.
    if (IsTabFocusKey(*msg) && MoveFocusByTab(GetKeyState(VK_SHIFT) < 0))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(msg);
}

// Tab goes from the toolbar's buttons to the controls of the current main
// window, then to those of the search and dictionary panels shown over it,
// and round to the toolbar; from the frame itself it starts at the toolbar.
bool CBaseWindow::MoveFocusByTab(bool backwards)
{
    // The list order is the tab order. The current window and both panels can be null here, so
    // MoveTabFocusAcross has to accept null entries.
    return MoveTabFocusAcross({this, &m_toolbar, m_current, m_searchTab.get(), m_dictionaryTab.get()}, backwards);
}

// --- Creation and destruction ------------------------------------------------

int CBaseWindow::OnCreate(LPCREATESTRUCT cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    // Both bars must exist before any main window is made, because ConstructMainWindow sizes the
    // new window from their heights. Returning -1 here, or for a missing tab below, cancels the
    // creation of the frame.
    if (!m_toolbar.Create(this) || !m_status.Create(this))
        return -1;
    SetAccelTable(CreateFrameAccelerators());
    CRect client;
    GetClientRect(&client);
    m_status.MoveWindow(0, client.bottom - CStatusWin::kHeight, client.Width(), CStatusWin::kHeight);
    m_status.ShowWindow(SW_SHOW);

    CSplashWin::ShowSplash(this);

    // A missing article window does not stop the frame: m_current then stays null, which is why
    // the other methods test it before use. The first window is made current directly, as there is
    // no earlier window to hide and no tab to restore.
    if (CVTMainWin* article = CreateMainWindow(IDW_ARTICLE); article && article->m_hWnd) {
        m_current = article;
        article->ShowWindow(SW_SHOW);
        article->Activate(TRUE);
        // Posted, so the toolbar handles it once messages are being dispatched, after creation has
        // finished.
        m_toolbar.PostMessage(VTM_ACTIVEWINDOW, IDW_ARTICLE, 0);
    }
    if (!CreateTabWindow(IDW_SEARCHTAB) || !CreateTabWindow(IDW_DICTIONARYTAB))
        return -1;
    // Made ahead of its first use. The result is ignored, so a failure here does not stop the
    // frame from opening.
    CreateMainWindow(IDW_TABLE);
    return 0;
}

// Needs a live window handle, so OnDestroy calls it before anything else. The maximized state is
// stored apart from the edges, which keeps the restored size of a window that was closed while
// maximized.
void CBaseWindow::SavePlacement()
{
    // The restored rectangle with the window system's frame, where the user
    // sees the window, so that it opens there again with its title bar.
    const CRect frame = GetNormalFrameRect();
    const CProfile& profile = AfxGetAppProfile();
    profile.WriteProfileInt(kScreenSection, kMaxKey, IsZoomed() ? 1 : 0);
    profile.WriteProfileInt(kScreenSection, kLeftKey, frame.left);
    profile.WriteProfileInt(kScreenSection, kTopKey, frame.top);
    profile.WriteProfileInt(kScreenSection, kRightKey, frame.right);
    profile.WriteProfileInt(kScreenSection, kBottomKey, frame.bottom);
}

void CBaseWindow::OnDestroy()
{
    SavePlacement();
    // Cleared before any window goes, so a message handled during the teardown finds no current
    // window instead of a pointer to a deleted one.
    m_current = nullptr;
    for (const int id : kDestroyOrder) {
        if (auto found = m_mainWindows.find(id); found != m_mainWindows.end()) {
            // The window leaves the map before it is destroyed, so a lookup by id during
            // DestroyWindow no longer finds it. The local pointer keeps the object alive until
            // that call has returned and then deletes it.
            std::unique_ptr<CVTMainWin> window = std::move(found->second);
            m_mainWindows.erase(found);
            window->DestroyWindow();
        }
    }
    // The tabs are released after the main windows, one of which may have been their parent
    // through SetParent.
    if (m_searchTab) {
        m_searchTab->DestroyWindow();
        m_searchTab.reset();
    }
    if (m_dictionaryTab) {
        m_dictionaryTab->DestroyWindow();
        m_dictionaryTab.reset();
    }
    if (CHotSpotSound* sound = HotSpotSound())
        sound->Close();
    CFrameWnd::OnDestroy();
}

// Paints the whole window, frame included, in the desktop colour before hiding it, so its last
// picture is a plain area while the windows are torn down.
void CBaseWindow::PaintDesktopAndHide()
{
    CWindowDC dc(this);
    CRect rect;
    GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, but a window DC starts at the window's own
    // corner. A window at (100, 50)-(740, 530) becomes (0, 0)-(640, 480).
    rect.OffsetRect(-rect.left, -rect.top);
    dc.FillSolidRect(&rect, GetSysColor(COLOR_DESKTOP));
    ShowWindow(SW_HIDE);
}

// Hides the frame first and leaves the closing to the base class. OnFileExit does the same but
// destroys the window directly, without a close message.
void CBaseWindow::OnClose()
{
    PaintDesktopAndHide();
    CFrameWnd::OnClose();
}

void CBaseWindow::OnFileExit()
{
    PaintDesktopAndHide();
    DestroyWindow();
}

// --- Main windows and tabs -----------------------------------------------------

CVTMainWin* CBaseWindow::GetMainWindow(int id) const
{
    // An entry can hold an object whose window was never created or is already gone. It is
    // reported as null, so callers treat it like a window that does not exist, and
    // ConstructMainWindow may replace it.
    const auto found = m_mainWindows.find(id);
    return found != m_mainWindows.end() && found->second->m_hWnd ? found->second.get() : nullptr;
}

CVTMainWin* CBaseWindow::GetArticleWindow() const { return GetMainWindow(IDW_ARTICLE); }
CVTMainWin* CBaseWindow::GetTableWindow() const { return GetMainWindow(IDW_TABLE); }
CVTMainWin* CBaseWindow::GetZozuZavadavWindow() const { return GetMainWindow(IDW_ZOZUZAVADAV); }
CVTMainWin* CBaseWindow::GetAtlasWindow() const { return GetMainWindow(IDW_ATLAS); }

CVTMainWin* CBaseWindow::CreateMainWindow(int id)
{
    // The router reaches ConstructMainWindow through the host interface. The lookup afterwards is
    // still needed, because ConstructMainWindow returns true even when the window itself could not
    // be created.
    return m_router.CreateMainWindow(id) ? GetMainWindow(id) : nullptr;
}

bool CBaseWindow::HasMainWindow(int id)
{
    return GetMainWindow(id) != nullptr;
}

// Makes the object first, so an unknown id leaves the stored windows untouched. True means only
// that an object is now stored under the id; whether it has a window is for GetMainWindow to tell.
bool CBaseWindow::ConstructMainWindow(int id)
{
    std::unique_ptr<CVTMainWin> window = MakeMainWindow(id);
    if (!window) {
        MessageBox("Cannot Create Unknown Main Window ID", nullptr, MB_OK);
        return false;
    }
    // A stored window whose creation failed is replaced, never reused.
    std::unique_ptr<CVTMainWin>& slot = m_mainWindows[id];
    // The assignment below deletes the old object, so m_current must let go of it first.
    if (slot && m_current == slot.get())
        m_current = nullptr;
    // Stored before its window is created, so a lookup by id made during creation can find it as
    // soon as it has a handle.
    slot = std::move(window);
    CRect rect;
    GetMainWindowRect(&rect);
    slot->CreateMainWin(rect, this);
    return true;
}

// A result of 0 can mean that the window is missing or that it answered 0; a caller that needs the
// difference must ask HasMainWindow.
LRESULT CBaseWindow::SendToMainWindow(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    CVTMainWin* window = GetMainWindow(id);
    return window ? window->SendMessage(message, wParam, lParam) : 0;
}

// The overloads with a unique_ptr give up ownership of the payload even when the window is
// missing: the null window and the payload both go to the helper, and the caller has nothing left
// to free.
LRESULT CBaseWindow::SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CReference> reference)
{
    return SendOwnedMessage<CReference>(GetMainWindow(id), message, wParam, std::move(reference));
}

LRESULT CBaseWindow::SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CHistoryItem> entry)
{
    return SendOwnedMessage<CHistoryItem>(GetMainWindow(id), message, wParam, std::move(entry));
}

LRESULT CBaseWindow::SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CString> text)
{
    return SendOwnedMessage<CString>(GetMainWindow(id), message, wParam, std::move(text));
}

LRESULT CBaseWindow::SendToMainWindow(int id, UINT message, WPARAM wParam,
                                      std::unique_ptr<SharedArticleDocument> document)
{
    return SendOwnedMessage<SharedArticleDocument>(GetMainWindow(id), message, wParam, std::move(document));
}

// Unlike the sending overloads, this returns before the window has handled the entry.
BOOL CBaseWindow::PostToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CHistoryItem> entry)
{
    return PostOwnedMessage<CHistoryItem>(GetMainWindow(id), message, wParam, std::move(entry));
}

// Replaces whatever tab of that kind is held, so callers check for an existing one first. The
// frame keeps ownership; the returned pointer is only borrowed. A tab whose window cannot be
// created is dropped again, so a later call can retry.
CTabPanelWnd* CBaseWindow::CreateTabWindow(int id)
{
    if (id == IDW_SEARCHTAB) {
        m_searchTab = MakeSearchTab();
        if (!m_searchTab->Create(kSearchTabOrigin, this))
            m_searchTab.reset();
        return m_searchTab.get();
    }
    if (id == IDW_DICTIONARYTAB) {
        m_dictionaryTab = MakeDictionaryTab();
        if (!m_dictionaryTab->Create(kDictionaryTabOrigin, this))
            m_dictionaryTab.reset();
        return m_dictionaryTab.get();
    }
    MessageBox("Cannot Create Unknown Tab Window ID", nullptr, MB_OK);
    return nullptr;
}

// Has a side effect besides filling the rectangle: the toolbar is stretched to the client width.
// Its height is measured before the move and passed back in, so only the width changes.
void CBaseWindow::GetMainWindowRect(LPRECT rect)
{
    CRect client;
    GetClientRect(&client);
    const int toolbarHeight = HeightOf(m_toolbar);
    if (m_toolbar.m_hWnd)
        m_toolbar.MoveWindow(0, 0, client.Width(), toolbarHeight);
    *rect = MainWindowRect(client.Size(), toolbarHeight, HeightOf(m_status));
}

// Does nothing for a missing host, a tab without a window or a host that does not take tabs, so
// OnSize can call it without checks. The position counts from the tab's own parent, so SetParent
// has to come first when the host changes. Nothing is redrawn here; the caller shows the tab.
void CBaseWindow::PlaceTabWindow(CWnd* host, CWnd* tab)
{
    if (!host || !tab || !tab->m_hWnd || !IsTabHost(host->GetDlgCtrlID()))
        return;
    CRect client;
    host->GetClientRect(&client);
    const CRect place = TabWindowRect(GetToolbarCaptionWidth(), client.Height());
    tab->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(), SWP_NOZORDER | SWP_NOREDRAW);
}

bool CBaseWindow::HasVisibleTab(CWnd* host, CWnd* tab)
{
    // Tests the tab's own style bit rather than its visibility on screen, so the answer does not
    // depend on whether the host is shown.
    return host && tab && tab->m_hWnd && tab->GetParent() == host && (tab->GetStyle() & WS_VISIBLE);
}

// Brings one toolbar button in line with its tab. A tab visible in this window presses the button,
// a tab that is missing or belongs to another window releases it, and a tab that is in this window
// but hidden sends nothing.
void CBaseWindow::UpdateTabButtons(CWnd* window, CWnd* tab, LPARAM kind)
{
    if (tab && tab->m_hWnd && tab->GetParent() == window) {
        if (tab->GetStyle() & WS_VISIBLE)
            m_toolbar.SendMessage(VTM_TABPRESSED, 0, kind);
    } else {
        m_toolbar.SendMessage(VTM_TABCLOSED, 0, kind);
    }
}

BOOL CBaseWindow::ActivateMainWindow(int id, BOOL noRestore)
{
    // FALSE covers two cases: the window could not be made, or it is already current and nothing
    // needs to change.
    if (!m_router.FindOrCreateMainWindow(id))
        return FALSE;
    CVTMainWin* window = GetMainWindow(id);
    if (!window || window == m_current)
        return FALSE;

    // Read only after the router call, because replacing a stored window in ConstructMainWindow
    // can clear m_current.
    CVTMainWin* left = m_current;
    CVTMainWin* article = GetArticleWindow();
    // The flags are updated only on leaving the article window, so they survive visits to several
    // other windows in between.
    if (left && left == article) {
        m_searchOpenOverArticle = HasVisibleTab(left, m_searchTab.get());
        m_dictionaryOpenOverArticle = HasVisibleTab(left, m_dictionaryTab.get());
    }
    if (left) {
        left->Activate(FALSE);
        left->ShowWindow(SW_HIDE);
    }
    CRect rect;
    GetMainWindowRect(&rect);
    // Tabs over the article window stay its children and disappear with it. Over another window
    // they are hidden themselves, or they would show up again with that window while their button
    // is released.
    if (left && left != article) {
        for (CWnd* tab : {static_cast<CWnd*>(m_searchTab.get()), static_cast<CWnd*>(m_dictionaryTab.get())}) {
            if (tab && tab->m_hWnd && tab->GetParent() == left)
                tab->ShowWindow(SW_HIDE);
        }
    }

    // Set before the window is shown and focused, so handlers that run during those calls already
    // see the new current window.
    m_current = window;
    // What the window left said on the status line (a link under the
    // pointer, a thumbnail's item) says nothing of the one now current.
    if (m_status.m_hWnd)
        m_status.SendMessage(VTM_STATUSTEXT, 0, 0);
    window->SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    window->SetFocus();
    window->Activate(TRUE);
    window->Invalidate(TRUE);

    // For example, Search is open over the article, the user goes to the atlas and opens Search
    // there, then returns. The flag is still true but the tab now belongs to the atlas window, so
    // it is moved back, placed, shown, and its button pressed. A nonzero noRestore skips all this.
    if (!noRestore && window == article) {
        const std::pair<CTabPanelWnd*, LPARAM> reopen[] = {
            {m_searchOpenOverArticle ? m_searchTab.get() : nullptr, kSearchTabKind},
            {m_dictionaryOpenOverArticle ? m_dictionaryTab.get() : nullptr, kDictionaryTabKind}};
        for (const auto& [tab, kind] : reopen) {
            if (!tab || !tab->m_hWnd)
                continue;
            if (tab->GetParent() != window) {
                tab->SetParent(window);
                PlaceTabWindow(window, tab);
            }
            tab->ShowWindow(SW_SHOW);
            m_toolbar.SendMessage(VTM_TABPRESSED, 0, kind);
        }
    }
    // Runs after the restore step, so the buttons follow where the tabs have ended up.
    UpdateTabButtons(window, m_searchTab.get(), kSearchTabKind);
    UpdateTabButtons(window, m_dictionaryTab.get(), kDictionaryTabKind);
    m_toolbar.PostMessage(VTM_ACTIVEWINDOW, static_cast<WPARAM>(id), 0);
    return TRUE;
}

// Moves the tab into the current window before placing it, since its position counts from the
// parent. The other tab is hidden, so opening one replaces the other, and the article window hears
// of the tab before it appears.
void CBaseWindow::ShowTab(CTabPanelWnd* tab, CTabPanelWnd* other, LPARAM kind, bool tellArticle)
{
    if (!tab || !m_current)
        return;
    tab->SetParent(m_current);
    PlaceTabWindow(m_current, tab);
    if (other && other->m_hWnd)
        other->ShowWindow(SW_HIDE);
    if (tellArticle && m_current->GetDlgCtrlID() == IDW_ARTICLE)
        m_current->SendMessage(VTM_TABOPENED, 0, kind);
    tab->ShowWindow(SW_SHOW);
}

void CBaseWindow::ShowSearchTab()
{
    OpenSearchTab(false);
}

bool CBaseWindow::OpenSearchTab(bool forFind)
{
    if (!IsDiscAvailable(1)) {
        // The Search button drew itself pressed before asking.
        m_toolbar.SendMessage(VTM_TABCLOSED, 0, kSearchTabKind);
        return false;
    }
    // Creation is tried again here if no tab is held; the second test catches a failed retry.
    if (!m_searchTab)
        CreateTabWindow(IDW_SEARCHTAB);
    if (!m_searchTab)
        return false;
    // An ordinary search tells the article window each time. Find over the article does so only
    // when it changes the tab: from Topic Search the entry is cleared, the mode toggled and the
    // article told, while a tab already in Word Search is shown with its text and no message.
    bool tellArticle = true;
    if (forFind && m_current && m_current->GetDlgCtrlID() == IDW_ARTICLE) {
        // Find looks for words: a Topic Search tab starts again empty in
        // Word Search; one already in Word Search is left as it is.
        tellArticle = m_searchTab->m_nSearchMode == CSearchTabWinBase::TopicSearch;
        if (tellArticle) {
            m_searchTab->ClearSearchEntry();
            m_searchTab->ToggleSearchMode();
        }
    }
    ShowTab(m_searchTab.get(), m_dictionaryTab.get(), kSearchTabKind, tellArticle);
    return true;
}

// Follows the same steps as the search tab. If creation fails, ShowTab receives null and does
// nothing.
void CBaseWindow::ShowDictionaryTab()
{
    if (!IsDiscAvailable(1)) {
        m_toolbar.SendMessage(VTM_TABCLOSED, 0, kDictionaryTabKind);
        return;
    }
    if (!m_dictionaryTab)
        CreateTabWindow(IDW_DICTIONARYTAB);
    ShowTab(m_dictionaryTab.get(), m_searchTab.get(), kDictionaryTabKind, true);
}

void CBaseWindow::OnShowWindowCommand(UINT command)
{
    // The window is found or made, and asked which disc it needs.
    const int id = WindowForCommand(command);
    // No reference is passed, so the disc is chosen for the window alone. If the disc is not
    // obtained, the message is not sent and the current window stays.
    if (id != 0 && EnsureDiscForWindow(id, nullptr))
        SendToMainWindow(id, VTM_SHOWYOURSELF, static_cast<WPARAM>(id), 0);
}

void CBaseWindow::OnGoBack()
{
    m_router.GoBack();
}

// --- Discs ----------------------------------------------------------------------

int CBaseWindow::EnsureDisc(int disc)
{
    return m_swapper.EnsureDisc(disc);
}

BOOL CBaseWindow::IsDiscAvailable(int disc) const
{
    return m_swapper.IsDiscAvailable(disc);
}

BOOL CBaseWindow::EnsureDiscForWindow(int id, const CReference* reference)
{
    return m_router.EnsureDiscForWindow(id, reference);
}

void CBaseWindow::WarnCurrentWindow()
{
    if (m_current)
        m_current->SendMessage(VTM_WHICHDISC, 0, 0);
}

void CBaseWindow::TellCurrentWindow(int discInDrive, LPARAM outcome)
{
    if (m_current)
        m_current->SendMessage(VTM_DISCSWAPPED, static_cast<WPARAM>(discInDrive), outcome);
}

int CBaseWindow::RunDiscPrompt(UINT pictureId)
{
    // A prompt that throws a CException counts as cancelled, so the swapper gets an ordinary
    // answer and no exception passes through it. Such exceptions are caught by pointer and have to
    // be released with Delete.
    try {
        CDlgCD prompt(pictureId, nullptr);
        return static_cast<int>(prompt.DoModal());
    } catch (CException* e) {
        e->Delete();
        return IDCANCEL;
    }
}

std::optional<DiscDrive> CBaseWindow::WaitForReadableDrive(const DiscDrive& drive)
{
    // Lives until the function returns, so the wait cursor covers the whole wait.
    CWaitCursor wait;
    return CDiscWaitDlg::WaitFor(m_locator.Volumes(), drive, this);
}

void CBaseWindow::SuspendDiscFiles()
{
    // Acts on the CRomFile class as a whole, not on the files of one window; ResumeDiscFiles is
    // its counterpart.
    CRomFile::SuspendAll();
}

void CBaseWindow::ResumeDiscFiles()
{
    CRomFile::ResumeAll();
}

// --- Navigation messages -----------------------------------------------------------

LRESULT CBaseWindow::OnShowReference(WPARAM wParam, LPARAM lParam)
{
    // TakeMessagePayload turns lParam into an owning pointer, so it may run only once for each
    // message. The table's payload is taken under its own window id, so the id must be checked
    // before anything is taken.
    const int id = static_cast<int>(wParam);
    if (id == IDW_TABLE)
        return m_router.ShowTable(id, TakeMessagePayload<VTM_SHOWITEM, IDW_TABLE>(lParam));
    return m_router.ShowReference(VTM_SHOWITEM, id, TakeMessagePayload<VTM_SHOWITEM>(lParam));
}

LRESULT CBaseWindow::OnShowSearchHit(WPARAM wParam, LPARAM lParam)
{
    // Shares ShowReference with OnShowReference; the message code passed along is what tells the
    // two requests apart.
    return m_router.ShowReference(VTM_SHOWSEARCHHIT, static_cast<int>(wParam),
                                  TakeMessagePayload<VTM_SHOWSEARCHHIT>(lParam));
}

LRESULT CBaseWindow::OnShowMediaEntry(WPARAM wParam, LPARAM lParam)
{
    return m_router.ShowMediaEntry(static_cast<int>(wParam), TakeMessagePayload<VTM_SHOWMEDIA>(lParam));
}

LRESULT CBaseWindow::OnShowTimeFrame(WPARAM wParam, LPARAM lParam)
{
    return m_router.ShowTimeFrame(static_cast<int>(wParam), TakeMessagePayload<VTM_SHOWTIMEFRAME>(lParam));
}

LRESULT CBaseWindow::OnGoToHistoryItem(WPARAM wParam, LPARAM lParam)
{
    return m_router.GoToHistoryItem(static_cast<int>(wParam), TakeMessagePayload<VTM_GOTOHISTORY>(lParam));
}

LRESULT CBaseWindow::OnPushHistory(WPARAM, LPARAM lParam)
{
    return m_router.PushHistory(TakeMessagePayload<VTM_PUSHHISTORY>(lParam));
}

LRESULT CBaseWindow::OnStatusText(WPARAM wParam, LPARAM lParam)
{
    // Sent, so the status line has the text before this returns. OnToolbarCaption posts instead,
    // and the toolbar changes its caption later.
    return SendOwnedMessage<VTM_STATUSTEXT>(&m_status, wParam, TakeMessagePayload<VTM_STATUSTEXT>(lParam));
}

LRESULT CBaseWindow::OnToolbarCaption(WPARAM wParam, LPARAM lParam)
{
    PostOwnedMessage<VTM_SETCAPTION>(&m_toolbar, wParam, TakeMessagePayload<VTM_SETCAPTION>(lParam));
    return 0;
}

LRESULT CBaseWindow::OnTabClosed(WPARAM wParam, LPARAM lParam)
{
    // A tab can report its closing while the toolbar has no window, so the handle is tested first.
    return m_toolbar.m_hWnd ? m_toolbar.SendMessage(VTM_TABCLOSED, wParam, lParam) : 0;
}

LRESULT CBaseWindow::OnSearchTabAgain(WPARAM, LPARAM)
{
    // The request comes by message and not from the Search button, which would have drawn itself
    // pressed, so the button is pressed here once the tab is open.
    if (OpenSearchTab(false) && m_toolbar.m_hWnd)
        m_toolbar.SendMessage(VTM_TABPRESSED, 0, kSearchTabKind);
    return 0;
}

LRESULT CBaseWindow::OnPreferencesChanged(WPARAM, LPARAM)
{
    // Only the current window is told; the hidden ones get nothing from this handler.
    if (m_current)
        m_current->SendMessage(VTM_PREFSCHANGED, 0, 0);
    return 0;
}

HelpViewer& CBaseWindow::Help()
{
    // Created at the first request for help and kept for the later ones.
    if (!m_help)
        m_help = std::make_unique<HelpViewer>();
    return *m_help;
}

LRESULT CBaseWindow::OnCommandHelp(WPARAM, LPARAM lParam)
{
    // A context given in lParam wins. Otherwise the current window's id is added to the base, so
    // id 8005 gives kHelpContextBase + 8005, and with no current window the base itself is used.
    const int windowId = m_current ? m_current->GetDlgCtrlID() : 0;
    const DWORD context = lParam != 0 ? static_cast<DWORD>(lParam) : kHelpContextBase + static_cast<DWORD>(windowId);
    Help().WinHelp(context, HELP_CONTEXT);
    return TRUE;
}

void CBaseWindow::OnHelpIndex()
{
    Help().WinHelp(0, HELP_INDEX);
}

// --- Frame messages --------------------------------------------------------------------

void CBaseWindow::OnSize(UINT type, int cx, int cy)
{
    CFrameWnd::OnSize(type, cx, cy);
    // Size messages can arrive before OnCreate has made the toolbar; there is nothing to lay out
    // then.
    if (!m_toolbar.m_hWnd)
        return;
    CRect rect;
    GetMainWindowRect(&rect);
    if (m_current)
        m_current->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER);
    PlaceTabWindow(m_current, m_searchTab.get());
    PlaceTabWindow(m_current, m_dictionaryTab.get());
    m_toolbar.MoveWindow(0, 0, cx, HeightOf(m_toolbar), TRUE);
    // The status line is held to the bottom edge: with cy at 480 and a height of 20, its top goes
    // to 460.
    if (m_status.m_hWnd)
        m_status.MoveWindow(0, cy - HeightOf(m_status), cx, HeightOf(m_status), TRUE);
}

void CBaseWindow::OnActivate(UINT state, CWnd* other, BOOL minimized)
{
    CFrameWnd::OnActivate(state, other, minimized);
    // The cloud state is refreshed only when the frame becomes active, so it is brought up to date
    // when the user comes back from another program. The application object may have no cloud,
    // hence the tests.
    if (state == WA_INACTIVE)
        return;
    if (auto* app = dynamic_cast<CVTApp*>(AfxGetApp()); app && app->GetCloud())
        app->GetCloud()->RefreshState();
}

// The system sends palette messages to top-level windows, so the frame has to pass them on to the
// window that draws. FALSE reports that no palette was realized.
BOOL CBaseWindow::OnQueryNewPalette()
{
    return m_current ? static_cast<BOOL>(m_current->SendMessage(WM_QUERYNEWPALETTE)) : FALSE;
}

void CBaseWindow::OnPaletteChanged(CWnd* focusWnd)
{
    // The handle of the window that caused the change goes along, so the receiver can recognize
    // its own change and not answer it with another.
    if (m_current)
        m_current->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(focusWnd ? focusWnd->m_hWnd : nullptr));
}

// TRUE tells the system that the background is done. The bars and the current window cover the
// client area, so erasing beneath them would only add flicker.
BOOL CBaseWindow::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
