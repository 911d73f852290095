// CDC::DrawText: text formatted in a rectangle, with line breaks, word
// wrapping, tabs, mnemonic prefixes and alignment.

#include "platform/ui/CDC.h"

#include "platform/ui/DcPainter.h"
#include "platform/ui/QtColors.h"
#include "platform/ui/TextDrawing.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One output line: its characters and the one to underline (-1 for none).
struct TextLine {
    // Without the prefix characters; `underline` is an index into this text and must be shifted or
    // dropped whenever the text is cut. `width` is 0 until MeasureLines sets it.
    std::string text;
    int underline = -1;
    int width = 0;
};

// Holds what measuring and drawing must agree on. The font is only referred to, so it has to
// outlive the layout, and tabWidth must be at least 1 because Width divides by it.
struct Layout {
    const RealizedFont& font;
    UINT format;
    int tabWidth;

    // Width of a piece of a line starting at `x`, with tabs expanded.
    int Width(const std::string& text, int x = 0) const
    {
        // A tab moves to the next stop counted from the line's start, not from the piece's. With
        // stops every 40 and a piece at x = 30, a leading tab is 10 wide; text that ends exactly
        // on a stop moves on a full 40.
        int width = 0;
        for (char c : text) {
            if (c == '\t' && (format & DT_EXPANDTABS))
                width = ((x + width) / tabWidth + 1) * tabWidth - x;
            else
                width += font.widths[static_cast<unsigned char>(c)];
        }
        return width;
    }
};

// Removes mnemonic prefixes: "&&" is one "&", "&x" underlines x.
TextLine StripPrefixes(const std::string& text, bool keep)
{
    TextLine line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "a&bc" becomes "abc" with index 1 underlined, and "a&&b" becomes "a&b" with none. If
        // several letters are marked, the last one wins. A lone "&" at the end is dropped by the
        // branch below.
        if (!keep && text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&')
                line.underline = static_cast<int>(line.text.size());
        } else if (!keep && text[i] == '&') {
            continue;
        }
        line.text += text[i];
    }
    return line;
}

std::vector<std::string> Paragraphs(const std::string& text, bool singleLine)
{
    // Starts with one empty paragraph, so there is always one to append to, and a break at the end
    // of the text yields an empty last line.
    std::vector<std::string> paragraphs(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // In single-line mode the break characters are dropped and nothing takes their place.
            // Otherwise "\r\n" counts as one break, while a lone "\r" or "\n" is a break by
            // itself.
            if (!singleLine) {
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                paragraphs.emplace_back();
            }
            continue;
        }
        paragraphs.back() += c;
    }
    return paragraphs;
}

// Breaks a paragraph into lines no wider than `width`, at blanks; a word
// wider than the line stands alone on its line, unbroken.
void Wrap(const Layout& layout, const TextLine& paragraph, int width, std::vector<TextLine>& lines)
{
    const std::string& text = paragraph.text;
    std::size_t start = 0;
    // The body runs at least once, so that an empty paragraph still gives a blank line.
    do {
        std::size_t end = start, lastFit = std::string::npos;
        while (end < text.size()) {
            std::size_t wordEnd = end;
            while (wordEnd < text.size() && text[wordEnd] == ' ')
                ++wordEnd;
            while (wordEnd < text.size() && text[wordEnd] != ' ')
                ++wordEnd;
            // lastFit is unset until the line has its first word, so that word is taken however
            // wide it is and the loop always moves on. With 10 units a character and a width of
            // 50, "one two" measures 70, so the line ends after "one".
            if (layout.Width(text.substr(start, wordEnd - start)) > width && lastFit != std::string::npos)
                break;
            lastFit = end = wordEnd;
        }
        TextLine line;
        std::size_t shown = end;
        while (shown > start && text[shown - 1] == ' ' && end < text.size())
            --shown;
        line.text = text.substr(start, shown - start);
        // The index is moved to count from this line's start: 5 in a line starting at 4 becomes 1.
        // Outside this line it stays -1.
        if (paragraph.underline >= static_cast<int>(start) && paragraph.underline < static_cast<int>(shown))
            line.underline = paragraph.underline - static_cast<int>(start);
        lines.push_back(std::move(line));
        start = end;
        // The blanks at a break belong to neither line. Blanks at the start of the paragraph are
        // kept, as the first line starts before them.
        while (start < text.size() && text[start] == ' ')
            ++start;
    } while (start < text.size());
}

// Cuts a line to fit `width` with "..." at its end.
void AddEllipsis(const Layout& layout, TextLine& line, int width)
{
    if (layout.Width(line.text) <= width)
        return;
    // In a box narrower than the dots themselves, all the text goes and "..." remains, wider than
    // the box.
    while (!line.text.empty() && layout.Width(line.text + "...") > width)
        line.text.pop_back();
    line.text += "...";
    // The last three characters are now the dots, so an underline at or past them has lost its
    // letter.
    if (line.underline >= static_cast<int>(line.text.size()) - 3)
        line.underline = -1;
}

// The lines to draw: the paragraphs with their prefixes taken out, wrapped
// at the box width with DT_WORDBREAK; none for an empty text.
std::vector<TextLine> BreakIntoLines(const Layout& layout, const std::string& source, int width)
{
    const UINT format = layout.format;
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    std::vector<TextLine> lines;
    for (const std::string& paragraph : Paragraphs(source, singleLine)) {
        // Prefixes go before wrapping, so that a removed "&" takes up no width and the underline
        // index fits the wrapped text.
        TextLine stripped = StripPrefixes(paragraph, (format & DT_NOPREFIX) != 0);
        if ((format & DT_WORDBREAK) && !singleLine)
            Wrap(layout, stripped, width, lines);
        else
            lines.push_back(std::move(stripped));
    }
    // An empty text still gave one empty paragraph; clearing it makes the height 0. A text of just
    // a line break keeps its two lines.
    if (source.empty())
        lines.clear();
    return lines;
}

// Cuts the lines with an ellipsis where asked, measures each and returns
// the widest.
int MeasureLines(const Layout& layout, std::vector<TextLine>& lines, int width)
{
    int widest = 0;
    for (TextLine& line : lines) {
        // The cut comes before measuring, since alignment and the background fill use the stored
        // width of the final text.
        if (layout.format & DT_END_ELLIPSIS)
            AddEllipsis(layout, line, width);
        line.width = layout.Width(line.text);
        widest = std::max(widest, line.width);
    }
    return widest;
}

// A single line is centred or put at the bottom of the box as asked.
int FirstLineTop(const CRect& box, UINT format, int lineHeight)
{
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    // Vertical centring wins if both flags are set. A 16-high line in a box 20 high starts 2 below
    // the top; a line taller than the box starts above it.
    if (singleLine && (format & DT_VCENTER))
        return box.top + (box.Height() - lineHeight) / 2;
    if (singleLine && (format & DT_BOTTOM))
        return box.bottom - lineHeight;
    return box.top;
}

int LineLeft(const CRect& box, UINT format, int lineWidth)
{
    // Centring wins over right alignment. A line wider than the box gets a start left of the box.
    if (format & DT_CENTER)
        return box.left + (box.Width() - lineWidth) / 2;
    if (format & DT_RIGHT)
        return box.right - lineWidth;
    return box.left;
}

// Draws a line's pieces between tabs where the tabs put them, and the
// underline of its mnemonic.
void DrawLine(QPainter& painter, const Layout& layout, const TextLine& line, int x, int baseline, const QColor& ink)
{
    const RealizedFont& font = layout.font;
    int pen = 0;
    std::size_t start = 0;
    // Runs up to and including the text's length, so an empty line or one ending in a tab passes
    // through with an empty piece. Setting start to end + 1 then ends the loop.
    while (start <= line.text.size()) {
        std::size_t end = (layout.format & DT_EXPANDTABS) ? line.text.find('\t', start) : std::string::npos;
        if (end == std::string::npos)
            end = line.text.size();
        const std::string piece = line.text.substr(start, end - start);
        DrawGlyphs(painter, font, x + pen, baseline, piece.data(), static_cast<int>(piece.size()), nullptr, ink);
        if (line.underline >= static_cast<int>(start) && line.underline < static_cast<int>(end)) {
            // Measures the characters of the piece before the mnemonic to find where its underline
            // begins.
            const int ux = x + pen + layout.Width(piece.substr(0, line.underline - start));
            const int uw = font.widths[static_cast<unsigned char>(line.text[line.underline])];
            painter.fillRect(QRect(ux, baseline + 1, uw, 1), ink);
        }
        pen += layout.Width(piece, pen);
        // The pen position is passed in so that the tab reaches the same stop that Width found for
        // the whole line: after 25 units with stops every 40, it adds 15.
        if (end < line.text.size())
            pen += layout.Width("\t", pen);
        start = end + 1;
    }
}

} // namespace

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
{
    if (!rect || !text)
        return 0;
    // A negative count means the text ends at its null; otherwise exactly `count` characters are
    // read and must be there.
    const std::string source(text, count < 0 ? std::strlen(text) : static_cast<std::size_t>(count));
    const RealizedFont& font = m_state->Font().Realized();
    const TEXTMETRIC& tm = font.metrics;
    // With DT_TABSTOP the high byte holds the tab width in characters.
    int tabChars = 8;
    // That byte has to be cleared once read, because it also holds flags such as DT_CALCRECT,
    // DT_NOCLIP and DT_NOPREFIX: a tab width of 4 is 0x0400, the bit of DT_CALCRECT. Those flags
    // therefore have no effect together with DT_TABSTOP.
    if (format & DT_TABSTOP) {
        tabChars = std::max(1, static_cast<int>((format >> 8) & 0xFF));
        format &= 0xFFFF00FFu;
    }
    const Layout layout{font, format, std::max(1, tabChars * tm.tmAveCharWidth)};
    const int lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    const CRect box(rect);

    std::vector<TextLine> lines = BreakIntoLines(layout, source, box.Width());
    const int widest = MeasureLines(layout, lines, box.Width());
    const int height = static_cast<int>(lines.size()) * lineHeight;
    // Only measures: left and top stay as they were, right and bottom are set to fit the text, and
    // nothing is drawn.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    const int top = FirstLineTop(box, format, lineHeight);

    DcPainter painter(*this);
    if (painter && !lines.empty()) {
        // Intersected with the clip already set, so the box can narrow the drawing area but not
        // widen it.
        if (!(format & DT_NOCLIP))
            painter->setClipRect(QRect(box.left, box.top, box.Width(), box.Height()), Qt::IntersectClip);
        const QColor ink = ToQColor(m_state->Resolve(m_state->textColour));
        const QColor background = ToQColor(m_state->Resolve(m_state->bkColour));
        int y = top;
        for (const TextLine& line : lines) {
            const int x = LineLeft(box, format, line.width);
            if (m_state->bkMode == OPAQUE)
                painter->fillRect(QRect(x, y, line.width, lineHeight), background);
            DrawLine(*painter, layout, line, x, y + tm.tmAscent, ink);
            y += lineHeight;
        }
    }
    // For a line placed in the middle or at the bottom, the result is the distance from the box's
    // top to the line's bottom: 2 + 16 = 18 for a 16-high line centred in 20. It is returned even
    // when there was no painter to draw with.
    return (singleLine && (format & (DT_VCENTER | DT_BOTTOM))) ? top - box.top + height : height;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    return DrawText(text.GetString(), text.GetLength(), rect, format);
}

int DrawText(HDC dc, LPCTSTR text, int count, LPRECT rect, UINT format)
{
    CDC* cdc = CDC::FromHandle(dc);
    return cdc ? cdc->DrawText(text, count, rect, format) : 0;
}
