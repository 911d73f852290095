#pragma once
// The Arial fonts the dictionary tab prints with: a printer font of a given
// size in tenths of a point for the printer's device context (its screen
// fonts come from toolkit/ArialFont.h). The caller owns the font.

#include "platform/ui/CFont.h"
#include "platform/ui/GdiTypes.h"

class CDC;

void MakeDictionaryPrintFont(CFont& font, CDC& dc, int points, int weight, BYTE italic = FALSE);
