/*
 * Measures and draws 8-bit text from a realized font's per-code tables: widths, glyph indexes and
 * the face that holds each glyph. Both functions add up the same widths, so a measured width
 * matches the drawn one unless the caller passes its own advances.
 */
#include "platform/ui/TextDrawing.h"

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>

int TextWidth(const RealizedFont& font, const char* text, int count)
{
    int width = 0;
    for (int i = 0; text && i < count; ++i)
        width += font.widths[static_cast<unsigned char>(text[i])];
    return width;
}

int DrawGlyphs(QPainter& painter, const RealizedFont& font, int x, int baseline, const char* text, int count,
               const int* dx, const QColor& colour)
{
    // One list per face, since a glyph run carries a single raw font; shared advances keep both
    // runs in step.
    QList<quint32> glyphs[2];
    QList<QPointF> positions[2];
    int advance = 0;
    for (int i = 0; i < count; ++i) {
        // Where char is signed, codes from 0x80 up would otherwise index below the tables.
        const auto code = static_cast<unsigned char>(text[i]);
        const int face = font.glyphFace[code];
        glyphs[face] << font.glyphs[code];
        positions[face] << QPointF(advance, 0);
        advance += dx ? dx[i] : font.widths[code];
    }
    painter.save();
    painter.setPen(colour);
    painter.setRenderHint(QPainter::TextAntialiasing, font.antialiased);
    for (int face = 0; face < 2; ++face) {
        if (glyphs[face].isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(face == 0 ? font.primary : font.fallback);
        run.setGlyphIndexes(glyphs[face]);
        run.setPositions(positions[face]);
        painter.drawGlyphRun(QPointF(x, baseline), run);
    }
    if (font.underline)
        painter.fillRect(QRect(x, baseline + font.underlineOffset, advance, font.lineThickness), colour);
    if (font.strikeOut)
        painter.fillRect(QRect(x, baseline - font.strikeOutOffset, advance, font.lineThickness), colour);
    painter.restore();
    return advance;
}
