#pragma once
// CVTPlusMainWin: the Plus window (main-window id 8009). It gathers the
// online material in one page: the three category buttons with their list
// pages of "flag.upd" records (Aeonfold, Online Library, Web Sites), the
// Vovireza Razavud button with its popup, the month calendar with the
// month's chronology day by day and its picture, the updates pane that
// reminds the user to fetch the updates index and lists the months newer
// online ("Update", "Download All"), and the list of updated articles.
//
// Items open through the frame: online articles and updated articles as a
// new reference posted with 0x401 (8001), web sites and the partner library
// in the browser through CCloud. The pages refill on "VTUpdateFlagFile";
// after CCloud deleted downloaded files ("VTWM:CCloud:DownloadsDeleted")
// the calendar, the updates pane and the updated articles show what is
// left;
// after a new "flag.upd" the window sends that message to the frame and
// every window under it. The frame owns the window; the window owns its
// controls as members, except the popup, which deletes itself.
//
// The window's work is split over cvtpmwn.cpp (creation, pages, items,
// popup, activation), PlusPaint.cpp (layout and painting),
// PlusChronology.cpp (calendar, days and picture) and PlusUpdates.cpp (the
// updates pane and the downloads). What shows after a step (the pages, the
// updates pane, the updated articles) and the numbers of the layout are the
// rules' (PlusPages, PlusUpdatesPane, PlusUpdatedArticles, PlusChronologyView,
// PlusLayout, CalendarMonth); the window carries out what they answer.

#include "online/ccalwin.h"
#include "online/cvtpedit.h"
#include "online/cvtplist.h"
#include "online/cvtppwn.h"
#include "media/cmartthb.h"
#include "onlinerules/CalendarMonth.h"
#include "onlinerules/ChronologyFile.h"
#include "onlinerules/PlusArticleList.h"
#include "onlinerules/PlusChronologyView.h"
#include "onlinerules/PlusMonthList.h"
#include "onlinerules/PlusPages.h"
#include "onlinerules/PlusUpdatesPane.h"
#include "platform/core/CTime.h"
#include "shell/CPalMnWn.h"
#include "shell/rules/cwayback.h"
#include "toolkit/CListWin.h"
#include "toolkit/cdibbtn.h"

#include <array>
#include <memory>
#include <vector>

class CLineReadFile;
class DownloadTransfer;
class CPartnerLibraryWin;
class CPipeRecord;
struct CachedUpdates;

// The Go Back entry of the Plus window: window 8009, "Veltrane Plus".
class CPlusPositionEntry : public CHistoryItem {
    DECLARE_DYNAMIC(CPlusPositionEntry)
public:
    CPlusPositionEntry();
    ~CPlusPositionEntry() override;
    std::unique_ptr<CHistoryItem> Clone() const override;
};

class CVTPlusMainWin : public CVTMainWin {
    DECLARE_DYNAMIC(CVTPlusMainWin)
public:
    enum ControlId : UINT {
        kAeonfoldButton = 1,
        kLibraryButton = 2,
        kWebSitesButton = 3,
        kPartnerButton = 4,
        kPreviousMonth = 5,
        kNextMonth = 6,
        kChronologyClose = 7,
        kUpdateButton = 8,
        kDownloadButton = 9,
        kDownloadAllButton = 10,
        kAeonfoldPage = 11,
        kLibraryPage = 12,
        kWebSitesPage = 13,
        kPartnerPopup = 14,
        kUpdatedArticles = 16,
        kMonthList = 17,
        kUpdatesText = 18,
        kMonthInBrief = 19,
        kCalendar = 20,
        kPicture = 21,
    };
    // What pane C shows.
    static constexpr int kNothingShown = PlusUpdatesPane::kNothingShown;
    static constexpr int kPromptShown = PlusUpdatesPane::kPromptShown;
    static constexpr int kMonthsShown = PlusUpdatesPane::kMonthsShown;

    CVTPlusMainWin();
    ~CVTPlusMainWin() override;

    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override;
    void Print() override;
    void Activate(BOOL becomingCurrent) override;
    LRESULT ShowMainWindow(WPARAM wParam, LPARAM lParam) override;

    // The category buttons (1 Aeonfold, 2 Online Library, 3 Web Sites).
    void OnCategoryButton(UINT id);
    void OnPartnerButton();
    // Shows the month (1 to 12) of the year: its first day, 00:00 local time.
    void GoToMonth(int year, int month);
    void OnPreviousMonth();
    void OnNextMonth();
    void OnChronologyClose();
    void OnUpdate();
    void OnDownload();
    void OnDownloadAll();
    // A day of the month on show (1 to 31), as the calendar reports it.
    void ShowDay(int day);
    // Opens a list page's item: the record at that offset of "flag.upd".
    void OpenPageItem(LONG offset);
    // Opens the selected updated article.
    void OpenUpdatedArticle();

    // Adds the articles of one mini-article file to the updated articles;
    // FALSE when the file was refused (its message shown).
    BOOL LoadMiniArticleFile(const CString& path);
    // After a chronology file was downloaded: its picture (fetched as a
    // file of the transfer), and the day index when it is the month on
    // show's; FALSE when the file was refused.
    BOOL ProcessChronologyFile(const CString& path, const CString& displayName, DownloadTransfer& transfer);

    CVTPlusTabWin& GetPage(int n) { return m_pages[static_cast<size_t>(n - 1)]; }
    CDibButton& GetCategoryButton(int n) { return m_categoryButtons[static_cast<size_t>(n - 1)]; }
    CDibButton& GetButton(UINT id);
    CCalandarWin& GetCalendar() { return m_calendar; }
    CVTPlusListBox& GetMonthList() { return m_monthList; }
    CVTPlusEdit& GetUpdatesText() { return m_updatesText; }
    CVTListWnd& GetUpdatedArticles() { return m_updatedArticles; }
    CVTPlusPictureWin& GetPicture() { return m_picture; }
    CMiniArticleThumbnail& GetMonthInBrief() { return m_monthInBrief; }
    CPartnerLibraryWin* GetPartnerPopup() const;
    int GetUpdatesState() const { return m_updatesPane.GetState(); }
    const CTime& GetMonthShown() const { return m_monthShown; }
    int GetSelectedDay() const { return m_chronology.SelectedDay(); }
    const ChronologyDayIndex& GetDayIndex() const { return m_days; }
    CRect GetPaneA() const { return m_paneA; }

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;
    // A double click on an updated article opens it.
    void OnUpdatedArticlesDblClk(NMHDR* header, LRESULT* result);

private:
    // cvtpmwn.cpp
    BOOL CreateControls();
    BOOL CreateOwnerDrawnButton(CDibButton& button, const char* text, const CRect& rect, UINT id, UINT normal,
                                UINT pressed, UINT third, bool thirdIsChecked, bool visible);
    LRESULT OnShowHistory(WPARAM wParam, LPARAM lParam);
    LRESULT OnParentNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateFlagFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnPartnerDisplaying(WPARAM wParam, LPARAM lParam);
    void OnPageClosed();
    // Shows the page the rules have on show, hides the others, and checks its button alone.
    void ShowPages();
    void OpenRecord(const CPipeRecord& record);
    void DestroyPartnerPopup();
    CPoint GetPartnerLibraryPosition(CSize popup) const;
    CalendarMonth ShownMonth() const;
    CRect ConnectorArea() const;
    void PushGoBackEntry(std::unique_ptr<CHistoryItem> entry);
    CString CacheFolder() const;

    // PlusPaint.cpp
    void DrawPaneFrame(CDC& dc, const CRect& pane) const;
    void DrawControlFrame(CDC& dc, const CWnd& control) const;
    void DrawHeadings(CDC& dc);
    CRect ChildRect(const CWnd& child) const;
    // Redraws a pane's control with the frame drawn around it.
    void InvalidateAround(const CWnd& child);

    // PlusChronology.cpp
    void ShowMonth();
    void LoadMonthChronology();
    CString MonthChronologyPath() const;
    // The day index of the open file; FALSE when it was refused (the
    // message shown).
    BOOL ReadChronologyFile(CLineReadFile& file, const CString& path);
    void ShowChronologyGraphic(CLineReadFile& file, const CString& path);
    void ShowDownloadedGraphic(const CString& path);
    void PlacePicture();
    void SetMonthInBriefText(const CString& markup);
    // Shows and hides the month in brief, its close button and the picture
    // as the calendar panes' rules have them.
    void ShowChronologyView();
    void EmptyDayIndex();

    // PlusUpdates.cpp
    // The updates pane as the cache and the last fetch have it: the offer
    // to fetch the updates index, or the months newer online.
    void PromptForUpdate();
    LRESULT OnPromptForUpdate(WPARAM, LPARAM) { PromptForUpdate(); return 0; }
    LRESULT OnOnlineUpdateDownloadDone(WPARAM wParam, LPARAM lParam);
    LRESULT OnFlagFileDownloadDone(WPARAM wParam, LPARAM lParam);
    // The updated articles of every mini-article file in the cache.
    void LoadMiniArticleList();
    LRESULT OnLoadMiniArticleListbox(WPARAM, LPARAM) { LoadMiniArticleList(); return 0; }
    // Downloaded files were deleted: the month on show, the updates pane and
    // the updated articles are decided again from what is left in the cache.
    LRESULT OnDownloadsDeleted(WPARAM wParam, LPARAM lParam);
    void OnMonthListSelChange();
    // Shows and hides the updates pane's controls and streams its text as
    // the pane's rules have them.
    void ShowUpdatesPane();
    // No reminder is due: the months still newer online with "Download
    // All", else the text that the update information is current.
    void ShowCachedMonths(const CachedUpdates& cached);
    // The months newer online become the list's, and the list box shows them.
    void FillMonthList(const std::vector<DownloadMonth>& months);
    // Fetches and reads the files of the months at those places in the
    // list, as one transfer that asks at most once; the pane then reports
    // what came and offers what can be done next.
    void DownloadMonths(const std::vector<int>& items, PlusUpdatesPane::DownloadButton pressed);
    // The months still newer online become the list's (the list box stays
    // as it is shown); false when none is, or the cache has no index.
    bool ListMonthsLeft();

    std::array<CDibButton, 4> m_categoryButtons;
    std::array<CVTPlusTabWin, PlusPages::kPageCount> m_pages;
    PlusPages m_pagesShown;
    CRect m_paneA{257, 36, 459, 261};
    CCalandarWin m_calendar;
    CTime m_monthShown;
    CDibButton m_previousButton;
    CDibButton m_nextButton;
    PlusChronologyView m_chronology;
    CRect m_paneB{457, 36, 767, 261};
    CMiniArticleThumbnail m_monthInBrief;
    CDibButton m_chronologyCloseButton;
    ChronologyDayIndex m_days;
    CRect m_paneC{257, 275, 459, 464};
    CVTPlusListBox m_monthList;
    PlusMonthList m_months;
    CVTPlusEdit m_updatesText;
    CDibButton m_updateButton;
    CDibButton m_downloadButton;
    CDibButton m_downloadAllButton;
    PlusUpdatesPane m_updatesPane;
    CRect m_paneD{457, 275, 767, 464};
    CVTListWnd m_updatedArticles;
    PlusUpdatedArticles m_listedArticles;
    CVTPlusPictureWin m_picture;
    bool m_firstActivation = true;
};
