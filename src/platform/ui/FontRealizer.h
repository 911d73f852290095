#pragma once
// Platform-only: a logical font made real. Metrics follow the rules of the
// platform the program was designed on (ascent and descent from the face's
// Windows metrics, scaled to the pixel size and rounded), and every code of
// the code page has a whole-pixel advance, so that extents add up exactly
// and text is drawn where it was measured.

#include "platform/ui/FaceMapping.h"
#include "platform/ui/GdiTypes.h"

#include <QRawFont>
#include <QString>

#include <array>
#include <bitset>
#include <cstddef>

// The whole-pixel advances of the 256 codes of a realized font, each
// measured when it is first asked for: a text uses few of the codes, and
// measuring one loads its glyph.
class CodeWidths {
public:
    CodeWidths() = default;
    CodeWidths(const QRawFont& primary, const QRawFont& fallback, const std::array<quint32, 256>& glyphs,
               const std::array<BYTE, 256>& faces);
    int operator[](std::size_t code) const;
    // One advance for every code (a fixed-pitch face).
    void SetAll(int width);

private:
    int Measure(std::size_t code) const;

    QRawFont m_primary;
    QRawFont m_fallback;
    std::array<quint32, 256> m_glyphs{};
    std::array<BYTE, 256> m_faces{};
    mutable std::array<int, 256> m_widths{};
    mutable std::bitset<256> m_known;
    mutable int m_missingWidth = 0; // of codes without a glyph; 0 until measured
};

struct RealizedFont {
    TEXTMETRIC metrics;
    QString faceName; // the name the program asked for
    int pixelSize = 0; // em height in pixels
    CodeWidths widths;
    // Glyph of each code and the face it comes from (0 primary, 1 fallback).
    std::array<quint32, 256> glyphs{};
    std::array<BYTE, 256> glyphFace{};
    QRawFont primary;
    QRawFont fallback;
    bool underline = false;
    bool strikeOut = false;
    int underlineOffset = 1; // below the baseline
    int strikeOutOffset = 3; // above the baseline
    int lineThickness = 1;
    bool antialiased = true;
};

RealizedFont RealizeFont(const LOGFONT& log);
