// The program on the small sample: it opens its start article laid out
// with text and a picture, follows a link to the linked article, and Go
// Back returns to the start article.

#include "TempAnnotations.h"

#include "annotationrules/StickyMessages.h"
#include "annotationrules/chilst.h"
#include "annotationrules/chltrcst.h"
#include "annotationrules/chltrec.h"
#include "annotationrules/csnote.h"
#include "annotationrules/csnrcst.h"
#include "article/ArticleRegistration.h"
#include "article/RelatedArticlesTab.h"
#include "article/cartmnwn.h"
#include "article/cprtsel.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"
#include "content/mediakind.h"
#include "platform/core/CStringArray.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDialog.h"
#include "shell/CBaseWindow.h"
#include "shell/ShellRegistry.h"
#include "shell/TabWindowBases.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "platform/ui/VirtualKeys.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"
#include "toolkit/OwnedMessages.h"

#include "../shell/ShellTestSupport.h"
#include "SampleArticles.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

struct StartChoice {
    DWORD article = 0;
    DWORD linked = 0;
};

bool HasPictureInFirstSection(const CArticleDocument& document)
{
    const auto section = document.GetSection(0);
    for (int e = 0; section && e < section->GetElementCount(); ++e) {
        const auto element = section->CreateElementCursor(e);
        if (element && element->IsInlinePicture())
            return true;
    }
    return false;
}

// An article of the sample whose first section holds a picture and whose
// link list starts with an article link anchored in that section.
std::optional<StartChoice> ChooseStartArticle()
{
    CContentServices services;
    RegisterContentServices(&services);
    services.SetCDPath(1, (SampleDir() + "/discs/VTDS400/info_dat/").c_str());
    services.SetCDPath(2, (SampleDir() + "/discs/VTD2400/info_dat/").c_str());
    CLinkManager links;
    CReferenceFactory factory;
    services.SetLinkManager(&links);
    services.SetReferenceFactory(&factory);
    std::optional<StartChoice> choice;
    const LinkRecordTable* table = links.Open() ? links.GetTableHandle() : nullptr;
    for (std::size_t i = 0; table && i < table->size() && !choice; ++i) {
        const LinkRecord& record = (*table)[i];
        if (record.GetMediaType() != MEDIA_ARTICLE)
            continue;
        CArticleDocument document;
        if (!document.LoadArticle(factory.CreateReference(record.rin)) || !HasPictureInFirstSection(document))
            continue;
        const auto targets = document.GetLinkTargets();
        const BYTE* entry = document.GetLinkEntry(0);
        const BYTE* anchor = entry ? document.GetLinkAnchor(ReadLE16(entry + 4)) : nullptr;
        if (!targets || targets->GetSize() == 0 || !anchor || CHit(ReadLE32(anchor)).GetPart() != 0)
            continue;
        const CString target = targets->GetAt(ReadLE16(entry));
        if (target.Left(5).CompareNoCase("vt://") != 0 || target.Right(3).CompareNoCase("(T)") == 0)
            continue;
        try {
            choice = StartChoice{record.rin, factory.CreateFromUrl(target)->GetRin()};
        } catch (CException* error) {
            error->Delete();
        }
    }
    RegisterContentServices(nullptr);
    return choice;
}

class ArticleAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (SampleDir().empty() || !std::filesystem::exists(SampleDir() + "/discs/VTDS400/info_dat/VT.DAT"))
            GTEST_SKIP() << "the small sample is not built";
        choice = ChooseStartArticle();
        ASSERT_TRUE(choice) << "the sample has an article with a picture and a link";
        folder.Write(ProgramNameOfThisProcess("vt97article") + ".ini", SampleProgramSettings());
        folder.Write("TOP50.DAT", std::to_string(100000000 + choice->article).substr(3) + "|Start article\r\n");
        app.SetProgramPath(folder.File(ProgramNameOfThisProcess("vt97article")).c_str());
        RegisterArticleViewer(TheShellRegistry());
    }
    void TearDown() override
    {
        TheShellRegistry().mainWindows.erase(IDW_ARTICLE);
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    CArticleMainWin* ArticleWindow() const
    {
        CBaseWindow* frame = app.GetBaseWindow();
        return frame ? dynamic_cast<CArticleMainWin*>(frame->GetArticleWindow()) : nullptr;
    }
    DWORD ShownArticle() const
    {
        const CReference* reference = ArticleWindow()->GetDocument()->GetReference();
        return reference ? reference->GetRin() : 0;
    }

    // A program name of the test's own (the settings copied), so that a test
    // run at the same time does not meet it as a running instance.
    void UseOwnProgramName(const char* name)
    {
        const std::string own = ProgramNameOfThisProcess(name);
        std::filesystem::copy_file(folder.File(ProgramNameOfThisProcess("vt97article") + ".ini"),
                                   folder.File(own + ".ini"));
        app.SetProgramPath(folder.File(own).c_str());
    }

    // Shows Germany, which borders nine countries of the small edition, in
    // the article window.
    void ShowGermany(CArticleMainWin& window)
    {
        germany = SampleArticleTitled("Germany");
        ASSERT_NE(germany, 0u);
        SendOwnedMessage<VTM_SHOWITEM>(&window, IDW_ARTICLE,
                                       ContentServices().GetReferenceFactory()->CreateReference(germany));
        uitest::ProcessMessages();
        ASSERT_EQ(ShownArticle(), germany);
    }

    std::optional<StartChoice> choice;
    DWORD germany = 0;
    TempFolder folder;
    MessageRecorder messages;
    CVTApp app;
};

// Pixels of the view's client area that are neither the page colour nor white.
int InkPixels(const uitest::WindowPicture& image, const CRect& area, bool dark)
{
    int count = 0;
    for (int y = area.top; y < area.bottom && y < image.Height(); ++y) {
        for (int x = area.left; x < area.right && x < image.Width(); ++x) {
            const COLORREF pixel = image.Pixel(x, y);
            const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
            if (dark ? r + g + b < 150 : (r != 255 || g != 249 || b != 224) && r + g + b >= 150)
                ++count;
        }
    }
    return count;
}

TEST_F(ArticleAppTest, ShowsTheStartArticleFollowsALinkAndGoesBack)
{
    ASSERT_NE(StartProgram(app, messages.texts), nullptr); // closes the splash
    CArticleMainWin* window = ArticleWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShownArticle(), choice->article);

    CArticleTextWin& view = window->GetTextView();
    view.UpdateWindow();
    const CArticleLayout& layout = view.GetLayout();
    ASSERT_GT(layout.GetLineCount(), 0);
    EXPECT_FALSE(view.IsBusy());
    bool picture = false;
    for (const ArticleLine& line : layout.GetLines())
        picture = picture || line.IsPicture();
    EXPECT_TRUE(picture);

    // The screen shows dark text in the view and the colours of the first
    // picture on its lines.
    const uitest::WindowPicture image = uitest::ComposedPicture(window->GetParent()->m_hWnd);
    CRect area;
    view.GetWindowRect(&area);
    window->GetParent()->ScreenToClient(&area);
    EXPECT_GT(InkPixels(image, area, true), 500);
    int first = 0;
    while (!layout.GetLine(first).IsPicture())
        ++first;
    const ArticleLine& pictureLine = layout.GetLine(first);
    const int lineHeight = layout.GetLineHeight();
    CRect pictureArea(area.left + pictureLine.x, area.top + (first - view.GetTopLine()) * lineHeight, 0, 0);
    pictureArea.right = pictureArea.left + 60;
    pictureArea.bottom = pictureArea.top + std::min(pictureLine.elementLines, 4) * lineHeight;
    EXPECT_GT(InkPixels(image, pictureArea, false) + InkPixels(image, pictureArea, true), 60 * lineHeight);
    if (const char* shots = std::getenv("VT_SCREENSHOT_DIR"))
        image.SavePng((std::string(shots) + "/article-start.png").c_str());

    // The first link of the first section leads to the linked article.
    const auto& rects = view.GetLinkRects().GetRects();
    ASSERT_FALSE(rects.empty());
    const auto targets = window->GetDocument()->GetLinkTargets();
    const LinkRectangle* link = nullptr;
    for (const LinkRectangle& r : rects) {
        if (!link && r.link < targets->GetSize() && targets->GetAt(r.link).Left(5).CompareNoCase("vt://") == 0 &&
            targets->GetAt(r.link).Right(3).CompareNoCase("(T)") != 0)
            link = &r;
    }
    ASSERT_NE(link, nullptr);
    const DWORD expected = ContentServices().GetReferenceFactory()->CreateFromUrl(targets->GetAt(link->link))->GetRin();
    uitest::Click(uitest::ToScreen(view.m_hWnd, link->rect.CenterPoint()));
    uitest::ProcessMessages();
    EXPECT_EQ(ShownArticle(), expected);
    view.UpdateWindow();
    EXPECT_GT(view.GetLayout().GetLineCount(), 0);
    EXPECT_FALSE(view.IsBusy());
    if (const char* shots = std::getenv("VT_SCREENSHOT_DIR"))
        uitest::ComposedPicture(window->GetParent()->m_hWnd)
            .SavePng((std::string(shots) + "/article-linked.png").c_str());

    app.GetBaseWindow()->OnGoBack();
    uitest::ProcessMessages();
    EXPECT_EQ(ShownArticle(), choice->article);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    EXPECT_EQ(EndProgram(app, app.GetBaseWindow()), 0);
}

TEST_F(ArticleAppTest, TheRelatedArticlesOfACountryListEveryNeighbourUnderItsHeading)
{
    UseOwnProgramName("vt97related");
    ASSERT_NE(StartProgram(app, messages.texts), nullptr);
    CArticleMainWin* window = ArticleWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowGermany(*window));
    window->SendMessage(WM_COMMAND, 20002, 0); // the Related Articles tab
    uitest::ProcessMessages();

    CVTListWnd& list = static_cast<CRelatedArticlesWin&>(window->GetTab(CArticleMainWin::RelatedTab)).GetList();
    // The lines after the heading, up to the next heading (a line without
    // the article icon).
    std::vector<std::string> neighbours;
    int line = 0;
    while (line < list.GetCount() && list.GetItemText(list.GetItemAt(line)) != "Neighbouring countries")
        ++line;
    ASSERT_LT(line, list.GetCount());
    for (++line; line < list.GetCount() && list.GetItemImage(list.GetItemAt(line)) != 0; ++line)
        neighbours.push_back(list.GetItemText(list.GetItemAt(line)).str());
    EXPECT_EQ(neighbours, (std::vector<std::string>{"Austria", "Belgium", "Czechia", "Denmark", "France", "Luxembourg",
                                                    "Netherlands", "Poland", "Switzerland"}));
    ASSERT_LT(line, list.GetCount());
    EXPECT_EQ(list.GetItemText(list.GetItemAt(line)), "Other countries of Western Europe");

    EXPECT_EQ(EndProgram(app, app.GetBaseWindow()), 0);
}

// A first run that ends hard (killed, crashed, its display gone) leaves no
// file the next start would call damaged: the start makes no empty files.
TEST_F(ArticleAppTest, AStartMakesNoEmptyNoteFiles)
{
    UseOwnProgramName("vt97fresh");
    ASSERT_NE(StartProgram(app, messages.texts), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder.File("sticky.nte")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("hilite.dat")));
    EXPECT_EQ(EndProgram(app, app.GetBaseWindow()), 0);
    EXPECT_EQ(folder.Read("sticky.nte"), std::string(2, '\0'));
}

// The empty files such a run of an earlier release left are read as no
// notes and no marks, without a message over the splash.
TEST_F(ArticleAppTest, EmptyNoteFilesLeftByAnEarlierRunAreNoDamage)
{
    UseOwnProgramName("vt97empty");
    folder.Write("sticky.nte", "");
    folder.Write("hilite.dat", "");
    ASSERT_NE(StartProgram(app, messages.texts), nullptr);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_EQ(app.GetStickyRecordSet()->GetSize(), 0);
    EXPECT_EQ(EndProgram(app, app.GetBaseWindow()), 0);
    EXPECT_EQ(folder.Read("sticky.nte"), std::string(2, '\0'));
    EXPECT_EQ(folder.Read("hilite.dat"), std::string(2, '\0'));
    EXPECT_FALSE(std::filesystem::exists(folder.File("sticky.nte.bad")));
}

// A point of the view's text on screen that is no link: a press there
// marks a word in marking mode.
std::optional<CPoint> PlainTextPoint(const CArticleTextWin& view)
{
    const CArticleLayout& layout = view.GetLayout();
    const int height = layout.GetLineHeight();
    for (int i = view.GetTopLine(); i < layout.GetLineCount() && i < view.GetTopLine() + 20; ++i) {
        const ArticleLine& line = layout.GetLine(i);
        if (line.IsPicture())
            continue;
        const CPoint point(line.x + 4, (i - view.GetTopLine()) * height + height / 2);
        bool onLink = false;
        for (const LinkRectangle& link : view.GetLinkRects().GetRects())
            onLink = onLink || link.rect.PtInRect(point);
        if (!onLink)
            return point;
    }
    return std::nullopt;
}

// What a kill -9 of the running program leaves is what is on the disc at
// that moment: the note and the mark made in the run are there, and the
// next start finds them.
TEST_F(ArticleAppTest, ANoteAndAMarkAreOnTheDiscWhileTheProgramRuns)
{
    UseOwnProgramName("vt97kept");
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    CArticleMainWin* window = ArticleWindow();
    ASSERT_NE(window, nullptr);
    CArticleTextWin& view = window->GetTextView();
    view.UpdateWindow();

    uitest::SetModalDialogHandler([](CDialog& dialog) {
        dialog.GetDlgItem(IDC_STICKY_TITLE)->SetWindowText("Read again");
        dialog.GetDlgItem(IDC_STICKY_TEXT)->SetWindowText("the second paragraph");
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STICKY_PLACE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_STICKY_PLACE)->GetSafeHwnd()));
    });
    window->SendMessage(WM_COMMAND, CArticleMainWin::kNoteCommand, 0);
    uitest::SetModalDialogHandler(nullptr);
    uitest::ProcessMessages();
    ASSERT_EQ(app.GetStickyRecordSet()->GetSize(), 1);

    window->SendMessage(WM_COMMAND, CArticleMainWin::kMarkingCommand, 0);
    ASSERT_TRUE(view.IsMarkingMode());
    const std::optional<CPoint> word = PlainTextPoint(view);
    ASSERT_TRUE(word);
    uitest::Click(uitest::ToScreen(view.m_hWnd, *word));
    uitest::ProcessMessages();
    ASSERT_TRUE(view.HasArticleHighlights());

    // The files as the kill leaves them.
    const std::filesystem::path killed = folder.Dir() / "killed";
    std::filesystem::create_directory(killed);
    for (const char* file : {"sticky.nte", "hilite.dat"}) {
        ASSERT_TRUE(std::filesystem::exists(folder.File(file))) << file;
        std::filesystem::copy_file(folder.File(file), killed / file);
    }
    EXPECT_EQ(EndProgram(app, frame), 0);

    TempAnnotations afterKill(killed.string());
    CStickyRecordSet notes;
    ASSERT_EQ(notes.GetSize(), 1);
    EXPECT_STREQ(notes.GetNote(0)->GetTitle(), "Read again");
    EXPECT_STREQ(notes.GetNote(0)->GetText(), "the second paragraph");
    EXPECT_EQ(notes.GetNote(0)->GetTopic(), choice->article);
    CHiliteRecordSet marks;
    const CHiliteRecord* record = marks.FindRecord(choice->article);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetMarks().GetCount(), 1);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

// The page of a printout whose text holds `text` (from 1); 0 when none.
int PageWith(const CString& pdf, const char* text)
{
    for (int page = 1; page <= uitest::PdfPageCount(pdf); ++page)
        if (uitest::PdfPageText(pdf, page).Find(text) != -1)
            return page;
    return 0;
}

TEST_F(ArticleAppTest, ACountryPrintsWithEveryPartTickedUnderOnePrintDialog)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext") || !std::filesystem::exists("/usr/bin/pdfimages"))
        GTEST_SKIP() << "pdftotext and pdfimages (poppler-utils) are not installed";
    UseOwnProgramName("vt97print");
    ASSERT_NE(StartProgram(app, messages.texts), nullptr);
    CArticleMainWin* window = ArticleWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(ShowGermany(*window));
    // The article's opening picture, as the disc holds it.
    ASSERT_TRUE(HasPictureInFirstSection(*window->GetDocument()));

    const CString pdf = folder.File("germany.pdf").c_str();
    uitest::PrintToFileScript script(pdf);
    std::vector<bool> offered;
    uitest::SetModalDialogHandler([&offered](CDialog& base) {
        auto& dialog = static_cast<CPrintSelectDlg&>(base);
        // The entire article is ticked already; the outline, the related
        // articles and the quick facts are ticked too.
        for (int item : {4, 5, 6}) {
            offered.push_back(dialog.GetItem(item).IsWindowEnabled() != FALSE);
            dialog.GetItem(item).SetChecked(TRUE);
        }
        dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kPrintId, 0);
    });
    window->Print();
    uitest::SetModalDialogHandler(nullptr);
    EXPECT_EQ(offered, std::vector<bool>(3, true));
    EXPECT_EQ(script.Calls().size(), 1u) << "one print dialog for the one print command";

    // The parts in their order, each from a page of its own with its header.
    const int pages = uitest::PdfPageCount(pdf);
    ASSERT_GE(pages, 4);
    for (int page = 1; page <= pages; ++page)
        EXPECT_NE(uitest::PdfPageText(pdf, page).Find("Printed from The Veltrane Multimedia Encyclopedia"), -1) << page;
    EXPECT_NE(uitest::PdfPageText(pdf, 1).Find("GERMANY"), -1);
    const int outline = PageWith(pdf, "Map of Germany");
    const int related = PageWith(pdf, "Neighbouring countries");
    const int quickFacts = PageWith(pdf, "Capital");
    EXPECT_GT(outline, 1);
    EXPECT_GT(related, outline);
    ASSERT_GT(quickFacts, related);

    // The quick facts with the rows of the table, not only its title.
    const std::string facts = uitest::PdfPageText(pdf, quickFacts).str();
    for (const char* row : {"Capital", "Berlin", "Language", "German", "Neighbours", "Austria"})
        EXPECT_NE(facts.find(row), std::string::npos) << row;

    // The article's page holds its opening picture, drawn in its own
    // proportions and no wider than the page.
    const std::vector<uitest::PdfImage> pictures = uitest::PdfPageImages(pdf, 1);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NEAR(pictures[0].xPpi, pictures[0].yPpi, 1);
    ASSERT_GT(pictures[0].xPpi, 0);
    EXPECT_LT(pictures[0].width / pictures[0].xPpi, 8);

    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_EQ(EndProgram(app, app.GetBaseWindow()), 0);
}

TEST_F(ArticleAppTest, TabMovesTheFocusBetweenTheArticleWindowsButtons)
{
    ASSERT_NE(StartProgram(app, messages.texts), nullptr);
    CArticleMainWin* window = ArticleWindow();
    ASSERT_NE(window, nullptr);
    ShowGermany(*window);
    const auto focus = [] {
        const CWnd* f = CWnd::GetFocus();
        return f ? f->m_hWnd : nullptr;
    };
    const HWND outline = window->GetTabButton(CArticleMainWin::OutlineTab).m_hWnd;
    const HWND related = window->GetTabButton(CArticleMainWin::RelatedTab).m_hWnd;
    const HWND quickFacts = window->GetTabButton(CArticleMainWin::QuickFactsTab).m_hWnd;
    window->GetTabButton(CArticleMainWin::OutlineTab).SetFocus();
    const struct {
        UINT keys;
        HWND to;
    } presses[] = {{0, related}, {0, quickFacts}, {MK_SHIFT, related}, {MK_SHIFT, outline}};
    for (const auto& press : presses) {
        uitest::PressKey(VK_TAB, press.keys);
        uitest::ProcessMessages();
        EXPECT_EQ(focus(), press.to);
    }
    EXPECT_EQ(ShownArticle(), germany) << "Tab opens nothing";
    EXPECT_EQ(EndProgram(app, app.GetBaseWindow()), 0);
}

} // namespace

// The search tab open over the article stays behind when an article is
// opened from another window (the atlas, here its stand-in): the old
// results do not come back over it. The toolbar's Article button still
// brings the article back with its tab.
TEST_F(ArticleAppTest, AnArticleOpenedFromElsewhereComesWithoutTheOldSearchTab)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    frame->OnFind();
    uitest::ProcessMessages();
    CWnd* search = frame->GetSearchTab();
    ASSERT_TRUE(search && search->IsWindowVisible());

    ASSERT_TRUE(frame->ActivateMainWindow(IDW_ATLAS, FALSE));
    uitest::ProcessMessages();
    PostOwnedMessage<VTM_SHOWITEM>(frame, IDW_ARTICLE,
                                   ContentServices().GetReferenceFactory()->CreateReference(choice->linked));
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetCurrentMainWindow(), frame->GetArticleWindow());
    EXPECT_EQ(ShownArticle(), choice->linked);
    EXPECT_FALSE(search->IsWindowVisible());

    EXPECT_EQ(EndProgram(app, frame), 0);
}
