#include "dictionary/cdcdefn.h"

#include "dictionary/DictionaryPrinting.h"
#include "dictionary/DictionaryViewOwner.h"
#include "dictionary/cdcdoc.h"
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
// The printed page in device units: the text between the left and right
// margins from its top on; a page holds its height less the reserve in
// lines of the pitch.
constexpr int kPrintMargin = 300;
constexpr int kPrintTop = 400;
constexpr int kPrintLinesReserve = 600;
constexpr int kPrintLinePitch = 100;

bool IsWordBreak(char c)
{
    return c == ' ' || dictcode::IsCode(static_cast<BYTE>(c));
}

// Each word of a display line (it ends after its blank) with its style.
template <class Visit>
void ForEachWord(const CString& line, int& style, Visit visit)
{
    const int length = line.GetLength();
    int i = 0;
    while (i < length) {
        const auto b = static_cast<BYTE>(line[i]);
        if (dictcode::IsCode(b)) {
            style = dictcode::StyleOf(b);
            ++i;
            continue;
        }
        int j = i;
        while (j < length && !dictcode::IsCode(static_cast<BYTE>(line[j])) && line[j] != ' ')
            ++j;
        while (j < length && line[j] == ' ')
            ++j;
        visit(i, j, style);
        i = j;
    }
}

} // namespace

CDictionaryDefnWin::CDictionaryDefnWin(CDictionaryViewOwner& owner) : CDictionaryScrollView(owner) {}

CDictionaryDefnWin::~CDictionaryDefnWin()
{
    DestroyWindow();
}

BOOL CDictionaryDefnWin::Create(CWnd* parent)
{
    return CreateView(parent, "DCDefnWin ", kControlId);
}

int CDictionaryDefnWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CVTScrollWnd::OnCreate(cs) == -1)
        return -1;
    CreateArialFont(m_fonts[0], *this, 9, 535, FALSE);
    CreateArialFont(m_fonts[1], *this, 9, FW_BOLD, FALSE);
    CreateArialFont(m_fonts[2], *this, 9, 535, TRUE);
    CreateArialFont(m_printFonts[0], *this, 60, FW_NORMAL, FALSE);
    CreateArialFont(m_printFonts[1], *this, 60, FW_BOLD, FALSE);
    CreateArialFont(m_printFonts[2], *this, 60, FW_NORMAL, TRUE);
    CreateArialFont(m_printFonts[kPrintHeaderFont], *this, 50, FW_BOLD, FALSE);
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&m_fonts[0]);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    m_lineHeight = std::max<int>(1, metrics.tmHeight - (metrics.tmWeight > 600 ? 1 : 0));
    dc.SelectObject(previous);
    SetScrollRange(SB_VERT, 0, 20, FALSE);
    return m_fonts[0].GetSafeHandle() ? 0 : -1;
}

DictionaryLayoutMetrics CDictionaryDefnWin::ScreenMetrics(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    DictionaryLayoutMetrics metrics;
    metrics.left = kTextLeft;
    metrics.limit = std::max<int>(client.right - 2, kTextLeft + 1);
    metrics.width = [this, &dc](std::string_view text, int style) {
        dc.SelectObject(&m_fonts[std::clamp(style, 0, 2)]);
        return static_cast<int>(dc.GetTextExtent(text.data(), static_cast<int>(text.size())).cx);
    };
    return metrics;
}

void CDictionaryDefnWin::ReadEntry(CDictionaryDoc& doc, bool backward)
{
    if (!backward) {
        doc.BuildDefnLines();
        return;
    }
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
    ClearLines();
    m_top = 0;
    m_anchor = m_focus = TextPoint{};
    m_selecting = false;
    m_atEnd = false;
    if (!doc)
        return;
    m_shown = true;
    if (CDictionaryDefnLine* read = doc->GetDefnLine())
        read->m_printLines.RemoveAll();
    m_firstAbove = doc->CursorOffset();
    doc->m_currentEntryOffset = m_firstAbove;
    doc->BuildDefnLines();
    {
        CClientDC dc(this);
        CFont* previous = dc.SelectObject(&m_fonts[0]);
        PlaceLines(LayOutRead(dc, true), m_firstAbove, true);
        dc.SelectObject(previous);
    }
    m_nextBelow = doc->CursorOffset();
    m_atEnd = doc->m_endOfDictionary;
    FillBelow();
    UpdateScrollBar();
    Invalidate(FALSE);
}

void CDictionaryDefnWin::OnFillingAbove(int top)
{
    // A whole page up from the first line read: printing starts afresh with
    // the entries read from here on.
    if (top > -GetPageRows())
        return;
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (CDictionaryDefnLine* read = doc ? doc->GetDefnLine() : nullptr)
        read->m_printLines.RemoveAll();
}

void CDictionaryDefnWin::OnLinesAddedAbove(int added)
{
    for (TextPoint* point : {&m_anchor, &m_focus})
        if (point->line >= 0)
            point->line += added;
}

CString CDictionaryDefnWin::GetDefinitionHeadword() const
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (!doc || !doc->EnsureDefnLine())
        return CString();
    return DictionaryHeadwordOf(m_lines, m_top, false);
}

bool CDictionaryDefnWin::IsSelected(int line, int position) const
{
    if (m_anchor.line < 0 || m_focus.line < 0)
        return false;
    TextPoint first = m_anchor;
    TextPoint last = m_focus;
    if (last.line < first.line || (last.line == first.line && last.start < first.start))
        std::swap(first, last);
    if (line < first.line || line > last.line)
        return false;
    if (line == first.line && position < first.start)
        return false;
    if (line == last.line && position > last.end)
        return false;
    return true;
}

void CDictionaryDefnWin::PaintRow(CDC& dc, int row, int& style)
{
    const int index = m_top + row;
    const int y = row * m_lineHeight;
    CRect client;
    GetClientRect(&client);
    if (index < 0 || index >= static_cast<int>(m_lines.size()))
        return;
    const CString& line = m_lines[static_cast<std::size_t>(index)];
    int x = kTextLeft;
    ForEachWord(line, style, [&](int start, int end, int wordStyle) {
        dc.SelectObject(&m_fonts[wordStyle]);
        const bool selected = IsSelected(index, start);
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
    dc.SelectObject(previous);
}

CDictionaryDefnWin::TextPoint CDictionaryDefnWin::WordAt(CPoint point)
{
    TextPoint found;
    if (m_lines.empty())
        return found;
    const int row = std::clamp(static_cast<int>(point.y) / std::max(1, m_lineHeight), 0, GetPageRows() - 1);
    found.line = std::clamp(m_top + row, 0, static_cast<int>(m_lines.size()) - 1);
    const CString& line = m_lines[static_cast<std::size_t>(found.line)];
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&m_fonts[0]);
    int x = kTextLeft;
    int style = 0;
    bool placed = false;
    // Left of the text: the word holding the line's third character.
    const int target = point.x <= kTextLeft ? kTextLeft + 1 : static_cast<int>(point.x);
    ForEachWord(line, style, [&](int start, int end, int wordStyle) {
        if (placed)
            return;
        dc.SelectObject(&m_fonts[wordStyle]);
        const int width = dc.GetTextExtent(line.GetString() + start, end - start).cx;
        if (target < x + width || (point.x <= kTextLeft && end > 2)) {
            found.start = start;
            found.end = end - 1;
            placed = true;
        }
        x += width;
    });
    dc.SelectObject(previous);
    if (!placed) {
        found.start = found.end = std::max(0, line.GetLength() - 1);
        while (found.start > 0 && !IsWordBreak(line[found.start - 1]))
            --found.start;
    }
    // The word without its trailing blanks.
    while (found.end > found.start && line[found.end] == ' ')
        --found.end;
    return found;
}

CString CDictionaryDefnWin::GetSelectedText(int limit) const
{
    if (m_anchor.line < 0 || m_focus.line < 0)
        return CString();
    TextPoint first = m_anchor;
    TextPoint last = m_focus;
    if (last.line < first.line || (last.line == first.line && last.start < first.start))
        std::swap(first, last);
    std::string text;
    for (int i = first.line; i <= last.line && i < static_cast<int>(m_lines.size()); ++i) {
        const CString plain = m_lines[static_cast<std::size_t>(i)];
        const int from = i == first.line ? first.start : 0;
        const int to = i == last.line ? last.end + 1 : plain.GetLength();
        for (int k = from; k < to && k < plain.GetLength(); ++k)
            if (!dictcode::IsCode(static_cast<BYTE>(plain[k])))
                text += plain[k];
    }
    CString result(text);
    result.TrimLeft();
    result.TrimRight();
    return result.Left(limit);
}

void CDictionaryDefnWin::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    if (m_lines.empty())
        return;
    const TextPoint word = WordAt(point);
    m_anchor = m_focus = word;
    m_selecting = true;
    SetCapture();
    Invalidate(FALSE);
}

void CDictionaryDefnWin::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_selecting || !(flags & MK_LBUTTON) || m_lines.empty())
        return;
    CRect client;
    GetClientRect(&client);
    if (point.y < 0) {
        DoVScroll(SB_LINEUP, 0, nullptr);
        point = CPoint(0, 0);
    } else if (point.y >= client.bottom) {
        DoVScroll(SB_LINEDOWN, 0, nullptr);
        point = CPoint(client.right - 1, client.bottom - 1);
    }
    m_focus = WordAt(point);
    Invalidate(FALSE);
}

void CDictionaryDefnWin::OnLButtonUp(UINT, CPoint)
{
    if (!m_selecting)
        return;
    m_selecting = false;
    ReleaseCapture();
    const CString text = GetSelectedText();
    if (!text.IsEmpty()) {
        if (CDictionaryDoc* doc = m_owner.GetDocument())
            doc->m_currentHeadword = text;
        m_owner.SetEntryText(text);
    }
}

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
    if (!read || read->m_printLines.GetSize() == 0)
        return;
    const int pageLimit = DictionaryPageLimit();
    CPrintJob job(this, kNoPrinterMessage);
    if (!job.IsOpen())
        return;
    CDC& dc = job.DC();
    const int width = dc.GetDeviceCaps(HORZRES);
    const int height = dc.GetDeviceCaps(VERTRES);
    const CRect page(kPrintMargin, kPrintTop, width - kPrintMargin, height - kPrintTop);
    const int linesPerPage = std::max(1, (height - kPrintLinesReserve) / kPrintLinePitch);
    CFont* previous = dc.SelectObject(&m_printFonts[0]);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int lineHeight = std::max<int>(1, metrics.tmHeight);

    DictionaryLayoutMetrics layout;
    layout.left = page.left;
    layout.limit = page.right;
    layout.width = [&](std::string_view text, int style) {
        dc.SelectObject(&m_printFonts[std::clamp(style, 0, 2)]);
        return static_cast<int>(dc.GetTextExtent(text.data(), static_cast<int>(text.size())).cx);
    };
    auto drawHeader = [&] {
        dc.SelectObject(&m_printFonts[kPrintHeaderFont]);
        DrawCentredLine(dc, kDictionaryPrintHeader, width, kDictionaryPrintHeaderTop);
    };
    auto drawFooter = [&] {
        dc.SelectObject(&m_printFonts[kPrintHeaderFont]);
        DrawCentredLine(dc, kDictionaryPrintFooter, width, height - kDictionaryPrintFooterRise);
    };
    dc.StartDoc(kDictionaryPrintDocument);
    dc.StartPage();
    drawHeader();
    int pagesDone = 0;
    int y = page.top;
    int style = 0;
    int printedOnPage = 0;
    // Each print line wraps on its own (an empty one takes no room); a page
    // is full once the lines printed on it reach the page's count.
    for (int i = 0; i < read->m_printLines.GetSize(); ++i) {
        CStringArray one;
        one.Add(read->m_printLines.GetAt(i));
        for (const CString& line : LayOutDictionaryEntry(one, layout)) {
            int x = page.left;
            ForEachWord(line, style, [&](int start, int end, int wordStyle) {
                dc.SelectObject(&m_printFonts[wordStyle]);
                const char* text = line.GetString() + start;
                dc.TextOut(x, y, text, end - start);
                x += dc.GetTextExtent(text, end - start).cx;
            });
            y += lineHeight;
            ++printedOnPage;
        }
        if (printedOnPage < linesPerPage)
            continue;
        if (pageLimit > 0 && pagesDone >= pageLimit - 1)
            break;
        drawFooter();
        dc.EndPage();
        ++pagesDone;
        dc.StartPage();
        drawHeader();
        y = page.top;
        printedOnPage = 0;
    }
    drawFooter();
    dc.EndPage();
    dc.EndDoc();
    dc.SelectObject(previous);
}
