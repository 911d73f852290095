#pragma once
// CBaseWindow: the program's one top-level window. It holds the toolbar at
// the top, the status line at the bottom and, between them, exactly one
// visible feature main window (the current window). It creates the feature
// windows on first use and keeps them until it closes, moves the search and
// dictionary tabs into whichever window is current, routes the navigation
// messages (NavigationRouter.h), keeps the Go Back list and the disc in the
// drive (DiscSwapper.h), and saves its placement in the profile.

#include "platform/ui/CFrameWnd.h"
#include "platform/system/TextEditorLauncher.h"
#include "shell/rules/DiscSwapper.h"
#include "shell/rules/MenuRules.h"
#include "shell/rules/NavigationRouter.h"
#include "shell/cstatwin.h"
#include "shell/cvttlbr.h"
#include "shell/FrameServices.h"
#include "shell/rules/cwayback.h"

#include <map>
#include <memory>

class CDictionaryTabWinBase;
class CSearchTabWinBase;
class CTabPanelWnd;
class CVTMainWin;
class HelpViewer;

class CBaseWindow : public CFrameWnd, public CFrameServices, private CNavigationHost, private CDiscSwapHost {
    DECLARE_DYNAMIC(CBaseWindow)
public:
    static constexpr const char* kTitle = "1997 Veltrane Encyclopedia";

    explicit CBaseWindow(CDiscLocator& locator);
    ~CBaseWindow() override;

    // Creates the frame at its saved placement (or the centred default) with
    // the title and the menu "VtMenu".
    BOOL CreateFrame();

    // Makes the window current (creating it when needed); TRUE when the
    // current window changed. With `noRestore` 0, coming back to the article
    // window re-opens the tabs that were open over it.
    BOOL ActivateMainWindow(int id, BOOL noRestore) override;
    // The window of an id, newly created (disc 1 first, but for 8005); null
    // when it cannot be made.
    CVTMainWin* CreateMainWindow(int id);
    CTabPanelWnd* CreateTabWindow(int id);
    // The area between toolbar and status line (moves the toolbar to full width).
    void GetMainWindowRect(LPRECT rect);
    // Moves and sizes a tab inside a host that takes tabs.
    void PlaceTabWindow(CWnd* host, CWnd* tab);

    int EnsureDisc(int disc) override;
    BOOL IsDiscAvailable(int disc) const override;
    BOOL EnsureDiscForWindow(int id, const CReference* reference);
    int GetDiscInDrive() const { return m_swapper.GetDiscInDrive(); }

    // Opens the tab over the current window; while disc 1 is not
    // available nothing opens and the toolbar button is released again.
    void ShowSearchTab();
    void ShowDictionaryTab();
    void OnGoBack();

    // Menu commands (BaseWindowMenu.cpp).
    void OnCopy();
    // The search tab as ShowSearchTab, but over the article window a Topic
    // Search tab is emptied and switched to Word Search first.
    void OnFind();
    void OnPreferences();
    void OnNotePad();
    // What the enabling rules of the menu see now, for `command`.
    MenuContext GetMenuContext(UINT command);

    CVTMainWin* GetCurrentMainWindow() const override { return m_current; }
    CVTMainWin* GetMainWindow(int id) const;
    CVTMainWin* GetArticleWindow() const;
    CVTMainWin* GetTableWindow() const;
    CVTMainWin* GetZozuZavadavWindow() const;
    CVTMainWin* GetAtlasWindow() const;
    CSearchTabWinBase* GetSearchTab() const override { return m_searchTab.get(); }
    CDictionaryTabWinBase* GetDictionaryTab() const override { return m_dictionaryTab.get(); }
    CVTToolbar* GetToolbar() override { return &m_toolbar; }
    CStatusWin* GetStatusWin() override { return &m_status; }
    CHistoryList* GetHistoryList() override { return &m_history; }
    int GetToolbarCaptionWidth() const override { return m_toolbar.GetCaptionWidth(); }
    int GetToolbarButtonsLeft() const override { return m_toolbar.GetButtonsLeft(); }

    // The frame's shortcuts (FrameAccelerators.h), except a copy key meant
    // for a text control, and Tab and Shift+Tab between the controls of
    // the search panel or the current main window.
    BOOL PreTranslateMessage(MSG* msg) override;

    void SetArticleCopy(int flag) override { m_articleCopy = flag; }
    int GetArticleCopy() const { return m_articleCopy; }

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* focusWnd) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnClose() override;

private:
    // Moves the focus by Tab round the toolbar, the current main window and
    // the search and dictionary panels; false when the focus is outside the
    // frame.
    bool MoveFocusByTab(bool backwards);
    // Navigation messages.
    LRESULT OnShowReference(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowSearchHit(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowMediaEntry(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowTimeFrame(WPARAM wParam, LPARAM lParam);
    LRESULT OnGoToHistoryItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnPushHistory(WPARAM wParam, LPARAM lParam);
    LRESULT OnStatusText(WPARAM wParam, LPARAM lParam);
    LRESULT OnToolbarCaption(WPARAM wParam, LPARAM lParam);
    LRESULT OnTabClosed(WPARAM wParam, LPARAM lParam);
    LRESULT OnSearchTabAgain(WPARAM wParam, LPARAM lParam);
    LRESULT OnPreferencesChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    // Toolbar and menu commands.
    void OnShowWindowCommand(UINT id);
    void OnSearchCommand() { ShowSearchTab(); }
    void OnDictionaryCommand() { ShowDictionaryTab(); }
    void OnGoBackCommand() { OnGoBack(); }
    void OnFileExit();
    void OnHelpIndex();
    void OnFilePrint();
    void OnFilePrintSetup();
    void OnFindNext();
    void OnStickyList();
    void OnHistory();
    void OnClearAllHighlights();
    void OnClearArticleHighlights();
    void OnConnect();
    void OnDisconnect();
    void OnConfigure();
    void OnDeleteDownloads();
    void OnAbout();
    void OnUpdateMenuItem(CCmdUI* cmdUI);

    // The search tab over the current window (emptied and in Word Search
    // for Find over the article); false when it was not opened.
    bool OpenSearchTab(bool forFind);
    // Over the article window: 0x40F when `tellArticle`.
    void ShowTab(CTabPanelWnd* tab, CTabPanelWnd* other, LPARAM kind, bool tellArticle);
    HelpViewer& Help();
    void PaintDesktopAndHide();
    void SavePlacement();
    static bool HasVisibleTab(CWnd* host, CWnd* tab);
    void UpdateTabButtons(CWnd* window, CWnd* tab, LPARAM kind);

    // CNavigationHost
    bool HasMainWindow(int id) override;
    bool ConstructMainWindow(int id) override;
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CReference> reference) override;
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CHistoryItem> entry) override;
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CString> text) override;
    LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam,
                             std::unique_ptr<SharedArticleDocument> document) override;
    BOOL PostToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CHistoryItem> entry) override;
    // CDiscSwapHost
    void WarnCurrentWindow() override;
    void TellCurrentWindow(int discInDrive, LPARAM outcome) override;
    int RunDiscPrompt(UINT pictureId) override;
    std::optional<DiscDrive> WaitForReadableDrive(const DiscDrive& drive) override;
    void SuspendDiscFiles() override;
    void ResumeDiscFiles() override;

    CDiscLocator& m_locator;
    CDiscSwapper m_swapper;
    CHistoryList m_history;
    CNavigationRouter m_router;
    int m_articleCopy = 0;
    CVTToolbar m_toolbar;
    CStatusWin m_status;
    CVTMainWin* m_current = nullptr;
    std::map<int, std::unique_ptr<CVTMainWin>> m_mainWindows;
    std::unique_ptr<CSearchTabWinBase> m_searchTab;
    std::unique_ptr<CDictionaryTabWinBase> m_dictionaryTab;
    // Whether the tabs were open over the article window when it was left.
    bool m_searchOpenOverArticle = false;
    bool m_dictionaryOpenOverArticle = false;
    std::unique_ptr<HelpViewer> m_help;
    // The editor the notepad command started last.
    TextEditorLauncher m_editor;
};
