#pragma once
// The toolbar caption's font: Times New Roman at a character height, and
// the fitting of a caption text with the font's real metrics.

#include "shell/rules/CaptionFit.h"

class CDC;
class CFont;
class CString;

// Times New Roman, normal weight, at `height` pixels of character height.
BOOL CreateCaptionFont(CFont& font, int height);
// The largest caption font whose cap height and text width fit the caption
// picture, measured in `dc`; none when no size fits.
std::optional<CaptionFit> FitCaptionFont(CDC& dc, const CString& text);
