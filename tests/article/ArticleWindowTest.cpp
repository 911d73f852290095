// The article main window with fake documents, inside a fake frame: the
// start article, the show, refusal and fallback rules, the tabs a show
// opens, tables handed to the table window, Go Back entries, the title
// fitting and the layout switch at 420 pixels.

#include "rules/ArticleTestSupport.h"
#include "ArticleWindowSupport.h"

#include "article/ArticleTitleFit.h"
#include "article/cartmnwn.h"
#include "article/cprtsel.h"
#include "article/rules/CArticlePositionEntry.h"
#include "article/rules/StartArticle.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/CWinApp.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Builds small articles in memory, writes them to a temporary VT.DAT and runs the real article
// window against them inside a frame that records what the window sends it. The fixture lays down
// the data first, because the window already loads its start article while it is created. A test
// then sends the window a request that hands over a reference or history entry, lets the queued
// messages run, and reads the result from the window, the frame's records and the loader's list of
// tried numbers. The title fitting test stands apart and works on a made-up text measure, without
// a window.
ArticleSpec Article(const std::string& title, int sections, int related = 0, int tables = 0)
{
    ArticleSpec spec;
    spec.title = title;
    for (int s = 0; s < sections; ++s)
        spec.sections.push_back(TextSection({{0, title + " section " + std::to_string(s)}}));
    for (int r = 0; r < related; ++r)
        spec.related.push_back({"Related " + std::to_string(r), "vt://000124"});
    for (int t = 0; t < tables; ++t)
        spec.tables.push_back({"Table " + std::to_string(t), "\x05", 0, 0, 0, 0, 1, "\x05", "abc", 0});
    return spec;
}

class ArticleWindowTest : public ArticleFixture {
protected:
    void SetUp() override
    {
        ArticleFixture::SetUp();
        // VT.DAT: the fallback article 199999, an article 124 with related
        // articles, an article 125 with tables; 127 is missing.
        ByteWriter file;
        // The lambda reads the loader member when it is called, so it may be defined before the
        // loader exists, but no article may be added until the loader has been made.
        const auto add = [&](DWORD rin, const ArticleSpec& spec) {
            const WrittenArticle article = WriteArticle(spec);
            // This division is exact only because every article before it was padded to a whole
            // block of 2048 bytes. An article of two blocks at block 0 pads the file to 4096
            // bytes, so the next one starts at block 2.
            const DWORD first = static_cast<DWORD>(file.Size() / 2048);
            file.Raw(article.bytes).PadTo((first + BlocksOf(article.bytes)) * 2048);
            loader->blocks[rin] = {first, BlocksOf(article.bytes)};
        };
        loader = new FixtureLoader;
        add(kFallbackArticle, Article("Fallback", 2));
        add(124, Article("Volcano", 3, 2));
        add(125, Article("Country", 2, 0, 3));
        // The file must be on the disc before the window opens, since creating the window loads
        // the start article from it.
        dir.Write("disc1/VT.DAT", file.Bytes());

        window = OpenArticleWindow<CArticleMainWin>(frame, loader);
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        // Closing the window also deletes the loader, so the loader pointer is dead from here on.
        // The window goes before the base fixture takes down what the documents were using.
        CloseArticleWindow(frame, window);
        ArticleFixture::TearDown();
    }

    // Sends the reference as the window's own to keep, then runs the queue so that everything the
    // window posts to the frame has arrived when the caller looks. The message can be changed to
    // send the same reference as a search hit.
    void Show(std::unique_ptr<CReference> reference, UINT message = VTM_SHOWITEM)
    {
        SendOwnedMessage<CReference>(window.get(), message, IDW_ARTICLE, std::move(reference));
        uitest::ProcessMessages();
    }
    // The reference starts with no block position; the loader fills that in from its table when
    // the window asks for the article, or fails if the number is not there. The address does not
    // affect the loading, only what the window opens beside the article.
    std::unique_ptr<CReference> Link(DWORD rin, const char* url = "")
    {
        auto reference = loader->CreateReference(rin);
        reference->SetUrl(url);
        return reference;
    }
    // Gives 0 when the document has no reference, which is the state of the empty page.
    DWORD Shown() const
    {
        const CReference* reference = window->GetDocument()->GetReference();
        return reference ? reference->GetRin() : 0;
    }

    TempAnnotations annotations{dir.Path()};
    FixtureLoader* loader = nullptr; // owned by the window
    FakeFrame frame;
    // Declared after the frame, so that even without the explicit closing the window would be
    // destroyed before its parent.
    std::unique_ptr<CArticleMainWin> window;
};

TEST_F(ArticleWindowTest, CreationShowsTheStartArticleWithItsOutlineOpen)
{
    // There is no "TOP50.DAT" in the program folder: the start is 199999.
    EXPECT_EQ(Shown(), kFallbackArticle);
    EXPECT_EQ(frame.Titles(), std::vector<std::string>{"Fallback"});
    EXPECT_EQ(window->GetCurrentTab(), CArticleMainWin::OutlineTab);
    EXPECT_TRUE(window->GetTab(CArticleMainWin::OutlineTab).IsWindowVisible());
    EXPECT_TRUE(window->GetTabButton(CArticleMainWin::OutlineTab).GetCheck());
    // The fallback article is written without related articles, so its button has nothing to open.
    EXPECT_FALSE(window->GetTabButton(CArticleMainWin::RelatedTab).IsWindowEnabled());
    EXPECT_TRUE(window->GetTextView().GetLayout().GetLineCount() > 0);
}

// The second round opens a new window in the same process: it would fail if the first paint were
// remembered for the program and not for each window.
TEST_F(ArticleWindowTest, EachWindowsFirstPaintFocusesTheOutlineButtonAndLaterPaintsLeaveTheFocus)
{
    for (int opened = 0; opened < 2; ++opened) {
        SCOPED_TRACE(opened == 0 ? "the first window" : "a window opened after it");
        if (opened) {
            // The copy has to be made before the closing, which deletes the loader being copied.
            // It carries the block table along, and VT.DAT is still in place, so the new window
            // finds the same articles.
            auto* again = new FixtureLoader(*loader);
            CloseArticleWindow(frame, window);
            loader = again;
            window = OpenArticleWindow<CArticleMainWin>(frame, loader);
            ASSERT_TRUE(window);
        }
        window->UpdateWindow();
        uitest::ProcessMessages();
        EXPECT_EQ(CWnd::GetFocus(), &window->GetTabButton(CArticleMainWin::OutlineTab));
        // With the focus moved to another button, a full repaint must leave it there; a window
        // that took the focus at each paint would pull it back to the outline button.
        window->GetTabButton(CArticleMainWin::QuickFactsTab).SetFocus();
        window->Invalidate();
        window->UpdateWindow();
        EXPECT_EQ(CWnd::GetFocus(), &window->GetTabButton(CArticleMainWin::QuickFactsTab));
    }
}

TEST_F(ArticleWindowTest, RefusedRequestsChangeNothing)
{
    const CArticleDocument* before = window->GetDocument().get();
    Show(nullptr);
    // Number 124 can be loaded, so the refusal can only come from the media type and not from a
    // missing article.
    auto map = Link(124);
    map->SetType(MEDIA_MAP);
    Show(std::move(map));
    EXPECT_EQ(window->GetDocument().get(), before);
    EXPECT_EQ(frame.history.size(), 1u);
    // The single load is the start article's: a refused request must not even reach the loader.
    EXPECT_EQ(loader->loads.size(), 1u);
}

TEST_F(ArticleWindowTest, AShownArticlePushesItsEntryAndAFailedOneFallsBack)
{
    Show(Link(124));
    EXPECT_EQ(Shown(), 124u);
    EXPECT_TRUE(window->GetTabButton(CArticleMainWin::RelatedTab).IsWindowEnabled());
    EXPECT_EQ(frame.captions.back(), "ARTICLE");

    Show(Link(127));
    EXPECT_EQ(Shown(), kFallbackArticle);
    EXPECT_EQ(frame.Titles(), (std::vector<std::string>{"Fallback", "Volcano", "Fallback"}));
    // The loader is asked for 127 first and for the fallback only after that fails. The failed
    // number leaves a trace here but none among the Go Back entries.
    EXPECT_EQ(loader->loads, (std::vector<DWORD>{kFallbackArticle, 124, 127, kFallbackArticle}));
}

TEST_F(ArticleWindowTest, AShownArticleLooksAsTheWholeWindowRepaintedWouldShowIt)
{
    // Each show repaints what it changes; painting the whole window again
    // afterwards must change nothing.
    const auto repaintedWhole = [this] {
        window->Invalidate();
        window->UpdateWindow();
        return uitest::ComposedPicture(frame.m_hWnd);
    };
    // The three articles differ in what they carry: related articles, tables, and neither. Each
    // show therefore has to repaint tab buttons that change between enabled and disabled, as well
    // as the text.
    for (DWORD rin : {DWORD{124}, DWORD{125}, kFallbackArticle}) {
        Show(Link(rin));
        ASSERT_EQ(Shown(), rin);
        // This picture must be taken before the whole window is invalidated, or both pictures
        // would show the full repaint and the comparison would prove nothing.
        const uitest::WindowPicture shown = uitest::ComposedPicture(frame.m_hWnd);
        const uitest::WindowPicture whole = repaintedWhole();
        ASSERT_EQ(shown.Width(), whole.Width());
        int differing = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                differing += shown.Pixel(x, y) != whole.Pixel(x, y);
        EXPECT_EQ(differing, 0) << "article " << rin;
    }
}

TEST_F(ArticleWindowTest, WhenTheFallbackFailsTooAnEmptyPageIsShown)
{
    // The start article is already on show; emptying the table now makes both the requested
    // article and the fallback fail.
    loader->blocks.clear();
    Show(Link(127));
    ASSERT_NE(window->GetDocument(), nullptr);
    // The window keeps a document object even when nothing loads, so callers may use the document
    // but must test its reference for null.
    EXPECT_EQ(window->GetDocument()->GetReference(), nullptr);
    EXPECT_EQ(frame.history.size(), 1u);
    window->Invalidate();
    window->UpdateWindow();
    // The text view lays its article out when it paints, so a line count of 0 means something only
    // after this paint.
    window->GetTextView().UpdateWindow();
    EXPECT_EQ(window->GetTextView().GetLayout().GetLineCount(), 0);
}

TEST_F(ArticleWindowTest, ATableLinkOpensQuickFactsAndAnOrdinaryLinkTheOutline)
{
    // The ending "(T)" on the address is what makes this a table link. The number is that of the
    // article itself, so the same article is loaded as for a plain link.
    Show(Link(125, "vt://000125(T)"));
    EXPECT_EQ(window->GetCurrentTab(), CArticleMainWin::QuickFactsTab);
    EXPECT_TRUE(window->GetTab(CArticleMainWin::QuickFactsTab).IsWindowVisible());
    EXPECT_FALSE(window->GetTab(CArticleMainWin::OutlineTab).IsWindowVisible());
    Show(Link(124, "vt://000124"));
    EXPECT_EQ(window->GetCurrentTab(), CArticleMainWin::OutlineTab);

    // A search result that is not a table link brings the search tab back.
    Show(Link(124, "vt://000124"), VTM_SHOWSEARCHHIT);
    EXPECT_EQ(window->GetCurrentTab(), CArticleMainWin::OutlineTab);
    // The count covers all three shows, so it also proves that the two ordinary requests did not
    // ask for the search tab.
    EXPECT_EQ(frame.searchTabAgain, 1);
}

TEST_F(ArticleWindowTest, AFirstHitInATableHandsTheSharedDocumentToTheTableWindow)
{
    auto reference = Link(125);
    auto hits = std::make_unique<CHitList>();
    // A hit with 202 as its first number leads to the table with index 2, the last of the three,
    // as the title and the current table below confirm.
    hits->Add(CHit(202, 0, 0));
    reference->SetHitList(std::move(hits));
    Show(std::move(reference));
    ASSERT_EQ(frame.tables.size(), 1u);
    EXPECT_EQ(frame.tables[0].first, IDW_TABLE);
    // The pointers are equal, so the table window gets the very document on show and not a copy of
    // it.
    EXPECT_EQ(frame.tables[0].second, window->GetDocument());
    // One entry for the table, titled with its title; no "Article" entry.
    EXPECT_EQ(frame.Titles(), (std::vector<std::string>{"Fallback", "Table 2"}));

    std::shared_ptr<CArticleDocument> table = frame.tables[0].second;
    ASSERT_NE(table, nullptr);
    Show(Link(124));
    // The next article replaced the window's document; the table's lives on.
    EXPECT_NE(window->GetDocument(), table);
    EXPECT_EQ(table->GetTableCount(), 3);
    EXPECT_EQ(table->GetCurrentTable(), 2);
    // The table's document is shared by the table request alone.
    EXPECT_EQ(table.use_count(), 2);

    // Going back to the table entry opens the table again, with no new entry.
    const std::size_t entries = frame.history.size();
    // Moving the entry out leaves a null pointer in its place, and the list keeps its length of 3.
    // The list of titles must not be asked for after this, as it would go through that null entry.
    std::unique_ptr<CHistoryItem> entry = std::move(frame.history[1]);
    SendOwnedMessage<VTM_SHOWHISTORY>(window.get(), IDW_ARTICLE, std::move(entry));
    uitest::ProcessMessages();
    EXPECT_EQ(frame.tables.size(), 2u);
    EXPECT_EQ(frame.history.size(), entries + 1); // the entry itself, put back
}

TEST_F(ArticleWindowTest, DoubleClickingAQuickFactsTitleOpensThatTable)
{
    Show(Link(125, "vt://000125(T)"));
    auto& tab = static_cast<CQuickFactsWin&>(window->GetTab(CArticleMainWin::QuickFactsTab));
    CVTListWnd& list = tab.GetList();
    ASSERT_EQ(list.GetItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.GetItemData(list.GetItemAt(i)), CQuickFactsWin::kTableItem + static_cast<DWORD>(i)) << i;
    EXPECT_EQ(list.GetItemText(list.GetItemAt(2)).str(), "Table 2");

    const std::size_t entries = frame.history.size();
    // The row is selected first because the notification below carries only a fixed point near the
    // corner, while the table expected to open is the third one.
    ASSERT_TRUE(list.SelectItem(list.GetItemAt(2)));
    list.SendTreeNotify(CPoint(5, 5), NM_DBLCLK);
    uitest::ProcessMessages();
    ASSERT_EQ(frame.tables.size(), 1u);
    EXPECT_EQ(window->GetDocument()->GetCurrentTable(), 2);
    ASSERT_EQ(frame.history.size(), entries + 1);
    EXPECT_EQ(frame.history.back()->GetTitle().str(), "Table 2");
}

TEST_F(ArticleWindowTest, GoingBackToAnArticleWithoutRelatedArticlesClosesThatTab)
{
    Show(Link(124));
    window->SendMessage(WM_COMMAND, 20002, 0);
    ASSERT_EQ(window->GetCurrentTab(), CArticleMainWin::RelatedTab);
    // Going back is asked with a history entry and not a plain reference. A plain link would open
    // the outline, whereas here the related tab has to close and leave no tab open.
    auto entry = std::make_unique<CArticlePositionEntry>(Link(kFallbackArticle));
    SendOwnedMessage<VTM_SHOWHISTORY>(window.get(), IDW_ARTICLE, std::move(entry));
    uitest::ProcessMessages();
    EXPECT_EQ(Shown(), kFallbackArticle);
    EXPECT_EQ(window->GetCurrentTab(), CArticleMainWin::NoTab);
    EXPECT_FALSE(window->GetTabButton(CArticleMainWin::RelatedTab).IsWindowEnabled());
}

TEST_F(ArticleWindowTest, TheLayoutIsTallAbove420Pixels)
{
    CRect before;
    // At exactly 420 the window still has the low layout, with the button at 140; one pixel more
    // moves it down to 180. Testing both sides of the limit catches a comparison that is off by
    // one.
    window->MoveWindow(0, 0, 900, 420);
    window->GetTabButton(CArticleMainWin::RelatedTab).GetWindowRect(&before);
    frame.ScreenToClient(&before);
    EXPECT_EQ(before.top, 140);
    window->MoveWindow(0, 0, 900, 421);
    CRect after;
    window->GetTabButton(CArticleMainWin::RelatedTab).GetWindowRect(&after);
    frame.ScreenToClient(&after);
    EXPECT_EQ(after.top, 180);
}

// The note icons stand at the text view's left edge: no action button may
// cover that column, at any width.
TEST_F(ArticleWindowTest, TheNoteIconColumnIsClearOfTheActionButtons)
{
    for (int width : {640, 900, 1280}) {
        // A height of 800 is well above 420, so this checks the tall layout at each width.
        window->MoveWindow(0, 0, width, 800);
        CRect view;
        window->GetTextView().GetWindowRect(&view);
        CRect print;
        window->GetPrintButton().GetWindowRect(&print);
        // An empty rectangle would let the comparisons below pass or fail without saying anything
        // about a real button.
        ASSERT_GT(print.Width(), 0);
        EXPECT_GE(view.left, print.right) << width;
        // The column is as wide as an icon and two pixels, right of the button.
        EXPECT_LE(view.left, print.right + 2) << width;
    }
}

// The Marking button is a toggle: pressed (its pressed picture) while the
// mode is on, and let up again by everything that switches the mode off.
TEST_F(ArticleWindowTest, TheMarkingButtonIsDrawnPressedWhileMarking)
{
    CRollButton& button = window->GetMarkingButton();
    // Forces the button to paint at once and returns its pixels in row order, so that two states
    // can be compared as plain vectors.
    const auto drawn = [&] {
        button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        uitest::ProcessMessages();
        const uitest::WindowPicture picture = uitest::ComposedPicture(button.m_hWnd);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                pixels.push_back(picture.Pixel(x, y));
        return pixels;
    };
    // The reference picture is taken before the mode is first switched on; every later picture is
    // measured against it.
    const std::vector<COLORREF> up = drawn();
    const auto marking = [&] { window->SendMessage(WM_COMMAND, CArticleMainWin::kMarkingCommand, 0); };
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"the button again", marking},
        {"another article", [&] { Show(Link(124)); }},
        {"clearing the article's marks", [&] { window->SendMessage(VTM_CLEARARTICLEMARKS, 0, 0); }},
        {"clearing all marks", [&] { window->SendMessage(VTM_CLEARALLMARKS, 0, 0); }},
    };
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        // The command is a toggle, so this switches the mode on only because each earlier case has
        // left it off. A case that failed to end the mode would upset the ones after it.
        marking();
        ASSERT_TRUE(window->GetTextView().IsMarkingMode());
        EXPECT_TRUE(button.GetCheck());
        EXPECT_NE(drawn(), up) << "the button does not look pressed while marking";
        end();
        EXPECT_FALSE(window->GetTextView().IsMarkingMode());
        EXPECT_FALSE(button.GetCheck());
        EXPECT_EQ(drawn(), up);
    }
}

TEST(ArticleTitleFit, TitlesShrinkUntilTheyFit)
{
    const CRect band(100, 4, 400, 38);
    // A measure in which each character is half the cell height wide and a
    // wrapped title takes one line per 10 characters.
    const auto measure = [](const CString& title) {
        // The title is captured by value, so the returned measure does not depend on the string it
        // was made from. Wrapped, the height is one cell for each 300 pixels begun: 35 characters
        // at 32 are 560 wide and take two lines, 64 high, too tall for the band's 34.
        return [title](int cell, bool wrap) {
            const int width = title.GetLength() * cell / 2;
            return wrap ? CSize(300, cell * ((width + 299) / 300)) : CSize(width, cell);
        };
    };
    const CString words = "A title of several words that wraps";
    const ArticleTitleFit wrapped = FitArticleTitle(words, band, measure(words));
    // At 16 the 35 characters are 280 wide and fit one line of the 300 pixel band. At 18 they
    // would be 315, and two lines of 18 make 36, again over 34.
    EXPECT_EQ(wrapped.cellHeight, 16);
    // One 16-pixel line, set at the bottom of the band.
    EXPECT_EQ(wrapped.band.top, 4 + 34 - 16);
    const CString word('W', 60);
    // Sixty characters at 12 are still 360 wide on one line, more than the band's 300, so this
    // pins a size that is accepted although the unbroken word does not fit on one line.
    EXPECT_EQ(FitArticleTitle(word, band, measure(word)).cellHeight, 12);
    // At 32 the five characters are 80 wide and one line is within the 34 of the band.
    EXPECT_EQ(FitArticleTitle("Short", band, measure("Short")).cellHeight, 32);
}

TEST_F(ArticleWindowTest, PrintRunsTheSelectionAndPrintsTheChosenRange)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Show(Link(124));
    CWinApp app("vt97");
    const CString profile = (dir.Path() + "/vt.ini").c_str();
    // The application keeps a bare pointer into this string's buffer, so the string has to stay
    // alive and unchanged while printing uses it. The path keeps the settings inside the test's
    // temporary folder.
    app.m_pszProfileName = profile.GetString();
    const CString path = (dir.Path() + "/printed.pdf").c_str();
    uitest::PrintToFileScript script(path);
    bool offeredRelated = false;
    uitest::SetModalDialogHandler([&](CDialog& base) {
        // The cast is unchecked: it holds as long as the print selection is the only modal dialog
        // that runs through this handler.
        auto& dialog = static_cast<CPrintSelectDlg&>(base);
        // The state has to be read in here, while the dialog exists. Article 124 has related
        // articles, so its item should be enabled.
        offeredRelated = dialog.GetItem(5).IsWindowEnabled();
        dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kPrintId, 0);
    });
    EXPECT_TRUE(window->CanPrint());
    window->Print();
    uitest::SetModalDialogHandler(nullptr);
    EXPECT_TRUE(offeredRelated);
    EXPECT_EQ(script.Calls().size(), 1u);
    EXPECT_NE(uitest::PdfPageText(path, 1).Find("VOLCANO"), -1);
}

TEST_F(ArticleWindowTest, ChosenPartsPrintIntoOneJobUnderOneDialog)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CWinApp app("vt97");
    const CString profile = (dir.Path() + "/vt.ini").c_str();
    app.m_pszProfileName = profile.GetString();
    // Adds the outline and the related articles to the entire article, which is already checked
    // when the dialog opens; that makes three parts.
    const auto chooseArticleOutlineAndRelated = [](CDialog& d) {
        auto& dialog = static_cast<CPrintSelectDlg&>(d);
        dialog.GetItem(4).SetChecked(TRUE);
        dialog.GetItem(5).SetChecked(TRUE);
        dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kPrintId, 0);
    };
    Show(Link(124));
    const CString path = (dir.Path() + "/parts.pdf").c_str();
    {
        // The script lasts only for this block, so it is gone before the test sets its own print
        // dialog responder further down.
        uitest::PrintToFileScript script(path);
        uitest::SetModalDialogHandler(chooseArticleOutlineAndRelated);
        window->Print();
        uitest::SetModalDialogHandler(nullptr);
        EXPECT_EQ(script.Calls().size(), 1u) << "one print dialog for the command";
    }
    // Each part from a new page with its header: the article, the outline,
    // the related articles.
    ASSERT_EQ(uitest::PdfPageCount(path), 3);
    const std::string article = uitest::PdfPageText(path, 1).str();
    const std::string outline = uitest::PdfPageText(path, 2).str();
    const std::string related = uitest::PdfPageText(path, 3).str();
    for (const std::string* page : {&article, &outline, &related})
        EXPECT_NE(page->find("Printed from The Veltrane Multimedia Encyclopedia"), std::string::npos);
    EXPECT_NE(article.find("VOLCANO"), std::string::npos);
    // Section 2 is the last of the three, so finding it shows that the article was printed to its
    // end.
    EXPECT_NE(article.find("Volcano section 2"), std::string::npos);
    // The search minds capitals: the section texts contain only a small "section", so this word
    // cannot come from them. The next check makes sure that the outline page carries none of those
    // texts.
    EXPECT_NE(outline.find("Section"), std::string::npos);
    EXPECT_EQ(outline.find("Volcano section"), std::string::npos);
    EXPECT_NE(related.find("Related 1"), std::string::npos);

    // A cancelled dialog prints none of the parts and asks no more.
    int dialogs = 0;
    // A value-initialised answer counts as a cancelled dialog. With three parts checked, a count
    // of 1 shows that the first cancel ends the whole command.
    uitest::SetPrintDialogResponder([&dialogs](const PrintDialogRequest&) {
        ++dialogs;
        return PrintDialogAnswer{};
    });
    uitest::SetModalDialogHandler(chooseArticleOutlineAndRelated);
    window->Print();
    uitest::SetModalDialogHandler(nullptr);
    // The responder refers to a local counter, so it must be removed before the test returns.
    uitest::SetPrintDialogResponder(nullptr);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(ArticleWindowTest, TabListsPrintAsTheirOwnJobs)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CWinApp app("vt97");
    const CString profile = (dir.Path() + "/vt.ini").c_str();
    app.m_pszProfileName = profile.GetString();
    struct Case {
        DWORD article;
        int item; // in the print selection
        const char* entries[2];
    };
    // Each case names two texts the list must show. For the tables and the related articles these
    // are the first and the last entry, so a list cut short would be noticed; for the outline they
    // are two spellings that differ in capitals.
    const Case cases[] = {{125, 6, {"Table 0", "Table 2"}},
                          {124, 5, {"Related 0", "Related 1"}},
                          {124, 4, {"SECTION", "Section"}}};
    int run = 0;
    for (const Case& c : cases) {
        Show(Link(c.article));
        // Each run writes a file of its own, so a case cannot pass on the pages an earlier one
        // left.
        const CString path = (dir.Path() + "/list" + std::to_string(++run) + ".pdf").c_str();
        uitest::PrintToFileScript script(path);
        uitest::SetModalDialogHandler([&c](CDialog& base) {
            auto& dialog = static_cast<CPrintSelectDlg&>(base);
            // Only the list: the entire article unchecked.
            dialog.GetItem(0).SetChecked(FALSE);
            // With the article unchecked and this item the one the test checks, the single page
            // and the texts below must come from the list alone.
            dialog.GetItem(c.item).SetChecked(TRUE);
            dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kPrintId, 0);
        });
        window->Print();
        uitest::SetModalDialogHandler(nullptr);
        ASSERT_EQ(script.Calls().size(), 1u) << c.article;
        EXPECT_EQ(uitest::PdfPageCount(path), 1);
        const std::string text = uitest::PdfPageText(path, 1).str();
        for (const char* expected : {"Printed from The Veltrane Multimedia Encyclopedia", c.entries[0], c.entries[1]})
            EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

} // namespace
