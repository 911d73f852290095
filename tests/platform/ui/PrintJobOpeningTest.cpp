// Opening a print job (CPrintJob): the dialog run through the application,
// the printer's DC while the job lives, and what a cancelled or printerless
// dialog leaves (no DC; the job's message, when it has one).

#include "PrintTestSupport.h"

#include "platform/testseam/TestSeam.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/PrintJob.h"

namespace {

using print_test::PrintTest;

struct App : CWinApp {
    App() : CWinApp("Veltrane") {}
};

void AnswerWithAMissingPrinter()
{
    uitest::SetPrintDialogResponder([](const PrintDialogRequest&) {
        PrintDialogAnswer answer;
        answer.result = IDOK;
        answer.printerName = "No Such Printer";
        return answer;
    });
}

TEST_F(PrintTest, AConfirmedDialogOpensAJobOnThePrinterUntilTheJobEnds)
{
    App app;
    const CString path = PdfPath("job.pdf");
    uitest::PrintToFileScript script(path);
    {
        CPrintJob job(nullptr, kNoPrinterMessage);
        ASSERT_TRUE(job.IsOpen());
        ASSERT_EQ(script.Calls().size(), 1u);
        EXPECT_TRUE(script.Calls()[0].flags & PD_NOPAGENUMS);
        EXPECT_TRUE(script.Calls()[0].flags & PD_NOSELECTION);
        CDC& dc = job.DC();
        EXPECT_TRUE(dc.IsPrinting());
        ASSERT_GT(dc.StartDoc("Veltrane Atlas"), 0);
        ASSERT_GT(dc.StartPage(), 0);
        dc.TextOut(100, 50, "Printed through the job");
        dc.EndPage();
        ASSERT_GT(dc.EndDoc(), 0);
    }
    EXPECT_NE(uitest::PdfPageText(path, 1).Find("Printed through the job"), -1);
}

TEST_F(PrintTest, ACancelledDialogOpensNoJobAndSaysNothing)
{
    App app;
    uitest::MessageBoxScript boxes;
    uitest::SetPrintDialogResponder([](const PrintDialogRequest&) { return PrintDialogAnswer{}; });
    CPrintJob job(nullptr, kNoPrinterMessage);
    EXPECT_FALSE(job.IsOpen());
    EXPECT_FALSE(job.DC().IsPrinting());
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(PrintTest, AMissingPrinterIsReportedOnlyByTheJobsThatHaveAMessage)
{
    App app;
    AnswerWithAMissingPrinter();
    {
        uitest::MessageBoxScript boxes;
        CPrintJob job(nullptr, kNoPrinterMessage);
        EXPECT_FALSE(job.IsOpen());
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, "Error:Cannot Locate Printer!");
    }
    uitest::MessageBoxScript boxes;
    CPrintJob quiet(nullptr);
    EXPECT_FALSE(quiet.IsOpen());
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(PrintTest, WithoutAnApplicationNoDialogIsShown)
{
    uitest::PrintToFileScript script(PdfPath("none.pdf"));
    CPrintJob job(nullptr, kNoPrinterMessage);
    EXPECT_FALSE(job.IsOpen());
    EXPECT_TRUE(script.Calls().empty());
}

} // namespace
