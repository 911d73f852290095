#pragma once
// The clipboard, over the desktop's. One window (or the task, with a null
// window) holds it open at a time, between OpenClipboard and
// CloseClipboard. Formats:
//   CF_TEXT    a global block of Windows-1252 text up to its zero byte
//              (CR LF line ends);
//   CF_DIB     a global block holding a packed DIB;
//   CF_BITMAP  a bitmap; its colours are those it was drawn with;
//   CF_PALETTE a palette given with a picture: taken, as the picture's
//              colours travel with it.
// What SetClipboardData takes belongs to the clipboard from then on (it is
// freed at once, its content copied); on failure it stays the caller's.
// Blocks GetClipboardData gives stay the clipboard's and live until
// CloseClipboard. Everything but IsClipboardFormatAvailable answers FALSE
// or null while the clipboard is not open, and GetClipboardData when it
// holds no such data.

#include "platform/core/Types.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/GlobalMemory.h"
#include "platform/ui/WinTypes.h"

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_OEMTEXT = 7;
inline constexpr UINT CF_DIB = 8;
inline constexpr UINT CF_PALETTE = 9;

// FALSE when another window holds the clipboard open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Empties the clipboard (it must be open).
BOOL EmptyClipboard();
// CF_TEXT, CF_OEMTEXT or CF_DIB in a global block.
HANDLE SetClipboardData(UINT format, HGLOBAL block);
// CF_BITMAP (a bitmap) or CF_PALETTE (a palette).
HANDLE SetClipboardData(UINT format, HGDIOBJ object);
// CF_TEXT or CF_OEMTEXT (text as above) or CF_DIB (24 bits per pixel).
HANDLE GetClipboardData(UINT format);
// Needs no open clipboard.
BOOL IsClipboardFormatAvailable(UINT format);
