#pragma once
// Filling one integer into a message text. The format comes from callers
// all over the program, so it is checked before use: it may hold "%%" and
// at most one integer conversion (d, i, u, x, X or c, with flags, width
// and precision); a format with any other conversion is shown as written.
// The result is cut to 255 characters.

#include "platform/core/CString.h"

CString FormatWithOneInteger(const char* format, int value);
