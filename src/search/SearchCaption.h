#pragma once
// The caption bar colours of the search tab, which its media filter popup
// wears too.

#include "platform/core/Types.h"

inline constexpr COLORREF kSearchCaption = PALETTERGB(80, 40, 68);
inline constexpr COLORREF kSearchCaptionText = PALETTERGB(255, 255, 255);
