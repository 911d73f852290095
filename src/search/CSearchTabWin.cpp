/*
 * Runs the search panel in its two modes, topic and word search, and shows the hits in a result
 * list at its foot. Search builds the query text, RunSearch asks the model what to do with it,
 * SearchFor fills the stored list, and ShowResults shows a filtered copy and opens its first
 * article. The model holds the mode, scope and remembered queries, while the windows hold what the
 * user is typing. Following a cross-reference, which refills the list, and giving the focus back
 * after an article has opened both go through posted messages.
 */
#include "search/CSearchTabWin.h"

#include "content/clinkmgr.h"
#include "content/cref.h"
#include "navigation/NavigationService.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "search/CMediaFilterWnd.h"
#include "search/CNoticeDlg.h"
#include "search/CWildcardListDlg.h"
#include "search/SearchCaption.h"
#include "search/cschkdlg.h"
#include "search/rules/MediaFilterState.h"
#include "search/rules/SearchQueryText.h"
#include "search/rules/SearchResultRows.h"
#include "search/rules/SearchTabLayout.h"
#include "search/rules/keyword.h"
#include "search/rules/query.h"
#include "shell/FrameMessages.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "toolkit/ArialFont.h"
#include "toolkit/DropControlParts.h"
#include "toolkit/palsel.h"

#include <algorithm>

namespace {

constexpr CSize kTabSize{213, 402};
constexpr COLORREF kCream = PALETTERGB(255, 249, 224);
constexpr COLORREF kFrameOuter = PALETTERGB(189, 185, 155);
constexpr COLORREF kWhite = PALETTERGB(255, 255, 255);
constexpr const char* kConnectorTexts[] = {"and", "or", "not"};
constexpr const char* kScopeTexts[] = {" SENTENCE ", " PARAGRAPH ", " SUB-HEADING ", " ARTICLE "};

CString WindowText(const CWnd& window)
{
    CString text;
    if (window.GetSafeHwnd())
        window.GetWindowText(text);
    return text;
}

CSize SizeOf(const CWnd& window)
{
    if (!window.GetSafeHwnd())
        return CSize(0, 0);
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Size();
}

// Draws the left and top edges in the darker colour and the right and bottom edges in white, as
// one path: the white part goes on from the top right corner where the first part stopped.
void DrawEntryFrame(CDC& dc, CRect around)
{
    CPen outer(PS_SOLID, 1, kFrameOuter);
    CPen white(PS_SOLID, 1, kWhite);
    CPen* previous = dc.SelectObject(&outer);
    dc.MoveTo(around.left, around.bottom);
    dc.LineTo(around.left, around.top);
    dc.LineTo(around.right, around.top);
    dc.SelectObject(&white);
    dc.LineTo(around.right, around.bottom);
    dc.LineTo(around.left, around.bottom);
    // The pens are local, so the old one must be back in the DC before they are destroyed.
    dc.SelectObject(previous);
}

CLinkManager* Links()
{
    CVTApp* app = CVTApp::Get();
    return app ? app->GetLinkManager() : nullptr;
}

} // namespace

CSearchTabWin::CSearchTabWin() = default;

// The chooser set in OnCreate captures this object, so it is taken out before anything else goes.
// The filter popup goes next, while the tab window it was given still exists.
CSearchTabWin::~CSearchTabWin()
{
    kw_set_wildcard_chooser(nullptr);
    m_filter.reset();
    DestroyWindow();
}

BOOL CSearchTabWin::Create(POINT point, CWnd* parent)
{
    return CreatePanel("TOPIC SEARCH", point, kTabSize, parent, IDW_SEARCHTAB);
}

COLORREF CSearchTabWin::GetCaptionColor()
{
    return kSearchCaption;
}

COLORREF CSearchTabWin::GetCaptionTextColor()
{
    return kSearchCaptionText;
}

// Makes the controls of both modes at once; the mode only decides which are shown. The positions
// given here are provisional, as LayoutControls places the controls of the current mode at the end
// and those of the other mode after a switch.
int CSearchTabWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CSearchTabWinBase::OnCreate(cs) == -1)
        return -1;
    m_margin = SearchTabMargin(GetSystemMetrics(SM_CXSCREEN));
    CreateArialFont(m_boldFont, *this, 8, FW_BOLD);
    CreateArialFont(m_normalFont, *this, 8, FW_NORMAL);
    m_resultList.CreateList(GetTopicSearchLayout(kTabSize.cx, kTabSize.cy, m_margin).list, this);
    m_entryLine.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(m_margin, 22, 150, 85), this, kEntryLineId);
    m_entryLine.SetFonts(&m_boldFont, FALSE);
    for (std::size_t i = 0; i < m_wordBoxes.size(); ++i) {
        m_wordBoxes[i].Create(WS_CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, CRect(m_margin, 21, 150, 40), this,
                              kWordBoxIds[i]);
        m_wordBoxes[i].SetLimitText(50);
        m_wordBoxes[i].SetFont(&m_normalFont);
    }
    for (std::size_t i = 0; i < m_connectors.size(); ++i) {
        m_connectors[i].Create(WS_CHILD, CRect(m_margin, 41, m_margin + 70, 60), this, kConnectorIds[i]);
        for (const char* text : kConnectorTexts)
            m_connectors[i].AddString(text);
        m_connectors[i].SetCurSel(0);
    }
    m_scopeChoice.Create(WS_CHILD, CRect(m_margin + 33, 100, 180, 119), this, kScopeChoiceId);
    for (const char* text : kScopeTexts)
        m_scopeChoice.AddString(text);
    m_scopeChoice.SetCurSel(0);
    m_findWithin.Create("", WS_CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON, CRect(m_margin + 15, 104, m_margin + 30, 117), this,
                        kFindWithinId);
    m_findWithin.LoadStateBitmaps(7358, 7357);
    m_findWithin.SetChecked(TRUE);
    // The distance box lies over the WORDS option, whose caption is indented
    // past it. The panel's windows are stacked in the order they are made,
    // the first on top (the result list is put last below), so the box is
    // made first.
    m_distance.Create(WS_CHILD | WS_TABSTOP | WS_BORDER, CRect(m_margin + 33, 120, m_margin + 55, 139), this, kDistanceId);
    m_distance.SetLimitText(2);
    m_distance.SetWindowText("8");
    m_wordsOption.Create(" WORDS", WS_CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON | kRadioIndentCaption,
                         CRect(m_margin + 15, 124, m_margin + 125, 137), this, kWordsOptionId);
    m_wordsOption.LoadStateBitmaps(7358, 7357);
    m_searchButton.CreateAt(kSearchId, CPoint(100, 85), this, 7356, 7354);
    m_toWordSearch.CreateAt(kToWordSearchId, CPoint(100, 62), this, 7372, 7370);
    m_toTopicSearch.CreateAt(kToTopicSearchId, CPoint(100, 150), this, 7365, 7363);
    m_filterButton.CreateAt(kFilterId, CPoint(m_margin, 62), this, 7353, 7348);
    m_closeButton.CreateAt(kCloseId, CPoint(m_margin, 87), this, 7342, 7340);
    // Tab goes round the lines, options and buttons (they are made in that
    // order) and then to the result list, last; the drop-down choices keep
    // to the mouse.
    for (CDibButton* button : {&m_searchButton, &m_toWordSearch, &m_toTopicSearch, &m_filterButton, &m_closeButton})
        button->ModifyStyle(0, WS_TABSTOP);
    m_resultList.SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Called back with a list of words to choose from. GetPopupPosition answers in the parent's
    // client coordinates, so the point is turned into screen coordinates for the dialog.
    kw_set_wildcard_chooser([this](const std::string& words, std::vector<int>& selection) {
        CWildcardListDlg dialog(this);
        dialog.SetWords(words, selection);
        CPoint point = GetPopupPosition();
        if (CWnd* parent = GetParent())
            parent->ClientToScreen(&point);
        dialog.SetPosition(point.x, point.y);
        const int answer = static_cast<int>(dialog.DoModal());
        // One cancelled choice marks the whole search as cancelled, even when a later dialog is
        // answered with OK; SearchFor clears the mark.
        m_choiceCancelled = m_choiceCancelled || answer != IDOK;
        return answer;
    });
    ShowModeControls();
    LayoutControls();
    return 0;
}

// The point lies 7 right of the window's left edge and 2 below the top of its client area, in the
// parent's client coordinates. With the left edge at 100 and the client top at 140 on the screen,
// it is (107, 142), which a parent whose client origin is (20, 50) sees as (87, 92). Without a
// parent or a window it is (7, 0).
CPoint CSearchTabWin::GetPopupPosition() const
{
    CWnd* parent = GetParent();
    if (!parent || !GetSafeHwnd())
        return CPoint(7, 0);
    CRect window;
    GetWindowRect(&window);
    CPoint client(0, 0);
    ClientToScreen(&client);
    CPoint point(window.left + 7, client.y + 2);
    parent->ScreenToClient(&point);
    return point;
}

CString CSearchTabWin::GetEntryText() const
{
    if (m_model.InWordSearch())
        return WindowText(m_wordBoxes[0]);
    CString text;
    m_entryLine.GetEditText(text);
    return text;
}

void CSearchTabWin::SetWordBox(int box, const CString& text)
{
    if (box >= 0 && box < 3)
        m_wordBoxes[static_cast<std::size_t>(box)].SetWindowText(text);
}

// Sets the controls only; the model learns the scope when the next word query is built.
void CSearchTabWin::SetScope(int findWithinChoice, bool byWords, const CString& distance)
{
    m_scopeChoice.SetCurSel(findWithinChoice);
    m_findWithin.SetChecked(byWords ? FALSE : TRUE);
    m_wordsOption.SetChecked(byWords ? TRUE : FALSE);
    m_distance.SetWindowText(distance);
}

// Reads the scope from the controls into the model and hands it on as the default scope of
// queries. BuildQuery calls it, so a click on the options takes effect with the next word search
// and not at once.
void CSearchTabWin::UpdateScope()
{
    m_model.SetScope(SearchTabModel::ScopeOf(m_wordsOption.GetChecked() != FALSE, m_scopeChoice.GetSelection()));
    query_set_default_scope(m_model.Scope());
}

CString CSearchTabWin::BuildQuery()
{
    if (!m_model.InWordSearch()) {
        CString text;
        m_entryLine.GetEditText(text);
        if (!text.IsEmpty()) {
            m_entryLine.AddString(text);
            m_entryLine.SetEditText(text);
        }
        return text;
    }
    // Must come before the boxes are filled, because byDistance below is read from the scope that
    // this stores.
    UpdateScope();
    WordQueryBoxes boxes;
    for (std::size_t i = 0; i < 3; ++i)
        boxes.words[i] = WindowText(m_wordBoxes[i]).str();
    // The clamp turns a selection of -1 into 0, which is "and", so the index stays within the
    // three texts.
    for (std::size_t i = 0; i < 2; ++i)
        boxes.connectors[i] = kConnectorTexts[std::clamp(m_connectors[i].GetSelection(), 0, 2)];
    boxes.byDistance = m_model.Scope() == SearchTabModel::kWordsScope;
    boxes.distance = WindowText(m_distance).str();
    return CString(BuildWordQuery(boxes).c_str());
}

void CSearchTabWin::Search()
{
    CWaitCursor wait;
    RunSearch(BuildQuery());
}

// The plan separates four cases: leave everything as it is, empty the list without a notice,
// search anew, or show the stored results again. The last two meet in ShowResults.
// ToggleSearchMode passes an empty text, so that is a normal input here.
void CSearchTabWin::RunSearch(const CString& built)
{
    const SearchPlan plan = m_model.PlanSearch(built);
    switch (plan.step) {
    case SearchStep::nothing: return;
    case SearchStep::emptyList: m_resultList.FillList(nullptr); return;
    case SearchStep::searchNew: SearchFor(plan.query); break;
    case SearchStep::showStored: break;
    }
    ShowResults(FilteredResults());
}

// The stored list is emptied and then filled in place, so hits of an earlier search do not mix
// with the new ones. Spelling is checked on a copy: a change made to it reaches the search, while
// the model remembers the query as it was built.
void CSearchTabWin::SearchFor(const CString& query)
{
    CReferenceList& results = Stored();
    results.DeleteAll();
    std::string text = query.str();
    CSpellCheckDlg spellCheck(GetPopupPosition(), GetParent() ? GetParent() : this);
    spellCheck.CheckQuery(text);
    // Cleared before the search, during which the wildcard chooser may set it.
    m_choiceCancelled = false;
    if (CLinkManager* links = Links())
        links->SearchTopics(CString(text.c_str()), &results, m_model.InWordSearch() ? 0 : 1);
    m_model.Searched(query, spellCheck.WasCancelled() || m_choiceCancelled);
}

// The stored list keeps its hits, so another mask can be applied without searching again.
std::unique_ptr<CReferenceList> CSearchTabWin::FilteredResults() const
{
    return FilterByKinds(Stored(), m_model.ShownMask());
}

void CSearchTabWin::ShowResults(std::unique_ptr<CReferenceList> results)
{
    // Must be asked before the move below, which leaves results null.
    const bool empty = !results || results->GetCount() == 0;
    m_resultList.FillList(std::move(results));
    if (empty) {
        CPoint point = GetPopupPosition();
        if (CWnd* parent = GetParent())
            parent->ClientToScreen(&point);
        const SearchNotice text = SearchTabModel::NoticeOf(m_model.Mode());
        CNoticeDlg notice(this, text.text, text.caption, point);
        notice.DoModal();
        return;
    }
    m_resultList.UpdateWindow();
    OpenFirstArticle();
}

// GetFirstArticle also expands and selects the line, so that happens even when there is no frame
// to open the article in. The reference is cloned because the list keeps its own until the next
// fill.
void CSearchTabWin::OpenFirstArticle()
{
    const CReference* first = m_resultList.GetFirstArticle();
    if (!first || !FrameOf(*this))
        return;
    OpenOptions options;
    options.searchResult = true;
    options.delivery = Delivery::Send;
    NavigationOf(*this)->OpenReference(first->Clone(), options);
}

// The reference belongs to the result list and goes with the next fill, so what must outlive this
// call is copied: the heading as text, or the reference as a clone. A GetRin of 0 marks a
// cross-reference, which leads to a new search instead of being opened.
void CSearchTabWin::OnOpenItem(const CReference* reference)
{
    if (!reference)
        return;
    if (reference->GetRin() == 0) {
        // The search refills the list, so it waits until the double click
        // that chose the entry is over.
        m_crossReference = CrossReferenceHeading(*reference);
        if (!m_crossReference.IsEmpty())
            PostMessage(kFollowCrossReferenceMessage, 0, 0);
        return;
    }
    if (!FrameOf(*this))
        return;
    // Any other kind than a map or an article opens in the media window
    // with the mode's results.
    OpenOptions options;
    options.searchResult = true;
    // This is the stored list, not the filtered copy on show.
    options.media = &Stored();
    NavigationOf(*this)->OpenReference(reference->Clone(), options);
}

// The mode may have changed between the posting and now; the heading belongs in the topic line, so
// word search drops it. The member is emptied before the search, so a second message posted for
// the same heading finds nothing to do.
LRESULT CSearchTabWin::OnFollowCrossReferenceMessage(WPARAM, LPARAM)
{
    const CString heading = m_crossReference;
    m_crossReference.Empty();
    if (heading.IsEmpty() || m_model.InWordSearch())
        return 0;
    m_entryLine.SetEditText(heading);
    Search();
    // The keys stay in the list, which now shows the heading's lines, on
    // the line of the article opened.
    if (HasResults())
        KeepFocusOn(m_resultList);
    return 0;
}

void CSearchTabWin::KeepFocusOn(CWnd& control)
{
    control.SetFocus();
    // An article opened by the search lays itself out at its first paint
    // and then asks for its notes; painting now puts that answer, which
    // gives the article the focus, ahead of the focus coming back.
    if (CWnd* frame = GetTopLevelParent())
        frame->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Carries the control's id instead of a pointer, so that OnFocusBackMessage can look it up
    // again and leave the focus alone when the control or the tab has been hidden meanwhile.
    PostMessage(kFocusBackMessage, static_cast<WPARAM>(control.GetDlgCtrlID()), 0);
}

LRESULT CSearchTabWin::OnFocusBackMessage(WPARAM control, LPARAM)
{
    CWnd* shown = GetDlgItem(static_cast<int>(control));
    if (shown && shown->IsWindowVisible() && IsWindowVisible())
        shown->SetFocus();
    return 0;
}

// The first press makes the popup and shows it; later presses move it to the tab and turn it from
// shown to hidden or back. If creation fails the pointer is cleared, so the next press tries
// again.
void CSearchTabWin::OnFilter()
{
    if (!m_filter) {
        m_filter = std::make_unique<CMediaFilterWnd>();
        if (!m_filter->Create(GetPopupPosition(), GetParent() ? GetParent() : this, this)) {
            m_filter.reset();
            return;
        }
        m_filter->ShowWindow(SW_SHOW);
        m_filter->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return;
    }
    // The position is relative to the parent, so the popup must first move to the tab's present
    // parent if that has changed.
    if (GetParent() && m_filter->GetParent() != GetParent())
        m_filter->SetParent(GetParent());
    const CPoint point = GetPopupPosition();
    m_filter->SetWindowPos(&CWnd::wndTop, point.x, point.y, 0, 0, SWP_NOSIZE);
    m_filter->ShowWindow(m_filter->IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

// The model decides whether the new mask needs a new search or whether filtering the stored
// results is enough. A new search reads the entry controls again, so text typed since the last one
// counts.
void CSearchTabWin::OnFilterMask(DWORD mask)
{
    const MaskChange change = m_model.ApplyMask(mask);
    if (change.labelChanged)
        Invalidate(FALSE);
    if (change.searchAgain) {
        Search();
    } else {
        CWaitCursor wait;
        ShowResults(FilteredResults());
    }
    KeepFocusOn(m_filterButton);
}

// The heading is the query remembered for the mode, not what stands in the entry controls now.
void CSearchTabWin::OnPrintResults()
{
    m_resultList.Print(m_model.RememberedQuery(m_model.Mode()), static_cast<int>(m_model.Mode()));
}

// Counts the references on show, so it answers false when the filter hides every stored hit.
BOOL CSearchTabWin::HasResults() const
{
    const CReferenceList* shown = m_resultList.GetReferences();
    return shown && shown->GetCount() > 0;
}

// Only hides the tab, so its entry, results and mode are kept for the next time it is shown. The
// frame is told by a sent message, which returns before the windows are hidden.
void CSearchTabWin::CloseTab()
{
    if (CWnd* frame = FrameOf(*this))
        frame->SendMessage(VTM_TABCLOSED, 0, kSearchTabKind);
    if (m_filter && m_filter->GetSafeHwnd())
        m_filter->ShowWindow(SW_HIDE);
    ShowWindow(SW_HIDE);
}

void CSearchTabWin::ClearSearchEntry()
{
    m_entryLine.ClearText();
    m_wordBoxes[0].SetWindowText("");
    m_model.Clear();
    for (CReferenceList& results : m_results)
        results.DeleteAll();
    m_resultList.FillList(nullptr);
}

// The order matters: BeginSwitch puts the model in the new mode, which showing, layout and
// painting all ask for. The search runs before EndSwitch, while the model still counts the switch
// as under way, and gets an empty text, which leaves the model to plan from what it remembers.
void CSearchTabWin::ToggleSearchMode()
{
    const ModeSwitch change = m_model.BeginSwitch();
    // The frame reads the mode from the base; the tab itself asks its model.
    m_nSearchMode = static_cast<int>(change.mode);
    if (change.emptiesLowerWordBoxes) {
        m_wordBoxes[1].SetWindowText("");
        m_wordBoxes[2].SetWindowText("");
    }
    SetWindowText(change.caption);
    ShowModeControls();
    LayoutControls();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN);
    RunSearch(CString());
    m_model.EndSwitch();
}

// Shows one set of controls and hides the other; the filter, search and close buttons and the
// result list serve both modes and are not touched. The carried query then goes into the first
// word box or the entry line, while an empty one leaves the text there alone.
void CSearchTabWin::ShowModeControls()
{
    const bool words = m_model.InWordSearch();
    const int topicShow = words ? SW_HIDE : SW_SHOW;
    const int wordShow = words ? SW_SHOW : SW_HIDE;
    m_entryLine.ShowWindow(topicShow);
    m_toWordSearch.ShowWindow(topicShow);
    for (CWnd* control : {static_cast<CWnd*>(&m_wordBoxes[0]), static_cast<CWnd*>(&m_wordBoxes[1]),
                          static_cast<CWnd*>(&m_wordBoxes[2]), static_cast<CWnd*>(&m_connectors[0]),
                          static_cast<CWnd*>(&m_connectors[1]), static_cast<CWnd*>(&m_scopeChoice),
                          static_cast<CWnd*>(&m_findWithin), static_cast<CWnd*>(&m_wordsOption),
                          static_cast<CWnd*>(&m_distance), static_cast<CWnd*>(&m_toTopicSearch)})
        control->ShowWindow(wordShow);
    const CString carried = m_model.CarriedQuery();
    if (carried.IsEmpty())
        return;
    if (words) {
        m_wordBoxes[0].SetWindowText(carried);
    } else {
        m_entryLine.SetEditText(carried);
    }
}

// Moves only the controls of the current mode and the shared ones, so it must run again after a
// switch. The stacking made in OnCreate is kept, on which the distance box lying over the WORDS
// option depends. Buttons also keep their size, and their widths decide the columns.
void CSearchTabWin::LayoutControls()
{
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    constexpr UINT kMove = SWP_NOSIZE | SWP_NOZORDER;
    const ButtonColumns columns = GetButtonColumns(w, m_margin, SizeOf(m_searchButton).cx, SizeOf(m_closeButton).cx);
    auto right = [&](const CWnd& button) { return columns.RightButtonX(w, SizeOf(button).cx); };
    if (!m_model.InWordSearch()) {
        const TopicSearchLayout layout = GetTopicSearchLayout(w, h, m_margin);
        if (m_entryLine.GetSafeHwnd())
            m_entryLine.MoveWindow(layout.entryLine.left, layout.entryLine.top, layout.entryLine.Width(),
                                   SizeOf(m_entryLine).cy);
        m_filterButton.SetWindowPos(nullptr, columns.left, layout.upperButtonsY, 0, 0, kMove);
        m_toWordSearch.SetWindowPos(nullptr, right(m_toWordSearch), layout.upperButtonsY, 0, 0, kMove);
        m_closeButton.SetWindowPos(nullptr, columns.left, layout.closeY, 0, 0, kMove);
        m_searchButton.SetWindowPos(nullptr, right(m_searchButton), layout.searchY, 0, 0, kMove);
        m_resultList.MoveWindow(&layout.list);
        return;
    }
    const WordSearchLayout layout = GetWordSearchLayout(w, h, m_margin);
    for (std::size_t i = 0; i < m_wordBoxes.size(); ++i)
        m_wordBoxes[i].MoveWindow(&layout.wordBoxes[i]);
    for (std::size_t i = 0; i < m_connectors.size(); ++i)
        m_connectors[i].MoveWindow(&layout.connectors[i]);
    m_findWithin.MoveWindow(&layout.findWithin);
    m_scopeChoice.MoveWindow(&layout.scopeChoice);
    m_wordsOption.MoveWindow(&layout.wordsOption);
    m_distance.MoveWindow(&layout.distance);
    m_filterButton.SetWindowPos(nullptr, columns.left, layout.upperButtonsY, 0, 0, kMove);
    m_toTopicSearch.SetWindowPos(nullptr, right(m_toTopicSearch), layout.upperButtonsY, 0, 0, kMove);
    m_closeButton.SetWindowPos(nullptr, columns.left, layout.lowerButtonsY, 0, 0, kMove);
    m_searchButton.SetWindowPos(nullptr, right(m_searchButton), layout.lowerButtonsY, 0, 0, kMove);
    m_resultList.MoveWindow(0, layout.bandHeight, w, layout.listHeight);
}

// The filter popup is made in the tab's parent when there is one, so it does not move with the tab
// and has to be brought along here.
void CSearchTabWin::OnSize(UINT type, int cx, int cy)
{
    CSearchTabWinBase::OnSize(type, cx, cy);
    if (m_filter && m_filter->GetSafeHwnd() && m_filter->IsWindowVisible()) {
        const CPoint point = GetPopupPosition();
        m_filter->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    LayoutControls();
    Invalidate(TRUE);
}

void CSearchTabWin::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    CRect client;
    GetClientRect(&client);
    const bool words = m_model.InWordSearch();
    const SearchBand band = GetSearchBand(words, client.Width(), client.Height(), m_margin);
    dc.FillSolidRect(CRect(0, 0, client.right, band.height), kCream);
    // The last pixel row of the band: with a height of 110, a black line at y 109.
    dc.FillSolidRect(CRect(0, band.height - 1, client.right, band.height), PALETTERGB(0, 0, 0));
    DrawEntryFrame(dc, band.entryFrame);
    CFont* previous = dc.SelectObject(&m_boldFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(PALETTERGB(0, 0, 0));
    if (band.showsTitle)
        dc.TextOut(kSearchTitlePoint.x, kSearchTitlePoint.y, CString("ENTER SEARCH WORDS"));
    if (words)
        dc.TextOut(m_margin, band.labelY, CString("FIND WITHIN:"));
    const CString filters = m_model.FiltersLabel();
    // Right-aligned by its measured width: in a client 213 wide, with a margin of 7 and a label 60
    // wide, it starts at 146.
    dc.TextOut(client.right - m_margin - dc.GetTextExtent(filters).cx, band.labelY, filters);
    dc.SelectObject(previous);
}

void CSearchTabWin::FocusEntry()
{
    if (m_model.InWordSearch()) {
        m_wordBoxes[0].SetFocus();
        m_wordBoxes[0].SetSel(0, -1);
    } else {
        m_entryLine.SetFocusToEdit();
        m_entryLine.SetSel(0, -1);
    }
}

// The popup can be a sibling of the tab, in which case hiding the tab does not hide it.
void CSearchTabWin::OnShowWindow(BOOL show, UINT status)
{
    CSearchTabWinBase::OnShowWindow(show, status);
    if (show)
        FocusEntry();
    else if (m_filter && m_filter->GetSafeHwnd())
        m_filter->ShowWindow(SW_HIDE);
}

// The frame gets the search command before the mode is asked, and the text goes into the control
// of the mode then current, where Search reads it back. The tab is shown afterwards if it is still
// hidden. A null text does nothing.
void CSearchTabWin::SetSearchText(std::unique_ptr<CString> text)
{
    if (!text)
        return;
    if (CWnd* frame = FrameOf(*this))
        frame->SendMessage(WM_COMMAND, ID_TB_SEARCH, 0);
    if (m_model.InWordSearch()) {
        m_wordBoxes[0].SetWindowText("");
        m_wordBoxes[0].ReplaceSel(*text);
    } else {
        m_entryLine.SetSel(0, -1);
        m_entryLine.SetEditText(*text);
    }
    Search();
    if (GetSafeHwnd() && !IsWindowVisible())
        ShowWindow(SW_SHOW);
}

// Esc closes open drop-down lists first, and only when none was open does it close the tab. The
// result list posts its Esc here, so the same holds while the focus is there.
void CSearchTabWin::OnKeyDown(UINT ch, UINT, UINT)
{
    if (ch == VK_RETURN)
        Search();
    else if (ch == VK_ESCAPE && !CloseDropLists())
        CloseTab();
}

void CSearchTabWin::OnLButtonDown(UINT, CPoint)
{
    CloseDropLists();
    FocusEntry();
}

BOOL CSearchTabWin::CloseDropLists()
{
    // Joined with |= and not with ||, which would skip the remaining lists after the first one
    // closed.
    BOOL closed = m_entryLine.CloseList();
    for (CDropListWnd& choice : m_connectors)
        closed |= choice.CloseList();
    closed |= m_scopeChoice.CloseList();
    return closed;
}

// The map is built once, on the first call, and is chained to the base class map. Both mode
// buttons lead to ToggleSearchMode, since ShowModeControls shows only the one that leads to the
// other mode.
const CMessageMap* CSearchTabWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CSearchTabWinBase::GetMessageMap(), {
        M::Command(kSearchId, &CSearchTabWin::Search),
        M::Command(kToWordSearchId, &CSearchTabWin::ToggleSearchMode),
        M::Command(kToTopicSearchId, &CSearchTabWin::ToggleSearchMode),
        M::Command(kFilterId, &CSearchTabWin::OnFilter),
        M::Command(kCloseId, &CSearchTabWin::CloseTab),
        M::Command(kWordsOptionId, &CSearchTabWin::OnWordsOption),
        M::Command(kFindWithinId, &CSearchTabWin::OnFindWithinOption),
        M::Notify(NM_CLICK, kConnectorIds[0], &CSearchTabWin::OnFirstConnectorClicked),
        M::Notify(NM_CLICK, kConnectorIds[1], &CSearchTabWin::OnSecondConnectorClicked),
        M::Notify(NM_CLICK, kScopeChoiceId, &CSearchTabWin::OnScopeChoiceClicked),
        M::Message(kSearchFilterMaskMessage, &CSearchTabWin::OnFilterMaskMessage),
        M::Message(kSearchFilterClosedMessage, &CSearchTabWin::OnFilterClosedMessage),
        M::Message(kSearchOpenItemMessage, &CSearchTabWin::OnOpenItemMessage),
        M::Message(kFollowCrossReferenceMessage, &CSearchTabWin::OnFollowCrossReferenceMessage),
        M::Message(kFocusBackMessage, &CSearchTabWin::OnFocusBackMessage),
        M::Message(VTM_PRINTSEARCHRESULTS, &CSearchTabWin::OnPrintResultsMessage),
        M::Message(VTM_HASSEARCHRESULTS, &CSearchTabWin::OnHasResultsMessage),
    });
    return &map;
}

void CSearchTabWin::OnWordsOption()
{
    CheckScopeOption(true);
}

void CSearchTabWin::OnFindWithinOption()
{
    CheckScopeOption(false);
}

void CSearchTabWin::CheckScopeOption(bool byWords)
{
    m_wordsOption.SetChecked(byWords ? TRUE : FALSE);
    m_findWithin.SetChecked(byWords ? FALSE : TRUE);
    m_wordsOption.Invalidate();
    m_findWithin.Invalidate();
}

void CSearchTabWin::OnChoicePressed(SearchChoice pressed)
{
    const ChoicePress press = PressChoice(pressed);
    // The order must match the entries of press.closes: index 0 and 1 are the connectors, and
    // index 2 closes the scope list.
    CDropListWnd* choices[] = {&m_connectors[0], &m_connectors[1], &m_scopeChoice};
    for (std::size_t i = 0; i < press.closes.size(); ++i)
        if (press.closes[i])
            choices[i]->HideList();
    if (press.checksFindWithin)
        CheckScopeOption(false);
}

void CSearchTabWin::OnFirstConnectorClicked(NMHDR*, LRESULT*)
{
    OnChoicePressed(SearchChoice::firstConnector);
}

void CSearchTabWin::OnSecondConnectorClicked(NMHDR*, LRESULT*)
{
    OnChoicePressed(SearchChoice::secondConnector);
}

void CSearchTabWin::OnScopeChoiceClicked(NMHDR*, LRESULT*)
{
    OnChoicePressed(SearchChoice::findWithin);
}

LRESULT CSearchTabWin::OnFilterMaskMessage(WPARAM, LPARAM mask)
{
    OnFilterMask(static_cast<DWORD>(mask));
    return 0;
}

LRESULT CSearchTabWin::OnFilterClosedMessage(WPARAM, LPARAM)
{
    // The popup is left by its own buttons or keys; the keys come back to
    // the button that opened it, also when OK searches again.
    m_filterButton.SetFocus();
    return 0;
}

// The list sends this message and waits, so the pointer is still its own reference on arrival.
LRESULT CSearchTabWin::OnOpenItemMessage(WPARAM, LPARAM reference)
{
    OnOpenItem(reinterpret_cast<const CReference*>(reference));
    return 0;
}

LRESULT CSearchTabWin::OnPrintResultsMessage(WPARAM, LPARAM)
{
    OnPrintResults();
    return 0;
}

LRESULT CSearchTabWin::OnHasResultsMessage(WPARAM, LPARAM)
{
    return HasResults();
}

// The child windows still exist at this point, so the list can delete its items and references
// before the base class goes on.
void CSearchTabWin::OnDestroy()
{
    m_resultList.FillList(nullptr);
    CSearchTabWinBase::OnDestroy();
}
