#pragma once
// CSearchTabWin: the floating search panel (8007) the frame shows over the
// current main window. In Topic Search it holds one entry line with the
// earlier entries; in Word Search three word boxes joined by "and", "or" or
// "not", within a FIND WITHIN scope or a WORDS distance. It runs the search
// through the link manager (after the spell check), shows the references in
// its result list (a notice when there are none), opens the first article,
// opens a cross-reference ("See ...") by searching the heading it names,
// filters by media kind through its popup, remembers one query and one
// result list per mode, and takes text dropped on it. It offers the
// keyword engine's wildcard choice through the word list dialog while it
// lives.
//
// Messages: 0x7E8 (0, mask) and 0x7E9 from the filter popup; 0x7EA (0,
// reference, still the list's) from the result list; 0x7EB to itself once
// a cross-reference was opened, to search its heading; 0x7EC (control id)
// to itself to give the keys back to a control once an article the search
// opened has taken them (the article's view takes the focus when its notes
// arrive); 0x418 prints the
// current result list; 0x41C answers whether it holds references. It sends
// the frame 0x41A (8001, new reference) for an article, 0x401 (8003, new
// reference) for a map, 0x402 (8005, new media entry) for other kinds, and
// 0x411 (0, 1) when it closes. Its rules (the modes with their remembered
// queries, the scope, the mask, the captions and the layouts) are
// SearchTabModel and SearchTabLayout; the tab creates the controls, routes
// their messages and carries out what the rules answer. The tab owns its
// controls, the popup and both stored result lists.

#include "content/WindowProtocol.h"
#include "content/creflst.h"
#include "platform/ui/CFont.h"
#include "search/CSearchResultList.h"
#include "search/cdcedit.h"
#include "search/rules/SearchTabModel.h"
#include "shell/TabWindowBases.h"
#include "toolkit/ccomboed.h"
#include "toolkit/cdibbtn.h"
#include "toolkit/cdigedit.h"
#include "toolkit/cdroplst.h"
#include "toolkit/cradiobtn.h"

#include <array>
#include <memory>

class CMediaFilterWnd;

class CSearchTabWin : public CSearchTabWinBase {
public:
    static constexpr UINT kEntryLineId = 122;
    static constexpr UINT kWordBoxIds[3] = {119, 108, 109};
    static constexpr UINT kConnectorIds[2] = {117, 118};
    static constexpr UINT kScopeChoiceId = 123;
    static constexpr UINT kFindWithinId = 124;
    static constexpr UINT kWordsOptionId = 106;
    static constexpr UINT kDistanceId = 120;
    static constexpr UINT kSearchId = 110;
    static constexpr UINT kToWordSearchId = 115;
    static constexpr UINT kToTopicSearchId = 116;
    static constexpr UINT kFilterId = 112;
    static constexpr UINT kCloseId = 113;
    // Posted to itself when a cross-reference was opened.
    static constexpr UINT kFollowCrossReferenceMessage = 0x7EB;
    // Posted to itself with a control's id: the control takes the focus back
    // from the article the search before opened, which takes it when the
    // article's notes are known.
    static constexpr UINT kFocusBackMessage = 0x7EC;

    CSearchTabWin();
    ~CSearchTabWin() override;

    BOOL Create(POINT point, CWnd* parent) override;
    void ClearSearchEntry() override;
    void ToggleSearchMode() override;
    void SetSearchText(std::unique_ptr<CString> text) override;
    COLORREF GetCaptionColor() override;
    COLORREF GetCaptionTextColor() override;

    // Runs the search the panel's boxes describe.
    void Search();
    void OnFilter();
    void OnFilterMask(DWORD mask);
    void OnOpenItem(const CReference* reference);
    void OnPrintResults();
    BOOL HasResults() const;
    void CloseTab();
    // Where the popups open: 7 pixels right of the tab and below its
    // caption, in the parent's client coordinates.
    CPoint GetPopupPosition() const;

    // For the tests and the frame: what the tab shows.
    CString GetEntryText() const;
    void SetWordBox(int box, const CString& text);
    void SetScope(int findWithinChoice, bool byWords, const CString& distance = "8");
    const CString& GetRememberedQuery(int mode) const
    {
        return m_model.RememberedQuery(static_cast<SearchTabMode>(mode));
    }
    CSearchResultList& GetResultList() { return m_resultList; }
    CMediaFilterWnd* GetFilterPopup() const { return m_filter.get(); }
    DWORD GetMask() const { return m_model.Mask(); }
    bool FiltersOn() const { return m_model.FiltersOn(); }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnDestroy() override;
    const CMessageMap* GetMessageMap() const override;

private:
    LRESULT OnFilterMaskMessage(WPARAM, LPARAM mask);
    LRESULT OnFilterClosedMessage(WPARAM, LPARAM);
    LRESULT OnOpenItemMessage(WPARAM, LPARAM reference);
    // The heading of the cross-reference opened goes into the entry line
    // and is searched.
    LRESULT OnFollowCrossReferenceMessage(WPARAM, LPARAM);
    LRESULT OnPrintResultsMessage(WPARAM, LPARAM);
    LRESULT OnFocusBackMessage(WPARAM control, LPARAM);
    LRESULT OnHasResultsMessage(WPARAM, LPARAM);
    void OnWordsOption();
    void OnFindWithinOption();
    void OnFirstConnectorClicked(NMHDR*, LRESULT*);
    void OnSecondConnectorClicked(NMHDR*, LRESULT*);
    void OnScopeChoiceClicked(NMHDR*, LRESULT*);

    // The control has the keys now and again after what the messages
    // already posted do.
    void KeepFocusOn(CWnd& control);
    CString BuildQuery();
    void UpdateScope();
    // Carries out what the model plans for the query built from the entry.
    void RunSearch(const CString& built);
    // The spell check and the link manager's search into the mode's list.
    void SearchFor(const CString& query);
    void ShowResults(std::unique_ptr<CReferenceList> results);
    std::unique_ptr<CReferenceList> FilteredResults() const;
    void OpenFirstArticle();
    void ShowModeControls();
    void LayoutControls();
    void FocusEntry();
    // Closes the entry line's and the choices' dropped lists; FALSE when
    // none was dropped (Escape then closes the tab).
    BOOL CloseDropLists();
    // Closes the other choices' lists and checks FIND WITHIN as the rules say.
    void OnChoicePressed(SearchChoice pressed);
    void CheckScopeOption(bool byWords);
    // The stored results of the mode on show.
    CReferenceList& Stored() { return m_results[static_cast<std::size_t>(m_model.Mode())]; }
    const CReferenceList& Stored() const { return m_results[static_cast<std::size_t>(m_model.Mode())]; }

    CSearchResultList m_resultList;
    CComboEditWnd m_entryLine;
    std::array<CDictionaryEdit, 3> m_wordBoxes;
    std::array<CDropListWnd, 2> m_connectors;
    CDropListWnd m_scopeChoice;
    CRadioButton m_findWithin;
    CRadioButton m_wordsOption;
    CDigitEdit m_distance;
    CDibButton m_searchButton;
    CDibButton m_toWordSearch;
    CDibButton m_toTopicSearch;
    CDibButton m_filterButton;
    CDibButton m_closeButton;
    CFont m_boldFont;
    CFont m_normalFont;
    std::unique_ptr<CMediaFilterWnd> m_filter;
    SearchTabModel m_model;
    // The heading of the cross-reference opened last, until it is searched.
    CString m_crossReference;
    // Whether the user cancelled a word list during the search running.
    bool m_choiceCancelled = false;
    std::array<CReferenceList, 2> m_results;
    int m_margin = 3;
};
