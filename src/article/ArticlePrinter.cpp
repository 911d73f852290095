/*
 * Prints an article as one job of pages laid out for the printer. Print opens the job, makes the
 * fonts, has the article laid out and cut into pages, and lets a PagePrinter draw each of them.
 * Layout and drawing measure through the same PrinterMetrics object, so text lands where the line
 * breaks were computed. They share one device context, so each selects its font anew before it
 * measures or draws.
 */
#include "article/ArticlePrinter.h"

#include "article/rules/ArticleFonts.h"
#include "article/rules/ArticleLineWalker.h"
#include "article/ArticlePictures.h"
#include "article/rules/ArticleTextMetrics.h"
#include "article/PrintPageScheme.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "platform/ui/CDC.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinStyles.h"
#include "toolkit/cdib.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int kHeaderY = 50;
constexpr int kTitleY = 200;
constexpr int kCaptionY = 260;
constexpr int kFirstLineY = 400;
constexpr int kPageFrame = 600; // header above the text and room below it
constexpr const char* kFooter = "The Veltrane Multimedia Encyclopedia 1997";

// Print fonts 0 to 9 follow the screen fonts' roles; 10 to 12 are fonts
// 0 to 2 underlined, for text inside a stored mark.
constexpr int kUnderlinedFirst = kArticleFontCount;
constexpr int kPrintFontCount = kArticleFontCount + 3;
constexpr ArticleFontSpec kPrintFonts[kArticleFontCount] = {
    {"Arial", 90},        {"Arial Bold", 90},  {"Arial Italic", 90}, {"Courier New", 90}, {"Arial", 70},
    {"Arial", 70},        {"Symbol", 90},      {"KelvaMath", 90},    {"Arial Italic", 70}, {"Arial Italic", 70},
};

// The print fonts of one run, made against the printer and deleted with it.
struct PrintFonts {
    explicit PrintFonts(CDC& dc)
    {
        title.CreatePointFont(120, "Arial Bold", &dc);
        for (int i = 0; i < kArticleFontCount; ++i)
            fonts[i].CreatePointFont(kPrintFonts[i].tenthsOfPoint, kPrintFonts[i].face, &dc);
        // Copies the descriptions of fonts 0 to 2, so it has to run after the loop that makes
        // them; font 2 underlined becomes font 12.
        for (int i = 0; i < 3; ++i) {
            LOGFONT logFont{};
            fonts[i].GetLogFont(&logFont);
            logFont.lfUnderline = 1;
            fonts[kUnderlinedFirst + i].CreateFontIndirect(&logFont);
        }
    }
    CFont title;
    std::array<CFont, kPrintFontCount> fonts;
};

// The printer's metric over the print fonts. It selects the font asked
// for every time, since the page drawing selects fonts of its own too.
class PrinterMetrics : public ArticleTextMetrics {
public:
    PrinterMetrics(CDC& dc, PrintFonts& fonts) : m_dc(dc), m_fonts(fonts)
    {
        // Measured in the font the printer context holds at construction; Print selects the plain
        // font just before.
        m_defaultSpace = m_dc.GetTextExtent(" ", 1).cx;
    }
    void Select(int font)
    {
        // A number outside 0 to 12 falls back to the plain font instead of reading past the array.
        if (font < 0 || font >= kPrintFontCount)
            font = kFontPlain;
        m_dc.SelectObject(&m_fonts.fonts[font]);
    }
    int GetLineHeight() override
    {
        Select(kFontPlain);
        TEXTMETRIC metrics;
        m_dc.GetTextMetrics(&metrics);
        // Never below 1, because the page computations divide by it.
        return std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
    }
    int GetDefaultSpaceWidth() override { return m_defaultSpace; }
    int GetCharWidth(int font, char ch) override
    {
        Select(font);
        return m_dc.GetTextExtent(&ch, 1).cx;
    }
    int GetTextExtent(int font, const char* text, int count) override
    {
        if (count <= 0)
            return 0;
        Select(font);
        return m_dc.GetTextExtent(text, count).cx;
    }

private:
    CDC& m_dc;
    PrintFonts& m_fonts;
    int m_defaultSpace = 0;
};

// Draws the pages of one print run.
class PagePrinter {
public:
    PagePrinter(CDC& dc, PrintFonts& fonts, PrinterMetrics& metrics, const CArticleDocument& document,
                ArticleHighlights& highlights, int lineHeight)
        : m_dc(dc), m_fonts(fonts), m_metrics(metrics), m_document(document), m_highlights(highlights),
          m_lineHeight(lineHeight), m_width(dc.GetDeviceCaps(HORZRES)), m_height(dc.GetDeviceCaps(VERTRES))
    {
    }

    // Draws the lines from page.first up to, but not including, page.end. With a caption the title
    // shrinks to the bold text font; without one it has the larger title font, and DrawCentred
    // draws nothing for the empty caption.
    void PrintPage(const std::vector<ArticleLine>& lines, ArticlePrintPage page, const CString& caption)
    {
        m_dc.StartPage();
        CString title = m_document.GetTitle();
        title.MakeUpper();
        DrawCentred(kPrintedFromHeader, &m_fonts.fonts[kFontPlain], kHeaderY);
        DrawCentred(title, caption.IsEmpty() ? &m_fonts.title : &m_fonts.fonts[kFontBold], kTitleY);
        DrawCentred(caption, &m_fonts.fonts[kFontPlain], kCaptionY);
        // Has to agree with linesPerPage in Print, which the pages were cut by: a height of 3000
        // and lines of 50 give (3000 - 600) / 50 = 48 lines.
        const int pageLines = std::max(1, (m_height - kPageFrame) / m_lineHeight);
        for (int i = page.first; i < page.end; ++i) {
            const ArticleLine& line = lines[static_cast<std::size_t>(i)];
            const int y = kFirstLineY + (i - page.first) * m_lineHeight;
            if (line.IsPicture()) {
                if (line.lineInElement == 0) {
                    // A picture of 20 lines that starts 40 lines down a page of 48 gets the 8
                    // lines left there and is scaled to them.
                    const int room = std::min(line.elementLines, pageLines - (i - page.first));
                    DrawPicture(line, y, room);
                }
                continue;
            }
            if (line.kind == ArticleLineKind::Text)
                PrintLine(line, y);
        }
        DrawCentred(kFooter, &m_fonts.fonts[kFontSmallLowered], m_height - m_lineHeight);
        m_dc.EndPage();
    }

private:
    void DrawCentred(const CString& text, CFont* font, int y)
    {
        if (text.IsEmpty())
            return;
        m_dc.SelectObject(font);
        const int width = m_dc.GetTextExtent(text).cx;
        m_dc.TextOut((m_width - width) / 2, y, text);
    }

    // Scaled to the page width and to the lines it takes (less one).
    void DrawPicture(const ArticleLine& line, int y, int lineCount)
    {
        const CDib* picture =
            m_pictures.Get(m_document.GetPictureDataBase(), m_document.GetPictureDataLength(), line.offset);
        if (!picture || picture->GetWidth() <= 0 || picture->GetHeight() <= 0)
            return;
        const int boxLines = std::max(1, lineCount - 1);
        // The smaller percentage wins, so the picture fits both ways and keeps its shape. A 400 by
        // 200 picture on a width of 2400 with 10 lines of 50 gets min(600, 250) = 250 percent and
        // is drawn 1000 by 500.
        const int scale = std::min(MulDiv(m_width, 100, picture->GetWidth()),
                                   MulDiv(m_lineHeight * boxLines, 100, picture->GetHeight()));
        const int width = MulDiv(picture->GetWidth(), scale, 100);
        const int height = MulDiv(picture->GetHeight(), scale, 100);
        picture->DrawStretched(&m_dc, (m_width - width) / 2, y, width, height);
    }

    void PrintLine(const ArticleLine& line, int y)
    {
        // The section is kept from line to line and fetched again when the number changes, or when
        // the last fetch gave none.
        if (!m_section || m_sectionNumber != line.section) {
            m_section = m_document.GetSection(line.section);
            m_sectionNumber = line.section;
        }
        if (!m_section)
            return;
        const std::unique_ptr<ArticleElementCursor> element = m_section->CreateElementCursor(line.element);
        LineColouring colouring;
        colouring.highlights = &m_highlights;
        const std::vector<TextSegment> segments = WalkTextLine(
            line, *m_section, element && element->IsPreformatted(), colouring, m_lineHeight, m_metrics);
        const char* text = m_section->GetText();
        for (const TextSegment& segment : segments) {
            if (segment.count == 0 || !text)
                continue;
            int font = segment.font;
            // Fonts 0 to 2 alone have underlined twins, ten places up: bold 1 becomes 11. Other
            // fonts are drawn unchanged even inside a mark.
            if (font <= kFontItalic && IsInsideMark(line.section, segment))
                font += kUnderlinedFirst;
            m_metrics.Select(font);
            // Asks segment.font, since font may have been moved to its underlined twin. The drop
            // is a third of a line: 20 for a height of 60.
            const int drop = IsLoweredFont(segment.font) ? m_lineHeight / 3 : 0;
            m_dc.TextOut(segment.x, y + drop, text + segment.offset, static_cast<int>(segment.count));
        }
    }

    bool IsInsideMark(int section, const TextSegment& segment)
    {
        DWORD start = 0;
        DWORD length = 0;
        return m_highlights.FindHighlight(section, segment.offset, 0, start, length) && start <= segment.offset &&
               segment.offset + segment.count - 1 <= start + length;
    }

    CDC& m_dc;
    PrintFonts& m_fonts;
    PrinterMetrics& m_metrics;
    const CArticleDocument& m_document;
    ArticleHighlights& m_highlights;
    int m_lineHeight;
    int m_width;
    int m_height;
    CArticlePictures m_pictures;
    std::unique_ptr<CArticleSection> m_section;
    int m_sectionNumber = -1;
};

} // namespace

ArticlePrinter::ArticlePrinter(const CArticleDocument& document, ArticleHighlights& highlights,
                               ArticleLayoutHost& pictureSizes, int screenLineHeight)
    : m_document(document), m_highlights(highlights), m_pictureSizes(pictureSizes),
      m_screenLineHeight(screenLineHeight)
{
}

// Returns the number of pages printed, or 0 when there is no application object or the job did not
// open.
int ArticlePrinter::Print(CWnd* parent, const ArticlePrintRange& range)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 0;
    const PrintPreferences preferences = ReadPrintPreferences(*app);
    CPrintJob job(parent);
    if (!job.IsOpen())
        return 0;

    CDC& dc = job.DC();
    int printed = 0;
    {
        PrintFonts fonts(dc);
        dc.StartDoc(kArticlePrintDocumentName);
        // The previous font is kept to be put back before the print fonts are destroyed: a font
        // must not be deleted while a device context holds it.
        CFont* previous = dc.SelectObject(&fonts.fonts[kFontPlain]);
        {
            PrinterMetrics metrics(dc, fonts);
            const int lineHeight = metrics.GetLineHeight();
            const int width = dc.GetDeviceCaps(HORZRES);
            const int linesPerPage = std::max(1, (dc.GetDeviceCaps(VERTRES) - kPageFrame) / lineHeight);
            const std::vector<ArticleLine> lines =
                LayoutArticleForPrint(m_document, range, width - 2 * kPrintMargin, preferences.noPictures,
                                      m_screenLineHeight, metrics, m_pictureSizes);
            // maxPages stays -1 when neither limit applies. A request for the first page wins over
            // the preferred page limit, and a limit of 0 or less still counts as one page.
            int maxPages = -1;
            if (range.firstPageOnly)
                maxPages = 1;
            else if (preferences.limitPages)
                maxPages = std::max(1, preferences.pageLimit);
            PagePrinter printer(dc, fonts, metrics, m_document, m_highlights, lineHeight);
            // printed is raised before the caption is asked for, so the first page is captioned as
            // page 1.
            for (const ArticlePrintPage& page : PaginateArticle(lines, linesPerPage, maxPages))
                printer.PrintPage(lines, page, GetArticlePageCaption(range, ++printed));
        }
        dc.EndDoc();
        dc.SelectObject(previous);
    }
    return printed;
}
