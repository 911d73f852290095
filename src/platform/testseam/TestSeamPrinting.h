#pragma once
// The test seam of printing and the clipboard: tests answer print dialogs
// (and print set-up), read what a job wrote and read the clipboard.
// Production code never uses it.

#include "platform/core/CString.h"
#include "platform/ui/PrintHooks.h"

#include <functional>
#include <vector>

namespace uitest {

// Print dialogs: the responder answers instead of the user.
void SetPrintDialogResponder(std::function<PrintDialogAnswer(const PrintDialogRequest&)> responder);

// Answers every print dialog with OK and "print to this PDF file" while it
// lives, and records the dialogs' requests.
class PrintToFileScript {
public:
    explicit PrintToFileScript(CString pdfPath);
    ~PrintToFileScript();
    PrintToFileScript(const PrintToFileScript&) = delete;
    PrintToFileScript& operator=(const PrintToFileScript&) = delete;
    const std::vector<PrintDialogRequest>& Calls() const { return m_calls; }

private:
    std::vector<PrintDialogRequest> m_calls;
};

// The text of one page (from 1) of a PDF file, as pdftotext reads it;
// empty when the file or the page is not there or the reader is missing.
CString PdfPageText(const CString& pdfPath, int page);
// The number of pages of a PDF file (0 when it is none).
int PdfPageCount(const CString& pdfPath);
// The words of one page (from 1) of a PDF file where pdftotext places
// them, in points from the page's top-left corner; none when the file or
// the page is not there or the reader is missing.
struct PdfWord {
    CString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
std::vector<PdfWord> PdfPageWords(const CString& pdfPath, int page);
// The pictures drawn on one page (from 1) of a PDF file, as pdfimages
// lists them: their size in pixels and the pixels per inch of the size
// they are drawn at; none when the reader is missing.
struct PdfImage {
    int width = 0;
    int height = 0;
    int xPpi = 0;
    int yPpi = 0;
};
std::vector<PdfImage> PdfPageImages(const CString& pdfPath, int page);

// The clipboard's content: its text (Windows-1252), and its picture
// (a pixel outside it answers 0xFFFFFFFF).
CString ClipboardText();
SIZE ClipboardImageSize();
COLORREF ClipboardPixel(int x, int y);

} // namespace uitest
