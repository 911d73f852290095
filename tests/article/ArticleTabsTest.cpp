// The article window's list tabs on articles written to a temporary disc:
// the outline's entries, what selecting and double-clicking them asks for,
// following the text without scrolling it back, related articles opened by
// their own URL, quick facts, the close buttons and the outline printout
// with its marks.

#include "rules/ArticleTestSupport.h"
#include "ArticleWindowSupport.h"

#include "article/cartmnwn.h"
#include "article/cprtsel.h"
#include "article/rules/CArticlePositionEntry.h"
#include "article/rules/StartArticle.h"
#include "content/creflst.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/CWinApp.h"
#include "toolkit/OwnedMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The numbers under which SetUp registers the three test articles with the loader and by which
// Show asks for them.
constexpr DWORD kOutlined = 130;
constexpr DWORD kRelated = 131;
constexpr DWORD kTables = 132;

// A picture, a map, an article and an item of no type the system opens.
constexpr DWORD kPictureRin = 2000461;
constexpr DWORD kMapRin = 3000258;
constexpr DWORD kArticleRin = 123;
constexpr DWORD kUntypedRin = 2000999;
// Each row begins with one of the four numbers above, in rising order. SetUp opens the table
// before any article is shown.
const char* const kLinkTable = "123|4|0|0|1|200|3\r\n"
                               "2000461|2|3|0|1|12|1\r\n"
                               "2000999|2|9|0|1|12|1\r\n"
                               "3000258|1|6|0|1|100|3\r\n";

// An outline entry's data holds its kind in the high word and its number within that kind in the
// low word: the third heading is 0x30000 + 2 = 0x30002.
constexpr DWORD kHeading = 3 << 16;
constexpr DWORD kMedia = 2 << 16;
constexpr DWORD kTable = 1 << 16;

// Sixty paragraphs make a section longer than the page, which leaves the text room to scroll until
// a later section's first line is near the top.
ArticleSpec::Section LongSection(const std::string& heading)
{
    ArticleSpec::Section section = TextSection({});
    section.heading = heading;
    for (int i = 0; i < 60; ++i)
        section.elements.push_back({0, "Paragraph " + std::to_string(i) + " of " + heading});
    return section;
}

// Outline places: 0 Volcano, 1 Lava field, 2 Kinds, 3 Eruptions, 4 Shield,
// 5 Island map, 6 Crater article, 7 History, 8 Unknown.
ArticleSpec OutlinedArticle()
{
    ArticleSpec spec;
    // The leading spaces of a heading carry its level: none is level 0, two are level 1 and four
    // are level 2. They also stay in the text of the list entry.
    spec.title = "Volcano";
    for (const char* heading : {"Volcano", "  Kinds", "    Shield", "History"})
        spec.sections.push_back(LongSection(heading));
    spec.tables.push_back({"Eruptions", "\x05", 0, 0, 0, 0, 1, "\x05", "abc", 3});
    // The four media lists belong together by index. Index 2 joins kArticleRin, "Crater article",
    // the letter V and place 6: the entry is marked as a video by its letter but opens as an
    // article by its number. The unused places are zero.
    spec.mediaRins = {kPictureRin, kMapRin, kArticleRin, kUntypedRin, 0, 0, 0, 0};
    spec.mediaTitles = {"Lava field", "Island map", "Crater article", "Unknown"};
    spec.mediaLetters = "PMVX";
    spec.mediaPlaces = {1, 5, 6, 8};
    return spec;
}

ArticleSpec RelatedArticle()
{
    ArticleSpec spec;
    spec.title = "Geology";
    spec.sections.push_back(LongSection("Geology"));
    // An entry without a URL is a heading. The ones with a closing true lie under the heading
    // before them, here "Hot springs", and are not listed until it is opened.
    spec.related = {
        {"Volcanoes", "vt://000124"},
        {"See also", std::nullopt},
        {"Geysers", "vt://000125"},
        {"Hot springs", std::nullopt},
        {"Iceland", "vt://000126", true},
        {"Japan", "vt://000127", true},
    };
    return spec;
}

ArticleSpec TablesArticle()
{
    ArticleSpec spec;
    spec.title = "Country";
    spec.sections.push_back(LongSection("Country"));
    // All three tables are alike but for the title, so the title alone tells which one was opened.
    for (int t = 0; t < 3; ++t)
        spec.tables.push_back({"Table " + std::to_string(t), "\x05", 0, 0, 0, 0, 1, "\x05", "abc", 0});
    return spec;
}

// The article window, recording the scroll requests its tabs post to it.
class RecordingArticleWindow : public CArticleMainWin {
public:
    using CArticleMainWin::CArticleMainWin;
    // Notes the request and then passes it on, so the text really scrolls and a test can check
    // both the request and the resulting position.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CArticleTextWin::kScrollToElement)
            scrolls.emplace_back(static_cast<int>(wParam), static_cast<int>(lParam));
        return CArticleMainWin::WindowProc(message, wParam, lParam);
    }
    // Kind and number of each request, in order of arrival. Show empties the list, so a test sees
    // only what came after the article was opened.
    std::vector<std::pair<int, int>> scrolls;
};

class ArticleTabsTest : public ArticleFixture {
protected:
    void SetUp() override
    {
        ArticleFixture::SetUp();
        OpenLinks(kLinkTable);
        ByteWriter file;
        // The window takes the loader over when it is opened below; the plain pointer stays only
        // so that Show can make references with it.
        loader = new FixtureLoader;
        // Appends an article to the disc image and registers its first block and block count.
        // Dividing the size by 2048 is exact because each call pads to a block border: an article
        // of three blocks written at block 0 fills the file to 6144 bytes, and the next one starts
        // at block 3.
        const auto add = [&](DWORD rin, const ArticleSpec& spec) {
            const WrittenArticle article = WriteArticle(spec);
            const DWORD first = static_cast<DWORD>(file.Size() / 2048);
            file.Raw(article.bytes).PadTo((first + BlocksOf(article.bytes)) * 2048);
            loader->blocks[rin] = {first, BlocksOf(article.bytes)};
        };
        ArticleSpec fallback;
        fallback.sections.push_back(LongSection("Fallback"));
        add(kFallbackArticle, fallback);
        add(kOutlined, OutlinedArticle());
        add(kRelated, RelatedArticle());
        add(kTables, TablesArticle());
        // The image is written once all articles are in it and before the window is opened, as the
        // blocks registered above refer to this file.
        dir.Write("disc1/VT.DAT", file.Bytes());

        window = OpenArticleWindow<RecordingArticleWindow>(frame, loader);
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        // The window is closed while the frame and the base fixture's directory still exist.
        CloseArticleWindow(frame, window);
        ArticleFixture::TearDown();
    }

    // Opens an article through the same message the frame's windows use. The reference passes to
    // the receiver with the message, and the messages that follow are run before the recorded
    // scrolls are dropped, so those of the opening do not count in the tests.
    void Show(DWORD rin)
    {
        std::unique_ptr<CReference> reference = loader->CreateReference(rin);
        SendOwnedMessage<VTM_SHOWITEM>(window.get(), IDW_ARTICLE, std::move(reference));
        uitest::ProcessMessages();
        window->scrolls.clear();
    }
    // The cast is unchecked, here and in the two methods below, so the index and the class must be
    // kept in step.
    CArticleOutlineWin& Outline()
    {
        return static_cast<CArticleOutlineWin&>(window->GetTab(CArticleMainWin::OutlineTab));
    }
    CRelatedArticlesWin& Related()
    {
        return static_cast<CRelatedArticlesWin&>(window->GetTab(CArticleMainWin::RelatedTab));
    }
    CQuickFactsWin& QuickFacts()
    {
        return static_cast<CQuickFactsWin&>(window->GetTab(CArticleMainWin::QuickFactsTab));
    }
    // A point 40 pixels into the line and halfway down it, in screen coordinates for the mouse
    // functions. The list has to be on show, or the click lands on something else.
    static POINT LinePoint(CVTListWnd& list, int line)
    {
        CRect rect;
        list.GetItemRect(line, &rect);
        return uitest::ToScreen(list.GetSafeHwnd(), CPoint(rect.left + 40, (rect.top + rect.bottom) / 2));
    }
    static void DoubleClickLine(CVTListWnd& list, int line)
    {
        uitest::DoubleClick(LinePoint(list, line));
        uitest::ProcessMessages();
    }
    // Reads the lines the list counts at the moment; entries under a heading that has not been
    // opened are missing from the result.
    static std::vector<std::string> LineTexts(CVTListWnd& list)
    {
        std::vector<std::string> texts;
        for (int line = 0; line < list.GetCount(); ++line)
            texts.push_back(list.GetItemText(list.GetItemAt(line)).str());
        return texts;
    }

    // Members are destroyed from the last to the first, so the window goes before the frame it was
    // opened in.
    TempAnnotations annotations{dir.Path()};
    FixtureLoader* loader = nullptr; // owned by the window
    RecordedMediaEntries mediaEntries;
    FakeFrame frame;
    std::unique_ptr<RecordingArticleWindow> window;
};

TEST_F(ArticleTabsTest, TheOutlineListsHeadingsTablesAndMediaWithTheirLooks)
{
    Show(kOutlined);
    CVTListWnd& list = Outline().GetList();
    struct Row {
        const char* text;
        DWORD data;
        int icon;
        bool bold;
    };
    const Row rows[] = {
        {"Volcano", kHeading + 0, 0, true},
        {"    Lava field", kMedia + 0, 4032, false},
        {"  Kinds", kHeading + 1, 0, false},
        {"    Eruptions", kTable + 0, 4034, false},
        {"    Shield", kHeading + 2, 0, false},
        {"    Island map", kMedia + 1, 143, false},
        {"    Crater article", kMedia + 2, 4031, false},
        {"History", kHeading + 3, 0, true},
        {"    Unknown", kMedia + 3, 0, false},
    };
    // The loop indexes the rows by line, so the counts must agree before it runs.
    ASSERT_EQ(list.GetCount(), static_cast<int>(std::size(rows)));
    for (int line = 0; line < list.GetCount(); ++line) {
        const Row& row = rows[line];
        const HTREEITEM item = list.GetItemAt(line);
        EXPECT_EQ(list.GetItemText(item).str(), row.text) << line;
        EXPECT_EQ(list.GetItemData(item), row.data) << line;
        EXPECT_EQ(list.GetItemImage(item), row.icon) << line;
        EXPECT_EQ(list.GetItemState(item, TVIS_BOLD) != 0, row.bold) << line;
    }
    EXPECT_EQ(Outline().GetCloseButton().GetDlgCtrlID(), 12);
}

TEST_F(ArticleTabsTest, SelectingAnEntryBringsItsPartOfTheTextIntoView)
{
    Show(kOutlined);
    CVTListWnd& list = Outline().GetList();
    struct Case {
        int line;
        std::pair<int, int> scroll; // kind, number
    };
    // A table scrolls to the heading it follows ("  Kinds").
    const Case cases[] = {{2, {0, 1}}, {3, {0, 1}}, {5, {1, 1}}, {7, {0, 3}}, {1, {1, 0}}};
    for (const Case& c : cases) {
        window->scrolls.clear();
        uitest::Click(LinePoint(list, c.line));
        uitest::ProcessMessages();
        // Comparing the whole list also shows that one click sends exactly one request.
        EXPECT_EQ(window->scrolls, (std::vector<std::pair<int, int>>{c.scroll})) << c.line;
        // The text shows the section's first line in the top quarter of the
        // page (the long sections leave it room to scroll that far).
        CArticleTextWin& view = window->GetTextView();
        const CArticleLayout& layout = view.GetLayout();
        if (c.scroll.first == 0) {
            // Finds the section's first line by walking down to the first line whose section
            // number is not below the wanted one.
            int first = 0;
            while (first < layout.GetLineCount() && layout.GetLine(first).section < c.scroll.second)
                ++first;
            ASSERT_LT(first, layout.GetLineCount()) << c.line;
            CRect client;
            view.GetClientRect(client);
            const int page = client.Height() / layout.GetLineHeight();
            EXPECT_EQ(view.GetTopLine(), std::max(0, first - page / 4)) << c.line;
        }
    }
}

TEST_F(ArticleTabsTest, FollowingTheTextSelectsItsHeadingWithoutScrollingBack)
{
    Show(kOutlined);
    CVTListWnd& list = Outline().GetList();
    CArticleTextWin& view = window->GetTextView();
    view.LayoutArticle(TRUE, FALSE, 4);
    const CArticleLayout& layout = view.GetLayout();
    const auto scrollToSection = [&](int section) {
        int line = 0;
        while (line < layout.GetLineCount() && layout.GetLine(line).section < section)
            ++line;
        view.DoVScroll(SB_THUMBTRACK, static_cast<UINT>(line * layout.GetLineHeight()), nullptr);
        const int top = view.GetTopLine();
        uitest::ProcessMessages();
        EXPECT_EQ(view.GetTopLine(), top) << section;
    };

    scrollToSection(3);
    // The selection moved without a click, by the text's position alone.
    EXPECT_EQ(list.GetItemData(list.GetSelectedItem()), kHeading + 3);
    EXPECT_TRUE(window->scrolls.empty());
    // The user's own click on that heading still scrolls.
    uitest::Click(LinePoint(list, 7));
    uitest::ProcessMessages();
    EXPECT_EQ(window->scrolls, (std::vector<std::pair<int, int>>{{0, 3}}));

    // A hidden outline follows too, and showing it does not scroll.
    window->SendMessage(WM_COMMAND, 20002, 0);
    // Drops whatever the change of tab recorded, so that the check at the end covers only the
    // following and the return to the outline.
    window->scrolls.clear();
    scrollToSection(1);
    // Command 20001 brings the outline back after 20002 put another tab in its place.
    window->SendMessage(WM_COMMAND, 20001, 0);
    uitest::ProcessMessages();
    EXPECT_TRUE(Outline().IsWindowVisible());
    EXPECT_EQ(list.GetItemData(list.GetSelectedItem()), kHeading + 1);
    EXPECT_TRUE(window->scrolls.empty());
}

TEST_F(ArticleTabsTest, DoubleClickingATableEntryOpensTheTable)
{
    Show(kOutlined);
    // Opening the article may already have added to the history, so the test compares with the
    // count from before the double click.
    const std::size_t entries = frame.history.size();
    DoubleClickLine(Outline().GetList(), 3);
    ASSERT_EQ(frame.tables.size(), 1u);
    EXPECT_EQ(frame.tables[0].first, IDW_TABLE);
    EXPECT_EQ(window->GetDocument()->GetCurrentTable(), 0);
    ASSERT_EQ(frame.history.size(), entries + 1);
    EXPECT_EQ(frame.history.back()->GetTitle().str(), "Eruptions");
}

// The outline holds four media items, one for each way of opening: media window, atlas, article
// window and none. The recorded lists of the frame are not cleared between steps, so their sizes
// add up.
TEST_F(ArticleTabsTest, DoubleClickingAMediaItemOpensItByItsType)
{
    Show(kOutlined);
    CVTListWnd& list = Outline().GetList();
    uitest::MessageBoxScript boxes;

    // A picture opens in the media window with the article's media list.
    DoubleClickLine(list, 1);
    ASSERT_EQ(frame.media.size(), 1u);
    const auto* entry = dynamic_cast<const RecordedMediaEntry*>(frame.media[0].get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->reference->GetRin(), kPictureRin);
    EXPECT_EQ(entry->reference->GetTitle().str(), "Lava field");
    // The media window gets all four items, including those that it would not open itself, with
    // the clicked one given by its index.
    EXPECT_EQ(entry->media.GetCount(), 4);
    EXPECT_EQ(entry->selected, 0);

    // A map goes to the atlas, an article to the article window.
    DoubleClickLine(list, 5);
    DoubleClickLine(list, 6);
    ASSERT_EQ(frame.shown.size(), 2u);
    EXPECT_EQ(frame.shown[0].window, IDW_ATLAS);
    EXPECT_EQ(frame.shown[0].rin, kMapRin);
    EXPECT_EQ(frame.shown[1].window, IDW_ARTICLE);
    EXPECT_EQ(frame.shown[1].rin, kArticleRin);
    EXPECT_EQ(frame.shown[1].title, "Crater article");

    // An item of no known type opens nothing; a heading neither.
    DoubleClickLine(list, 8);
    DoubleClickLine(list, 0);
    // Two double clicks left one message box: the item of unknown type raised it, and the heading
    // stayed silent.
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text.str(), "Bad Media Type in Topic ");
    EXPECT_EQ(frame.shown.size(), 2u);
    EXPECT_EQ(frame.media.size(), 1u);
    EXPECT_TRUE(frame.tables.empty());
}

TEST_F(ArticleTabsTest, RelatedArticlesOpenByTheirOwnUrlPastHeadings)
{
    Show(kRelated);
    // The related articles have to be the tab on show before their lines can be clicked.
    window->SendMessage(WM_COMMAND, 20002, 0);
    uitest::ProcessMessages();
    CVTListWnd& list = Related().GetList();
    // The entries under "Hot springs" wait until it is opened.
    ASSERT_EQ(LineTexts(list), (std::vector<std::string>{"Volcanoes", "See also", "Geysers", "Hot springs"}));
    // Articles have icon 140 and headings none. Of the two headings only "Hot springs", which has
    // entries under it, is bold.
    const struct {
        int icon;
        bool bold;
    } looks[] = {{140, false}, {0, false}, {140, false}, {0, true}};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(list.GetItemImage(list.GetItemAt(line)), looks[line].icon) << line;
        EXPECT_EQ(list.GetItemState(list.GetItemAt(line), TVIS_BOLD) != 0, looks[line].bold) << line;
    }

    DoubleClickLine(list, 1);
    DoubleClickLine(list, 3);
    EXPECT_TRUE(frame.shown.empty());
    ASSERT_EQ(LineTexts(list),
              (std::vector<std::string>{"Volcanoes", "See also", "Geysers", "Hot springs", "Iceland", "Japan"}));
    EXPECT_EQ(list.GetItemImage(list.GetItemAt(5)), 140);

    // "Geysers" is the second article, "Japan" the fourth, headings aside.
    DoubleClickLine(list, 2);
    DoubleClickLine(list, 5);
    // Two entries in all: the double clicks on the headings added none.
    ASSERT_EQ(frame.shown.size(), 2u);
    EXPECT_EQ(frame.shown[0].window, IDW_ARTICLE);
    EXPECT_EQ(frame.shown[0].url, "vt://000125");
    EXPECT_EQ(frame.shown[0].title, "Geysers");
    EXPECT_EQ(frame.shown[1].url, "vt://000127");
    EXPECT_EQ(frame.shown[1].title, "Japan");
}

TEST_F(ArticleTabsTest, DoubleClickingAQuickFactsTitleOpensItsTable)
{
    Show(kTables);
    // Command 20003 shows the quick facts; their list must be visible for the double click.
    window->SendMessage(WM_COMMAND, 20003, 0);
    uitest::ProcessMessages();
    const std::size_t entries = frame.history.size();
    DoubleClickLine(QuickFacts().GetList(), 2);
    ASSERT_EQ(frame.tables.size(), 1u);
    EXPECT_EQ(window->GetDocument()->GetCurrentTable(), 2);
    ASSERT_EQ(frame.history.size(), entries + 1);
    EXPECT_EQ(frame.history.back()->GetTitle().str(), "Table 2");
}

TEST_F(ArticleTabsTest, TheCloseButtonHidesTheTabAndLeavesNoTabOpen)
{
    Show(kTables);
    struct Case {
        int tab;
        UINT closeId;
    };
    const Case cases[] = {{CArticleMainWin::OutlineTab, 12},
                          {CArticleMainWin::RelatedTab, 10},
                          {CArticleMainWin::QuickFactsTab, 25}};
    // The show opened the outline.
    ASSERT_EQ(window->GetCurrentTab(), CArticleMainWin::OutlineTab);
    for (const Case& c : cases) {
        // Only the first round finds its tab already open; each round closes its tab, so the later
        // ones open theirs by command. Adding the tab to 20001 relies on the tabs being numbered
        // in the order of the commands.
        if (window->GetCurrentTab() != c.tab)
            window->SendMessage(WM_COMMAND, 20001 + static_cast<UINT>(c.tab), 0);
        uitest::ProcessMessages();
        auto& tab = static_cast<CArticleListTab&>(window->GetTab(c.tab));
        ASSERT_EQ(window->GetCurrentTab(), c.tab);
        EXPECT_EQ(tab.GetCloseButton().GetDlgCtrlID(), static_cast<int>(c.closeId)) << c.tab;

        // A press on the panel beside the button does nothing.
        uitest::Click(uitest::ToScreen(tab.GetSafeHwnd(), CPoint(120, 12)));
        uitest::ProcessMessages();
        EXPECT_TRUE(tab.IsWindowVisible()) << c.tab;

        // The window rectangle is already in screen coordinates, so its centre goes to the click
        // without conversion.
        CRect button;
        tab.GetCloseButton().GetWindowRect(&button);
        EXPECT_EQ(button.Size(), CSize(70, 21));
        uitest::Click(button.CenterPoint());
        uitest::ProcessMessages();
        EXPECT_FALSE(tab.IsWindowVisible()) << c.tab;
        // Closing moves on to no other tab: the current tab is none, the tab's button is no longer
        // pressed and the focus is back on the article window.
        EXPECT_EQ(window->GetCurrentTab(), CArticleMainWin::NoTab) << c.tab;
        EXPECT_FALSE(window->GetTabButton(c.tab).GetCheck()) << c.tab;
        EXPECT_EQ(CWnd::GetFocus(), window.get()) << c.tab;
    }
    // WM_CLOSE closes the same way.
    window->SendMessage(WM_COMMAND, 20001, 0);
    // The message is sent directly to the tab, so the result can be checked at once, without
    // running pending messages.
    Outline().SendMessage(WM_CLOSE, 0, 0);
    EXPECT_FALSE(Outline().IsWindowVisible());
    EXPECT_EQ(window->GetCurrentTab(), CArticleMainWin::NoTab);
}

// The left edge (points) of `word` on the first page of a PDF, as
// pdftotext places it; -1 when it is not there.
double WordLeft(const std::string& pdf, const std::string& word)
{
    // The comparison is of whole words with case, and the first match counts. "Lava field"
    // therefore has to be looked up as "Lava", and the title "VOLCANO" does not stand in for
    // "Volcano".
    for (const uitest::PdfWord& found : uitest::PdfPageWords(pdf.c_str(), 1))
        if (found.text.str() == word)
            return found.xMin;
    return -1;
}

TEST_F(ArticleTabsTest, TheOutlinePrintsItsEntriesByLevelWithTheirMarks)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext") || !std::filesystem::exists("/usr/bin/pdfimages"))
        GTEST_SKIP() << "pdftotext and pdfimages (poppler-utils) are not installed";
    Show(kOutlined);
    CWinApp app("vt97");
    // The application points into this string, so it is declared beside it and lives to the end of
    // the test.
    const CString profile = (dir.Path() + "/vt.ini").c_str();
    app.m_pszProfileName = profile.GetString();
    const std::string path = dir.Path() + "/outline.pdf";
    uitest::PrintToFileScript script(path.c_str());
    // Print waits in its selection dialog, so the choice is made from this handler: it clears the
    // first item, ticks item 4, the outline, and presses the print button. It must be set before
    // Print is called.
    uitest::SetModalDialogHandler([](CDialog& base) {
        auto& dialog = static_cast<CPrintSelectDlg&>(base);
        dialog.GetItem(0).SetChecked(FALSE);
        dialog.GetItem(4).SetChecked(TRUE);
        dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kPrintId, 0);
    });
    window->Print();
    // Takes the handler away again so that it does not answer a dialog of a later test.
    uitest::SetModalDialogHandler(nullptr);
    ASSERT_EQ(script.Calls().size(), 1u);

    const std::string text = uitest::PdfPageText(path.c_str(), 1).str();
    // Each search starts where the last entry was found, so the loop checks the order as well as
    // the presence. The title in capitals comes before the first heading.
    std::size_t at = 0;
    for (const char* entry : {"VOLCANO", "Volcano", "Lava field", "Kinds", "Eruptions", "Shield", "Island map",
                              "Crater article", "History", "Unknown"}) {
        const std::size_t found = text.find(entry, at);
        ASSERT_NE(found, std::string::npos) << entry;
        at = found;
    }
    // Left edges: level 0 at 500 units, level 1 at 600, level 2 at 700,
    // level 2 with a mark at 880.
    const double level0 = WordLeft(path, "History");
    // Finds how many points one layout unit takes, from two words that lie 600 - 500 = 100 units
    // apart. If "Kinds" is 6 points right of "History", a unit is 0.06 points, "Shield" is
    // expected 200 * 0.06 = 12 points to the right and a marked entry 380 * 0.06 = 22.8.
    const double unit = (WordLeft(path, "Kinds") - level0) / 100;
    ASSERT_GT(unit, 0);
    EXPECT_NEAR(WordLeft(path, "Shield"), level0 + 200 * unit, 2);
    // "Unknown" has no mark, so it starts at 700 units like the heading "Shield", while the marked
    // entries start 180 units further right.
    EXPECT_NEAR(WordLeft(path, "Unknown"), level0 + 200 * unit, 2);
    EXPECT_NEAR(WordLeft(path, "Eruptions"), level0 + 380 * unit, 2);
    EXPECT_NEAR(WordLeft(path, "Lava"), level0 + 380 * unit, 2);
    // The table, the picture, the map and the video have marks.
    EXPECT_EQ(uitest::PdfPageImages(path.c_str(), 1).size(), 4u);
}

} // namespace
