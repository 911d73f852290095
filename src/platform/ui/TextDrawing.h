#pragma once
// Platform-only: measuring and drawing 8-bit text in a realized font at
// whole-pixel advances, shared by TextOut, ExtTextOut and DrawText.

#include "platform/ui/FontRealizer.h"

#include <QColor>

class QPainter;

// Sum of the advances of `count` codes.
int TextWidth(const RealizedFont& font, const char* text, int count);
// Draws the codes with their left edge at x and their baseline at y; `dx`
// (optional) gives each character's advance instead of the font's.
// Returns the width drawn.
int DrawGlyphs(QPainter& painter, const RealizedFont& font, int x, int baseline, const char* text, int count,
               const int* dx, const QColor& colour);
