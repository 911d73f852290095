// The table window over a small table with one footnote: the bands, the
// panes' split and visibility, the footnote marker drawn in the footnote
// pane, footnotes off and on, a paint laying the window out again, the way
// back to the article, and printing
// with the page limit; the grid's mouse (a click on a word, a drag across
// lines and below the pane, the links), its scrolling by columns and the
// ranges of both panes after a resize.

#include "rules/ArticleTestSupport.h"

#include "article/ctblmnwn.h"
#include "article/rules/TableLinkAreas.h"
#include "content/CHITLST.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The low two bits are 2 and the rest is the length: LastRun(3) is 14 and goes with the three
// letters of "row". Lengths above 63 would not fit the byte.
char LastRun(int n) { return static_cast<char>((n << 2) | 2); }

// Records what the table window posts to the frame.
class RecordingFrame : public CWnd {
public:
    // Destroying the window here, while this class and its list are still whole, lets late
    // messages reach WindowProc above rather than a half-destroyed object.
    ~RecordingFrame() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VTM_SHOWITEM) {
            // The message carries the reference in lParam, and taking the payload moves its
            // ownership into the list. The message is not passed on to the base class, and tests
            // must process messages before they look here.
            shown.push_back(TakeMessagePayload<VTM_SHOWITEM>(lParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::unique_ptr<CReference>> shown;
};

class TableWindowTest : public ArticleFixture {
protected:
    void SetUp() override
    {
        ArticleFixture::SetUp();
        // The application keeps a bare pointer to the name, so the string is a member that lives
        // as long as the fixture. The settings then go to a file in the test's own folder.
        profile = (dir.Path() + "/vt.ini").c_str();
        app.m_pszProfileName = profile.GetString();
        // The frame comes first because the table window is created as its child and reports back
        // to it.
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 500), nullptr, 0));
        ASSERT_TRUE(window.CreateMainWin(CRect(0, 0, 640, 500), &frame));
        EXPECT_FALSE(window.CreateMainWin(CRect(0, 0, 640, 500), &frame)) << "made once";
        window.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The child goes before its parent. Messages still waiting are then handled or thrown
        // away, so that none is left for the next test.
        window.DestroyWindow();
        frame.DestroyWindow();
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
        ArticleFixture::TearDown();
    }

    // One display line: its codes and the characters they draw.
    struct Row {
        // Characters drawn by the codes have to match the text in number, or the lines after this
        // one would start at the wrong character.
        std::string code;
        std::string text;
    };
    struct TableData {
        // Only this count says whether the table has footnotes. The rows below are written even
        // when it is 0, so text offsets stay the same: the first body line starts at 5 + 5 + 4 =
        // 14 with the default rows.
        int footnotes = 0;
        // Widths are in characters, one byte for each column: 5 and 10 make a table of 15 cells.
        std::string columnWidths = "\x05\x0a";
        std::vector<Row> footnoteRows = {{std::string(1, LastRun(5)), "?Note"}};
        Row heading{std::string(1, LastRun(4)), "Head"};
        std::vector<Row> body;
        std::vector<CHit> hits;
        std::vector<ArticleSpec::Link> links;
        std::vector<DWORD> anchors;
    };
    // Parts: 0 the footnote, 1 the title, 2 the headings, 3 the body of
    // `bodyLines` lines.
    void Open(int footnotes, int bodyLines = 2, std::vector<CHit> hits = {})
    {
        // Everything but the footnote count, the body and the hits keeps its default, so the body
        // is the given number of lines reading "row".
        TableData data;
        data.footnotes = footnotes;
        data.body.assign(static_cast<std::size_t>(bodyLines), Row{std::string(1, LastRun(3)), "row"});
        data.hits = std::move(hits);
        Open(data);
    }
    void Open(const TableData& data)
    {
        ArticleSpec spec;
        spec.sections.push_back(TextSection({{0, "Country facts"}}));
        spec.links = data.links;
        spec.anchors = data.anchors;
        ArticleSpec::Table table;
        table.title = "Population";
        table.columnWidths = data.columnWidths;
        table.partCount = 4;
        table.displayLines = static_cast<WORD>(3 + data.body.size());
        // Where each part stops in the code and in the text, as running totals. The default rows
        // with two body lines give (1, 5), (2, 10), (3, 14) and (5, 20).
        std::vector<std::pair<std::size_t, std::size_t>> ends;
        for (const Row& row : data.footnoteRows) {
            table.code += row.code;
            table.text += row.text;
        }
        ends.emplace_back(table.code.size(), table.text.size());
        table.code += LastRun(5);
        table.text += "Title";
        ends.emplace_back(table.code.size(), table.text.size());
        std::vector<Row> rows = {data.heading};
        rows.insert(rows.end(), data.body.begin(), data.body.end());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            table.code += rows[i].code;
            table.text += rows[i].text;
            // The heading row closes part 2 and the last body row closes part 3; rows between them
            // add no end of their own.
            if (i == 0 || i + 1 == rows.size())
                ends.emplace_back(table.code.size(), table.text.size());
        }
        // With no body the heading is also the last row and is entered once, so its end is
        // repeated. That makes the body part empty and keeps four ends for the loop below.
        if (rows.size() == 1)
            ends.push_back(ends.back());
        spec.tables.push_back(table);
        WrittenArticle written = WriteArticle(spec);
        std::string& bytes = written.bytes;
        const std::size_t at = written.tables[0];
        // The count is stored as a single byte. The bytes at 24, 26 and 27 then name the title,
        // heading and body parts, here 1, 2 and 3 because the footnote is part 0.
        bytes[at + 17] = static_cast<char>(data.footnotes);
        bytes[at + 24] = 1;
        bytes[at + 25] = static_cast<char>(255);
        bytes[at + 26] = 2;
        bytes[at + 27] = 3;
        const std::size_t widths = data.columnWidths.size();
        for (std::size_t k = 0; k < 4; ++k) {
            // Entries of 16 bytes start after the column widths, one byte for each column, so
            // their place moves with the number of columns.
            const std::size_t entry = at + 34 + widths + 16 * k;
            const std::size_t values[2] = {ends[k].first, ends[k].second};
            for (int v = 0; v < 2; ++v) {
                // Each end takes two bytes, low byte first, because long bodies pass 255: 200
                // lines of "row" end at character 14 + 600 = 614, stored as 0x66 and 0x02.
                bytes[entry + 2 * v] = static_cast<char>(values[v] & 0xFF);
                bytes[entry + 2 * v + 1] = static_cast<char>(values[v] >> 8);
            }
        }
        // The data has to be on the disc before LoadArticle reads it. A second Open in the same
        // test replaces it.
        dir.Write("disc1/VT.DAT", bytes);
        auto reference = std::make_unique<CReference>();
        reference->SetLocation(123, 0, BlocksOf(bytes));
        reference->SetType(MEDIA_ARTICLE);
        // Without hits the reference gets no list at all, rather than an empty one.
        if (!data.hits.empty()) {
            auto list = std::make_unique<CHitList>();
            for (const CHit& hit : data.hits)
                list->Add(hit);
            reference->SetHitList(std::move(list));
        }
        auto document = std::make_shared<CArticleDocument>();
        // A failed load leaves only this helper, not the test that called it, and the window then
        // goes on without the new table.
        ASSERT_TRUE(document->LoadArticle(std::move(reference)));
        window.ShowTable(document);
        // Painting also lays the window out, so the panes have their final places before a test
        // measures them or clicks into them.
        window.UpdateWindow();
        uitest::ProcessMessages();
    }
    int ClientHeight()
    {
        CRect client;
        window.GetClientRect(&client);
        return client.Height();
    }
    int PaneHeight(CWnd& pane)
    {
        // The rectangle is in screen pixels and includes the scroll bars, so a bar that comes or
        // goes does not change the height.
        CRect rect;
        pane.GetWindowRect(&rect);
        return rect.Height();
    }
    // The centre of a cell of a grid line (0 the title, 1 the heading, 2 the
    // first body line) while the body is not scrolled, in screen pixels.
    POINT Cell(int line, int column)
    {
        // Half a character and half a line are added to hit the middle of the cell: Cell(2, 3) is
        // 3.5 characters right of the margin and 2.5 lines down.
        const TablePaneStyle& style = window.GetScreenStyle();
        return uitest::ToScreen(window.GetGridPane().m_hWnd,
                                CPoint(style.leftMargin + column * style.charWidth + style.charWidth / 2,
                                       line * style.lineHeight + style.lineHeight / 2));
    }
    std::string SelectedText()
    {
        const std::optional<TableTextRange> selection = window.GetGridPane().GetSelection();
        if (!selection)
            return "(none)";
        // The range includes its last character, hence the 1: the seven letters of "Germany" have
        // an end only 6 above their start.
        return window.GetGridPane().GetStreams().GetText().substr(selection->start,
                                                                  selection->end - selection->start + 1);
    }
    // Whether the pane's client shows any dark (text) pixel in the band of rows.
    bool ShowsText(CWnd& pane, int top, int bottom)
    {
        // The row at bottom is left out. Red below 100 tells text from the pane's background (255)
        // and the selection's (218), both of which these tests check.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 300; ++x)
                if (GetRValue(uitest::ClientPixel(pane.GetSafeHwnd(), x, y)) < 100)
                    return true;
        return false;
    }

    // Members are destroyed in reverse order, so the window goes before the frame, and the
    // application with its profile name goes last.
    CWinApp app{"vt97"};
    CString profile;
    RecordingFrame frame;
    CTableMainWin window;
};

TEST_F(TableWindowTest, ASampleTableOpensWithItsBandsAndFootnotes)
{
    Open(1);
    ASSERT_NE(window.GetTable(), nullptr);
    const TableBands& bands = window.GetGridPane().GetBands();
    // The title and the heading are the fixed lines; the footnote is not counted, having a pane of
    // its own.
    EXPECT_EQ(bands.fixedLines, 2);
    EXPECT_EQ(bands.bodyLines, 2);
    EXPECT_EQ(window.GetFootnotePane().GetLines().size(), 1u);
    const int h = ClientHeight();
    EXPECT_EQ(PaneHeight(window.GetGridPane()), GetGridPaneHeight(h));
    EXPECT_EQ(PaneHeight(window.GetFootnotePane()), GetFootnotePaneHeight(h));
    EXPECT_TRUE(window.GetFootnotePane().IsWindowVisible());
    EXPECT_TRUE(window.GetFootnotesOnButton().IsWindowEnabled());
    EXPECT_TRUE(ShowsText(window.GetGridPane(), 0, 4 * window.GetScreenStyle().lineHeight));
    EXPECT_TRUE(ShowsText(window.GetFootnotePane(), 0, window.GetScreenStyle().lineHeight));
    // The table (15 cells of 9 pixels) is centred: it has no upper band.
    EXPECT_EQ(window.GetScreenStyle().leftMargin, (640 - 15 * window.GetScreenStyle().charWidth) / 2);

    // Off hides the footnotes and gives the grid the whole height; on restores the split.
    window.SendMessage(WM_COMMAND, 3, 0);
    // Command 3 was sent, not posted, so its effect can be checked at once. Command 2 below is its
    // opposite.
    EXPECT_FALSE(window.GetFootnotePane().IsWindowVisible());
    EXPECT_EQ(PaneHeight(window.GetGridPane()), h - kTableButtonBand);
    window.SendMessage(WM_COMMAND, 2, 0);
    EXPECT_TRUE(window.GetFootnotePane().IsWindowVisible());
    EXPECT_EQ(PaneHeight(window.GetGridPane()), GetGridPaneHeight(h));
}

// From creation until the first table the window is busy: it paints
// nothing and a resize lays nothing out; a shown table ends that.
// The panes of a shown table draw in the window's screen fonts: regular,
// bold and italic fixed-pitch faces of 15 pixels.
TEST_F(TableWindowTest, AShownTableDrawsInTheScreenFonts)
{
    Open(1);
    const struct {
        int font;
        LONG weight;
        BYTE italic;
    } fonts[] = {{0, FW_NORMAL, FALSE}, {1, FW_BOLD, FALSE}, {2, FW_NORMAL, TRUE}};
    for (const CTablePaneWin* pane : {static_cast<CTablePaneWin*>(&window.GetGridPane()),
                                      static_cast<CTablePaneWin*>(&window.GetFootnotePane())}) {
        for (const auto& expected : fonts) {
            SCOPED_TRACE(expected.font);
            const CFont* font = pane->GetStyle().fonts[expected.font];
            ASSERT_NE(font, nullptr);
            LOGFONT face{};
            ASSERT_NE(font->GetLogFont(&face), 0);
            // A positive height asks for a cell of 15 pixels including the leading; a negative one
            // would measure the characters alone.
            EXPECT_EQ(face.lfHeight, 15);
            EXPECT_EQ(face.lfWeight, expected.weight);
            EXPECT_EQ(face.lfItalic, expected.italic);
            EXPECT_STREQ(face.lfFaceName, "Courier New");
        }
    }
}

TEST_F(TableWindowTest, UntilATableIsShownPaintingAndResizingDoNothing)
{
    // Forces a paint and reads a point 5 pixels from the left and bottom edges. The back button
    // starts 10 pixels in from both, so only the band can show there.
    const auto bandPixel = [this] {
        window.Invalidate();
        window.UpdateWindow();
        return uitest::ClientPixel(window.m_hWnd, 5, ClientHeight() - 5);
    };
    ASSERT_TRUE(window.IsBusy());
    EXPECT_NE(bandPixel(), RGB(128, 62, 42)) << "no band painted";
    // The height is kept from before the resize, as a busy window has no layout of its own to
    // compare with.
    const int before = PaneHeight(window.GetGridPane());
    window.MoveWindow(0, 0, 640, 400);
    EXPECT_EQ(PaneHeight(window.GetGridPane()), before) << "the resize laid nothing out";

    Open(0);
    EXPECT_FALSE(window.IsBusy());
    EXPECT_EQ(bandPixel(), RGB(128, 62, 42));
    window.MoveWindow(0, 0, 640, 450);
    EXPECT_EQ(PaneHeight(window.GetGridPane()), ClientHeight() - kTableButtonBand);
}

TEST_F(TableWindowTest, WithoutFootnotesTheGridTakesTheWholeHeight)
{
    Open(0);
    EXPECT_FALSE(window.HasFootnotes());
    EXPECT_FALSE(window.GetFootnotePane().IsWindowVisible());
    EXPECT_EQ(PaneHeight(window.GetGridPane()), ClientHeight() - kTableButtonBand);
    EXPECT_FALSE(window.GetFootnotesOnButton().IsWindowEnabled()) << "footnotes-on disabled";
    CRect back;
    window.GetBackButton().GetWindowRect(&back);
    EXPECT_EQ(back.Size(), CSize(128, 33)) << "sized to its bitmap";
    // GetWindowRect gave screen pixels. The size could be compared as it was, but the distances
    // from the window's edges need client ones.
    window.ScreenToClient(&back);
    EXPECT_EQ(back.left, 10);
    EXPECT_EQ(back.bottom, ClientHeight() - 10);
}

// Painting ends with the layout: panes and buttons moved away come back
// to their places with the next paint, and not while the window is busy.
TEST_F(TableWindowTest, APaintPutsThePanesAndButtonsBackInPlace)
{
    Open(1);
    const int h = ClientHeight();
    // The three are put where no layout would leave them, so finding them in place afterwards can
    // only come from the paint.
    window.GetGridPane().MoveWindow(0, 40, 200, 100);
    window.GetFootnotePane().MoveWindow(0, 0, 50, 20);
    window.GetBackButton().MoveWindow(300, 5, 128, 33);
    window.Invalidate();
    window.UpdateWindow();
    uitest::ProcessMessages();
    CRect grid, footnotes, back;
    window.GetGridPane().GetWindowRect(&grid);
    window.GetFootnotePane().GetWindowRect(&footnotes);
    window.GetBackButton().GetWindowRect(&back);
    window.ScreenToClient(&grid);
    window.ScreenToClient(&footnotes);
    window.ScreenToClient(&back);
    EXPECT_EQ(grid, CRect(0, 0, 640, GetGridPaneHeight(h)));
    // The footnote pane begins exactly where the grid ends, with no gap between them.
    EXPECT_EQ(footnotes, CRect(0, GetGridPaneHeight(h), 640, GetGridPaneHeight(h) + GetFootnotePaneHeight(h)));
    EXPECT_EQ(back.TopLeft(), CPoint(10, h - 33 - 10));
}

TEST_F(TableWindowTest, BackToTheArticleDropsTheTableHit)
{
    // The hit lies in table 0, which these tests address as 200. It went in with the reference, so
    // its absence below shows that the way back does not reuse it.
    Open(1, 2, {CHit(200, 0, 0)});
    window.SendMessage(WM_COMMAND, 1, 0);
    // The reference is posted to the frame and arrives only when messages are processed.
    uitest::ProcessMessages();
    ASSERT_EQ(frame.shown.size(), 1u);
    EXPECT_EQ(frame.shown[0]->GetRin(), 123u);
    EXPECT_EQ(frame.shown[0]->GetHitList(), nullptr);
}

TEST_F(TableWindowTest, PrintingKeepsOneBodyLinePerPageAndObeysThePageLimit)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The 200 lines are there to fill more than two pages, otherwise a limit of 2 could not be
    // told from no limit.
    Open(1, 200);
    struct Case {
        const char* limit;
        const char* pages;
        int printed; // 0: more than two
    };
    // The limit counts only with a yes and a number above 0: "y" with 2 stops after two pages,
    // while "Y" with 0 and "n" with 2 print the whole table.
    const Case cases[] = {{"y", "2", 2}, {"Y", "0", 0}, {"n", "2", 0}};
    int run = 0;
    for (const Case& c : cases) {
        app.WriteProfileString("Veltrane Multimedia Encyclopedia 1997", "LPL", c.limit);
        app.WriteProfileString("Veltrane Multimedia Encyclopedia 1997", "MP", c.pages);
        // Each run prints to a file of its own, so a page count cannot come from the run before.
        const CString path = (dir.Path() + "/table" + std::to_string(++run) + ".pdf").c_str();
        {
            // The script lasts just for this block and is gone before the PDF is read.
            uitest::PrintToFileScript script(path);
            window.SendMessage(WM_COMMAND, 4, 0);
        }
        const int pages = uitest::PdfPageCount(path);
        if (c.printed)
            EXPECT_EQ(pages, c.printed) << c.limit << c.pages;
        else
            EXPECT_GT(pages, 2) << c.limit << c.pages;
        const std::string first = uitest::PdfPageText(path, 1).str();
        EXPECT_NE(first.find("Printed from The Veltrane Multimedia Encyclopedia"), std::string::npos);
        EXPECT_NE(first.find("Title"), std::string::npos);
        EXPECT_NE(first.find("Page 1"), std::string::npos);
        EXPECT_NE(first.find("row"), std::string::npos);
        // The stored text is "?Note"; on paper the "?" gives way to the marker "#".
        EXPECT_NE(first.find("#Note"), std::string::npos) << "the footnote with its marker";
    }
}

TEST_F(TableWindowTest, AClickOnALetterSelectsItsWordAndOnASpaceOrALinesFirstLetterNothing)
{
    TableData data;
    data.body = {{std::string(1, LastRun(14)), "Germany is big"}};
    Open(data);
    CTableTextWin& grid = window.GetGridPane();
    // Column 3 is the "m", inside the word, and the selection spreads to both of its ends.
    uitest::Click(Cell(2, 3));
    EXPECT_EQ(grid.GetSelectionState(), kTableSelected);
    EXPECT_EQ(SelectedText(), "Germany");
    grid.UpdateWindow();
    const TablePaneStyle& style = window.GetScreenStyle();
    const int lineTop = 2 * style.lineHeight;
    // This point is in the top pixel row of the "G", cell 0, so it shows that the word is coloured
    // from its first letter although the click was on its fourth.
    EXPECT_EQ(uitest::ClientPixel(grid.m_hWnd, style.leftMargin + 1, lineTop), RGB(218, 200, 230))
        << "the selection's background";

    uitest::Click(Cell(2, 7));
    EXPECT_EQ(grid.GetSelectionState(), kTableNoSelection) << "a space";
    EXPECT_EQ(SelectedText(), "(none)");
    grid.UpdateWindow();
    EXPECT_EQ(uitest::ClientPixel(grid.m_hWnd, style.leftMargin + 1, lineTop), RGB(255, 249, 224));
    // Column 0 holds the "G" of the same word, yet a click there is expected to select nothing.
    uitest::Click(Cell(2, 0));
    EXPECT_EQ(grid.GetSelectionState(), kTableNoSelection) << "the line's first character";
}

TEST_F(TableWindowTest, ADragSelectsWholeWordsAcrossLinesAndScrollsBelowThePane)
{
    TableData data;
    data.body = {{std::string(1, LastRun(10)), "alpha beta"}, {std::string(1, LastRun(11)), "gamma delta"}};
    Open(data);
    CTableTextWin& grid = window.GetGridPane();
    // The press is on the "e" of "beta" (column 7) and the release on the first "m" of "gamma"
    // (column 2 of the next line). Both ends grow to whole words.
    uitest::MouseDown(Cell(2, 7));
    EXPECT_EQ(grid.GetSelectionState(), kTablePressed);
    uitest::MouseMove(Cell(3, 2), MK_LBUTTON);
    EXPECT_EQ(grid.GetSelectionState(), kTableDragging);
    uitest::MouseUp(Cell(3, 2));
    EXPECT_EQ(grid.GetSelectionState(), kTableSelected);
    // The text stream has no character between lines, so the two words stand side by side.
    EXPECT_EQ(SelectedText(), "betagamma") << "from the whole of \"beta\" to the whole of \"gamma\"";

    Open(0, 60);
    EXPECT_EQ(grid.GetSelectionState(), kTableNoSelection) << "a new table clears the selection";
    CRect client;
    grid.GetClientRect(&client);
    uitest::MouseDown(Cell(2, 1));
    // The point is 5 pixels below the pane. Each move there scrolls one line, even when the mouse
    // has not changed its place, as the repeated move below shows.
    uitest::MouseMove(uitest::ToScreen(grid.m_hWnd, CPoint(40, client.bottom + 5)), MK_LBUTTON);
    const int line = window.GetScreenStyle().lineHeight;
    EXPECT_EQ(grid.GetScrollPosition(), line) << "one line down";
    uitest::MouseMove(uitest::ToScreen(grid.m_hWnd, CPoint(40, client.bottom + 5)), MK_LBUTTON);
    EXPECT_EQ(grid.GetScrollPosition(), 2 * line);
    uitest::MouseUp(uitest::ToScreen(grid.m_hWnd, CPoint(40, client.bottom + 5)));
    ASSERT_TRUE(grid.GetSelection());
    // From the first body line to the line under the release point, below
    // the two fixed lines with the body scrolled by two lines.
    const std::vector<TableLine>& lines = grid.GetBands().lines;
    EXPECT_EQ(grid.GetSelection()->start, lines[2].start.text);
    const std::size_t last = static_cast<std::size_t>(4 + (client.bottom + 5 - 2 * line) / line);
    ASSERT_LT(last, lines.size());
    // A line's end is one past its last character, while a selection's end is the character
    // itself.
    EXPECT_EQ(grid.GetSelection()->end, lines[last].end.text - 1);
}

TEST_F(TableWindowTest, APressOnALinkOfTheTableOpensItsTarget)
{
    TableData data;
    // "France" is at text offset 14 + 4 ("?NoteTitleHead" before the row).
    data.body = {{std::string(1, LastRun(14)), "see France now"}, {std::string(1, LastRun(8)), "see Peru"}};
    // Each link gives its number, how many anchors it has, the first of them and its target. All
    // four have one anchor here.
    data.links = {{0, 1, 0, "vt://000111"}, {1, 1, 1, "vt://000222"}, {2, 1, 2, "vt://000456"},
                  {3, 1, 3, "http://elsewhere"}};
    // In order: a place in a section, one in another table, "France" at 18 and "Peru" at 14 + 14 +
    // 4 = 32. Only the last two lie in the shown table, hence two areas.
    data.anchors = {CHit(0, 3, 4).GetValue(), CHit(201, 0, 3).GetValue(), CHit(200, 18, 6).GetValue(),
                    CHit(200, 32, 4).GetValue()};
    Open(data);
    CTableTextWin& grid = window.GetGridPane();
    ASSERT_EQ(grid.GetLinkAreas().size(), 2u);

    // Column 5 is the "r" of "France". The grid holds the mouse while it is over a link and lets
    // go of it at column 1, in "see".
    uitest::MouseMove(Cell(2, 5));
    EXPECT_EQ(CWnd::GetCapture(), &grid) << "over the link";
    uitest::MouseMove(Cell(2, 1));
    EXPECT_NE(CWnd::GetCapture(), &grid) << "off the link";
    uitest::Click(Cell(2, 5));
    uitest::ProcessMessages();
    ASSERT_EQ(frame.shown.size(), 1u);
    EXPECT_EQ(frame.shown[0]->GetUrl(), "vt://000456");
    EXPECT_EQ(grid.GetSelectionState(), kTableNoSelection) << "a link press starts no selection";

    // A target that is no link of this system is reported, not followed.
    std::vector<std::string> boxes;
    // The responder writes to a local list, so it is removed again right after the click it is
    // meant for.
    uitest::SetMessageBoxResponder([&boxes](const uitest::MessageBoxCall& call) {
        boxes.push_back(call.text.str());
        return IDOK;
    });
    uitest::Click(Cell(3, 5));
    uitest::SetMessageBoxResponder(nullptr);
    uitest::ProcessMessages();
    // The count is still that of the first link, so nothing was posted for the foreign target.
    EXPECT_EQ(frame.shown.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("http://elsewhere"), std::string::npos);
}

TEST_F(TableWindowTest, TheLinksOfATableAreFoundFromTheLastLinkDown)
{
    struct Case {
        const char* name;
        std::vector<ArticleSpec::Link> links;
        std::vector<DWORD> anchors;
        std::vector<int> found; // link numbers, in the order found
    };
    const DWORD section = CHit(0, 3, 4).GetValue();
    const DWORD otherTable = CHit(201, 0, 3).GetValue();
    const auto inTable = [](UINT offset) { return CHit(200, offset, 2).GetValue(); };
    // Walking down in the first case, link 4 is found, link 3 lies in the other table and is
    // passed, link 2 is found once for each of its two anchors, and link 1 in a section stops the
    // walk before link 0.
    std::vector<Case> cases = {
        {"other tables are passed, a section link ends the walk",
         {{0, 1, 0, "a"}, {1, 1, 1, "b"}, {2, 2, 2, "c"}, {3, 1, 4, "d"}, {4, 1, 5, "e"}},
         {inTable(1), section, inTable(3), inTable(5), otherTable, inTable(7)},
         {4, 2, 2}},
        {"a table link as the first entry", {{0, 1, 0, "a"}}, {inTable(1)}, {0}},
    };
    // Twelve links of one anchor each, all in the table: numbers 11 down to 2 make the ten areas,
    // and 1 and 0 are left out.
    Case many{"at most ten areas", {}, {}, {}};
    for (WORD i = 0; i < 12; ++i) {
        many.links.push_back({i, 1, i, "x"});
        many.anchors.push_back(inTable(i));
    }
    for (int i = 11; i >= 2; --i)
        many.found.push_back(i);
    cases.push_back(many);
    for (const Case& c : cases) {
        ArticleSpec spec;
        spec.sections.push_back(TextSection({{0, "Text"}}));
        ArticleSpec::Table table;
        table.columnWidths = "\x05";
        spec.tables.push_back(table);
        spec.links = c.links;
        spec.anchors = c.anchors;
        const std::unique_ptr<CArticleDocument> document = Load(spec);
        std::vector<int> found;
        // The table index 0 goes with the 200 in the anchors above.
        for (const TableLinkArea& area : FindTableLinkAreas(*document, 0))
            found.push_back(area.link);
        EXPECT_EQ(found, c.found) << c.name;
    }
}

TEST_F(TableWindowTest, ColumnsScrollBetweenTheFirstAndTheLastAndKeepScrollingAfterAResize)
{
    TableData data;
    // Columns of 20, 40, 40 and 40 characters, 140 in all. At 9 pixels each that is 1260, about
    // twice the width of the window.
    data.columnWidths = "\x14\x28\x28\x28";
    // The heading's only text stands in column 1.
    data.heading = {std::string{static_cast<char>(20 << 2), LastRun(4)}, "Col1"};
    data.body = {{std::string(1, LastRun(3)), "row"}};
    Open(data);
    CTableTextWin& grid = window.GetGridPane();
    const int line = window.GetScreenStyle().lineHeight;
    EXPECT_TRUE(ShowsText(grid, line, 2 * line));
    // The pane is repainted after the last step, so the pixels read next are those of the new
    // position.
    const auto scroll = [&grid](UINT code, int times) {
        for (int i = 0; i < times; ++i)
            grid.SendMessage(WM_HSCROLL, code, 0);
        grid.UpdateWindow();
    };
    scroll(SB_LINERIGHT, 5);
    // Five steps to the right end at 3 because the last of the four columns stays in view. The bar
    // counts columns, not pixels.
    EXPECT_EQ(grid.GetFirstScrolledColumn(), 3) << "the last column";
    EXPECT_EQ(grid.GetScrollPos(SB_HORZ), 3);
    EXPECT_FALSE(ShowsText(grid, line, 2 * line)) << "the heading scrolls with the body";
    scroll(SB_LINELEFT, 5);
    EXPECT_EQ(grid.GetFirstScrolledColumn(), 0);
    EXPECT_EQ(grid.GetScrollPos(SB_HORZ), 0);

    scroll(SB_LINERIGHT, 3);
    window.MoveWindow(0, 0, 600, 500);
    // 1260 pixels do not fit into 600 either, so the resize has no reason to reset the column.
    EXPECT_EQ(grid.GetFirstScrolledColumn(), 3) << "the table is still wider than the pane";
    int minimum = 0, maximum = 0;
    grid.GetScrollRange(SB_HORZ, &minimum, &maximum);
    EXPECT_EQ(maximum, 3);
    scroll(SB_LINELEFT, 1);
    EXPECT_EQ(grid.GetFirstScrolledColumn(), 2);
}

TEST_F(TableWindowTest, AResizeScalesTheBarsAndTheShownLinesFollowAsDoFootnotesOffAndOn)
{
    TableData data;
    data.footnotes = 1;
    // Twelve lines are more than the footnote pane can show, which gives it a scroll range to be
    // scaled as well.
    data.footnoteRows.assign(12, Row{std::string(1, LastRun(5)), "?Note"});
    data.body.assign(100, Row{std::string(1, LastRun(3)), "row"});
    Open(data);
    CTableTextWin& grid = window.GetGridPane();
    CTableFootnotesWin& footnotes = window.GetFootnotePane();
    const int line = window.GetScreenStyle().lineHeight;
    int minimum = 0, oldGrid = 0, oldNotes = 0;
    grid.GetScrollRange(SB_VERT, &minimum, &oldGrid);
    footnotes.GetScrollRange(SB_VERT, &minimum, &oldNotes);
    ASSERT_GT(oldGrid, 0);
    ASSERT_GT(oldNotes, 0);
    // Half way down leaves room for the position to change either way when the range is scaled.
    grid.DoVScroll(SB_THUMBPOSITION, static_cast<UINT>(oldGrid / 2), nullptr);
    footnotes.DoVScroll(SB_LINEDOWN, 0, nullptr);
    const int gridBefore = grid.GetScrollPosition();
    ASSERT_GT(gridBefore, 0);

    window.MoveWindow(0, 0, 640, 300);
    int newGrid = 0, newNotes = 0;
    grid.GetScrollRange(SB_VERT, &minimum, &newGrid);
    footnotes.GetScrollRange(SB_VERT, &minimum, &newNotes);
    EXPECT_EQ(newGrid, GetGridScrollMaximum(100, 2, GetGridPaneHeight(300), line));
    EXPECT_EQ(newNotes, GetFootnoteScrollMaximum(12, GetFootnotePaneHeight(300), line));
    // The position keeps its share of the range and is cut to a whole line. With a line of 15, a
    // position of 600 and a range growing from 1200 to 1300, 650 becomes 645. Multiplying first
    // matters, as 600 / 1200 alone would be 0.
    EXPECT_EQ(grid.GetScrollPos(SB_VERT), gridBefore * newGrid / oldGrid / line * line);
    EXPECT_EQ(grid.GetScrollPosition(), grid.GetScrollPos(SB_VERT)) << "the body drawn where the bar says";
    // The footnotes were scrolled by one line, so their old position is simply the height of a
    // line.
    EXPECT_EQ(footnotes.GetScrollPos(SB_VERT), line * newNotes / oldNotes / line * line);
    EXPECT_EQ(footnotes.GetFirstVisibleLine() * line, footnotes.GetScrollPos(SB_VERT));

    // Hiding the footnotes moves the body up by the footnote pane's height,
    // showing them again moves it back down.
    const int shift = GetFootnotePaneHeight(300);
    const int shown = grid.GetScrollPosition();
    // The body must be scrolled further than the shift, or the subtraction below would go under 0.
    ASSERT_GT(shown, shift);
    window.SendMessage(WM_COMMAND, 3, 0);
    EXPECT_EQ(grid.GetScrollPosition(), (shown - shift) / line * line);
    EXPECT_EQ(grid.GetScrollPos(SB_VERT), grid.GetScrollPosition());
    const int hidden = grid.GetScrollPosition();
    window.SendMessage(WM_COMMAND, 2, 0);
    // Counted from the position while hidden, not from the first one, because each way cuts to a
    // whole line. With a line of 15 and a shift of 50, 645 goes to 585 and comes back as 630.
    EXPECT_EQ(grid.GetScrollPosition(), (hidden + shift) / line * line);
}

} // namespace
