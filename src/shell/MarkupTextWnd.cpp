/*
 * Shows parsed markup in a scrolling child window. The words are fixed by the constructor;
 * CreateAt makes the window, measures the line height and lays the words out. Relayout wraps them
 * into m_lines for the client width, and scrolling then just changes m_topLine, the first line
 * OnPaint draws. FontFor serves both measuring and painting, so the widths used for wrapping are
 * those of the drawn text.
 */
#include "shell/MarkupTextWnd.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CMarkupTextWnd, CVTScrollWnd)

namespace {

constexpr int kLeftMargin = 8;
constexpr int kRightMargin = 4;
constexpr int kFontHeight = 15; // pixels: Arial 11 points
constexpr COLORREF kTextColour = PALETTERGB(0, 0, 0);
constexpr COLORREF kRedColour = PALETTERGB(192, 0, 0);
constexpr UINT kFontBits = MARKUP_BOLD | MARKUP_ITALIC | MARKUP_UNDERLINE;

} // namespace

CMiniArticleView::~CMiniArticleView() = default;

CMarkupTextWnd::CMarkupTextWnd(const CString& markup) : m_words(ParseMarkup(markup)) {}

CMarkupTextWnd::~CMarkupTextWnd()
{
    DestroyWindow();
}

CFont& CMarkupTextWnd::FontFor(UINT style)
{
    // Masking keeps the index within 0 to 7 and leaves red to the text colour: bold red, 0x9,
    // shares font 1 with plain bold. A font is made on first use and kept as long as the view, so
    // the reference stays valid.
    std::unique_ptr<CFont>& font = m_fonts[style & kFontBits];
    if (!font) {
        font = std::make_unique<CFont>();
        LOGFONT log;
        // A negative height asks for the height of the characters, without the internal leading.
        log.lfHeight = -kFontHeight;
        log.lfWeight = (style & MARKUP_BOLD) ? FW_BOLD : FW_NORMAL;
        log.lfItalic = (style & MARKUP_ITALIC) ? 1 : 0;
        log.lfUnderline = (style & MARKUP_UNDERLINE) ? 1 : 0;
        std::strcpy(log.lfFaceName, "Arial");
        font->CreateFontIndirect(&log);
    }
    return *font;
}

void CMarkupTextWnd::MeasureLineHeight()
{
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&FontFor(0));
    TEXTMETRIC metrics;
    // At least 1, because other methods divide by the line height.
    if (dc.GetTextMetrics(&metrics))
        m_lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    if (previous)
        dc.SelectObject(previous);
}

BOOL CMarkupTextWnd::CreateAt(CWnd* parent, POINT topLeft, int width, int height)
{
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!Create(cls, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(topLeft, CSize(width, height)), parent, 0))
        return FALSE;
    // Measuring needs the window's DC, so it follows Create, and it must come before the height is
    // cut to whole lines.
    MeasureLineHeight();
    CRect client;
    GetClientRect(&client);
    // With a client height of 200 and lines of 17, 13 pixels are spare, and the window shrinks to
    // show 11 full lines.
    const int spare = client.Height() % m_lineHeight;
    if (spare != 0)
        SetWindowPos(nullptr, 0, 0, width, height - spare, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Needed even if the size did not change, since the scroll range depends on the line height
    // just measured.
    Relayout();
    return TRUE;
}

void CMarkupTextWnd::SetBackgroundColor(COLORREF colour)
{
    m_background = colour;
    if (GetSafeHwnd()) {
        Invalidate(TRUE);
        // Invalidate covers the client area alone, while the scroll bar takes the same colour
        // through GetBarBackgroundColor.
        SendMessage(WM_NCPAINT);
    }
}

int CMarkupTextWnd::VisibleLines() const
{
    CRect client;
    GetClientRect(&client);
    return std::max(1, client.Height() / m_lineHeight);
}

void CMarkupTextWnd::Relayout()
{
    CRect client;
    GetClientRect(&client);
    const int width = std::max(1, client.Width() - kLeftMargin - kRightMargin);
    // The words do not change, so a new width is the one reason to wrap again. The initial -1
    // differs from any width here, which is at least 1, so the first call wraps.
    if (width != m_wrapWidth) {
        m_wrapWidth = width;
        CClientDC dc(this);
        m_lines = WrapMarkup(m_words, width, [&](const CString& text, UINT style) {
            CFont* previous = dc.SelectObject(&FontFor(style));
            const int extent = static_cast<int>(dc.GetTextExtent(text).cx);
            if (previous)
                dc.SelectObject(previous);
            return extent;
        });
    }
    const int lastTop = std::max(0, GetLineCount() - VisibleLines());
    // The range ends at 1 or more even when all the lines fit; ScrollTo clamps to lastTop, so the
    // text does not move then.
    SetScrollRange(SB_VERT, 0, std::max(lastTop, 1), TRUE);
    ScrollTo(std::min(m_topLine, lastTop));
}

void CMarkupTextWnd::ScrollTo(int line)
{
    const int lastTop = std::max(0, GetLineCount() - VisibleLines());
    // Callers may pass a line out of range and rely on this: line up at the top gives -1, and
    // SB_BOTTOM passes the line count.
    line = std::clamp(line, 0, lastTop);
    SetScrollPos(SB_VERT, line, TRUE);
    if (line != m_topLine) {
        m_topLine = line;
        Invalidate(TRUE);
    }
}

void CMarkupTextWnd::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    switch (code) {
    case SB_LINEUP: ScrollTo(m_topLine - 1); break;
    case SB_LINEDOWN: ScrollTo(m_topLine + 1); break;
    case SB_PAGEUP: ScrollTo(m_topLine - VisibleLines()); break;
    case SB_PAGEDOWN: ScrollTo(m_topLine + VisibleLines()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollTo(static_cast<int>(position)); break;
    case SB_TOP: ScrollTo(0); break;
    case SB_BOTTOM: ScrollTo(GetLineCount()); break;
    default: break;
    }
}

BOOL CMarkupTextWnd::OnMouseWheel(UINT, short delta, CPoint)
{
    ScrollTo(m_topLine - delta / 40);
    return TRUE;
}

void CMarkupTextWnd::OnSize(UINT type, int cx, int cy)
{
    CVTScrollWnd::OnSize(type, cx, cy);
    Relayout();
}

BOOL CMarkupTextWnd::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CAppPaletteDC palette(dc, TRUE);
    dc->FillSolidRect(&client, m_background);
    return TRUE;
}

void CMarkupTextWnd::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    CFont* previousFont = dc.SelectObject(&FontFor(0));
    // Stops at the last line when fewer lines remain than fit the window.
    const int shown = std::min(GetLineCount(), m_topLine + VisibleLines());
    for (int line = m_topLine; line < shown; ++line) {
        const int y = (line - m_topLine) * m_lineHeight;
        for (const MarkupPlacedWord& placed : m_lines[static_cast<std::size_t>(line)]) {
            const MarkupWord& word = m_words[static_cast<std::size_t>(placed.word)];
            dc.SelectObject(&FontFor(word.style));
            dc.SetTextColor((word.style & MARKUP_RED) ? kRedColour : kTextColour);
            dc.TextOut(kLeftMargin + placed.x, y, word.text);
        }
    }
    // The fonts belong to the view, so none is left selected in the DC.
    if (previousFont)
        dc.SelectObject(previousFont);
    dc.SetBkMode(previousMode);
}
