#pragma once
// What both dictionary printouts share: the document name, the header and
// footer lines and the page limit of the preferences.

#include "platform/core/CString.h"
#include "platform/ui/GdiTypes.h"

class CDC;

inline constexpr const char* kDictionaryPrintDocument = "Veltrane Multimedia Encyclopedia Dictionary";
inline constexpr const char* kDictionaryPrintHeader = "Printed from The Veltrane Multimedia Encyclopedia";
inline constexpr const char* kDictionaryPrintFooter =
    "Copyright The Veltrane Multimedia Encyclopedia. All rights reserved.";

// The header's top and the footer's distance from the page's bottom, in
// device units.
inline constexpr int kDictionaryPrintHeaderTop = 100;
inline constexpr int kDictionaryPrintFooterRise = 200;

// The pages a printout may print: 0 without a limit, else "MP" (at least
// one) when "LPL" is "y".
int DictionaryPageLimit();

// A header or footer line centred between 10 and the page width less 10,
// in the font selected.
void DrawCentredLine(CDC& dc, const CString& text, int pageWidth, int top);
