// The article viewer and the dictionary in one program over the small
// sample: a double click on a word of an article shows that word's
// definition in the dictionary tab, which the article window's printing
// then prints.

#include "article/ArticleRegistration.h"
#include "article/cartmnwn.h"
#include "article/cprtsel.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "content/creffact.h"
#include "dictionary/rules/DictionaryLayout.h"
#include "dictionary/DictionaryRegistration.h"
#include "dictionary/cdcdefn.h"
#include "dictionary/cdcdoc.h"
#include "dictionary/rules/cdcsreng.h"
#include "dictionary/cdctbwn.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "shell/CBaseWindow.h"
#include "shell/ShellRegistry.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "toolkit/OwnedMessages.h"

#include "../dictionary/DictionarySampleProgram.h"

#include <cctype>

namespace {

constexpr DWORD kTourArticle = 21;

class ArticleDictionaryTest : public DictionarySampleProgramTest {
protected:
    void SetUp() override
    {
        WriteSettings(ProgramNameOfThisProcess("vt97words"));
        if (IsSkipped())
            return;
        std::filesystem::copy_file(SampleDir() + "/program/TOP50.DAT", folder.File("TOP50.DAT"));
        app.SetProgramPath(folder.File(ProgramNameOfThisProcess("vt97words")).c_str());
        RegisterArticleViewer(TheShellRegistry());
        RegisterDictionary(TheShellRegistry());
    }
    // The tour article in the article window.
    CArticleMainWin* ShowTourArticle(CBaseWindow* frame)
    {
        PostOwnedMessage<VTM_SHOWITEM>(frame, IDW_ARTICLE, app.GetReferenceFactory()->CreateReference(kTourArticle));
        uitest::ProcessMessages();
        auto* article = dynamic_cast<CArticleMainWin*>(frame->GetArticleWindow());
        if (article)
            article->GetTextView().UpdateWindow();
        return article;
    }
    // The first line on screen that begins with a word of four letters,
    // paging down past the article's pictures until one shows: the word
    // and its row (-1 when none shows).
    static std::pair<std::string, int> FirstWordOnScreen(CArticleMainWin& article)
    {
        CArticleTextWin& view = article.GetTextView();
        const CArticleLayout& layout = view.GetLayout();
        std::string word;
        int row = -1;
        for (int page = 0; page < 40 && word.empty(); ++page) {
            if (page > 0) {
                view.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
                view.UpdateWindow();
                uitest::ProcessMessages();
            }
            for (int i = view.GetTopLine(); i < layout.GetLineCount() && i < view.GetTopLine() + 15 && word.empty(); ++i) {
                const ArticleLine& line = layout.GetLine(i);
                if (line.IsPicture() || line.IsMediaThumbnail() || line.IsExtraThumbnail() || line.characters < 6)
                    continue;
                const auto section = article.GetDocument()->GetSection(line.section);
                const char* text = section->GetText() + line.offset;
                std::string first;
                for (DWORD k = 0; k < line.characters && std::isalpha(static_cast<unsigned char>(text[k])); ++k)
                    first += text[k];
                if (first.size() >= 4 && (line.characters == first.size() || text[first.size()] == ' ')) {
                    word = first;
                    row = i - view.GetTopLine();
                }
            }
        }
        return {word, row};
    }
    void TearDown() override
    {
        TheShellRegistry().mainWindows.erase(IDW_ARTICLE);
        DictionarySampleProgramTest::TearDown();
    }
};

TEST_F(ArticleDictionaryTest, ADoubleClickOnAWordShowsItsDefinition)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    // The start article is chosen at random; the tour article always has
    // lines of words.
    CArticleMainWin* article = ShowTourArticle(frame);
    ASSERT_NE(article, nullptr);
    CArticleTextWin& view = article->GetTextView();
    const CArticleLayout& layout = view.GetLayout();
    const auto [word, row] = FirstWordOnScreen(*article);
    ASSERT_FALSE(word.empty()) << "the tour article shows a line of words";
    const ArticleLine& line = layout.GetLine(view.GetTopLine() + row);
    const int height = layout.GetLineHeight();
    uitest::DoubleClick(uitest::ToScreen(view.m_hWnd, CPoint(line.x + 4, row * height + height / 2)));
    uitest::ProcessMessages();

    auto* tab = dynamic_cast<CDictionaryTabWin*>(frame->GetDictionaryTab());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsWindowVisible());
    EXPECT_EQ(tab->GetCurrentWord(), CString(word));
    EXPECT_EQ(tab->GetViewMode(), CDictionaryTabWin::DefinitionsShown);
    ASSERT_NE(tab->GetDefinitionView(), nullptr);
    // The view starts at the entry the engine finds for the word.
    auto* engine = dynamic_cast<CDictionarySearchEngine*>(app.GetDictionaryEngine());
    ASSERT_NE(engine, nullptr);
    const DWORD entry = engine->LookUpWord(CString(word));
    EXPECT_EQ(tab->GetDocument()->m_topEntryOffset, entry);
    const std::vector<CString>& lines = tab->GetDefinitionView()->GetDisplayLines();
    ASSERT_GT(lines.size(), 2U);
    EXPECT_EQ(static_cast<BYTE>(lines[0][0]), 0xBD);
    EXPECT_EQ(DictionaryPlainText(lines[0]).Left(3).CompareNoCase(CString(word).Left(3)), 0)
        << DictionaryPlainText(lines[0]).GetString() << " for " << word;
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    // The article window's printing offers the dictionary while the tab is
    // up, and prints the definitions on show.
    const std::string pdf = folder.File("dictionary.pdf");
    {
        uitest::PrintToFileScript script(pdf.c_str());
        bool offered = false;
        uitest::SetModalDialogHandler([&offered](CDialog& base) {
            auto& dialog = static_cast<CPrintSelectDlg&>(base);
            dialog.GetItem(0).SetChecked(FALSE);
            offered = dialog.GetItem(9).IsWindowEnabled() != FALSE;
            dialog.GetItem(9).SetChecked(TRUE);
            dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kPrintId, 0);
        });
        article->Print();
        uitest::SetModalDialogHandler(nullptr);
        EXPECT_TRUE(offered);
        EXPECT_EQ(script.Calls().size(), 1U);
    }
    const std::string printed = uitest::PdfPageText(pdf.c_str(), 1).str();
    EXPECT_NE(printed.find("Printed from The Veltrane Multimedia Encyclopedia"), std::string::npos);
    EXPECT_NE(printed.find(DictionaryPlainText(lines[0]).GetString()), std::string::npos) << printed;

    EXPECT_EQ(EndProgram(app, frame), 0);
}

TEST_F(ArticleDictionaryTest, AWordDraggedOntoAnyPartOfThePanelIsLookedUp)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    frame->GetDictionaryTab()->LookUpWord("zymurgy");
    uitest::ProcessMessages();
    auto* tab = dynamic_cast<CDictionaryTabWin*>(frame->GetDictionaryTab());
    ASSERT_NE(tab, nullptr);
    CArticleMainWin* article = ShowTourArticle(frame);
    ASSERT_NE(article, nullptr);
    CArticleTextWin& view = article->GetTextView();
    const auto [word, row] = FirstWordOnScreen(*article);
    ASSERT_FALSE(word.empty()) << "the tour article shows a line of words";
    const CArticleLayout& layout = view.GetLayout();
    const ArticleLine& line = layout.GetLine(view.GetTopLine() + row);
    const int height = layout.GetLineHeight();
    const int y = row * height + height / 2;

    // Points of the panel in screen coordinates: its background, the entry
    // line, GO, the view below, and the view's drawn scroll bar.
    const auto centreOf = [](CWnd* part) {
        CRect rect;
        part->GetWindowRect(&rect);
        return rect.CenterPoint();
    };
    CRect panel;
    tab->GetWindowRect(&panel);
    CRect pane;
    tab->GetDefinitionView()->GetWindowRect(&pane);
    struct Target {
        const char* part;
        CPoint screen;
    };
    const Target targets[] = {
        {"panel", CPoint(panel.right - 12, panel.top + 40)},
        {"entry line", centreOf(tab->GetDlgItem(CDictionaryTabWin::kEntryLineId))},
        {"GO", centreOf(tab->GetDlgItem(CDictionaryTabWin::kGoId))},
        {"definitions", CPoint(pane.left + 40, pane.top + 60)},
        {"scroll bar", CPoint(pane.right - 8, pane.CenterPoint().y)},
    };
    // A drag may reach the panel in one jump: the first move with the
    // button down need not stay inside the selection.
    for (const bool oneJump : {false, true}) {
        for (const Target& target : targets) {
            tab->LookUpWord("zymurgy");
            uitest::ProcessMessages();
            ASSERT_EQ(tab->GetCurrentWord(), "zymurgy");
            // Select the word, press inside it, move a little, then onto the part.
            const CPoint start = uitest::ToScreen(view.m_hWnd, CPoint(line.x + 1, y));
            const CPoint inside = uitest::ToScreen(view.m_hWnd, CPoint(line.x + 5, y));
            uitest::MouseDown(start);
            uitest::MouseMove(uitest::ToScreen(view.m_hWnd, CPoint(line.x + 12, y)));
            uitest::MouseUp(uitest::ToScreen(view.m_hWnd, CPoint(line.x + 12, y)));
            uitest::MouseDown(inside);
            if (!oneJump)
                uitest::MouseMove(CPoint(inside.x + 2, inside.y));
            uitest::MouseMove(target.screen);
            uitest::MouseUp(target.screen);
            uitest::ProcessMessages();
            EXPECT_EQ(tab->GetCurrentWord().Left(4).CompareNoCase(CString(word).Left(4)), 0)
                << target.part << (oneJump ? " in one jump: " : ": ") << tab->GetCurrentWord().GetString()
                << " for " << word;
            EXPECT_EQ(tab->GetEntryText().Left(4).CompareNoCase(CString(word).Left(4)), 0) << target.part;
        }
    }

    EXPECT_EQ(EndProgram(app, frame), 0);
}

} // namespace
