// The dictionary tab in the program's frame over the small sample's
// WordNet dictionary: a word handed in as the article view and the tables
// hand it shows its definition; the toggle shows the word list from there;
// the keys scroll the view on show; hiding closes the files; start-up reads
// no dictionary file, and the tab's first showing looks up "a" and reports
// what is missing then.

#include "dictionary/DictionaryRegistration.h"
#include "dictionary/cdcdefn.h"
#include "dictionary/cdcdoc.h"
#include "dictionary/cdclb.h"
#include "dictionary/rules/cdcsreng.h"
#include "dictionary/cdctbwn.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/CBaseWindow.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"

#include "DictionarySampleProgram.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string ShownText(const CDictionaryDefnWin& view, int lines)
{
    std::string text;
    const std::vector<CString>& shown = view.GetDisplayLines();
    for (int i = view.GetTopLine(); i < static_cast<int>(shown.size()) && i < view.GetTopLine() + lines; ++i)
        text += std::string(DictionaryPlainText(shown[static_cast<std::size_t>(i)]).GetString()) + "\n";
    return text;
}

class DictionaryTabAppTest : public DictionarySampleProgramTest {
protected:
    void SetUp() override
    {
        WriteSettings(ProgramNameOfThisProcess("vt97dictionary"));
        if (IsSkipped())
            return;
        app.SetProgramPath(folder.File(ProgramNameOfThisProcess("vt97dictionary")).c_str());
        RegisterDictionary(TheShellRegistry());
    }
};

TEST_F(DictionaryTabAppTest, AWordHandedInShowsItsDefinitionAndTheWordListFollows)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    auto* tab = dynamic_cast<CDictionaryTabWin*>(frame->GetDictionaryTab());
    ASSERT_NE(tab, nullptr) << "the dictionary's own tab stands behind the shell's name";
    ASSERT_NE(dynamic_cast<CDictionarySearchEngine*>(app.GetDictionaryEngine()), nullptr);

    // What a double click on "Cherries" in an article hands on: no entry of
    // its own, so CHERRIE and then CHERRY are tried.
    frame->GetDictionaryTab()->LookUpWord("Cherries");
    uitest::ProcessMessages();
    EXPECT_TRUE(tab->IsWindowVisible());
    EXPECT_EQ(tab->GetViewMode(), CDictionaryTabWin::DefinitionsShown);
    EXPECT_EQ(tab->GetEntryText(), "Cherries");
    ASSERT_NE(tab->GetDefinitionView(), nullptr);
    const std::string shown = ShownText(*tab->GetDefinitionView(), 20);
    EXPECT_EQ(shown.substr(0, 7), "cherry\n") << shown;
    EXPECT_NE(shown.find("wood of any of various"), std::string::npos) << shown;
    if (const char* shots = std::getenv("VT_SCREENSHOT_DIR"))
        uitest::ComposedPicture(frame->m_hWnd).SavePng((std::string(shots) + "/dictionary-cherry.png").c_str());

    // The toggle shows the word list from the entry on show.
    tab->SendMessage(WM_COMMAND, CDictionaryTabWin::kToggleId, 0);
    EXPECT_EQ(tab->GetViewMode(), CDictionaryTabWin::WordListShown);
    ASSERT_NE(tab->GetWordListView(), nullptr);
    const std::vector<CString> rows = tab->GetWordListView()->GetShownRows();
    // The panel is taller than 20 rows: its whole height is filled.
    CRect pane;
    tab->GetWordListView()->GetClientRect(&pane);
    EXPECT_EQ(tab->GetWordListView()->GetPageRows(),
              (pane.Height() - CDictionaryWordListWin::kRowsTop) / tab->GetWordListView()->GetRowHeight());
    EXPECT_GT(tab->GetWordListView()->GetPageRows(), 20);
    ASSERT_EQ(static_cast<int>(rows.size()), tab->GetWordListView()->GetPageRows());
    EXPECT_EQ(rows[0], "cherry");
    EXPECT_LT(std::string(rows[0].GetString()), std::string(rows[1].GetString()));

    // Keys reach the view on show; Down empties the entry line.
    tab->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(tab->GetWordListView()->GetShownRows()[0], rows[1]);
    EXPECT_EQ(tab->GetEntryText(), "");

    // GO with a typed word looks it up and shows its definition.
    tab->SetEntryText("running");
    tab->SendMessage(WM_COMMAND, CDictionaryTabWin::kGoId, 0);
    EXPECT_EQ(tab->GetViewMode(), CDictionaryTabWin::DefinitionsShown);
    EXPECT_EQ(ShownText(*tab->GetDefinitionView(), 1), "running\n");

    // Hidden, the tab closes both files; shown again, it reopens them.
    tab->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(tab->IsWindowVisible());
    EXPECT_FALSE(tab->GetDocument()->IsFileOpen());
    EXPECT_FALSE(app.GetDictionaryEngine()->IsIndexOpen());
    frame->GetDictionaryTab()->LookUpWord("zymurgy");
    EXPECT_TRUE(tab->GetDocument()->IsFileOpen());
    EXPECT_EQ(ShownText(*tab->GetDefinitionView(), 1), "zymurgy\n");
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    EXPECT_EQ(EndProgram(app, frame), 0);
}

TEST_F(DictionaryTabAppTest, StartUpReadsNoDictionaryFileAndTheFirstShowingLooksUpA)
{
    ASSERT_TRUE(app.InitInstance()) << (messages.texts.empty() ? "" : messages.texts.front());
    app.OnIdle(0);
    uitest::ProcessMessages();
    CBaseWindow* frame = app.GetBaseWindow();
    ASSERT_NE(frame, nullptr);
    auto* tab = dynamic_cast<CDictionaryTabWin*>(frame->GetDictionaryTab());
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(app.GetDictionaryEngine()->IsIndexOpen());
    EXPECT_EQ(tab->GetCurrentWord(), "");

    frame->SendMessage(WM_COMMAND, ID_TB_DICTIONARY, 0);
    uitest::ProcessMessages();
    EXPECT_TRUE(tab->IsWindowVisible());
    EXPECT_TRUE(app.GetDictionaryEngine()->IsIndexOpen());
    EXPECT_TRUE(tab->GetDocument()->IsFileOpen());
    EXPECT_EQ(tab->GetCurrentWord(), "a");
    EXPECT_EQ(tab->GetEntryText(), "a");
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    frame->SendMessage(WM_CLOSE);
    uitest::ProcessMessages();
    EXPECT_EQ(app.ExitInstance(), 0);
}

// The tab's control that holds the focus (the focus or its parent that is
// the tab's child), 0 with the focus elsewhere.
int FocusedControlOf(const CWnd& tab)
{
    for (CWnd* w = CWnd::GetFocus(); w && w->m_hWnd; w = w->GetParent())
        if (CWnd* parent = w->GetParent(); parent && parent->m_hWnd == tab.m_hWnd)
            return w->GetDlgCtrlID();
    return 0;
}

// Tab goes round the frame and through the panel shown over the article:
// from the word box to GO, CLOSE and the view toggle, out to the toolbar
// and the article window, and round to the word box; Shift+Tab the other
// way.
TEST_F(DictionaryTabAppTest, TabGoesThroughTheWordBoxAndTheButtons)
{
    ASSERT_TRUE(app.InitInstance()) << (messages.texts.empty() ? "" : messages.texts.front());
    uitest::ProcessMessages();
    CBaseWindow* frame = app.GetBaseWindow();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, ID_TB_DICTIONARY, 0);
    uitest::ProcessMessages();
    auto* tab = dynamic_cast<CDictionaryTabWin*>(frame->GetDictionaryTab());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->IsWindowVisible());
    ASSERT_EQ(FocusedControlOf(*tab), static_cast<int>(CDictionaryTabWin::kEntryLineId));
    const auto round = [&](UINT shift) {
        std::vector<int> reached;
        const int entry = static_cast<int>(CDictionaryTabWin::kEntryLineId);
        for (int i = 0; i < 60 && (reached.empty() || reached.back() != entry); ++i) {
            uitest::PressKey(VK_TAB, shift);
            uitest::ProcessMessages();
            if (const int id = FocusedControlOf(*tab); id != 0 && (reached.empty() || reached.back() != id))
                reached.push_back(id);
        }
        return reached;
    };
    using T = CDictionaryTabWin;
    EXPECT_EQ(round(0), (std::vector<int>{T::kGoId, T::kCloseId, T::kToggleId, T::kEntryLineId}));
    EXPECT_EQ(round(MK_SHIFT), (std::vector<int>{T::kToggleId, T::kCloseId, T::kGoId, T::kEntryLineId}));

    frame->SendMessage(WM_CLOSE);
    uitest::ProcessMessages();
    EXPECT_EQ(app.ExitInstance(), 0);
}

// Over a data folder without the master index: nothing is said at start-up;
// the tab's first showing says what the look-up of "a" at start said before.
TEST_F(DictionaryTabAppTest, AMissingIndexIsReportedWhenTheTabFirstShows)
{
    const std::filesystem::path data = SampleDir() + "/discs/VTDS400/info_dat/";
    const std::filesystem::path copy = folder.File("info_dat");
    std::filesystem::create_directories(copy);
    for (const auto& file : std::filesystem::directory_iterator(data))
        if (file.path().filename() != "DICMSTR.NDX")
            std::filesystem::create_symlink(file.path(), copy / file.path().filename());
    const std::string program = ProgramNameOfThisProcess("vt97dictionary");
    folder.Write(program + ".ini", "[Files]\nDataDir=" + copy.string() + "/\nCD2=" + SampleDir() +
                                       "/discs/VTD2400/info_dat\n[Screen]\nmax=0\n");

    ASSERT_TRUE(app.InitInstance()) << (messages.texts.empty() ? "" : messages.texts.front());
    app.OnIdle(0);
    uitest::ProcessMessages();
    CBaseWindow* frame = app.GetBaseWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    frame->SendMessage(WM_COMMAND, ID_TB_DICTIONARY, 0);
    uitest::ProcessMessages();
    ASSERT_FALSE(messages.texts.empty());
    EXPECT_EQ(messages.texts.front(), ">>> Error:ENOENT, opening master dictionary index file");

    frame->SendMessage(WM_CLOSE);
    uitest::ProcessMessages();
    EXPECT_EQ(app.ExitInstance(), 0);
}

} // namespace
