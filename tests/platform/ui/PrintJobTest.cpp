// Printer DCs: documents, pages, device capabilities and fonts at the
// printer's resolution, written to PDF files and read back with pdftotext.

#include "PrintTestSupport.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/PrintTypes.h"

namespace {

using print_test::PrintTest;

// Drives printer DCs without a dialog, from CreateDC through StartDoc, StartPage, EndPage and
// EndDoc, and checks return values, measurements and the text found in the resulting PDF. CreateDC
// only takes note of the output file; the file is opened at the first page, which is why an empty
// document leaves none and a bad folder shows up at StartPage. Calls out of this order give
// SP_ERROR. The PDF is read only after EndDoc.
TEST_F(PrintTest, TwoPageJobWritesWhatEachPageDrew)
{
    const CString path = PdfPath("two pages.pdf");
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, path, nullptr));
    EXPECT_TRUE(dc.IsPrinting());
    CFont font;
    // The DC is passed so that the size follows the printer's resolution: 120 tenths of a point at
    // 600 dpi are 12 * 600 / 72 = 100 pixels.
    ASSERT_TRUE(font.CreatePointFont(120, "Arial", &dc));
    CFont* previous = dc.SelectObject(&font);
    ASSERT_NE(previous, nullptr);

    DOCINFO info;
    info.lpszDocName = "Veltrane Multimedia Encyclopedia Article";
    EXPECT_GT(dc.StartDoc(&info), 0);
    EXPECT_FALSE(Exists(path)) << "nothing is written before the first page";
    EXPECT_GT(dc.StartPage(), 0);
    // The byte E9 is an accented e in the Windows Latin code page; it has to survive the way into
    // the PDF and back through pdftotext.
    EXPECT_TRUE(dc.TextOut(100, 400, "First page: Caf\xe9 society"));
    EXPECT_GT(dc.EndPage(), 0);
    dc.TextOut(100, 600, "Between the pages");
    EXPECT_GT(dc.StartPage(), 0);
    RECT box{100, 400, dc.GetDeviceCaps(HORZRES) - 100, 2000};
    dc.DrawText("Second page, drawn as a paragraph", &box, DT_WORDBREAK | DT_CENTER);
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0);
    // The font was declared after the DC and is destroyed before it, so it must not stay selected.
    dc.SelectObject(previous);
    EXPECT_TRUE(dc.DeleteDC());

    ASSERT_EQ(uitest::PdfPageCount(path), 2);
    const CString first = uitest::PdfPageText(path, 1);
    const CString second = uitest::PdfPageText(path, 2);
    EXPECT_NE(first.Find("First page: Caf\xe9 society"), -1) << first.GetString();
    EXPECT_NE(second.Find("Second page, drawn as a paragraph"), -1) << second.GetString();
    EXPECT_EQ(first.Find("Second"), -1);
    EXPECT_EQ(first.Find("Between"), -1) << "drawing outside a page is lost";
    EXPECT_EQ(second.Find("Between"), -1);
}

TEST_F(PrintTest, DeviceCapsAndFontsFollowThePrinter)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, PdfPath("caps.pdf"), nullptr));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), kPrinterDpi);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), kPrinterDpi);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    // A printable area of a portrait sheet (A4 or Letter) at 600 dpi.
    const int width = dc.GetDeviceCaps(HORZRES);
    const int height = dc.GetDeviceCaps(VERTRES);
    // A4 is about 4960 pixels wide at 600 dpi and Letter 5100, so a width below 5100 allows for
    // either sheet less its margins.
    EXPECT_GT(width, 4500);
    EXPECT_LT(width, 5100);
    EXPECT_GT(height, width);

    // 9 points at 600 dpi are 75 printer pixels.
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial", &dc));
    LOGFONT log{};
    font.GetLogFont(&log);
    // A negative lfHeight asks for the height of the characters; the cell measured below adds room
    // to it, hence tmHeight from 75 up.
    EXPECT_EQ(log.lfHeight, -75);
    dc.SelectObject(&font);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    EXPECT_GE(metrics.tmHeight, 75);
    EXPECT_LT(metrics.tmHeight, 95);
    const CSize extent = dc.GetTextExtent("Printed from The Veltrane Multimedia Encyclopedia");
    // At 96 dpi 9 points are 12 pixels, and these 49 characters would each need more than 20 to
    // pass 1000.
    EXPECT_GT(extent.cx, 1000) << "measured in printer pixels";
    dc.SelectStockObject(SYSTEM_FONT);
}

TEST_F(PrintTest, DocumentWithoutPagesWritesNothing)
{
    const CString path = PdfPath("empty.pdf");
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, path, nullptr));
    EXPECT_GT(dc.StartDoc("Veltrane Multimedia Encyclopedia Quick Facts"), 0);
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_FALSE(Exists(path));
}

TEST_F(PrintTest, AbortedDocumentLeavesNoFile)
{
    const CString path = PdfPath("aborted.pdf");
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, path, nullptr));
    ASSERT_GT(dc.StartDoc("Aborted"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(100, 100, "never printed");
    // A page is open and drawn on at this point; AbortDoc ends page and document together and no
    // file remains.
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(dc.EndDoc(), SP_ERROR) << "the document is over";
}

TEST_F(PrintTest, JobCallsOutOfOrderFail)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, PdfPath("order.pdf"), nullptr));
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    EXPECT_EQ(dc.EndPage(), SP_ERROR);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
    EXPECT_EQ(dc.AbortDoc(), SP_ERROR);
    ASSERT_GT(dc.StartDoc("Order"), 0);
    // A second StartDoc is refused but leaves the first document open, so the EndDoc below still
    // succeeds.
    EXPECT_EQ(dc.StartDoc("Again"), SP_ERROR);
    EXPECT_EQ(dc.EndPage(), SP_ERROR);
    EXPECT_GT(dc.EndDoc(), 0);

    CDC screen;
    EXPECT_EQ(screen.StartDoc("No printer"), SP_ERROR);
    EXPECT_EQ(screen.Detach(), nullptr);
}

TEST_F(PrintTest, UnwritableOutputFailsWithoutAFile)
{
    CDC dc;
    // The missing folder goes unnoticed here and at StartDoc, because the file is not opened until
    // StartPage.
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, PdfPath("no such folder/out.pdf"), nullptr));
    ASSERT_GT(dc.StartDoc("Unwritable"), 0);
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    dc.TextOut(0, 0, "lost");
    EXPECT_EQ(dc.EndPage(), SP_ERROR);
    EXPECT_EQ(dc.EndDoc(), SP_ERROR) << "a failed job is not reported as printed";

    CDC refused;
    // These two are refused at once, by CreateDC itself: a path with a drive letter and a printer
    // that is not known.
    EXPECT_FALSE(refused.CreateDC(nullptr, nullptr, "C:\\out.pdf", nullptr));
    EXPECT_FALSE(refused.CreateDC(nullptr, "No Such Printer", nullptr, nullptr));
    EXPECT_EQ(refused.GetSafeHdc(), nullptr);
}

TEST_F(PrintTest, DocumentOutputGoesToItsOwnFile)
{
    const CString setUp = PdfPath("set-up.pdf");
    const CString own = PdfPath("own.pdf");
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, setUp, nullptr));
    DOCINFO info;
    info.lpszDocName = "Own output";
    // The document's own output name takes the place of the DC's file for this job, so set-up.pdf
    // is never made.
    info.lpszOutput = own;
    ASSERT_GT(dc.StartDoc(&info), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(100, 100, "to its own file");
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
    EXPECT_NE(uitest::PdfPageText(own, 1).Find("to its own file"), -1);
    EXPECT_FALSE(Exists(setUp));
}

} // namespace
