// The article main window: showing articles, Go Back entries, tables and tabs.

#include "article/cartmnwn.h"

#include "article/rules/CArticlePositionEntry.h"
#include "content/CHITLST.h"
#include "content/cartdoc.h"
#include "content/creflst.h"
#include "navigation/NavigationService.h"
#include "platform/core/CStringArray.h"
#include "platform/ui/Cursors.h"
#include "shell/FrameServices.h"
#include "shell/rules/ShellIds.h"
#include "shell/TabWindowBases.h"
#include "toolkit/OwnedMessages.h"

namespace {

// A hit whose part is 200 or more stands for a table, numbered by what is left after taking 200
// off: part 203 is table 3. ShowTableOf writes such hits and ShowArticle reads them.
constexpr UINT kFirstTablePart = 200;
// IsOwnArticleShown accepts only numbers below this one: 9,999,999 still allows marking and notes,
// 10,000,000 does not.
constexpr DWORD kFirstOnlineNumber = 10'000'000;
constexpr int kTitleLength = 63;

bool IsTableLink(const CReference& reference)
{
    return reference.GetUrl().Right(3).CompareNoCase("(T)") == 0;
}

// The first hit of the document names a table.
bool FirstHitNamesTable(const CArticleDocument& document)
{
    const CHitList* hits = document.GetHitList();
    const CHit* first = hits ? hits->GetAt(0) : nullptr;
    return first && first->GetPart() >= kFirstTablePart;
}

} // namespace

const CMessageMap* CArticleMainWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CVTMainWin::GetMessageMap(), {
        M::Message(VTM_SHOWITEM, &CArticleMainWin::OnShowArticle),
        M::Message(VTM_SHOWSEARCHHIT, &CArticleMainWin::OnShowSearchHit),
        M::Message(VTM_SHOWHISTORY, &CArticleMainWin::OnGoToHistoryEntry),
        M::Message(VTM_TABOPENED, &CArticleMainWin::OnTabOpenedOver),
        M::Message(VTM_FINDNEXT, &CArticleMainWin::OnFindNext),
        M::Message(CArticleTextWin::kScrollToElement, &CArticleMainWin::OnScrollToElement),
        M::Message(CArticleTextWin::kSectionShown, &CArticleMainWin::OnSectionShown),
        M::Message(kShowTable, &CArticleMainWin::OnShowTable),
        M::CommandRange(kFirstTabCommand, kLastTabCommand, &CArticleMainWin::OnTabCommand),
        M::Command(kPrintCommand, &CArticleMainWin::OnPrintCommand),
        M::Command(kMarkingCommand, &CArticleMainWin::OnMarkingCommand),
        M::Command(kNoteCommand, &CArticleMainWin::OnNoteCommand),
        M::Message(VTM_CLEARARTICLEMARKS, &CArticleMainWin::OnClearArticleMarks),
        M::Message(VTM_CLEARALLMARKS, &CArticleMainWin::OnClearAllMarks),
    });
    return &map;
}

LRESULT CArticleMainWin::OnShowArticle(WPARAM, LPARAM lParam)
{
    // TakeMessagePayload turns lParam into an owning pointer, so it may run just once per message.
    ShowArticle(TakeMessagePayload<VTM_SHOWITEM>(lParam), ShowKind::Link);
    return 0;
}

LRESULT CArticleMainWin::OnShowSearchHit(WPARAM, LPARAM lParam)
{
    ShowArticle(TakeMessagePayload<VTM_SHOWSEARCHHIT>(lParam), ShowKind::SearchHit);
    return 0;
}

LRESULT CArticleMainWin::OnGoToHistoryEntry(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CHistoryItem> entry = TakeMessagePayload<VTM_SHOWHISTORY>(lParam);
    const auto* article = dynamic_cast<const CArticlePositionEntry*>(entry.get());
    // An entry of another kind, or one without a reference, is dropped here and freed on return.
    if (!article || !article->GetReference())
        return 0;
    // The clone has to come before the entry is posted: article points into entry, which the move
    // gives away.
    std::unique_ptr<CReference> copy = article->GetReference()->Clone();
    // The entry goes back onto the Go Back list.
    PostOwnedMessage<VTM_PUSHHISTORY>(FrameOf(*this), 0, std::move(entry));
    ShowArticle(std::move(copy), ShowKind::History);
    return 0;
}

// Loads the article first, then brings buttons, title, tabs and the Go Back list into line with
// it. The order matters: what follows the load reads m_document, and the tab decision needs the
// counts RefillTabs leaves behind.
void CArticleMainWin::ShowArticle(std::unique_ptr<CReference> reference, ShowKind kind)
{
    // A refusal comes before anything is changed, so the article on show stays; just the busy
    // state is ended.
    if (IsRefusedArticle(reference.get(), *m_loader)) {
        m_textView.ClearBusy();
        return;
    }
    ArticleLoad load;
    {
        CWaitCursor wait;
        load = LoadArticleWithFallback(std::move(reference), *m_loader);
    }
    // The steps below use the document without a null test, so the load with its fallback has to
    // deliver one.
    m_document = load.document;
    m_textView.ResetArticle();

    const CReference* shown = m_document->GetReference();
    // No copy is made for a history entry, since OnGoToHistoryEntry has already sent that entry
    // back to the list.
    std::unique_ptr<CReference> copy = shown && kind != ShowKind::History ? shown->Clone() : nullptr;
    const BOOL own = IsOwnArticleShown();
    if (m_markingButton.GetSafeHwnd())
        m_markingButton.EnableWindow(own);
    if (m_noteButton.GetSafeHwnd())
        m_noteButton.EnableWindow(own);
    InvalidateTitleBand();
    m_textView.Invalidate();
    // Has to precede the tab decision: it sets m_extrasListed, and it may enable the button that
    // greyToggled then disables again.
    RefillTabs();
    PostCategoryCaption();

    const bool tableLink = shown && IsTableLink(*shown);
    const std::array<int, kTabCount> entries = {m_document->GetSectionCount(), m_document->GetRelatedArticleCount(),
                                                m_document->GetTableCount(), m_extrasListed};
    const ArticleTabChange tabs = TabChangeOnShow(kind, tableLink, m_currentTab, entries);
    if (tabs.toggle != NoTab)
        ToggleTab(tabs.toggle);
    // The toggled tab number indexes the buttons unchecked, so greyToggled may be set just along
    // with a real tab.
    if (tabs.greyToggled)
        m_tabButtons[static_cast<std::size_t>(tabs.toggle)].EnableWindow(FALSE);
    if (CWnd* frame = FrameOf(*this); tabs.searchTabAgain && frame)
        frame->PostMessage(VTM_SEARCHTABAGAIN, 0, 0);

    // A table hit leads to the table instead of the article text. ShowTableOf pushes its own Go
    // Back entry, so returning here keeps the plain article copy off the list.
    if (FirstHitNamesTable(*m_document)) {
        const CHit* first = m_document->GetHitList()->GetAt(0);
        ShowTableOf(static_cast<int>(first->GetPart() - kFirstTablePart), kind != ShowKind::History);
        return;
    }
    if (copy)
        PushGoBackEntry(std::move(copy));
    // An article opened from another window comes without the search and
    // dictionary tabs the article window last had open: their old results
    // belong to what the user read before.
    if (CFrameServices* frame = GetFrame())
        frame->ActivateMainWindow(IDW_ARTICLE, kind == ShowKind::Link ? TRUE : FALSE);
}

// Repaints just the strip right of the caption and above the text view. Before the text view has a
// window there is no such edge, and the whole window is repainted.
void CArticleMainWin::InvalidateTitleBand()
{
    if (!m_textView.GetSafeHwnd()) {
        Invalidate();
        return;
    }
    CRect client;
    GetClientRect(&client);
    CRect view;
    m_textView.GetWindowRect(&view);
    ScreenToClient(&view);
    const CRect band(GetCaptionWidth(), 0, client.right, view.top);
    InvalidateRect(&band);
}

void CArticleMainWin::RefillTabs()
{
    CArticleDocument& document = *m_document;
    // Each fill returns its number of entries, and the place in the array equals the tab number
    // the loop below uses.
    const int counts[3] = {m_outlineTab.FillOutline(document), m_relatedTab.FillList(document),
                           m_quickFactsTab.FillList(document)};
    for (int t = OutlineTab; t <= QuickFactsTab; ++t) {
        if (GetTab(t).GetSafeHwnd())
            GetTab(t).Invalidate();
        CDibButton& button = m_tabButtons[static_cast<std::size_t>(t)];
        if (button.GetSafeHwnd())
            button.EnableWindow(counts[t] > 0);
    }
    // The list is emptied first because SetArticle is handed the same object for each article, and
    // it would still hold the previous extras.
    m_onlineExtras->DeleteAll();
    const CReference* shown = document.GetReference();
    m_extrasListed = m_onlineExtrasTab->SetArticle(shown ? shown->GetRin() : 0, m_onlineExtras.get());
    if (m_tabButtons[OnlineExtrasTab].GetSafeHwnd())
        m_tabButtons[OnlineExtrasTab].EnableWindow(m_extrasListed > 0);
}

void CArticleMainWin::OnTabCommand(UINT id)
{
    ToggleTab(static_cast<int>(id - kFirstTabCommand));
}

void CArticleMainWin::ToggleTab(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    if (CFrameServices* frame = GetFrame()) {
        if (CWnd* search = frame->GetSearchTab(); search && search->GetSafeHwnd())
            search->ShowWindow(SW_HIDE);
        if (CWnd* dictionary = frame->GetDictionaryTab(); dictionary && dictionary->GetSafeHwnd())
            dictionary->ShowWindow(SW_HIDE);
        // Sent, not posted, so the frame has dealt with the closing before m_currentTab changes.
        FrameOf(*this)->SendMessage(VTM_TABCLOSED, 0, kBothTabsKind);
    }
    // With tab 1 open, a call for 1 leaves no tab open and a call for 2 switches to 2.
    m_currentTab = m_currentTab == tab ? NoTab : tab;
    for (int t = 0; t < kTabCount; ++t) {
        const bool open = t == m_currentTab;
        if (GetTab(t).GetSafeHwnd())
            GetTab(t).ShowWindow(open ? SW_SHOW : SW_HIDE);
        m_tabButtons[static_cast<std::size_t>(t)].SetCheck(open);
    }
    CRect client;
    GetClientRect(&client);
    const CRect left(0, 0, GetButtonsLeft() - 1, client.bottom);
    InvalidateRect(&left, TRUE);
}

// Closes the article's own tabs without ToggleTab, which would hide the frame's search and
// dictionary tabs and send VTM_TABCLOSED.
LRESULT CArticleMainWin::OnTabOpenedOver(WPARAM, LPARAM)
{
    m_currentTab = NoTab;
    for (int t = 0; t < kTabCount; ++t) {
        if (GetTab(t).GetSafeHwnd())
            GetTab(t).ShowWindow(SW_HIDE);
        m_tabButtons[static_cast<std::size_t>(t)].SetCheck(FALSE);
    }
    Invalidate();
    return 0;
}

LRESULT CArticleMainWin::OnFindNext(WPARAM, LPARAM)
{
    m_textView.NextSearchHit();
    return 0;
}

LRESULT CArticleMainWin::OnScrollToElement(WPARAM wParam, LPARAM lParam)
{
    // wParam is the kind and lParam the number: the outline tab posts 0 for headings and tables, 1
    // for media items.
    m_textView.ScrollToElement(static_cast<int>(wParam), static_cast<int>(lParam));
    return 0;
}

LRESULT CArticleMainWin::OnSectionShown(WPARAM, LPARAM lParam)
{
    m_outlineTab.SelectSection(static_cast<int>(lParam));
    return 0;
}

LRESULT CArticleMainWin::OnShowTable(WPARAM wParam, LPARAM lParam)
{
    // wParam 0 puts the table on Go Back; the low word of lParam numbers it.
    ShowTableOf(static_cast<SHORT>(static_cast<WORD>(lParam)), wParam == 0);
    return 0;
}

void CArticleMainWin::ShowTableOf(int table, bool pushGoBack)
{
    // A low word of 0xFFFF reaches this test as -1 through the SHORT cast in OnShowTable and is
    // refused.
    if (!m_document || table < 0 || table >= m_document->GetTableCount())
        return;
    m_document->GetTableEntry(table);
    if (pushGoBack && m_document->GetReference()) {
        // Hit list and title are changed on a copy, so the document's own reference stays as it
        // was.
        std::unique_ptr<CReference> copy = m_document->GetReference()->Clone();
        auto hits = std::make_unique<CHitList>();
        hits->Add(CHit(kFirstTablePart + static_cast<UINT>(table), 0, 0));
        copy->SetHitList(std::move(hits));
        const std::unique_ptr<CStringArray> titles = m_document->GetTableTitles();
        const CString title = titles && table < titles->GetSize() ? titles->GetAt(table) : CString("Table");
        copy->SetTitle(title.Left(kTitleLength));
        PushGoBackEntry(std::move(copy));
    }
    NavigationOf(*this)->ShowTable(m_document);
}

LRESULT CArticleMainWin::ShowMainWindow(WPARAM, LPARAM)
{
    if (!m_document)
        return 0;
    if (const CReference* reference = m_document->GetReference()) {
        std::unique_ptr<CReference> copy = reference->Clone();
        // Without the table hit the entry leads back to the article; with it, ShowArticle would
        // open the table.
        if (FirstHitNamesTable(*m_document))
            copy->SetHitList(nullptr);
        PushGoBackEntry(std::move(copy));
    }
    if (CFrameServices* frame = GetFrame())
        frame->ActivateMainWindow(IDW_ARTICLE, FALSE);
    return 0;
}

bool CArticleMainWin::IsOwnArticleShown() const
{
    const CReference* shown = m_document ? m_document->GetReference() : nullptr;
    return shown && shown->GetRin() < kFirstOnlineNumber;
}

void CArticleMainWin::OnMarkingCommand()
{
    // Tested here as well as on the button, so the command does nothing for an online article
    // however it arrives.
    if (IsOwnArticleShown())
        m_textView.ToggleMarkingMode();
}

void CArticleMainWin::OnNoteCommand()
{
    if (IsOwnArticleShown())
        m_textView.PlaceStickyNote();
}

LRESULT CArticleMainWin::OnClearArticleMarks(WPARAM, LPARAM)
{
    m_textView.AskAndClearArticleHighlights();
    return 0;
}

LRESULT CArticleMainWin::OnClearAllMarks(WPARAM, LPARAM)
{
    m_textView.AskAndClearAllHighlights();
    return 0;
}
