// Printing of the table window: a page per body-line share, each with the
// header line, the article's title, the page number, the fixed lines, the
// body lines, the footnotes and the footer.

#include "article/ctblmnwn.h"

#include "article/PrintPageScheme.h"
#include "content/cartdoc.h"
#include "content/carttbl.h"
#include "platform/ui/CDC.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/CWinApp.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTablePrintDocumentName = "Veltrane Multimedia Encyclopedia Table";
constexpr const char* kFooterText = "Copyright The Veltrane Multimedia Encyclopedia. All rights reserved.";
constexpr int kHeaderLines = 3;
constexpr int kPrintMargin = 90;
constexpr int kTitleLength = 127;
constexpr int kPageNumberRight = 200;
// Tables with fewer columns than this print their title at the fixed x of kNarrowTableTitleX, the
// others at the table's left margin.
constexpr int kNarrowTableColumns = 7;
constexpr int kNarrowTableTitleX = 500;

// The printer fonts of one job: regular, bold, italic, title and header.
struct TablePrinterFonts {
    explicit TablePrinterFonts(CDC& dc)
    {
        CreateStyled(body[0], dc, FW_NORMAL, FALSE);
        CreateStyled(body[1], dc, FW_BOLD, FALSE);
        CreateStyled(body[2], dc, FW_NORMAL, TRUE);
        title.CreatePointFont(110, "Courier New", &dc);
        header.CreatePointFont(80, "Times New Roman", &dc);
    }
    static void CreateStyled(CFont& font, CDC& dc, int weight, BYTE italic)
    {
        LOGFONT logFont{};
        // CreatePointFontIndirect reads lfHeight in tenths of a point, so this is 9 point; the
        // title and header fonts below are 11 and 8 point.
        logFont.lfHeight = 90;
        logFont.lfWeight = weight;
        logFont.lfItalic = italic;
        logFont.lfOutPrecision = OUT_TT_PRECIS;
        logFont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
        std::snprintf(logFont.lfFaceName, sizeof logFont.lfFaceName, "%s", "Courier New");
        font.CreatePointFontIndirect(&logFont, &dc);
    }
    // The widest of the three by the width of "A", italic before bold
    // before regular on a tie: its metrics give the printed lines room.
    CFont& Widest(CDC& dc)
    {
        int widest = 2;
        int widestWidth = WidthOfA(dc, body[2]);
        for (int i : {1, 0}) {
            const int width = WidthOfA(dc, body[i]);
            // Strictly greater, so a tie keeps the earlier candidate. Widths of 50 for italic, 52
            // for bold and 50 for regular pick bold.
            if (width > widestWidth)
                widest = i, widestWidth = width;
        }
        return body[widest];
    }
    static int WidthOfA(CDC& dc, CFont& font)
    {
        CFont* old = dc.SelectObject(&font);
        const int width = dc.GetTextExtent("A", 1).cx;
        dc.SelectObject(old);
        return width;
    }
    CFont body[3];
    CFont title;
    CFont header;
};

int CentredX(CDC& dc, int pageWidth, const CString& text)
{
    // Text wider than the page starts at 0 instead of running off the left edge.
    return std::max(0, (pageWidth - dc.GetTextExtent(text).cx) / 2);
}

// The printer's line and character measures, from the widest body font
// selected in `dc`, and the margin that centres the table on the page.
TablePaneStyle PrinterStyle(CDC& dc, TablePrinterFonts& fonts, int pageWidth, int tableCells, BYTE upperEndPart)
{
    // The caller must have selected the widest body font, as the metrics are read from whatever
    // `dc` holds. The style returned points into `fonts` and is valid only as long as that object
    // lives.
    TablePaneStyle printer;
    for (int i = 0; i < 3; ++i)
        printer.fonts[i] = &fonts.body[i];
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    printer.lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    printer.baseline = metrics.tmHeight - metrics.tmDescent;
    printer.ascent = metrics.tmAscent;
    // The cell width comes from the regular font, while the line height comes from the widest one.
    printer.charWidth = std::max<int>(1, TablePrinterFonts::WidthOfA(dc, fonts.body[0]));
    printer.background = PALETTERGB(255, 255, 255);
    printer.leftMargin = GetTableLeftMargin(tableCells * printer.charWidth, pageWidth, upperEndPart, kPrintMargin);
    return printer;
}

// The lines above the table on every page: where it was printed from, the
// article's title and the page number.
void PrintPageHeader(CDC& dc, TablePrinterFonts& fonts, const TablePaneStyle& printer, int pageWidth,
                     const CString& title, int page)
{
    // The header and footer functions leave their own fonts selected; PrintTable puts the original
    // font back once, after the last page.
    dc.SelectObject(&fonts.header);
    const CString headerText(kPrintedFromHeader);
    const int headerX = CentredX(dc, pageWidth, headerText);
    dc.TextOut(headerX, printer.baseline, headerText);
    dc.SelectObject(&fonts.title);
    // The title begins where the centred line above it begins and is not centred itself.
    dc.TextOut(headerX, printer.lineHeight + printer.baseline, title);
    dc.SelectObject(&fonts.body[0]);
    CString number;
    number.Format("Page %d", page);
    // Right-aligned with its end 200 units from the page edge: on a page 2400 wide, a number 120
    // wide starts at 2080.
    dc.TextOut(pageWidth - dc.GetTextExtent(number).cx - kPageNumberRight, printer.lineHeight * 2, number);
}

void PrintPageFooter(CDC& dc, TablePrinterFonts& fonts, const TablePaneStyle& printer, int pageWidth,
                     int linesPerPage)
{
    dc.SelectObject(&fonts.header);
    const CString footer(kFooterText);
    dc.TextOut(CentredX(dc, pageWidth, footer), printer.lineHeight * (linesPerPage - 1), footer);
}

} // namespace

void CTableMainWin::PrintTable()
{
    CWinApp* app = AfxGetApp();
    // ShowTable sets m_document before it makes m_table, so a non-null m_table also covers the use
    // of m_document below.
    if (!app || !m_table || !m_grid.IsLayoutReady())
        return;
    const PrintPreferences preferences = ReadPrintPreferences(*app);
    CPrintJob job(this, kNoPrinterMessage);
    if (!job.IsOpen())
        return;
    CDC& dc = job.DC();
    {
        // The inner block destroys the fonts while the job and its DC still exist.
        TablePrinterFonts fonts(dc);
        dc.StartDoc(kTablePrintDocumentName);
        CFont* previous = dc.SelectObject(&fonts.Widest(dc));
        const int pageWidth = dc.GetDeviceCaps(HORZRES);
        const BYTE* header = m_table->GetHeader();
        const TablePaneStyle printer = PrinterStyle(dc, fonts, pageWidth, m_table->GetTotalWidth(),
                                                    header ? header[kTableUpperEndPartByte] : 0);

        // The split into fixed and body lines is the grid's own; only the sizes are worked out
        // afresh for the printer.
        const TableBands& bands = m_grid.GetBands();
        const int footnoteLines = HasFootnotes() ? static_cast<int>(m_footnotes.GetLines().size()) : 0;
        const TablePrintPlan plan = PlanTablePrint(dc.GetDeviceCaps(VERTRES), printer.lineHeight, bands.fixedLines,
                                                   footnoteLines, bands.bodyLines);
        const std::unique_ptr<CStringArray> sections = m_document->GetSectionTitles();
        const CString title = sections && sections->GetSize() > 0 ? sections->GetAt(0).Left(kTitleLength) : CString();
        const int titleX = m_table->GetColumnCount() < kNarrowTableColumns ? kNarrowTableTitleX : printer.leftMargin;

        // The fixed lines are repeated on each page by PrintHeadings, so the body starts after
        // them. With 2 fixed lines, 40 body lines per page and 13 on the last of 3 pages, the
        // ranges are 2 to 42, 42 to 82 and 82 to 95, the end not included.
        int first = bands.fixedLines;
        for (int page = 1; page <= plan.pageCount; ++page) {
            const int count = page == plan.pageCount ? plan.linesOnLastPage : plan.bodyLinesPerPage;
            dc.StartPage();
            PrintPageHeader(dc, fonts, printer, pageWidth, title, page);
            m_grid.PrintHeadings(dc, printer, kHeaderLines, titleX);
            // The position returned is where the footnotes start, so the rows must be printed
            // before them.
            const int lastY = m_grid.PrintRows(dc, printer, kHeaderLines, first, first + count);
            if (footnoteLines > 0)
                m_footnotes.PrintFootnotes(dc, printer, lastY);
            PrintPageFooter(dc, fonts, printer, pageWidth, plan.linesPerPage);
            dc.EndPage();
            first += count;
            // A limit of 0 prints every page.
            if (preferences.limitPages && preferences.pageLimit > 0 && page == preferences.pageLimit)
                break;
        }
        // Reached after the page limit's break as well, so a shortened job is still ended
        // properly.
        dc.EndDoc();
        // Takes the job's fonts out of the DC before the end of the block destroys them.
        dc.SelectObject(previous);
    }
}
