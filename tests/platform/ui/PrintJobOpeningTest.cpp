// Opening a print job (CPrintJob): the dialog run through the application,
// the printer's DC while the job lives, and what a cancelled or printerless
// dialog leaves (no DC; the job's message, when it has one), and the jobs
// of one print command sharing one dialog and one document.

#include "PrintTestSupport.h"

#include "platform/testseam/TestSeam.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/PrintCommand.h"
#include "platform/ui/PrintJob.h"

namespace {

using print_test::PrintTest;

// Opens CPrintJob objects against scripted dialogs and checks when a job gets a printer, when it
// reports a missing one and how often the user is asked. A job runs its dialog in its constructor
// through the current application, so each test that expects a dialog makes an App first.
// PrintCommand changes this for the jobs made while it lives: the first one's outcome, good or
// bad, serves the later ones too, and the document is finished when the outermost command ends.
struct App : CWinApp {
    App() : CWinApp("Veltrane") {}
};

// Confirms the dialog but names an unknown printer, which sets this case apart from Cancel: only
// here does a job have something to report.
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
        // The job has a block of its own, so its destructor has let go of the printer before the
        // PDF is read.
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
    // DC() may be called on a job that did not open; it gives a DC that is not printing.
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
    // The same failure without a message argument: the job stays closed and no box appears.
    CPrintJob quiet(nullptr);
    EXPECT_FALSE(quiet.IsOpen());
    EXPECT_TRUE(boxes.Calls().empty());
}

// One part of a print command: a document of one page with `text`.
void PrintPart(const char* text, bool expectOpen = true)
{
    CPrintJob job(nullptr, kNoPrinterMessage);
    ASSERT_EQ(job.IsOpen(), expectOpen) << text;
    if (!expectOpen)
        return;
    CDC& dc = job.DC();
    // Each part finds the DC as the dialog gave it, whatever the last set.
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0)) << text;
    // StartDoc and EndDoc succeed in each part, even where an enclosing command joins the parts
    // into one document.
    ASSERT_GT(dc.StartDoc(text), 0);
    ASSERT_GT(dc.StartPage(), 0);
    // Blue is left set on purpose: if the DC were handed on unchanged, the next part's check for
    // black text would fail.
    dc.SetTextColor(RGB(0, 0, 255));
    dc.TextOut(100, 50, text);
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
}

TEST_F(PrintTest, TheJobsOfAPrintCommandShareOneDialogAndOneDocument)
{
    App app;
    const CString path = PdfPath("command.pdf");
    uitest::PrintToFileScript script(path);
    {
        const PrintCommand command;
        PrintPart("First part");
        {
            // The end of this inner command must not close the document, since "Third part" still
            // has to land in the same file.
            const PrintCommand inner; // joins the outer command
            PrintPart("Second part");
        }
        PrintPart("Third part");
        EXPECT_EQ(script.Calls().size(), 1u);
        EXPECT_EQ(uitest::PdfPageCount(path), 0) << "the document ends with the command";
    }
    // Three StartDoc and EndDoc pairs of one page each have become a single file of three pages,
    // in the order printed.
    ASSERT_EQ(uitest::PdfPageCount(path), 3);
    EXPECT_NE(uitest::PdfPageText(path, 1).Find("First part"), -1);
    EXPECT_NE(uitest::PdfPageText(path, 2).Find("Second part"), -1);
    EXPECT_NE(uitest::PdfPageText(path, 3).Find("Third part"), -1);

    // Outside a command every job asks again.
    const CString alone = PdfPath("alone.pdf");
    uitest::PrintToFileScript again(alone);
    // Both jobs go to the same file, so only the number of dialogs is checked here, not the pages.
    PrintPart("Alone");
    PrintPart("Alone again");
    EXPECT_EQ(again.Calls().size(), 2u);
}

TEST_F(PrintTest, AfterACancelledOrPrinterlessDialogACommandAsksNoMore)
{
    App app;
    int dialogs = 0;
    uitest::SetPrintDialogResponder([&dialogs](const PrintDialogRequest&) {
        ++dialogs;
        return PrintDialogAnswer{};
    });
    {
        const PrintCommand command;
        // The first job's refusal is remembered by the command, so the second job fails without
        // calling the responder and the count stays at 1.
        PrintPart("Cancelled", false);
        PrintPart("Not asked", false);
    }
    EXPECT_EQ(dialogs, 1);

    AnswerWithAMissingPrinter();
    uitest::MessageBoxScript boxes;
    {
        const PrintCommand command;
        PrintPart("No printer", false);
        PrintPart("Not asked either", false);
    }
    EXPECT_EQ(boxes.Calls().size(), 1u) << "the missing printer is reported once";
}

TEST_F(PrintTest, WithoutAnApplicationNoDialogIsShown)
{
    // No App is made in this test. The script is there only to record a dialog, should one be
    // asked for.
    uitest::PrintToFileScript script(PdfPath("none.pdf"));
    CPrintJob job(nullptr, kNoPrinterMessage);
    EXPECT_FALSE(job.IsOpen());
    EXPECT_TRUE(script.Calls().empty());
}

} // namespace
