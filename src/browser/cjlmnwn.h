#pragma once
// CZozuZavadavMainWin: the media browser, main window 8002 ("ZOZU
// ZAVADAV"). A panel in the middle offers a Content choice (12 entries), a
// Category choice (9), a button for new random thumbnails, "&Clear" and a
// find list with prefix search; around the panel thumbnails of matching
// items: random ones on request, single ones picked from the find list.
// A click on a thumbnail (0x403) opens its item: articles and tables with
// 0x401 (8001), maps with 0x401 (8003), media with 0x402 (8005, a media
// Go Back entry); every new choice, random set, pick and showing pushes a
// ZozuZavadavPositionEntry (0x40B), and 0x407 restores one.
//
// The window routes messages to its rules and to the parts it owns: the
// window's decisions and the filter of the two choices
// (ZozuZavadavBrowserState; the find list's item source reads the filter's
// offsets), the thumbnails by place (ZozuZavadavThumbnailGrid), the find
// list with its search line (ZozuZavadavFindPanel) and the data base
// (CZozuZavadavDataBase: the item, index and filter files), the two choice
// lists with their captions (ZozuZavadavChoiceLists); it keeps the panel's
// buttons.
// "VTUpdateFlagFile" rebuilds the files; it is refused with the "in use"
// message while the browser is the current window.

#include "browser/ZozuZavadavChoiceLists.h"
#include "browser/ZozuZavadavFindPanel.h"
#include "browser/ZozuZavadavThumbnailGrid.h"
#include "browser/cjlpanel.h"
#include "browser/rules/ZozuZavadavBrowserState.h"
#include "browser/rules/cjldbase.h"
#include "platform/ui/CFont.h"
#include "shell/CPalMnWn.h"
#include "toolkit/cdib.h"
#include "toolkit/cdibbtn.h"

#include <memory>
#include <random>
#include <vector>

class CReference;
class CThumbnail;

class CZozuZavadavMainWin : public CVTMainWin {
    DECLARE_DYNAMIC(CZozuZavadavMainWin)
public:
    CZozuZavadavMainWin();
    ~CZozuZavadavMainWin() override;

    void Print() override {}
    void Activate(BOOL becomingCurrent) override;
    LRESULT ShowMainWindow(WPARAM wParam, LPARAM lParam) override;
    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override;

    // "VTUpdateFlagFile" and the creation's checks: builds the files anew.
    LRESULT RebuildDataBase(WPARAM wParam, LPARAM lParam);

    // What the tests look at.
    char GetContentLetter() const { return Filter().ContentLetter(); }
    char GetCategoryDigit() const { return Filter().CategoryDigit(); }
    int GetItemCount() const { return Filter().ItemCount(); }
    int GetTotal() const { return Filter().Total(); }
    LONG GetFilterCount() const { return Filter().OffsetCount(); }
    int GetPlaceCount() const { return m_grid.PlaceCount(); }
    const std::vector<CPoint>& GetPlaces() const { return m_grid.Places(); }
    // The thumbnails on show, by place (null where none is).
    std::vector<CThumbnail*> GetThumbnails() const { return m_grid.Thumbnails(); }
    BOOL IsFindListShown() const { return m_find.IsShown(); }
    CJlVirtualData* GetItemSource() const { return m_find.Source(); }
    CZozuZavadavChoiceWnd& GetContentCaption() { return m_choices.ContentCaption(); }
    CZozuZavadavChoiceWnd& GetCategoryCaption() { return m_choices.CategoryCaption(); }
    ZozuZavadavListContainer& GetCategoryList() { return m_choices.CategoryList(); }
    CZozuZavadavListWin& GetContentList() { return m_choices.ContentList(); }
    CZozuZavadavEditListSearch& GetEditLine() { return m_find.Edit(); }
    ZozuZavadavVirtualListContainer& GetFindList() { return m_find.List(); }

    // Control ids.
    static constexpr UINT kRandomId = 14000;
    static constexpr UINT kContentButtonId = 14001;
    static constexpr UINT kCategoryButtonId = 14002;
    static constexpr UINT kFindListId = 14003;
    static constexpr UINT kCategoryListId = 14004;
    static constexpr UINT kContentListId = 14005;
    static constexpr UINT kEditLineId = 14006;
    static constexpr UINT kClearId = 14008;
    static constexpr UINT kFindButtonId = 14009;
    static constexpr UINT kCategoryCaptionId = 14010;
    static constexpr UINT kContentCaptionId = 14011;
    static constexpr UINT kSearchTimerId = 14012;
    static constexpr UINT kCloseFindId = 14013;
    static constexpr UINT kBackdropId = 14014;

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    // Escape pressed in any of the browser's windows closes an open drop
    // list (its choice stays), else the find list.
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    ZozuZavadavFilter& Filter() { return m_state.Filter(); }
    const ZozuZavadavFilter& Filter() const { return m_state.Filter(); }

    // Filters, thumbnails and history (cjlmnwn.cpp).
    void OnNewRandomThumbnails();
    void OnContentList();
    void OnCategoryList();
    void OnClear();
    void OnContentSelected(NMHDR* header, LRESULT* result);
    LRESULT OnCategorySelected(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenThumbnail(WPARAM wParam, LPARAM lParam);
    LRESULT OnRestoreHistory(WPARAM wParam, LPARAM lParam);
    void ApplyFilter();
    // Loads the current choice's list into the filter; a list that cannot
    // be read rebuilds the files once.
    void LoadCurrentFilter();
    void ShowRandomThumbnails();
    void AddThumbnail(const CReference& reference);
    void PushHistoryEntry();
    void HideLists();
    // Closes what Escape closes; FALSE when nothing was open.
    BOOL CloseOnEscape();
    // Space, Enter or Alt+Down pressed on a caption.
    bool IsCaptionOpenKey(const MSG& msg);
    // A message box with OK and the icon of `type`; the data base reports
    // through it too.
    void ShowMessage(const CString& text, UINT type);
    // Builds the files anew and has the thumbnail factory read flag.upd
    // again; FALSE when the files in place were kept.
    BOOL RebuildFiles();
    // Takes the directory and the total again after the files were rebuilt
    // and applies the current choices to them.
    void ReloadAfterRebuild();
    // Reads the directory of the rebuilt files and has the find list's
    // source take the new merged file and its total.
    void ReadRebuiltFiles();
    CThumbnail* MakeThumbnail(const CReference& reference);
    void PlaceThumbnail(CThumbnail& thumbnail, int place);

    // The find list (ZozuZavadavFindList.cpp).
    void OnFindList();
    void OnHideFindList();
    void StopSearchTimer();
    LRESULT OnOpenFindItem(WPARAM wParam, LPARAM lParam);

    // Creation, layout and painting (ZozuZavadavPaint.cpp).
    void CheckDataBase();
    void CreateChildren();
    void LayoutChildren();
    void DrawBackgroundLines(CDC* dc);

    ZozuZavadavBrowserState m_state;
    std::unique_ptr<CZozuZavadavDataBase> m_dataBase;
    ZozuZavadavThumbnailGrid m_grid;
    ZozuZavadavFindPanel m_find;
    ZozuZavadavChoiceLists m_choices;

    // The pause before a search of what was typed; 0 while no search waits.
    UINT_PTR m_searchTimer = 0;
    bool m_created = false;
    // No data base could be had because the category list's disc is gone
    // (said once, for all readers): the window stays empty and quiet.
    bool m_discMissing = false;
    std::mt19937 m_random;

    int m_width = 0;
    int m_height = 0;
    CRect m_panelRect;
    CFont m_font;
    int m_textHeight = 14;
    std::unique_ptr<CDib> m_panel;

    CDibButton m_randomButton;
    CDibButton m_clearButton;
    CDibButton m_categoryButton;
    CDibButton m_contentButton;
    CDibButton m_findButton;
};
