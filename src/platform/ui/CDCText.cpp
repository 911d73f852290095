// CDC: text output and measurement.

#include "platform/ui/CDC.h"

#include "platform/ui/DcPainter.h"
#include "platform/ui/QtColors.h"
#include "platform/ui/TextDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

namespace {

const RealizedFont& FontOf(const DcState& state) { return state.Font().Realized(); }

// A negative count means the text is null-terminated. Null text has length 0 whatever the count.
int Length(LPCTSTR text, int count) { return !text ? 0 : count < 0 ? static_cast<int>(std::strlen(text)) : count; }

} // namespace

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count)
{
    return ExtTextOut(x, y, 0, nullptr, text, static_cast<UINT>(Length(text, count)), nullptr);
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }

// Works out the position first, then paints the rectangle, the text background and the glyphs in
// that order, so that later layers cover earlier ones.
BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* dx)
{
    const RealizedFont& font = FontOf(*m_state);
    const TEXTMETRIC& tm = font.metrics;
    const int n = text ? static_cast<int>(count) : 0;
    // Given advances replace the measured width, so alignment and background match the spacing the
    // glyphs are drawn with. The dx array needs one entry for each of the n characters.
    const int width = dx ? std::accumulate(dx, dx + n, 0) : TextWidth(font, text, n);
    const UINT align = m_state->textAlign;
    if (align & TA_UPDATECP) {
        x = m_state->position.x();
        y = m_state->position.y();
    }
    int left = x;
    // TA_CENTER contains the TA_RIGHT bit, so the masked value is compared as a whole. With x 100
    // and width 40, left is 60 for right, 80 for centred and 100 otherwise.
    switch (align & TA_CENTER) {
    case TA_RIGHT: left = x - width; break;
    case TA_CENTER: left = x - width / 2; break;
    default: break;
    }
    int baseline = y + tm.tmAscent;
    // TA_BASELINE contains the TA_BOTTOM bit and must be tested first. With y 100, ascent 12 and
    // descent 3 the baseline is 100 for TA_BASELINE, 97 for TA_BOTTOM and 112 for the top.
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = y;
    else if (align & TA_BOTTOM)
        baseline = y - tm.tmDescent;
    // Moves the current position past the text even if no painter is available. Centred text
    // leaves x where it was.
    if (align & TA_UPDATECP) {
        const int h = align & TA_CENTER;
        m_state->position.setX(h == TA_RIGHT ? x - width : h == TA_CENTER ? x : x + width);
    }

    DcPainter painter(*this);
    if (!painter)
        return TRUE;
    const QColor background = ToQColor(m_state->Resolve(m_state->bkColour));
    const QRect box = rect ? QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top) : QRect();
    if ((options & ETO_OPAQUE) && rect && !box.isEmpty())
        painter->fillRect(box, background);
    // Comes after the opaque fill, so empty text can still be used to clear a rectangle.
    if (n == 0)
        return TRUE;
    // Intersecting narrows the DC's own clip instead of replacing it.
    if ((options & ETO_CLIPPED) && rect)
        painter->setClipRect(box, Qt::IntersectClip);
    if (m_state->bkMode == OPAQUE)
        painter->fillRect(QRect(left, baseline - tm.tmAscent, width, tm.tmHeight), background);
    DrawGlyphs(*painter, font, left, baseline, text, n, dx, ToQColor(m_state->Resolve(m_state->textColour)));
    return TRUE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* dx)
{
    return ExtTextOut(x, y, options, rect, text.GetString(), static_cast<UINT>(text.GetLength()), dx);
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    const RealizedFont& font = FontOf(*m_state);
    return {TextWidth(font, text, Length(text, count)), font.metrics.tmHeight};
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const
{
    if (!metrics)
        return FALSE;
    *metrics = FontOf(*m_state).metrics;
    return TRUE;
}

// The array needs last - first + 1 entries. Codes above 0xFF get the width of the font's default
// character.
BOOL CDC::GetCharWidth(UINT first, UINT last, int* widths) const
{
    if (!widths || last < first)
        return FALSE;
    const RealizedFont& font = FontOf(*m_state);
    for (UINT code = first; code <= last; ++code)
        widths[code - first] = font.widths[code <= 0xFF ? code : font.metrics.tmDefaultChar];
    return TRUE;
}

int CDC::GetTextFace(int count, LPTSTR faceName) const
{
    CString face;
    GetTextFace(face);
    // Without a buffer the result is the size needed, terminator included. With one it is the
    // characters copied, without it: "System" into 5 places gives "Syst" and 4.
    if (!faceName || count <= 0)
        return face.GetLength() + 1;
    const int n = std::min(count - 1, face.GetLength());
    std::memcpy(faceName, face.GetString(), static_cast<std::size_t>(n));
    faceName[n] = '\0';
    return n;
}

int CDC::GetTextFace(CString& faceName) const
{
    const LOGFONT& log = m_state->Font().log;
    faceName = log.lfFaceName[0] ? CString(log.lfFaceName) : CString("System");
    return faceName.GetLength();
}
