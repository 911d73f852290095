#include "dictionary/cdclb.h"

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

constexpr int kTextLeft = 2;
// Where the printed rows begin, in device units.
constexpr CPoint kPrintTextStart(1200, 1200);

} // namespace

CDictionaryWordListWin::CDictionaryWordListWin(CDictionaryViewOwner& owner) : CDictionaryScrollView(owner) {}

CDictionaryWordListWin::~CDictionaryWordListWin()
{
    DestroyWindow();
}

BOOL CDictionaryWordListWin::Create(CWnd* parent)
{
    return CreateView(parent, "DCWordListWin ", kControlId);
}

int CDictionaryWordListWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CVTScrollWnd::OnCreate(cs) == -1)
        return -1;
    CreateArialFont(m_font, *this, 9, FW_BOLD);
    CreateArialFont(m_printFont, *this, 90, FW_BOLD);
    CreateArialFont(m_printHeaderFont, *this, 50, FW_BOLD);
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&m_font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    m_rowHeight = std::max<int>(1, metrics.tmHeight);
    dc.SelectObject(previous);
    SetScrollRange(SB_VERT, 0, 20, FALSE);
    return m_font.GetSafeHandle() ? 0 : -1;
}

void CDictionaryWordListWin::ReadEntry(CDictionaryDoc& doc, bool backward)
{
    doc.BuildWordListLines(backward);
}

std::vector<CString> CDictionaryWordListWin::LayOutRead(CDC& dc, bool below)
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    CDictionaryWordListLine* read = doc ? doc->GetWordListLine() : nullptr;
    if (!read || read->m_line.GetSize() == 0 || read->m_line.GetAt(0).IsEmpty())
        return {};
    CRect client;
    GetClientRect(&client);
    DictionaryLayoutMetrics metrics;
    metrics.definitionStyle = false;
    metrics.left = kTextLeft;
    metrics.limit = below ? std::max<int>(client.right - 2, kTextLeft + 1) : 1 << 30;
    metrics.width = [&dc](std::string_view text, int) {
        return static_cast<int>(dc.GetTextExtent(text.data(), static_cast<int>(text.size())).cx);
    };
    return LayOutDictionaryEntry(read->m_line, metrics);
}

void CDictionaryWordListWin::ShowWordList()
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    ClearLines();
    m_top = 0;
    m_selectedRow = -1;
    m_atEnd = false;
    if (!doc)
        return;
    m_shown = true;
    m_firstAbove = doc->CursorOffset();
    m_nextBelow = m_firstAbove;
    doc->m_currentEntryOffset = m_firstAbove;
    FillBelow();
    UpdateScrollBar();
    Invalidate(FALSE);
}

CString CDictionaryWordListWin::GetWordListHeadword() const
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (!doc || !doc->EnsureWordListLine())
        return CString();
    return DictionaryHeadwordOf(m_lines, m_top, true);
}

std::vector<CString> CDictionaryWordListWin::GetShownRows() const
{
    std::vector<CString> rows;
    const int pageRows = GetPageRows();
    for (int i = m_top; i < static_cast<int>(m_lines.size()) && i < m_top + pageRows; ++i)
        rows.push_back(DictionaryPlainText(m_lines[static_cast<std::size_t>(i)]));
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
    if (m_selectedRow >= 0) {
        const CRect row(0, m_selectedRow == 0 ? 0 : m_selectedRow * m_rowHeight + 2, client.right,
                        (m_selectedRow + 1) * m_rowHeight + 2);
        dc.InvertRect(&row);
    }
    dc.SelectObject(previous);
}

void CDictionaryWordListWin::SelectRowAt(CPoint point)
{
    const int row = std::min(static_cast<int>(point.y) / std::max(1, m_rowHeight), GetPageRows() - 1);
    if (row < 0 || row == m_selectedRow)
        return;
    m_selectedRow = row;
    Invalidate(FALSE);
}

void CDictionaryWordListWin::OnLButtonDown(UINT, CPoint point)
{
    SetFocus();
    m_pressed = true;
    SelectRowAt(point);
    SetCapture();
}

void CDictionaryWordListWin::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_pressed || !(flags & MK_LBUTTON))
        return;
    if (point.y < 0) {
        m_selectedRow = 0;
        DoVScroll(SB_LINEUP, 0, nullptr);
    } else if (point.y >= GetPageRows() * m_rowHeight) {
        m_selectedRow = GetPageRows() - 1;
        DoVScroll(SB_LINEDOWN, 0, nullptr);
    } else {
        SelectRowAt(point);
    }
}

void CDictionaryWordListWin::OnLButtonUp(UINT, CPoint point)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    ReleaseCapture();
    if (point.y < 0 || point.y >= GetPageRows() * m_rowHeight || m_selectedRow < 0 || m_lines.empty())
        return;
    const int index = std::min(m_top + m_selectedRow, static_cast<int>(m_lines.size()) - 1);
    CString word = DictionaryPlainText(m_lines[static_cast<std::size_t>(index)]).Left(CDictionaryDoc::kLongestHeadword);
    word.TrimRight();
    if (word.IsEmpty())
        return;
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
    // The rows of a tall pane that would reach the footer go on a page of
    // their own, from the same top.
    int y = kPrintTextStart.y;
    for (const CString& row : rows) {
        if (y > kPrintTextStart.y && y + metrics.tmHeight > footerTop) {
            endPage();
            startPage();
            y = kPrintTextStart.y;
        }
        dc.TextOut(kPrintTextStart.x, y, row);
        y += metrics.tmHeight;
    }
    endPage();
    dc.EndDoc();
    dc.SelectObject(previous);
}
