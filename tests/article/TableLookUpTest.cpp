// The table grid's dictionary look-up inside the program's frame: a double
// click on a selected word hands the word, without the brackets and the
// comma around it, to the frame's dictionary tab; a double click that
// selects nothing hands over nothing.

#include "rules/ArticleTestSupport.h"

#include "article/ctblmnwn.h"
#include "content/cgrfdoc.h"
#include "shell/TabWindowBases.h"

#include "../shell/FrameTestSupport.h"

namespace {

// The length goes into the upper six bits and 2 into the lower two, so LastRun(5) is 22. A byte
// has room for lengths up to 63.
char LastRun(int n) { return static_cast<char>((n << 2) | 2); }

class RecordingDictionaryTab : public CDictionaryTabWinBase {
public:
    explicit RecordingDictionaryTab(std::vector<std::string>& words) : m_words(words) {}
    void LookUpWord(const CString& word) override
    {
        // The word is recorded first, then the base class still gets its turn, because the test
        // also expects the tab to show itself.
        m_words.push_back(word.str());
        CDictionaryTabWinBase::LookUpWord(word);
    }

private:
    std::vector<std::string>& m_words;
};

class TableLookUpTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        content.discOne = (folder.Path() + "/").c_str();
        // Registered before MakeFrame, since the frame's table window is expected as soon as that
        // returns. This factory captures the fixture, so TearDown has to clear it.
        TheShellRegistry().dictionaryTab = [this] { return std::make_unique<RecordingDictionaryTab>(words); };
        TheShellRegistry().mainWindows[IDW_TABLE] = [] { return std::make_unique<CTableMainWin>(); };
        ASSERT_TRUE(MakeFrame());
        window = dynamic_cast<CTableMainWin*>(frame->GetTableWindow());
        ASSERT_NE(window, nullptr);
        frame->ActivateMainWindow(IDW_TABLE, FALSE);
        uitest::ProcessMessages();
    }
    void TearDown() override
    {
        // The frame goes before the fixture's share of the document, and the shared data file is
        // closed once both are done.
        FrameTest::TearDown();
        document.reset();
        CGrfDocument::CloseSharedDataFile();
        TheShellRegistry().dictionaryTab = nullptr;
    }

    // A table whose one body line reads "(word), here": parts 0 the
    // title, 1 the headings, 2 the body.
    void OpenTable()
    {
        ArticleSpec spec;
        spec.sections.push_back(TextSection({{0, "Text"}}));
        ArticleSpec::Table table;
        table.columnWidths = "\x14";
        table.partCount = 3;
        table.displayLines = 3;
        // One code for each line, as long as its text: 5 for "Title", 4 for "Head", 12 for
        // "(word), here", 21 characters in all.
        table.code = {LastRun(5), LastRun(4), LastRun(12)};
        table.text = "TitleHead(word), here";
        spec.tables.push_back(table);
        WrittenArticle written = WriteArticle(spec);
        std::string& bytes = written.bytes;
        const std::size_t at = written.tables[0];
        // Bytes 24, 26 and 27 of the table's record name the parts that hold the title, the
        // headings and the body.
        bytes[at + 24] = 0;
        bytes[at + 25] = static_cast<char>(255);
        bytes[at + 26] = 1;
        bytes[at + 27] = 2;
        // Running ends of the three parts, codes first and characters second: the body stops after
        // 3 codes and 5 + 4 + 12 = 21 characters.
        const BYTE ends[3][2] = {{1, 5}, {2, 9}, {3, 21}};
        for (std::size_t k = 0; k < 3; ++k) {
            // The 16-byte part entries follow the one column width at offset 34. Writing the low
            // byte alone is enough, as no end here exceeds 255.
            const std::size_t entry = at + 34 + 1 + 16 * k;
            bytes[entry] = static_cast<char>(ends[k][0]);
            bytes[entry + 2] = static_cast<char>(ends[k][1]);
        }
        folder.Write("VT.DAT", bytes);
        auto reference = std::make_unique<CReference>();
        reference->SetLocation(123, 0, BlocksOf(bytes));
        reference->SetType(MEDIA_ARTICLE);
        document = std::make_shared<CArticleDocument>();
        ASSERT_TRUE(document->LoadArticle(std::move(reference)));
        window->ShowTable(document);
        window->UpdateWindow();
        uitest::ProcessMessages();
    }
    // The centre of a cell of the body line.
    POINT BodyCell(int column)
    {
        // The body starts under the fixed lines, so with two of them column 2 lies 2.5 characters
        // right of the margin and 2.5 lines down. This holds only while nothing is scrolled.
        const TablePaneStyle& style = window->GetScreenStyle();
        const CTableTextWin& grid = window->GetGridPane();
        return uitest::ToScreen(grid.m_hWnd, CPoint(style.leftMargin + column * style.charWidth + style.charWidth / 2,
                                                    grid.GetBands().fixedLines * style.lineHeight +
                                                        style.lineHeight / 2));
    }

    std::vector<std::string> words;
    CTableMainWin* window = nullptr; // the frame's
    std::shared_ptr<CArticleDocument> document;
};

TEST_F(TableLookUpTest, ADoubleClickOnAWordInBracketsLooksUpTheWordAlone)
{
    OpenTable();
    ASSERT_EQ(window->GetGridPane().GetBands().fixedLines, 2);
    // Column 2 is the "o" of "(word), here", counting the bracket as column 0; column 7, used
    // below, is the space after the comma.
    uitest::DoubleClick(BodyCell(2));
    uitest::ProcessMessages();
    EXPECT_EQ(words, std::vector<std::string>{"word"});
    CDictionaryTabWinBase* tab = frame->GetDictionaryTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->GetStyle() & WS_VISIBLE) << "the tab shows itself";

    uitest::DoubleClick(BodyCell(7));
    uitest::ProcessMessages();
    // The list still holds the first look-up, so a size of 1 means that the second double click
    // added nothing.
    EXPECT_EQ(words.size(), 1u) << "a space selects nothing to look up";
}

} // namespace
