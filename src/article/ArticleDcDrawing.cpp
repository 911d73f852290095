/*
 * Measures and paints article text on a device context, switching between the screen fonts on
 * demand. The measuring and drawing calls go through Select, which remembers the current font and
 * skips needless changes. The painter shares that state with the metrics it derives from, so
 * measuring and drawing may be mixed freely.
 */
#include "article/ArticleDcDrawing.h"

#include "article/rules/ArticleFonts.h"
#include "article/ArticlePictures.h"
#include "platform/ui/CDC.h"
#include "toolkit/cdib.h"

DcArticleMetrics::DcArticleMetrics(CDC& dc, CFont* fonts) : m_dc(dc), m_fonts(fonts)
{
    m_defaultSpace = m_dc.GetTextExtent(" ", 1).cx;
}

DcArticleMetrics::~DcArticleMetrics()
{
    if (m_selected >= 0)
        m_dc.SelectObject(m_previous);
}

void DcArticleMetrics::Select(int font)
{
    if (font < 0 || font >= kArticleFontCount)
        font = kFontPlain;
    if (font == m_selected)
        return;
    CFont* previous = m_dc.SelectObject(&m_fonts[font]);
    // Only the first selection returns the context's original font; later ones return one of
    // m_fonts, which the destructor must not put back.
    if (m_selected < 0)
        m_previous = previous;
    m_selected = font;
}

int DcArticleMetrics::GetLineHeight()
{
    // The height comes from the plain font whatever fonts a line uses. That font stays selected
    // afterwards.
    Select(kFontPlain);
    TEXTMETRIC metrics;
    m_dc.GetTextMetrics(&metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

int DcArticleMetrics::GetCharWidth(int font, char ch)
{
    Select(font);
    return m_dc.GetTextExtent(&ch, 1).cx;
}

int DcArticleMetrics::GetTextExtent(int font, const char* text, int count)
{
    if (count <= 0)
        return 0;
    Select(font);
    return m_dc.GetTextExtent(text, count).cx;
}

DcArticlePainter::DcArticlePainter(CDC& dc, CFont* fonts, CArticlePictures& pictures, const BYTE* pictureBase,
                                   DWORD pictureLength)
    : DcArticleMetrics(dc, fonts), m_pictures(pictures), m_pictureBase(pictureBase), m_pictureLength(pictureLength)
{
    m_dc.SetBkMode(OPAQUE);
    m_dc.SetTextAlign(TA_LEFT | TA_TOP);
}

void DcArticlePainter::FillRect(const CRect& rect, COLORREF colour)
{
    if (!rect.IsRectEmpty())
        m_dc.FillSolidRect(&rect, colour);
}

void DcArticlePainter::DrawText(int font, int x, int y, const char* text, int count, COLORREF textColour,
                                COLORREF background)
{
    Select(font);
    m_dc.SetTextColor(textColour);
    m_dc.SetBkColor(background);
    m_dc.TextOut(x, y, text, count);
}

CSize DcArticlePainter::DrawPicture(const BYTE* data, DWORD length, int x, int y)
{
    // The whole picture must lie inside the block: with 1000 bytes, offset 900 and length 100
    // pass, length 101 does not. A refused picture draws nothing and measures 0 by 0.
    if (!m_pictureBase || data < m_pictureBase || data + length > m_pictureBase + m_pictureLength)
        return CSize(0, 0);
    const CDib* picture = m_pictures.Get(data, length, static_cast<DWORD>(data - m_pictureBase));
    if (!picture)
        return CSize(0, 0);
    picture->Draw(&m_dc, x, y);
    return CSize(picture->GetWidth(), picture->GetHeight());
}
