/*
 * Turns the entries the document reads into styled, word-wrapped lines, and shows, selects and
 * prints them. ShowDefinition reads the entry at the document's cursor and hands its lines to
 * m_scroll; further entries come in through the ReadEntry and LayOutRead overrides. Painting, hit
 * testing and selection all index the same m_scroll lines, so a line number kept in m_selection
 * has to move when lines go in above. Printing leaves those lines alone and wraps the document's
 * m_printLines afresh for the printer's width.
 */
#include "dictionary/cdcdefn.h"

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

constexpr COLORREF kSelectedInk = PALETTERGB(224, 0, 224);
constexpr COLORREF kSelectedBack = PALETTERGB(40, 40, 40);
constexpr COLORREF kInk = PALETTERGB(0, 0, 0);
constexpr COLORREF kBack = PALETTERGB(255, 255, 255);
constexpr int kTextLeft = 2;

// Widths measured in the font of each style.
DictionaryTextWidth WidthsIn(CDC& dc, CFont* fonts)
{
    // The returned function holds dc by reference and the fonts by pointer, so both must outlive
    // it. Each call leaves the font of the measured style selected in dc, which is why WordAt and
    // Print put the earlier font back when they are done. A style outside 0 to 2 is measured as
    // the nearest one, so 5 counts as 2.
    return [&dc, fonts](std::string_view text, int style) {
        dc.SelectObject(&fonts[std::clamp(style, 0, 2)]);
        return static_cast<int>(dc.GetTextExtent(text.data(), static_cast<int>(text.size())).cx);
    };
}

} // namespace

CDictionaryDefnWin::CDictionaryDefnWin(CDictionaryViewOwner& owner)
    : CDictionaryScrollView(owner, "DCDefnWin ", kControlId)
{
}

CDictionaryDefnWin::~CDictionaryDefnWin()
{
    // The window goes while the fonts and the selection still exist and virtual calls still reach
    // this class; by the time the base destructor runs, neither holds.
    DestroyWindow();
}

void CDictionaryDefnWin::CreateFonts()
{
    CreateArialFont(m_fonts[0], *this, 9, 535, FALSE);
    CreateArialFont(m_fonts[1], *this, 9, FW_BOLD, FALSE);
    CreateArialFont(m_fonts[2], *this, 9, 535, TRUE);
    CreateArialFont(m_printFonts[0], *this, 60, FW_NORMAL, FALSE);
    CreateArialFont(m_printFonts[1], *this, 60, FW_BOLD, FALSE);
    CreateArialFont(m_printFonts[2], *this, 60, FW_NORMAL, TRUE);
    CreateArialFont(m_printFonts[kPrintHeaderFont], *this, 50, FW_BOLD, FALSE);
    // The height of the plain font serves all three styles. When the font obtained reports a
    // weight above 600 one pixel is taken off, so 15 becomes 14; the floor of 1 keeps rows from
    // falling onto each other.
    const TEXTMETRIC metrics = ScreenMetricsOf(m_fonts[0]);
    m_lineHeight = std::max<int>(1, metrics.tmHeight - (metrics.tmWeight > 600 ? 1 : 0));
}

DictionaryLayoutMetrics CDictionaryDefnWin::ScreenMetrics(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    DictionaryLayoutMetrics metrics;
    metrics.left = kTextLeft;
    // Text wraps 2 pixels short of the right edge, so a client width of 300 gives 298. In a pane
    // without width the limit is 3, which still lies to the right of the text's start.
    metrics.limit = std::max<int>(client.right - 2, kTextLeft + 1);
    metrics.width = WidthsIn(dc, m_fonts);
    return metrics;
}

void CDictionaryDefnWin::ReadEntry(CDictionaryDoc& doc, bool backward)
{
    if (!backward) {
        doc.BuildDefnLines();
        return;
    }
    // Starting at 0 puts the earlier entry ahead of the print lines already there. BuildDefnLines
    // moves the index on after each line, so three lines land at 0, 1 and 2, in reading order and
    // not reversed.
    int printAt = 0;
    doc.BuildDefnLines(true, &printAt);
}

std::vector<CString> CDictionaryDefnWin::LayOutRead(CDC& dc, bool)
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    CDictionaryDefnLine* read = doc ? doc->GetDefnLine() : nullptr;
    if (!read)
        return {};
    return LayOutDictionaryEntry(read->m_entryLines, ScreenMetrics(dc));
}

void CDictionaryDefnWin::ShowDefinition()
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    m_selection.Clear();
    // The view starts wherever the document's cursor is, so the caller has to place it on the
    // entry beforehand.
    StartLines(doc ? doc->CursorOffset() : 0);
    if (!doc)
        return;
    m_shown = true;
    // This has to come before BuildDefnLines, which adds the entry's lines to the print lines;
    // done later, it would drop the first entry from the print.
    if (CDictionaryDefnLine* read = doc->GetDefnLine())
        read->m_printLines.RemoveAll();
    const DWORD first = m_scroll.FirstAbove();
    // PreviousEntry steps back from this offset, so it must name the first entry of the view and
    // not the point the cursor reaches by reading on.
    doc->m_currentEntryOffset = first;
    doc->BuildDefnLines();
    m_scroll.PlaceLines(LaidOutLines(true), first, true);
    // Reading has moved the cursor past the entry, so its offset is now where the next entry below
    // begins.
    m_scroll.SetBelow(doc->CursorOffset(), doc->m_endOfDictionary);
    FillBelow();
    UpdateScrollBar();
    Invalidate(FALSE);
}

// With 20 page rows a top of -19 leaves the print lines alone and -20 empties them. The lines held
// in m_scroll are not touched.
void CDictionaryDefnWin::FillingAbove(int top)
{
    // A whole page up from the first line read: printing starts afresh with
    // the entries read from here on.
    if (top > -GetPageRows())
        return;
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (CDictionaryDefnLine* read = doc ? doc->GetDefnLine() : nullptr)
        read->m_printLines.RemoveAll();
}

void CDictionaryDefnWin::LinesAddedAbove(int added)
{
    m_selection.LinesAddedAbove(added);
}

CString CDictionaryDefnWin::GetDefinitionHeadword() const
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (!doc || !doc->EnsureDefnLine())
        return CString();
    return DictionaryHeadwordOf(m_scroll.Lines(), m_scroll.Top(), false);
}

// Rows past the last line keep the background that OnPaint filled in. The style is handed on from
// row to row through the reference, so the rows have to be painted from the top down.
void CDictionaryDefnWin::PaintRow(CDC& dc, int row, int& style)
{
    const std::vector<CString>& lines = m_scroll.Lines();
    const int index = m_scroll.Top() + row;
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    const CString& line = lines[static_cast<std::size_t>(index)];
    const int y = row * m_lineHeight;
    int x = kTextLeft;
    ForEachDictionaryWord(line, style, [&](int start, int end, int wordStyle) {
        dc.SelectObject(&m_fonts[wordStyle]);
        // Only the word's first character is tested, so a word is highlighted whole or not at all.
        const bool selected = m_selection.Contains(index, start);
        dc.SetTextColor(selected ? kSelectedInk : kInk);
        dc.SetBkColor(selected ? kSelectedBack : kBack);
        dc.SetBkMode(OPAQUE);
        const char* text = line.GetString() + start;
        dc.TextOut(x, y, text, end - start);
        x += dc.GetTextExtent(text, end - start).cx;
    });
}

void CDictionaryDefnWin::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kBack);
    CFont* previous = dc.SelectObject(&m_fonts[0]);
    int style = 0;
    const int rows = GetPageRows();
    for (int row = 0; row < rows; ++row)
        PaintRow(dc, row, style);
    // PaintRow leaves one of m_fonts selected, and a font should not stay selected in a device
    // context that is about to be released.
    dc.SelectObject(previous);
}

// Needs at least one line, because the line number found is used as an index at once; both mouse
// handlers return early on an empty view. DictionaryWordAt is given a single line, so the line
// number is filled in here.
DictionaryTextPoint CDictionaryDefnWin::WordAt(CPoint point)
{
    const std::vector<CString>& lines = m_scroll.Lines();
    const int line = DictionaryLineAt(point.y, m_lineHeight, GetPageRows(), m_scroll.Top(), static_cast<int>(lines.size()));
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&m_fonts[0]);
    DictionaryTextPoint found =
        DictionaryWordAt(lines[static_cast<std::size_t>(line)], point.x, kTextLeft, WidthsIn(dc, m_fonts));
    dc.SelectObject(previous);
    found.line = line;
    return found;
}

CString CDictionaryDefnWin::GetSelectedText(int limit) const
{
    return m_selection.Text(m_scroll.Lines(), limit);
}

void CDictionaryDefnWin::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    if (m_scroll.Lines().empty())
        return;
    m_selection.Begin(WordAt(point));
    // While the capture is held, moves and the release arrive even with the pointer outside the
    // pane; the scrolling in OnMouseMove depends on that.
    SetCapture();
    Invalidate(FALSE);
}

void CDictionaryDefnWin::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_selection.IsSelecting() || !(flags & MK_LBUTTON) || m_scroll.Lines().empty())
        return;
    CRect client;
    GetClientRect(&client);
    // Above or below the pane the text scrolls a line and the selection
    // reaches its first or last word.
    if (point.y < 0) {
        // The scroll comes before WordAt, which finds the line through the new top. At y = -5 the
        // view goes up a line and the selection is extended to the word at (0, 0).
        DoVScroll(SB_LINEUP, 0, nullptr);
        point = CPoint(0, 0);
    } else if (point.y >= client.bottom) {
        DoVScroll(SB_LINEDOWN, 0, nullptr);
        point = CPoint(client.right - 1, client.bottom - 1);
    }
    m_selection.Extend(WordAt(point));
    Invalidate(FALSE);
}

void CDictionaryDefnWin::OnLButtonUp(UINT, CPoint)
{
    // A press on an empty view begins no selection and takes no capture, so there is nothing to
    // release then.
    if (!m_selection.End())
        return;
    ReleaseCapture();
    const CString text = GetSelectedText();
    if (!text.IsEmpty()) {
        if (CDictionaryDoc* doc = m_owner.GetDocument())
            doc->m_currentHeadword = text;
        m_owner.SetEntryText(text);
    }
}

// Windows sends the press and release of the first click before the double click, so that click's
// word is already selected here.
void CDictionaryDefnWin::OnLButtonDblClk(UINT, CPoint)
{
    const CString text = GetSelectedText();
    if (!text.IsEmpty())
        m_owner.LookUpFromView(text);
}

void CDictionaryDefnWin::Print()
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    CDictionaryDefnLine* read = doc ? doc->GetDefnLine() : nullptr;
    // Checked before the job is opened, so that with nothing read no page with only a header and
    // footer comes out.
    if (!read || read->m_printLines.GetSize() == 0)
        return;
    CPrintJob job(this, kNoPrinterMessage);
    if (!job.IsOpen())
        return;
    CDC& dc = job.DC();
    const int width = dc.GetDeviceCaps(HORZRES);
    const int height = dc.GetDeviceCaps(VERTRES);
    const CRect page = DictionaryDefinitionPrintArea(width, height);
    CFont* previous = dc.SelectObject(&m_printFonts[0]);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int lineHeight = std::max<int>(1, metrics.tmHeight);

    dc.StartDoc(kDictionaryPrintDocument);
    // Each print line wraps on its own.
    DictionaryLayoutMetrics layout;
    layout.left = page.left;
    layout.limit = page.right;
    layout.width = WidthsIn(dc, m_printFonts);
    // counts[i] is the number of printed rows that print line i wraps into. The planned pages are
    // ranges of print lines, with first included and end not, so all the rows of one print line
    // stay on the same page.
    std::vector<std::vector<CString>> wrapped;
    std::vector<int> counts;
    for (int i = 0; i < read->m_printLines.GetSize(); ++i) {
        CStringArray one;
        one.Add(read->m_printLines.GetAt(i));
        wrapped.push_back(LayOutDictionaryEntry(one, layout));
        counts.push_back(static_cast<int>(wrapped.back().size()));
    }
    auto drawCentred = [&](const char* text, int top) {
        dc.SelectObject(&m_printFonts[kPrintHeaderFont]);
        DrawCentredLine(dc, text, width, top);
    };
    // Declared outside the page loop so that the style carries on from one line to the next and
    // over a page break.
    int style = 0;
    for (const DictionaryPrintPage& planned :
         PlanDictionaryDefinitionPages(counts, DictionaryDefinitionLinesPerPage(height), DictionaryPageLimit())) {
        dc.StartPage();
        drawCentred(kDictionaryPrintHeader, kDictionaryPrintHeaderTop);
        int y = page.top;
        for (int i = planned.first; i < planned.end; ++i)
            for (const CString& line : wrapped[static_cast<std::size_t>(i)]) {
                int x = page.left;
                ForEachDictionaryWord(line, style, [&](int start, int end, int wordStyle) {
                    dc.SelectObject(&m_printFonts[wordStyle]);
                    const char* text = line.GetString() + start;
                    dc.TextOut(x, y, text, end - start);
                    x += dc.GetTextExtent(text, end - start).cx;
                });
                y += lineHeight;
            }
        drawCentred(kDictionaryPrintFooter, height - kDictionaryPrintFooterRise);
        dc.EndPage();
    }
    dc.EndDoc();
    dc.SelectObject(previous);
}
