// The print dialog through the test seam: its requests and answers, the
// printer DC it gives, who deletes that DC, and the application's printer
// set-up.

#include "PrintTestSupport.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CPrintDialog.h"
#include "platform/ui/CWinApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

using print_test::PrintTest;

// Runs CPrintDialog and the application's print set-up, first with scripted answers and then with
// Qt's own dialogs closed by a timer, and checks what comes out. A test puts its answer in place,
// runs the dialog, then follows the printer handle from the dialog into a CDC, or reads the choice
// the application keeps. That choice and the scripted responder are shared by the whole process,
// and PrintTest resets both after each test. Handles have one owner at a time: the dialog until
// GetPrinterDC, then the caller or the CDC attached to them.
struct App : CWinApp {
    App() : CWinApp("Veltrane") {}
};

// Prints one page with a line of text on an attached DC.
void PrintOnePage(CDC& dc, const char* text)
{
    // A failed ASSERT leaves only this helper, not the test that called it, so callers still look
    // for the text in the PDF afterwards.
    ASSERT_GT(dc.StartDoc("Veltrane Atlas"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.TextOut(100, 50, text);
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);
}

TEST_F(PrintTest, ConfirmedDialogGivesAPrinterDCForItsFile)
{
    const CString path = PdfPath("dialog.pdf");
    // The script has to stand before DoModal, which takes its answer from it and leaves its
    // request in Calls().
    uitest::PrintToFileScript script(path);
    CPrintDialog dialog(FALSE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(script.Calls().size(), 1u);
    EXPECT_FALSE(script.Calls()[0].setupOnly);
    EXPECT_TRUE(script.Calls()[0].flags & PD_RETURNDC);
    EXPECT_TRUE(script.Calls()[0].flags & PD_NOSELECTION);
    // PD_ALLPAGES is zero, so "all pages" can be seen only by both other range bits being clear.
    EXPECT_EQ(dialog.m_pd.Flags & (PD_SELECTION | PD_PAGENUMS), 0u) << "all pages";
    EXPECT_TRUE(dialog.m_pd.Flags & PD_PRINTTOFILE);

    // GetPrinterDC passes the handle to the caller: from here on this test, not the dialog, has to
    // delete it.
    HDC handle = dialog.GetPrinterDC();
    ASSERT_NE(handle, nullptr);
    auto* dc = new CDC;
    ASSERT_TRUE(dc->Attach(handle));
    EXPECT_EQ(CDC::FromHandle(handle), dc);
    EXPECT_TRUE(dc->IsPrinting());
    PrintOnePage(*dc, "Printed from the dialog's DC");
    // Detach takes the handle back out of the CDC, so that DeleteDC below is its one deletion and
    // `delete dc` finds nothing left to free.
    EXPECT_EQ(dc->Detach(), handle);
    EXPECT_TRUE(DeleteDC(handle));
    EXPECT_FALSE(DeleteDC(handle)) << "a deleted handle is no printer";
    delete dc;
    EXPECT_NE(uitest::PdfPageText(path, 1).Find("Printed from the dialog's DC"), -1);
}

TEST_F(PrintTest, CancelledOrPrinterlessDialogGivesNoDC)
{
    // An answer left at its defaults counts as Cancel, since its result is not IDOK.
    uitest::SetPrintDialogResponder([](const PrintDialogRequest&) { return PrintDialogAnswer{}; });
    CPrintDialog cancelled(FALSE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetPrinterDC(), nullptr);

    uitest::SetPrintDialogResponder([](const PrintDialogRequest&) {
        PrintDialogAnswer answer;
        answer.result = IDOK;
        // A printer that does not exist still ends in IDOK, so a caller has to test GetPrinterDC
        // for null as well as the dialog's result.
        answer.printerName = "No Such Printer";
        return answer;
    });
    CPrintDialog printerless(FALSE);
    EXPECT_EQ(printerless.DoModal(), IDOK);
    EXPECT_EQ(printerless.GetPrinterDC(), nullptr);
}

TEST_F(PrintTest, AnswersCarryTheRangeChosen)
{
    uitest::SetPrintDialogResponder([this](const PrintDialogRequest&) {
        PrintDialogAnswer answer;
        answer.result = IDOK;
        answer.outputFile = PdfPath("range.pdf");
        answer.range = PD_PAGENUMS;
        answer.fromPage = 2;
        answer.toPage = 3;
        return answer;
    });
    // PD_ALLPAGES is passed in place of the default flags, and pages 1 to 5 are allowed, so the
    // answer's range 2 to 3 lies inside the limits.
    CPrintDialog dialog(FALSE, PD_ALLPAGES);
    dialog.m_pd.nMinPage = 1;
    dialog.m_pd.nMaxPage = 5;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_pd.Flags & PD_PAGENUMS);
    EXPECT_FALSE(dialog.PrintSelection());
    EXPECT_EQ(dialog.m_pd.nFromPage, 2);
    EXPECT_EQ(dialog.m_pd.nToPage, 3);
}

TEST_F(PrintTest, HandlesAreDeletedByWhoeverOwnsThem)
{
    uitest::PrintToFileScript script(PdfPath("owners.pdf"));
    HDC kept = nullptr;
    {
        CPrintDialog dialog(FALSE);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // Reading m_pd.hDC only looks at the handle; unlike GetPrinterDC it leaves the dialog as
        // owner, and the dialog's destructor deletes it.
        kept = dialog.m_pd.hDC;
        ASSERT_NE(kept, nullptr);
    }
    EXPECT_FALSE(DeleteDC(kept)) << "a DC never handed out goes with its dialog";

    CPrintDialog dialog(FALSE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    HDC handle = dialog.GetPrinterDC();
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(handle));
        CDC second;
        // Two CDCs holding one handle would both delete it when destroyed, so the second Attach is
        // refused while the first lasts.
        EXPECT_FALSE(second.Attach(handle)) << "one DC at a time";
    }
    EXPECT_FALSE(DeleteDC(handle)) << "destroying the attached DC deleted the handle";

    // The same dialog can run again: it makes a new printer DC, though the one from its first run
    // was handed out and deleted.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    handle = dialog.GetPrinterDC();
    CDC dc;
    ASSERT_TRUE(dc.Attach(handle));
    // Here the handle is deleted under a CDC that still holds it. The CDC must forget it, or its
    // destructor would delete it a second time.
    EXPECT_TRUE(DeleteDC(handle));
    EXPECT_EQ(dc.GetSafeHdc(), nullptr) << "the attached DC let go";
    EXPECT_EQ(dc.StartDoc("After"), SP_ERROR);
}

TEST_F(PrintTest, ApplicationKeepsTheConfirmedSetUp)
{
    App app;
    const CString setUpFile = PdfPath("set-up.pdf");
    {
        uitest::PrintToFileScript script(setUpFile);
        app.OnFilePrintSetup();
        ASSERT_EQ(script.Calls().size(), 1u);
        EXPECT_TRUE(script.Calls()[0].setupOnly);
        EXPECT_TRUE(script.Calls()[0].flags & PD_PRINTSETUP);
        EXPECT_FALSE(script.Calls()[0].flags & PD_RETURNDC);
    }
    // A DC made without a dialog prints where the set-up says.
    CDC dc;
    // With all four arguments null, only the application's stored choice can name the output file;
    // the script's block has already ended.
    ASSERT_TRUE(dc.CreateDC(nullptr, nullptr, nullptr, nullptr));
    PrintOnePage(dc, "Set up once");
    EXPECT_NE(uitest::PdfPageText(setUpFile, 1).Find("Set up once"), -1);

    // A dialog run on its own does not change the set-up; one run by the
    // application does.
    const CString other = PdfPath("other.pdf");
    // One script answers both dialogs below with the same file, so the only difference between
    // them is whether the application ran them.
    uitest::PrintToFileScript script(other);
    CPrintDialog alone(FALSE);
    ASSERT_EQ(alone.DoModal(), IDOK);
    EXPECT_EQ(FromQString(ApplicationPrinterChoice().outputFile), setUpFile);
    CPrintDialog throughApp(FALSE);
    ASSERT_EQ(app.DoPrintDialog(&throughApp), IDOK);
    EXPECT_EQ(FromQString(ApplicationPrinterChoice().outputFile), other);
}

// Without a script the desktop's dialog comes up, starting from the
// application's set-up; what the user confirms there is printed.
TEST_F(PrintTest, DesktopDialogIsShownWithoutAScript)
{
    App app;
    const CString path = PdfPath("desktop.pdf");
    ApplicationPrinterChoice().outputFile = ToQString(path);
    const auto answerWith = [](bool accept) {
        // DoModal blocks, so the answer is queued beforehand and runs in the dialog's own event
        // loop. `accept` is captured by value because the outer lambda has returned by then.
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            accept ? dialog->accept() : dialog->reject();
        });
    };

    CPrintDialog cancelled(FALSE);
    answerWith(false);
    EXPECT_EQ(app.DoPrintDialog(&cancelled), IDCANCEL);

    CPrintDialog confirmed(FALSE);
    answerWith(true);
    ASSERT_EQ(app.DoPrintDialog(&confirmed), IDOK);
    EXPECT_TRUE(confirmed.m_pd.Flags & PD_PRINTTOFILE);
    CDC dc;
    ASSERT_TRUE(dc.Attach(confirmed.GetPrinterDC()));
    PrintOnePage(dc, "Chosen in the dialog");
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_NE(uitest::PdfPageText(path, 1).Find("Chosen in the dialog"), -1);
}

// File > Print Setup without a script is the desktop's page set-up: it
// offers OK and Cancel and no button that would print; confirmed, it keeps
// the printer or file chosen before and returns no printer DC.
TEST_F(PrintTest, PrintSetUpIsAPageSetUpThatPrintsNothing)
{
    App app;
    const CString path = PdfPath("set-up.pdf");
    ApplicationPrinterChoice().outputFile = ToQString(path);
    std::vector<QString> buttons;
    bool pageSetUp = false;
    const auto answerWith = [&](bool accept) {
        // The results are captured by reference because they live in the test's body, while
        // `accept` is a parameter that is gone when the timer fires.
        QTimer::singleShot(0, [&, accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            pageSetUp = qobject_cast<QPageSetupDialog*>(dialog) != nullptr;
            buttons.clear();
            // The buttons are read before the dialog is closed, as isVisible would no longer hold
            // afterwards. The mnemonic mark is removed, so "&OK" is compared as "OK".
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (qobject_cast<const QPushButton*>(button) && button->isVisible())
                    buttons.push_back(button->text().remove(QLatin1Char('&')));
            accept ? dialog->accept() : dialog->reject();
        });
    };
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "confirmed" : "cancelled");
        answerWith(accept);
        app.OnFilePrintSetup();
        EXPECT_TRUE(pageSetUp);
        EXPECT_TRUE(std::find(buttons.begin(), buttons.end(), QStringLiteral("OK")) != buttons.end());
        EXPECT_TRUE(std::find(buttons.begin(), buttons.end(), QStringLiteral("Cancel")) != buttons.end());
        for (const QString& text : buttons)
            EXPECT_FALSE(text.contains(QStringLiteral("Print"), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_EQ(FromQString(ApplicationPrinterChoice().outputFile), path);
    }
    EXPECT_FALSE(Exists(path)) << "nothing was printed";
}

} // namespace
