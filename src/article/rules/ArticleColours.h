#pragma once
// The colours of the article window and its text view. Every text segment
// paints its own background.

#include "platform/core/Types.h"

// Entry 47 of both application palettes: RGB 255, 249, 224.
inline constexpr COLORREF kPageColour = PALETTEINDEX(47);
inline constexpr COLORREF kPageColourRgb = PALETTERGB(255, 249, 224);
inline constexpr COLORREF kPlainText = PALETTERGB(0, 0, 0);
inline constexpr COLORREF kHitText = PALETTERGB(255, 0, 0);
inline constexpr COLORREF kMarkText = PALETTERGB(0, 0, 0);
inline constexpr COLORREF kMarkBackground = PALETTERGB(255, 255, 0);
inline constexpr COLORREF kMarkingText = PALETTERGB(255, 0, 0);
inline constexpr COLORREF kMarkingBackground = PALETTERGB(255, 255, 0);
inline constexpr COLORREF kSelectionText = PALETTERGB(0, 0, 255);
inline constexpr COLORREF kSelectionBackground = PALETTERGB(218, 200, 230);
