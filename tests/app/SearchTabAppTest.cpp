// The search tab in the program over the small sample, with the article
// viewer: topic and word searches typed into the tab show their results and
// open the first article with its hits; Word Search places its controls
// by its layout; the media filter hides and shows
// kinds (no filter shows everything again); the spell check offers index
// words for a misspelt word and the corrected query is searched; the
// wildcard word list's choice narrows the hits, and a cancelled word list
// or spell check is offered again for the same query; a "See also" entry
// searches the heading it names; a search without results shows the
// notice; the result list prints with its titles; Escape closes a dropped
// list before it closes the tab.

#include "article/ArticleRegistration.h"
#include "article/cartmnwn.h"
#include "content/cartdoc.h"
#include "content/creflst.h"
#include "content/cref.h"
#include "search/CMediaFilterWnd.h"
#include "search/CNoticeDlg.h"
#include "search/CSearchResultList.h"
#include "search/CSearchTabWin.h"
#include "search/CWildcardListDlg.h"
#include "search/SearchRegistration.h"
#include "search/rules/SearchTabLayout.h"
#include "search/cschkdlg.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "shell/CBaseWindow.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"
#include "toolkit/ccomboed.h"
#include "toolkit/cdroplst.h"
#include "platform/ui/VirtualKeys.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"

#include "../shell/ShellTestSupport.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the modal dialogs of a search showed and how the test answered.
struct DialogScript {
    std::vector<std::string> notices;
    std::vector<std::string> spellWords;
    std::vector<std::string> wildcardWords;
    bool acceptSpelling = false;
    bool chooseFirstWildcard = false;
    bool cancelWildcard = false;

    void Install()
    {
        uitest::SetModalDialogHandler([this](CDialog& dialog) {
            if (auto* notice = dynamic_cast<CNoticeDlg*>(&dialog)) {
                notices.push_back(notice->GetCaption().str() + ": " + notice->GetMessageText().str());
                dialog.EndDialog(IDOK);
            } else if (auto* spell = dynamic_cast<CSpellCheckDlg*>(&dialog)) {
                const UnknownWord& word = spell->GetCheck()->UnknownWords()[spell->GetCurrentWord()];
                spellWords.push_back(word.word);
                // Enter is Go: the dialog has the keys, not the word box.
                if (acceptSpelling) {
                    uitest::PressKey(VK_RETURN);
                    uitest::ProcessMessages();
                } else
                    dialog.EndDialog(IDCANCEL);
            } else if (auto* words = dynamic_cast<CWildcardListDlg*>(&dialog)) {
                CWildcardListWnd* list = words->GetList();
                for (int i = 0; list && i < list->GetCount(); ++i)
                    wildcardWords.push_back(list->GetLineText(i).str());
                if (cancelWildcard) {
                    dialog.EndDialog(IDCANCEL);
                    return;
                }
                if (list && chooseFirstWildcard)
                    list->SetSel(0, TRUE);
                else if (list)
                    list->SelItemRange(TRUE, 0, list->GetCount() - 1);
                words->OnGo();
            } else {
                dialog.EndDialog(IDCANCEL);
            }
        });
    }
    ~DialogScript() { uitest::SetModalDialogHandler(nullptr); }
};

class SearchTabAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string data = SampleDir() + "/discs/VTDS400/info_dat/";
        if (SampleDir().empty() || !std::filesystem::exists(data + "KWMST.NDX"))
            GTEST_SKIP() << "the small sample is not built";
        // A program name of this process's own: each test is its own running
        // program, and the same test may run at the same time in another
        // build tree.
        const std::string program = ProgramNameOfThisProcess("vt97search");
        folder.Write(program + ".ini", SampleProgramSettings());
        std::filesystem::copy_file(SampleDir() + "/program/TOP50.DAT", folder.File("TOP50.DAT"));
        std::filesystem::copy_file(SampleDir() + "/program/TITLELNK.DAT", folder.File("TITLELNK.DAT"));
        app.SetProgramPath(folder.File(program).c_str());
        RegisterArticleViewer(TheShellRegistry());
        RegisterSearch(TheShellRegistry());
        frame = StartProgram(app, messages.texts);
        ASSERT_NE(frame, nullptr);
        frame->ShowSearchTab();
        uitest::ProcessMessages();
        tab = dynamic_cast<CSearchTabWin*>(frame->GetSearchTab());
        script.Install();
    }
    void TearDown() override
    {
        if (frame) {
            EndProgram(app, frame);
        }
        TheShellRegistry().mainWindows.erase(IDW_ARTICLE);
        TheShellRegistry().searchTab = nullptr;
        TheShellRegistry().subjectIndexSearch = nullptr;
        TheShellRegistry().keywordSearch = nullptr;
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    // Types the text into the entry of the current mode and searches.
    void Search(const char* text)
    {
        if (tab->m_nSearchMode == CSearchTabWinBase::TopicSearch)
            tab->SetSearchText(std::make_unique<CString>(text));
        else {
            tab->SetWordBox(0, text);
            tab->Search();
        }
        uitest::ProcessMessages();
    }

    const CReferenceList& Shown() { return *tab->GetResultList().GetReferences(); }

    const CArticleDocument* OpenArticle()
    {
        auto* article = dynamic_cast<CArticleMainWin*>(frame->GetArticleWindow());
        return article ? article->GetDocument().get() : nullptr;
    }

    TempFolder folder;
    MessageRecorder messages;
    CVTApp app;
    CBaseWindow* frame = nullptr;
    CSearchTabWin* tab = nullptr;
    DialogScript script;
};

TEST_F(SearchTabAppTest, TopicSearchShowsTheHeadingAndOpensItsArticle)
{
    ASSERT_NE(tab, nullptr) << "the search tab replaces the stand-in";
    Search("Belgium");
    ASSERT_GE(Shown().GetCount(), 2);
    EXPECT_EQ(Shown().GetAt(0)->GetTitle().Left(7), CString("Belgium"));
    EXPECT_EQ(tab->GetResultList().GetItemText(tab->GetResultList().GetRootItem()).Left(7), CString("Belgium"));
    const CArticleDocument* document = OpenArticle();
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->GetReference(), nullptr);
    EXPECT_EQ(document->GetReference()->GetRin(), 1002u);
    EXPECT_TRUE(script.notices.empty());
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    // The result list prints with its titles.
    const std::string pdf = folder.File("results.pdf");
    {
        uitest::PrintToFileScript printing(pdf.c_str());
        EXPECT_EQ(tab->SendMessage(VTM_HASSEARCHRESULTS, 0, 0), TRUE);
        tab->SendMessage(VTM_PRINTSEARCHRESULTS, 0, 0);
        EXPECT_EQ(printing.Calls().size(), 1u);
    }
    const std::string printed = uitest::PdfPageText(pdf.c_str(), 1).str();
    EXPECT_NE(printed.find("BELGIUM"), std::string::npos) << printed;
    EXPECT_NE(printed.find(Shown().GetAt(1)->GetTitle().Left(7).str()), std::string::npos) << printed;

    // Esc closes the tab and releases the toolbar's Search button.
    tab->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    uitest::ProcessMessages();
    EXPECT_FALSE(tab->IsWindowVisible());
}

TEST_F(SearchTabAppTest, WordSearchOpensTheArticleWithItsHitsAndFiltersByKind)
{
    ASSERT_NE(tab, nullptr);
    tab->ToggleSearchMode();
    ASSERT_EQ(tab->m_nSearchMode, CSearchTabWinBase::WordSearch);
    // Typed into the first word box; Enter there reaches the tab.
    CWnd* box = tab->GetDlgItem(CSearchTabWin::kWordBoxIds[0]);
    ASSERT_NE(box, nullptr);
    uitest::Click(uitest::ToScreen(box->m_hWnd, CPoint(4, 4)));
    uitest::TypeText("encyclopedia");
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    EXPECT_EQ(tab->GetEntryText(), CString("encyclopedia"));
    EXPECT_EQ(tab->GetRememberedQuery(CSearchTabWinBase::WordSearch), CString("encyclopedia"));
    const int all = Shown().GetCount();
    ASSERT_GT(all, 0);
    const CArticleDocument* document = OpenArticle();
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->GetHitList(), nullptr) << "the opened article carries its hits";
    EXPECT_GT(document->GetHitList()->GetCount(), 0);
    const DWORD first = document->GetReference()->GetRin();

    // Another article of the list opens with its hits; a double click on
    // the first line opens the first again.
    const CReference* other = nullptr;
    for (int i = 0; i < all && !other; ++i)
        if (Shown().GetAt(i)->GetType() == 0x100 && Shown().GetAt(i)->GetRin() != first)
            other = Shown().GetAt(i);
    ASSERT_NE(other, nullptr) << "the word is in more than one article";
    {
        const DWORD rin = other->GetRin();
        tab->SendMessage(kSearchOpenItemMessage, 0, reinterpret_cast<LPARAM>(other));
        uitest::ProcessMessages();
        document = OpenArticle();
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->GetReference()->GetRin(), rin);
        ASSERT_NE(document->GetHitList(), nullptr);
        uitest::DoubleClick(uitest::ToScreen(tab->GetResultList().m_hWnd, CPoint(30, 6)));
        uitest::ProcessMessages();
        document = OpenArticle();
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->GetReference()->GetRin(), first);
    }

    // Maps only: the sample's word hits are all articles, so none is left;
    // articles only: every hit again.
    tab->OnFilter();
    CMediaFilterWnd* popup = tab->GetFilterPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsWindowVisible());
    popup->OnCheck(108);
    popup->OnOK();
    EXPECT_FALSE(popup->IsWindowVisible());
    EXPECT_TRUE(tab->FiltersOn());
    EXPECT_EQ(tab->GetMask(), 0x4000u);
    EXPECT_EQ(Shown().GetCount(), 0);
    EXPECT_EQ(script.notices, (std::vector<std::string>{"WORD SEARCH: No Matches Found."}));
    tab->OnFilter();
    popup->OnCheck(108);
    popup->OnCheck(107);
    popup->OnOK();
    EXPECT_EQ(Shown().GetCount(), all);
    // NONE by the keys: Esc leaves the filter as it was, Enter applies NONE.
    tab->OnFilter();
    popup->OnCheck(kFilterNoneId);
    uitest::PressKey(VK_ESCAPE);
    uitest::ProcessMessages();
    EXPECT_FALSE(popup->IsWindowVisible());
    EXPECT_TRUE(tab->FiltersOn());
    tab->OnFilter();
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    EXPECT_FALSE(popup->IsWindowVisible());
    EXPECT_FALSE(tab->FiltersOn());
    EXPECT_EQ(tab->GetMask(), kNoFilterMask);
    EXPECT_EQ(Shown().GetCount(), all);
}

TEST_F(SearchTabAppTest, TheTabAndItsFilterPopupWearThePlumCaptionWithWhiteText)
{
    ASSERT_NE(tab, nullptr);
    tab->SendMessage(WM_COMMAND, CSearchTabWin::kFilterId, 0);
    uitest::ProcessMessages();
    ASSERT_NE(tab->GetParent(), nullptr);
    CWnd* popup = tab->GetParent()->GetDlgItem(CMediaFilterWnd::kWindowId);
    ASSERT_NE(popup, nullptr);
    for (CWnd* panel : {static_cast<CWnd*>(tab), popup}) {
        SCOPED_TRACE(panel == tab ? "the tab" : "the filter popup");
        panel->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        const HWND h = panel->GetSafeHwnd();
        EXPECT_EQ(uitest::WindowPixel(h, 150, 20), RGB(80, 40, 68));
        int light = 0;
        for (int y = 0; y < 23; ++y)
            for (int x = 28; x < 140; ++x) {
                const COLORREF c = uitest::WindowPixel(h, x, y);
                light += GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200;
            }
        EXPECT_GT(light, 20) << "the caption's text";
    }
}

TEST_F(SearchTabAppTest, WordSearchPlacesItsControlsByTheLayout)
{
    ASSERT_NE(tab, nullptr);
    tab->ToggleSearchMode();
    uitest::ProcessMessages();
    auto placeOf = [&](UINT id) {
        CRect rect;
        if (CWnd* control = tab->GetDlgItem(id)) {
            control->GetWindowRect(&rect);
            tab->ScreenToClient(&rect);
        }
        return rect;
    };
    CRect client;
    tab->GetClientRect(&client);
    const int margin = placeOf(CSearchTabWin::kWordBoxIds[0]).left;
    const WordSearchLayout layout = GetWordSearchLayout(client.Width(), client.Height(), margin);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(placeOf(CSearchTabWin::kWordBoxIds[i]), layout.wordBoxes[i]) << i;
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(placeOf(CSearchTabWin::kConnectorIds[i]), layout.connectors[i]) << i;
    EXPECT_EQ(placeOf(CSearchTabWin::kScopeChoiceId), layout.scopeChoice);
    EXPECT_EQ(placeOf(CSearchTabWin::kWordsOptionId), layout.wordsOption);
    EXPECT_EQ(placeOf(CSearchTabWin::kDistanceId), layout.distance);
    EXPECT_EQ(placeOf(CSearchTabWin::kDistanceId).left, margin + 33);
    EXPECT_EQ(placeOf(CSearchTabWin::kFilterId).top, layout.upperButtonsY);
    EXPECT_EQ(placeOf(CSearchTabWin::kToTopicSearchId).top, layout.upperButtonsY);
    EXPECT_EQ(placeOf(CSearchTabWin::kCloseId).top, layout.lowerButtonsY);
    EXPECT_EQ(placeOf(CSearchTabWin::kSearchId).top, layout.lowerButtonsY);
    EXPECT_EQ(placeOf(CSearchResultList::kListId).top, layout.bandHeight);

    // The distance box lies over the WORDS option, whose caption is indented
    // past it: it is the window at its own middle, also once the filter
    // popup has been put on top of the panel's windows and closed.
    CRect distance;
    tab->GetDlgItem(CSearchTabWin::kDistanceId)->GetWindowRect(&distance);
    EXPECT_EQ(CWnd::WindowFromPoint(distance.CenterPoint()), tab->GetDlgItem(CSearchTabWin::kDistanceId));
    tab->SendMessage(WM_COMMAND, CSearchTabWin::kFilterId, 0);
    uitest::ProcessMessages();
    tab->SendMessage(WM_COMMAND, CSearchTabWin::kFilterId, 0);
    uitest::ProcessMessages();
    EXPECT_EQ(CWnd::WindowFromPoint(distance.CenterPoint()), tab->GetDlgItem(CSearchTabWin::kDistanceId));
}

TEST_F(SearchTabAppTest, TheSpellCheckCorrectsTheQueryAndNothingFoundShowsTheNotice)
{
    ASSERT_NE(tab, nullptr);
    tab->ToggleSearchMode();
    script.acceptSpelling = true;
    Search("encyclopedie");
    ASSERT_EQ(script.spellWords, (std::vector<std::string>{"ENCYCLOPEDIE"}));
    ASSERT_GT(Shown().GetCount(), 0) << "the corrected query is searched";
    EXPECT_TRUE(script.notices.empty());

    script.acceptSpelling = false;
    Search("qqqqqqqqqqqq");
    EXPECT_EQ(Shown().GetCount(), 0);
    EXPECT_EQ(script.notices, (std::vector<std::string>{"WORD SEARCH: No Matches Found."}));

    // Back to Topic Search: the word query is carried over up to its first
    // operator word, and a topic that is not there shows the topic notice.
    tab->SetWordBox(0, "encyclopedia");
    tab->SetWordBox(1, "welcome");
    tab->SetScope(0, true, "5");
    // A press on the FIND WITHIN choice checks its option again; the
    // WORDS option checks itself back.
    CWnd* scope = tab->GetDlgItem(CSearchTabWin::kScopeChoiceId);
    ASSERT_NE(scope, nullptr);
    CRect choice;
    scope->GetClientRect(&choice);
    uitest::Click(uitest::ToScreen(scope->m_hWnd, CPoint(choice.right - 4, choice.Height() / 2)));
    uitest::Click(uitest::ToScreen(scope->m_hWnd, CPoint(choice.right - 4, choice.Height() / 2)));
    uitest::ProcessMessages();
    tab->Search();
    uitest::ProcessMessages();
    EXPECT_EQ(tab->GetRememberedQuery(CSearchTabWinBase::WordSearch), CString("encyclopedia and welcome"));
    tab->SetScope(0, true, "5");
    tab->Search();
    uitest::ProcessMessages();
    EXPECT_EQ(tab->GetRememberedQuery(CSearchTabWinBase::WordSearch), CString("encyclopedia and5 welcome"));
    tab->ToggleSearchMode();
    uitest::ProcessMessages();
    EXPECT_EQ(tab->GetEntryText(), CString("encyclopedia"));
    EXPECT_EQ(tab->GetRememberedQuery(CSearchTabWinBase::TopicSearch), CString("encyclopedia"));
    script.notices.clear();
    Search("qqqqqqqqqqqq");
    EXPECT_EQ(script.notices, (std::vector<std::string>{"TOPIC SEARCH: No Topics Found."}));
}

TEST_F(SearchTabAppTest, ASwitchCarriesTheSearchedQueryAndTypedTextStaysInItsEntry)
{
    ASSERT_NE(tab, nullptr);
    auto* entry = dynamic_cast<CComboEditWnd*>(tab->GetDlgItem(CSearchTabWin::kEntryLineId));
    ASSERT_NE(entry, nullptr);
    auto caption = [this] {
        CString text;
        tab->GetWindowText(text);
        return text;
    };

    // Typed but not searched: nothing is remembered, so nothing is carried
    // and nothing is searched; each entry keeps what was typed into it.
    uitest::Click(uitest::ToScreen(entry->GetEditHandle(), CPoint(4, 4)));
    uitest::TypeText("electrisity");
    uitest::ProcessMessages();
    tab->ToggleSearchMode();
    uitest::ProcessMessages();
    EXPECT_EQ(caption(), CString("WORD SEARCH"));
    EXPECT_EQ(tab->GetEntryText(), CString(""));
    EXPECT_TRUE(script.spellWords.empty());
    EXPECT_TRUE(script.notices.empty());
    tab->SetWordBox(0, "welcome");
    tab->ToggleSearchMode();
    uitest::ProcessMessages();
    EXPECT_EQ(caption(), CString("Topic Search"));
    EXPECT_EQ(tab->GetEntryText(), CString("electrisity"));
    tab->ToggleSearchMode();
    uitest::ProcessMessages();
    EXPECT_EQ(tab->GetEntryText(), CString("welcome"));
    EXPECT_TRUE(tab->GetRememberedQuery(CSearchTabWinBase::TopicSearch).IsEmpty());
    EXPECT_TRUE(tab->GetRememberedQuery(CSearchTabWinBase::WordSearch).IsEmpty());

    // Searched, then switched: the query goes into the other mode's entry
    // and is searched there.
    tab->Search();
    uitest::ProcessMessages();
    ASSERT_GT(Shown().GetCount(), 0);
    tab->ToggleSearchMode();
    uitest::ProcessMessages();
    EXPECT_EQ(tab->GetEntryText(), CString("welcome"));
    EXPECT_EQ(tab->GetRememberedQuery(CSearchTabWinBase::TopicSearch), CString("welcome"));
    EXPECT_GT(Shown().GetCount(), 0);
    tab->SetSearchText(std::make_unique<CString>("electrisity"));
    uitest::ProcessMessages();
    tab->ToggleSearchMode();
    uitest::ProcessMessages();
    EXPECT_EQ(tab->GetEntryText(), CString("electrisity"));
    EXPECT_EQ(tab->GetRememberedQuery(CSearchTabWinBase::WordSearch), CString("electrisity"));
}

TEST_F(SearchTabAppTest, TheWildcardChoiceNarrowsTheHits)
{
    ASSERT_NE(tab, nullptr);
    tab->ToggleSearchMode();
    Search("en*");
    const int every = Shown().GetCount();
    ASSERT_GT(script.wildcardWords.size(), 1u) << "the word list offers the matches";
    ASSERT_GT(every, 0);
    tab->ClearSearchEntry();
    script.wildcardWords.clear();
    script.chooseFirstWildcard = true;
    Search("en*");
    ASSERT_FALSE(script.wildcardWords.empty());
    EXPECT_GT(Shown().GetCount(), 0);
    EXPECT_LT(Shown().GetCount(), every);
}

TEST_F(SearchTabAppTest, TabGoesRoundTheTabsLinesAndButtonsThenTheListAndOnToTheToolbar)
{
    ASSERT_NE(tab, nullptr);
    auto* entry = dynamic_cast<CComboEditWnd*>(tab->GetDlgItem(CSearchTabWin::kEntryLineId));
    ASSERT_NE(entry, nullptr);
    const auto item = [this](UINT id) { return tab->GetDlgItem(static_cast<int>(id))->m_hWnd; };
    const auto toolbarButton = [this](int id) { return frame->GetToolbar()->GetDlgItem(id)->m_hWnd; };
    const auto focus = [] {
        const CWnd* f = CWnd::GetFocus();
        return f ? f->m_hWnd : nullptr;
    };
    // Topic Search: the entry line, the visible buttons as they were made,
    // the result list, then the toolbar's buttons from the left.
    const std::vector<HWND> round = {item(CSearchTabWin::kSearchId), item(CSearchTabWin::kToWordSearchId),
                                     item(CSearchTabWin::kFilterId),  item(CSearchTabWin::kCloseId),
                                     tab->GetResultList().m_hWnd,     toolbarButton(1),
                                     toolbarButton(2),                toolbarButton(3)};
    entry->SetFocusToEdit();
    for (HWND expected : round) {
        uitest::PressKey(VK_TAB);
        uitest::ProcessMessages();
        EXPECT_EQ(focus(), expected);
    }
    for (HWND expected : {toolbarButton(2), toolbarButton(1), tab->GetResultList().m_hWnd}) {
        uitest::PressKey(VK_TAB, MK_SHIFT);
        uitest::ProcessMessages();
        EXPECT_EQ(focus(), expected) << "Shift+Tab goes back";
    }
    EXPECT_TRUE(tab->IsWindowVisible()) << "Tab neither closes nor searches";
}

// However the filter popup closes, by OK (Enter), Cancel or Escape, the
// focus comes back to FILTERS, marked there, and Enter opens the popup again.
TEST_F(SearchTabAppTest, TheFocusComesBackToFiltersWhenItsPopupCloses)
{
    ASSERT_NE(tab, nullptr);
    Search("Belgium");
    CWnd* filters = tab->GetDlgItem(static_cast<int>(CSearchTabWin::kFilterId));
    ASSERT_NE(filters, nullptr);
    const auto pressKey = [](UINT key) {
        uitest::PressKey(key);
        uitest::ProcessMessages();
    };
    struct Close {
        const char* name;
        std::function<void(CMediaFilterWnd&)> close;
    };
    const Close closes[] = {
        {"OK by Enter, which searches again", [&](CMediaFilterWnd& popup) {
             popup.OnCheck(107);
             pressKey(VK_RETURN);
         }},
        {"Escape", [&](CMediaFilterWnd&) { pressKey(VK_ESCAPE); }},
        {"Cancel by the mouse", [](CMediaFilterWnd& popup) {
             CWnd* cancel = popup.GetDlgItem(static_cast<int>(CMediaFilterWnd::kCancelId));
             ASSERT_NE(cancel, nullptr);
             uitest::Click(uitest::ToScreen(cancel->m_hWnd, CPoint(6, 6)));
             uitest::ProcessMessages();
         }},
    };
    filters->SetFocus();
    for (const Close& c : closes) {
        SCOPED_TRACE(c.name);
        pressKey(VK_RETURN);
        CMediaFilterWnd* popup = tab->GetFilterPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsWindowVisible()) << "Enter on FILTERS opens the popup";
        c.close(*popup);
        EXPECT_FALSE(popup->IsWindowVisible());
        EXPECT_EQ(CWnd::GetFocus(), filters);
    }
    pressKey(VK_RETURN);
    EXPECT_TRUE(tab->GetFilterPopup()->IsWindowVisible());
}

// The result list from the keyboard: a typed letter goes to the next line
// that begins with it, Up and Down move the selection, and Enter opens the
// selected line as a double click does, a "See also" line included, whose
// heading's lines then have the keys.
TEST_F(SearchTabAppTest, TheResultListIsChosenFromAndOpenedByKeys)
{
    ASSERT_NE(tab, nullptr);
    Search("Belgium");
    CSearchResultList& list = tab->GetResultList();
    const auto selectedText = [&list] { return list.GetItemText(list.GetItemAt(list.GetCurSel())); };
    ASSERT_GE(list.GetItemCount(), 3);
    list.SetFocus();
    uitest::PressKey(VK_HOME);
    uitest::ProcessMessages();
    EXPECT_EQ(list.GetCurSel(), 0);
    uitest::PressKey(VK_DOWN);
    uitest::PressKey(VK_DOWN);
    uitest::PressKey(VK_UP);
    uitest::ProcessMessages();
    EXPECT_EQ(list.GetCurSel(), 1);

    // Enter on an article line opens that article.
    const CReference* second = Shown().GetAt(1);
    ASSERT_NE(second->GetRin(), 0u) << "the line under the heading is an article of the sample";
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    ASSERT_NE(OpenArticle(), nullptr);
    EXPECT_EQ(OpenArticle()->GetReference()->GetRin(), second->GetRin());

    list.SetFocus();
    uitest::TypeText("s");
    uitest::ProcessMessages();
    ASSERT_EQ(selectedText().Left(4), CString("See "));
    const CString line = selectedText();
    const CString named = line.Left(9) == CString("See also ") ? line.Mid(9) : line.Mid(4);
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    EXPECT_EQ(tab->GetEntryText(), named);
    ASSERT_GT(Shown().GetCount(), 0);
    EXPECT_EQ(Shown().GetAt(0)->GetTitle().Left(named.GetLength()), named);
    EXPECT_TRUE(script.notices.empty());
    // The keys stay in the refilled list, from the line of the article
    // opened on.
    EXPECT_EQ(CWnd::GetFocus(), &list);
    const int opened = list.GetCurSel();
    ASSERT_GE(opened, 0);
    uitest::PressKey(VK_DOWN);
    uitest::ProcessMessages();
    EXPECT_EQ(list.GetCurSel(), opened + 1);
}

// A "See ..." entry has no place of its own: opening it searches the
// heading it names, which then leads the list.
TEST_F(SearchTabAppTest, ACrossReferenceSearchesTheHeadingItNames)
{
    ASSERT_NE(tab, nullptr);
    Search("Belgium");
    int seeAlso = -1;
    for (int i = 0; i < Shown().GetCount() && seeAlso < 0; ++i)
        if (Shown().GetAt(i)->GetTitle().Left(9) == CString("See also "))
            seeAlso = i;
    ASSERT_GE(seeAlso, 0) << "the sample's heading lists related articles";
    const CString named = Shown().GetAt(seeAlso)->GetTitle().Mid(9);
    // The heading is open (its article was opened first), so each of its
    // entries is a line of the list.
    CRect line;
    ASSERT_NE(tab->GetResultList().GetItemRect(seeAlso, &line), LB_ERR);
    uitest::DoubleClick(uitest::ToScreen(tab->GetResultList().m_hWnd, line.CenterPoint()));
    uitest::ProcessMessages();
    EXPECT_EQ(tab->GetEntryText(), named);
    EXPECT_EQ(tab->GetRememberedQuery(CSearchTabWinBase::TopicSearch), named);
    ASSERT_GT(Shown().GetCount(), 0);
    EXPECT_EQ(Shown().GetAt(0)->GetTitle().Left(named.GetLength()), named);
    // The article opened is the one selected, not the line where the
    // double click was.
    CSearchResultList& list = tab->GetResultList();
    EXPECT_EQ(list.GetItemText(list.GetSelectedItem()).Left(named.GetLength()), named);
    EXPECT_TRUE(script.notices.empty());
}

// A cancelled word list or spell check searches nothing and says so; the
// same query searched again offers its list again, and a choice made then
// is searched.
TEST_F(SearchTabAppTest, TheSameQueryAfterACancelledChoiceOffersTheChoiceAgain)
{
    ASSERT_NE(tab, nullptr);
    tab->ToggleSearchMode();
    struct Case {
        const char* query;
        bool wildcard; // else a misspelling
    };
    for (const Case c : {Case{"en*", true}, Case{"encyclopedie", false}}) {
        SCOPED_TRACE(c.query);
        script = DialogScript{};
        script.Install();
        script.cancelWildcard = true;
        Search(c.query);
        const std::size_t offered = c.wildcard ? script.wildcardWords.size() : script.spellWords.size();
        ASSERT_GT(offered, 0u);
        EXPECT_EQ(Shown().GetCount(), 0);
        EXPECT_EQ(script.notices, (std::vector<std::string>{"WORD SEARCH: No Matches Found."}));

        script.cancelWildcard = false;
        script.acceptSpelling = true;
        Search(c.query);
        const std::size_t offeredAgain = c.wildcard ? script.wildcardWords.size() : script.spellWords.size();
        EXPECT_EQ(offeredAgain, 2 * offered) << "the choice is offered again";
        EXPECT_GT(Shown().GetCount(), 0);
        EXPECT_EQ(script.notices.size(), 1u);
    }
}

// Escape closes a dropped list first, the entry line's earlier queries or
// a choice of Word Search, and leaves the entry as it was; only with no
// list open does it close the tab.
TEST_F(SearchTabAppTest, EscapeClosesADroppedListBeforeTheTab)
{
    ASSERT_NE(tab, nullptr);
    auto* entry = dynamic_cast<CComboEditWnd*>(tab->GetDlgItem(CSearchTabWin::kEntryLineId));
    auto* connector = dynamic_cast<CDropListWnd*>(tab->GetDlgItem(CSearchTabWin::kConnectorIds[0]));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(connector, nullptr);
    const auto pressDropButton = [](CWnd& control, int buttonWidth) {
        CRect client;
        control.GetClientRect(&client);
        uitest::Click(uitest::ToScreen(control.m_hWnd, CPoint(client.right - buttonWidth / 2, 10)));
        uitest::ProcessMessages();
    };
    const auto pressEscape = [] {
        uitest::PressKey(VK_ESCAPE);
        uitest::ProcessMessages();
    };
    Search("Belgium");
    Search("France");
    entry->SetEditText("Bel");

    pressDropButton(*entry, entry->GetButtonWidth());
    ASSERT_TRUE(entry->GetList().IsWindowVisible());
    pressEscape();
    EXPECT_FALSE(entry->GetList().IsWindowVisible());
    EXPECT_TRUE(tab->IsWindowVisible());
    EXPECT_EQ(tab->GetEntryText(), CString("Bel"));

    tab->ToggleSearchMode();
    uitest::ProcessMessages();
    CWnd* firstWordBox = tab->GetDlgItem(static_cast<int>(CSearchTabWin::kWordBoxIds[0]));
    uitest::Click(uitest::ToScreen(firstWordBox->m_hWnd, CPoint(4, 4)));
    pressDropButton(*connector, connector->GetButtonWidth());
    ASSERT_TRUE(connector->GetList().IsWindowVisible());
    pressEscape();
    EXPECT_FALSE(connector->GetList().IsWindowVisible());
    EXPECT_TRUE(tab->IsWindowVisible());

    pressEscape();
    EXPECT_FALSE(tab->IsWindowVisible()) << "with no list open Escape closes the tab";
}

} // namespace
