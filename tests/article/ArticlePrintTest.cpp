// Printing the article text to a PDF printer through the print dialog's
// test seam, read back with pdftotext: the page frame, the captions of
// each request, the page limits of the preferences, a section longer than
// many pages, and the whole paragraphs of a selection.

#include "rules/ArticleTestSupport.h"
#include "ArticleViewSupport.h"

#include "article/rules/ArticlePrintLayout.h"
#include "platform/ui/CWinApp.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Makes a single unbroken paragraph of 1500 copies of a 34-character phrase, 51,000 characters in
// all, so that its section cannot fit on one page and has to be split inside the paragraph.
std::string LongParagraph()
{
    std::string words;
    for (int i = 0; i < 1500; ++i)
        words += "printed words of one long section ";
    return words;
}

// A skip in SetUp still leads to TearDown, so the teardown has to cope with a window that was
// never created.
class ArticlePrintTest : public ArticleFixture {
protected:
    void SetUp() override
    {
        ArticleFixture::SetUp();
        if (!std::filesystem::exists("/usr/bin/pdftotext"))
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        // The application gets a pointer into this string, so the string is a member and must not
        // change while the application uses it.
        profile = (dir.Path() + "/vt.ini").c_str();
        app.m_pszProfileName = profile.GetString();
    }
    void TearDown() override
    {
        // The window goes first, and the messages left over are run or dropped so that none
        // reaches the next test.
        window.DestroyWindow();
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
        ArticleFixture::TearDown();
    }

    // The document is set before the view is created, because the view's owner hands out this
    // pointer. A failed assertion here leaves only this helper, not the test that called it.
    void Show(const ArticleSpec& spec)
    {
        window.document = Load(spec);
        ASSERT_TRUE(window.CreateEx(0, nullptr, "article", WS_POPUP | WS_VISIBLE, CRect(100, 100, 600, 400), nullptr, 0));
        ASSERT_TRUE(window.view.Create(nullptr, "Article Text", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                       CRect(0, 0, 500, 300), &window, 0));
        window.view.UpdateWindow();
        uitest::ProcessMessages();
    }
    // Prints with the request `mode` into a new PDF file; its path.
    CString Print(int mode, const char* name)
    {
        const CString path = (dir.Path() + "/" + name).c_str();
        uitest::PrintToFileScript script(path);
        // The request is sent, not posted, so printing is over before the script goes out of scope
        // and the file can be read on return.
        window.view.SendMessage(CArticleTextWin::kPrintText, 0, mode);
        return path;
    }
    void SetPreference(const char* key, const char* value)
    {
        app.WriteProfileString("Veltrane Multimedia Encyclopedia 1997", key, value);
    }

    CWinApp app{"vt97"};
    CString profile;
    TempAnnotations annotations{dir.Path()};
    FakeArticleWindow window;
};

// The short second section follows the long one, so finding its text on the last page shows that
// printing got past the long paragraph.
ArticleSpec LongArticle()
{
    ArticleSpec spec;
    spec.title = "Long Article";
    spec.sections = {TextSection({{0, LongParagraph()}}), TextSection({{0, "The second section."}})};
    return spec;
}

TEST_F(ArticlePrintTest, ALongSectionPrintsOnAsManyPagesAsItNeeds)
{
    Show(LongArticle());
    const CString path = Print(kPrintEntireArticle, "whole.pdf");
    const int pages = uitest::PdfPageCount(path);
    // The count is also used as a page number below, so the test stops here when it is too small.
    ASSERT_GE(pages, 5);
    const std::string first = uitest::PdfPageText(path, 1).str();
    EXPECT_NE(first.find("Printed from The Veltrane Multimedia Encyclopedia"), std::string::npos);
    EXPECT_NE(first.find("LONG ARTICLE"), std::string::npos);
    // The first page carries no number; numbering shows from page 2 on.
    EXPECT_EQ(first.find("Page 1"), std::string::npos);
    EXPECT_NE(uitest::PdfPageText(path, 2).str().find("Page 2"), std::string::npos);
    const std::string last = uitest::PdfPageText(path, pages).str();
    EXPECT_NE(last.find("The second section."), std::string::npos) << "nothing of the long section is cut";
    EXPECT_NE(last.find("Page " + std::to_string(pages)), std::string::npos);
}

TEST_F(ArticlePrintTest, ThePageLimitCountsPagesWhenLimitingIsOn)
{
    Show(LongArticle());
    struct Case {
        const char* limit;
        const char* pages;
        int printed; // 0: every page
    };
    // The settings stay from row to row, so each row writes both. With limiting on, "2" gives two
    // pages, while a missing value and "0" both give one; "n" ignores the 2 and prints everything.
    const Case cases[] = {{"y", "2", 2}, {"Y", nullptr, 1}, {"y", "0", 1}, {"n", "2", 0}};
    int run = 0;
    for (const Case& c : cases) {
        SetPreference("LPL", c.limit);
        SetPreference("MP", c.pages);
        // Each run gets its own file name, so a count cannot come from an earlier printout.
        const CString path = Print(kPrintEntireArticle, ("limit" + std::to_string(++run) + ".pdf").c_str());
        if (c.printed)
            EXPECT_EQ(uitest::PdfPageCount(path), c.printed) << c.limit << " " << (c.pages ? c.pages : "-");
        else
            EXPECT_GE(uitest::PdfPageCount(path), 5);
    }
}

TEST_F(ArticlePrintTest, RequestsPrintTheirRangeWithTheirCaption)
{
    Show(LongArticle());
    CString path = Print(kPrintCurrentPage, "page.pdf");
    EXPECT_EQ(uitest::PdfPageCount(path), 1);
    EXPECT_NE(uitest::PdfPageText(path, 1).str().find("(Print Current Page)"), std::string::npos);

    path = Print(kPrintCurrentSection, "section.pdf");
    const int pages = uitest::PdfPageCount(path);
    // The bound is one page below that of the whole article, since the second section is left out.
    ASSERT_GE(pages, 4);
    EXPECT_NE(uitest::PdfPageText(path, 2).str().find("(Print Current Section)"), std::string::npos);
    EXPECT_EQ(uitest::PdfPageText(path, pages).str().find("The second section."), std::string::npos);
}

TEST_F(ArticlePrintTest, SelectedTextPrintsWholeParagraphs)
{
    ArticleSpec spec;
    spec.title = "Paragraphs";
    spec.sections = {TextSection({{0, "First paragraph stays out."}, {0, "Second paragraph is chosen."},
                                  {0, "Third paragraph stays out."}})};
    Show(spec);
    // Finds the first laid-out line of element 1, the second paragraph counting from zero.
    int line = 0;
    const CArticleLayout& layout = window.view.GetLayout();
    while (line < layout.GetLineCount() && layout.GetLine(line).element != 1)
        ++line;
    ASSERT_LT(line, layout.GetLineCount());
    const int height = layout.GetLineHeight();
    uitest::Click(uitest::ToScreen(window.view.m_hWnd, CPoint(layout.GetLine(line).x + 60, line * height + height / 2)));
    uitest::ProcessMessages();
    ASSERT_TRUE(window.view.GetSelection().Exists());

    const std::string text = uitest::PdfPageText(Print(kPrintSelectedText, "selected.pdf"), 1).str();
    EXPECT_NE(text.find("(Print Selected Text)"), std::string::npos);
    EXPECT_NE(text.find("Second paragraph is chosen."), std::string::npos);
    // Both neighbours contain these words, so one search rules out the paragraph before and the
    // one after.
    EXPECT_EQ(text.find("stays out"), std::string::npos);
}

} // namespace
