#pragma once
// The Arial fonts the dictionary tab draws and prints with: a screen font
// of a given pixel height, and a printer font of a given size in tenths of
// a point for the printer's device context. The caller owns the font.

#include "platform/ui/CFont.h"
#include "platform/ui/GdiTypes.h"

class CDC;

void MakeDictionaryFont(CFont& font, int height, int weight, BYTE italic = FALSE);
void MakeDictionaryPrintFont(CFont& font, CDC& dc, int points, int weight, BYTE italic = FALSE);
