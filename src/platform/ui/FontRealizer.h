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

struct RealizedFont {
    TEXTMETRIC metrics;
    QString faceName; // the name the program asked for
    int pixelSize = 0; // em height in pixels
    std::array<int, 256> widths{};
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
