// The table window over a small table with one footnote: the bands, the
// panes' split and visibility, the footnote marker drawn in the footnote
// pane, footnotes off and on, the way back to the article, and printing
// with the page limit.

#include "ArticleTestSupport.h"

#include "article/ctblmnwn.h"
#include "content/CHITLST.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TestSeamPrinting.h"
#include "shell/ShellIds.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

char LastRun(int n) { return static_cast<char>((n << 2) | 2); }

// Records what the table window posts to the frame.
class RecordingFrame : public CWnd {
public:
    ~RecordingFrame() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VTM_SHOWITEM) {
            shown.emplace_back(reinterpret_cast<CReference*>(lParam));
            return 0;
        }
        if (message == VTM_SETCAPTION) {
            delete reinterpret_cast<CString*>(lParam);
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
        profile = (dir.Root() + "/vt.ini").c_str();
        app.m_pszProfileName = profile.GetString();
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 500), nullptr, 0));
        ASSERT_TRUE(window.CreateMainWin(CRect(0, 0, 640, 500), &frame));
        EXPECT_FALSE(window.CreateMainWin(CRect(0, 0, 640, 500), &frame)) << "made once";
        window.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        window.DestroyWindow();
        frame.DestroyWindow();
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
        ArticleFixture::TearDown();
    }

    // Parts: 0 the footnote, 1 the title, 2 the headings, 3 the body of
    // `bodyLines` lines.
    void Open(int footnotes, int bodyLines = 2, std::vector<CHit> hits = {})
    {
        ArticleSpec spec;
        spec.sections.push_back(TextSection({{0, "Country facts"}}));
        ArticleSpec::Table table;
        table.title = "Population";
        table.columnWidths = "\x05\x0a";
        table.partCount = 4;
        table.displayLines = static_cast<WORD>(3 + bodyLines);
        table.code = {LastRun(5), LastRun(5), LastRun(4)};
        table.text = "?NoteTitleHead";
        for (int i = 0; i < bodyLines; ++i) {
            table.code += LastRun(3);
            table.text += "row";
        }
        spec.tables.push_back(table);
        WrittenArticle written = WriteArticle(spec);
        std::string& bytes = written.bytes;
        const std::size_t at = written.tables[0];
        bytes[at + 17] = static_cast<char>(footnotes);
        bytes[at + 24] = 1;
        bytes[at + 25] = static_cast<char>(255);
        bytes[at + 26] = 2;
        bytes[at + 27] = 3;
        const WORD ends[4][2] = {{1, 5}, {2, 10}, {3, 14}, {static_cast<WORD>(3 + bodyLines),
                                                           static_cast<WORD>(14 + 3 * bodyLines)}};
        for (int k = 0; k < 4; ++k) {
            const std::size_t entry = at + 34 + 2 + 16u * static_cast<unsigned>(k);
            bytes[entry] = static_cast<char>(ends[k][0] & 0xFF);
            bytes[entry + 1] = static_cast<char>(ends[k][0] >> 8);
            bytes[entry + 2] = static_cast<char>(ends[k][1] & 0xFF);
            bytes[entry + 3] = static_cast<char>(ends[k][1] >> 8);
        }
        dir.Write("disc1/VT.DAT", bytes);
        auto reference = std::make_unique<CReference>();
        reference->SetLocation(123, 0, BlocksOf(bytes));
        reference->SetType(MEDIA_ARTICLE);
        if (!hits.empty()) {
            auto list = std::make_unique<CHitList>();
            for (const CHit& hit : hits)
                list->Add(hit);
            reference->SetHitList(std::move(list));
        }
        auto document = std::make_shared<CArticleDocument>();
        ASSERT_TRUE(document->LoadArticle(std::move(reference)));
        window.ShowTable(document);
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
        CRect rect;
        pane.GetWindowRect(&rect);
        return rect.Height();
    }
    // Whether the pane's client shows any dark (text) pixel in the band of rows.
    bool ShowsText(CWnd& pane, int top, int bottom)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 300; ++x)
                if (GetRValue(uitest::ClientPixel(pane.GetSafeHwnd(), x, y)) < 100)
                    return true;
        return false;
    }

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
    EXPECT_FALSE(window.GetFootnotePane().IsWindowVisible());
    EXPECT_EQ(PaneHeight(window.GetGridPane()), h - kTableButtonBand);
    window.SendMessage(WM_COMMAND, 2, 0);
    EXPECT_TRUE(window.GetFootnotePane().IsWindowVisible());
    EXPECT_EQ(PaneHeight(window.GetGridPane()), GetGridPaneHeight(h));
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
    window.ScreenToClient(&back);
    EXPECT_EQ(back.left, 10);
    EXPECT_EQ(back.bottom, ClientHeight() - 10);
}

TEST_F(TableWindowTest, BackToTheArticleDropsTheTableHit)
{
    Open(1, 2, {CHit(200, 0, 0)});
    window.SendMessage(WM_COMMAND, 1, 0);
    uitest::ProcessMessages();
    ASSERT_EQ(frame.shown.size(), 1u);
    EXPECT_EQ(frame.shown[0]->GetRin(), 123u);
    EXPECT_EQ(frame.shown[0]->GetHitList(), nullptr);
}

TEST_F(TableWindowTest, PrintingKeepsOneBodyLinePerPageAndObeysThePageLimit)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Open(1, 200);
    struct Case {
        const char* limit;
        const char* pages;
        int printed; // 0: more than two
    };
    const Case cases[] = {{"y", "2", 2}, {"Y", "0", 0}, {"n", "2", 0}};
    int run = 0;
    for (const Case& c : cases) {
        app.WriteProfileString("Veltrane Multimedia Encyclopedia 1997", "LPL", c.limit);
        app.WriteProfileString("Veltrane Multimedia Encyclopedia 1997", "MP", c.pages);
        const CString path = (dir.Root() + "/table" + std::to_string(++run) + ".pdf").c_str();
        {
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
        EXPECT_NE(first.find("#Note"), std::string::npos) << "the footnote with its marker";
    }
}

} // namespace
