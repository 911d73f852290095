/*
 * Lists headwords in a single bold font, highlights the selected row and looks its word up when
 * the mouse button is released. ShowWordList starts at the document's cursor and leaves the
 * reading to FillBelow; ReadEntry fetches an entry's headword line and LayOutRead turns it into
 * rows. Painting and printing both take their text from GetShownRows, so the print holds the rows
 * on the screen and no others. The mouse handlers pass positions to m_selection and act on what it
 * returns.
 */
#include "dictionary/cdclb.h"

#include "dictionary/DictionaryPrinting.h"
#include "dictionary/DictionaryViewOwner.h"
#include "dictionary/cdcdoc.h"
#include "dictionary/rules/DictionaryPrintPlan.h"
#include "platform/ui/CDC.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/ArialFont.h"
#include "toolkit/palsel.h"

#include <algorithm>

namespace {

constexpr int kTextLeft = 2;
// Where the printed rows begin, in device units.
constexpr CPoint kPrintTextStart(1200, 1200);

} // namespace

CDictionaryWordListWin::CDictionaryWordListWin(CDictionaryViewOwner& owner)
    : CDictionaryScrollView(owner, "DCWordListWin ", kControlId)
{
}

CDictionaryWordListWin::~CDictionaryWordListWin()
{
    DestroyWindow();
}

void CDictionaryWordListWin::CreateFonts()
{
    CreateArialFont(m_font, *this, 9, FW_BOLD);
    CreateArialFont(m_printFont, *this, 90, FW_BOLD);
    CreateArialFont(m_printHeaderFont, *this, 50, FW_BOLD);
    // The floor of 1 keeps rows from being drawn on top of each other if the font reports no
    // height.
    m_rowHeight = std::max<int>(1, ScreenMetricsOf(m_font).tmHeight);
}

void CDictionaryWordListWin::ReadEntry(CDictionaryDoc& doc, bool backward)
{
    doc.BuildWordListLines(backward);
}

std::vector<CString> CDictionaryWordListWin::LayOutRead(CDC& dc, bool below)
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    CDictionaryWordListLine* read = doc ? doc->GetWordListLine() : nullptr;
    // An entry with an empty headword line gives no rows, so it takes up no space in the list.
    if (!read || read->m_line.GetSize() == 0 || read->m_line.GetAt(0).IsEmpty())
        return {};
    CRect client;
    GetClientRect(&client);
    DictionaryLayoutMetrics metrics;
    metrics.definitionStyle = false;
    metrics.left = kTextLeft;
    // Rows read below wrap at the pane's right edge. Those read above get a limit of 1 << 30
    // pixels, wider than any real headword, and so are not wrapped.
    metrics.limit = below ? std::max<int>(client.right - 2, kTextLeft + 1) : 1 << 30;
    // Measures in whatever font the caller has selected in dc; the style is ignored because the
    // list has only one.
    metrics.width = [&dc](std::string_view text, int) {
        return static_cast<int>(dc.GetTextExtent(text.data(), static_cast<int>(text.size())).cx);
    };
    return LayOutDictionaryEntry(read->m_line, metrics);
}

void CDictionaryWordListWin::ShowWordList()
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    m_selection.Clear();
    StartLines(doc ? doc->CursorOffset() : 0);
    if (!doc)
        return;
    m_shown = true;
    // PreviousEntry steps back from this offset when rows above are wanted.
    doc->m_currentEntryOffset = m_scroll.FirstAbove();
    FillBelow();
    UpdateScrollBar();
    Invalidate(FALSE);
}

CString CDictionaryWordListWin::GetWordListHeadword() const
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (!doc || !doc->EnsureWordListLine())
        return CString();
    return DictionaryHeadwordOf(m_scroll.Lines(), m_scroll.Top(), true);
}

std::vector<CString> CDictionaryWordListWin::GetShownRows() const
{
    std::vector<CString> rows;
    const std::vector<CString>& lines = m_scroll.Lines();
    const int top = m_scroll.Top();
    const int pageRows = GetPageRows();
    for (int i = top; i < static_cast<int>(lines.size()) && i < top + pageRows; ++i)
        rows.push_back(DictionaryPlainText(lines[static_cast<std::size_t>(i)]));
    return rows;
}

void CDictionaryWordListWin::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, PALETTERGB(255, 255, 255));
    CFont* previous = dc.SelectObject(&m_font);
    dc.SetTextColor(PALETTERGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    const std::vector<CString> rows = GetShownRows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        dc.TextOut(kTextLeft, kRowsTop + static_cast<int>(r) * m_rowHeight, rows[r]);
    // The band is inverted after the text is drawn, which turns the row white on black; black text
    // drawn afterwards would vanish in it.
    if (const int selected = m_selection.SelectedRow(); selected >= 0) {
        const DictionaryRowBand band = DictionarySelectedRowBand(selected, m_rowHeight);
        const CRect row(0, band.top, client.right, band.bottom);
        dc.InvertRect(&row);
    }
    dc.SelectObject(previous);
}

void CDictionaryWordListWin::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    if (m_selection.Press(point.y, RowMetrics()))
        Invalidate(FALSE);
    // The capture brings the release here even if the pointer has left the list by then.
    SetCapture();
}

void CDictionaryWordListWin::OnMouseMove(UINT flags, CPoint point)
{
    const DictionaryRowSelection::Drag drag = m_selection.Move(point.y, (flags & MK_LBUTTON) != 0, RowMetrics());
    if (drag.scrolls)
        DoVScroll(drag.scroll, 0, nullptr);
    else if (drag.repaint)
        Invalidate(FALSE);
}

void CDictionaryWordListWin::OnLButtonUp(UINT, CPoint point)
{
    const DictionaryRowSelection::Release release = m_selection.Up(point.y, RowMetrics());
    if (!release.wasPressed)
        return;
    // Done before the row is checked, so that a release outside the rows still frees the mouse.
    ReleaseCapture();
    if (release.row < 0)
        return;
    const CString word = DictionaryRowWord(m_scroll.Lines(), m_scroll.Top(), release.row);
    if (word.IsEmpty())
        return;
    // Set before the look-up, so that the shared headword is already the new one while the look-up
    // runs.
    if (CDictionaryDoc* doc = m_owner.GetDocument())
        doc->m_currentHeadword = word;
    m_owner.LookUpFromView(word);
}

void CDictionaryWordListWin::Print()
{
    const std::vector<CString> rows = GetShownRows();
    CPrintJob job(this, kNoPrinterMessage);
    if (!job.IsOpen())
        return;
    CDC& dc = job.DC();
    const int width = dc.GetDeviceCaps(HORZRES);
    const int height = dc.GetDeviceCaps(VERTRES);
    const int footerTop = height - kDictionaryPrintFooterRise;
    CFont* previous = dc.SelectObject(&m_printFont);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // The rows need m_printFont, so it is selected again after the header. endPage may leave the
    // header font in place, because either startPage or the final restore follows it.
    auto startPage = [&] {
        dc.StartPage();
        dc.SelectObject(&m_printHeaderFont);
        DrawCentredLine(dc, kDictionaryPrintHeader, width, kDictionaryPrintHeaderTop);
        dc.SelectObject(&m_printFont);
    };
    auto endPage = [&] {
        dc.SelectObject(&m_printHeaderFont);
        DrawCentredLine(dc, kDictionaryPrintFooter, width, footerTop);
        dc.EndPage();
    };
    dc.StartDoc(kDictionaryPrintDocument);
    startPage();
    const std::vector<DictionaryPrintRow> placed =
        PlaceDictionaryPrintRows(static_cast<int>(rows.size()), kPrintTextStart.y, metrics.tmHeight, footerTop);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The first page is already open, so pages turn only where two neighbouring rows were
        // placed on different ones. With no rows at all, one page with header and footer is still
        // printed.
        if (r > 0 && placed[r].page != placed[r - 1].page) {
            endPage();
            startPage();
        }
        dc.TextOut(kPrintTextStart.x, placed[r].y, rows[r]);
    }
    endPage();
    dc.EndDoc();
    dc.SelectObject(previous);
}
