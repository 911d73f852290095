#pragma once
// Platform code only: the answers that the text-holding windows (the
// default window procedure, the edit and the rich-text display) give
// alike, each from its own text and selection.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

// WM_GETTEXT: copies as much of `text` as a buffer of `capacity`
// characters holds with its terminator; the characters copied.
LRESULT CopyTextOut(const CString& text, WPARAM capacity, LPARAM buffer);

// EM_GETSEL: the selection stored where wParam and lParam point (when
// they do), and answered as two 16-bit halves.
LRESULT SelectionAnswer(long start, long end, WPARAM startOut, LPARAM endOut);
