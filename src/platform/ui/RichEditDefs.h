/*
 * Supplies the constants and plain records used to talk to a rich edit control by window messages.
 * A caller passes a record through lParam: CHARRANGE for the selection, CHARFORMAT and PARAFORMAT
 * for formatting, EDITSTREAM for loading text. REQRESIZE and SELCHANGE are notification records
 * for the owner, and the event mask chooses which notifications it gets.
 */
#pragma once
// Rich edit messages, records, event masks and stream formats.

#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTypes.h"

// Numbers from WM_USER up belong to the window class, so the same number can mean something else
// to another kind of control.
inline constexpr UINT EM_EXGETSEL = WM_USER + 52;
inline constexpr UINT EM_EXLIMITTEXT = WM_USER + 53;
inline constexpr UINT EM_EXSETSEL = WM_USER + 55;
inline constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
inline constexpr UINT EM_GETEVENTMASK = WM_USER + 59;
inline constexpr UINT EM_GETPARAFORMAT = WM_USER + 61;
inline constexpr UINT EM_HIDESELECTION = WM_USER + 63;
inline constexpr UINT EM_REQUESTRESIZE = WM_USER + 65;
inline constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;
inline constexpr UINT EM_SETEVENTMASK = WM_USER + 69;
inline constexpr UINT EM_STREAMIN = WM_USER + 73;

// Event mask bits (EM_SETEVENTMASK): which notifications the owner gets.
inline constexpr DWORD ENM_NONE = 0x00000000;
// Bits to be joined with |: ENM_CHANGE and ENM_SELCHANGE together are 0x00080001.
inline constexpr DWORD ENM_CHANGE = 0x00000001;
inline constexpr DWORD ENM_UPDATE = 0x00000002;
inline constexpr DWORD ENM_SCROLL = 0x00000004;
inline constexpr DWORD ENM_KEYEVENTS = 0x00010000;
inline constexpr DWORD ENM_MOUSEEVENTS = 0x00020000;
inline constexpr DWORD ENM_REQUESTRESIZE = 0x00040000;
inline constexpr DWORD ENM_SELCHANGE = 0x00080000;

// WM_NOTIFY codes.
inline constexpr UINT EN_REQUESTRESIZE = 0x0701;
inline constexpr UINT EN_SELCHANGE = 0x0702;

// Stream formats (EM_STREAMIN).
inline constexpr int SF_TEXT = 0x0001;
inline constexpr int SF_RTF = 0x0002;
// A flag added to a format, not a format itself: 0x8002 is RTF that replaces the selection.
inline constexpr int SFF_SELECTION = 0x8000;

// The callback hands over up to `size` bytes and says how many; 0 bytes
// ends the stream, a non-zero answer stops it as an error.
using EDITSTREAMCALLBACK = DWORD (*)(std::uintptr_t cookie, LPBYTE buffer, LONG size, LONG* count);

struct EDITSTREAM {
    std::uintptr_t dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

// Positions lie between characters, so 2 to 5 covers three characters and equal ends are a bare
// caret.
struct CHARRANGE {
    LONG cpMin = 0;
    LONG cpMax = 0;
};

// CFM bits go into dwMask and say which fields count; CFE bits go into dwEffects and give the
// state.
inline constexpr DWORD CFM_BOLD = 0x00000001;
inline constexpr DWORD CFM_ITALIC = 0x00000002;
inline constexpr DWORD CFM_UNDERLINE = 0x00000004;
inline constexpr DWORD CFM_SIZE = 0x80000000;
inline constexpr DWORD CFM_COLOR = 0x40000000;
inline constexpr DWORD CFM_FACE = 0x20000000;
inline constexpr DWORD CFE_BOLD = 0x00000001;
inline constexpr DWORD CFE_ITALIC = 0x00000002;
inline constexpr DWORD CFE_UNDERLINE = 0x00000004;
inline constexpr DWORD CFE_AUTOCOLOR = 0x40000000;
inline constexpr int SCF_SELECTION = 0x0001;

struct CHARFORMAT {
    UINT cbSize = sizeof(CHARFORMAT);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    // A twip is a twentieth of a point: 200 is 10 points.
    LONG yHeight = 0; // twips
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    // Room for 31 characters and the closing zero.
    char szFaceName[32]{};
};

inline constexpr DWORD PFM_STARTINDENT = 0x00000001;
inline constexpr DWORD PFM_RIGHTINDENT = 0x00000002;
inline constexpr DWORD PFM_OFFSET = 0x00000004;
inline constexpr DWORD PFM_ALIGNMENT = 0x00000008;
inline constexpr WORD PFA_LEFT = 1;
inline constexpr WORD PFA_RIGHT = 2;
inline constexpr WORD PFA_CENTER = 3;
inline constexpr WORD PFA_JUSTIFY = 4;

struct PARAFORMAT {
    UINT cbSize = sizeof(PARAFORMAT);
    DWORD dwMask = 0;
    WORD wNumbering = 0;
    WORD wReserved = 0;
    LONG dxStartIndent = 0; // twips: the first line's indent
    LONG dxRightIndent = 0;
    // With a start indent of 360 and an offset of 360 the other lines begin at 720 twips, half an
    // inch.
    LONG dxOffset = 0; // the other lines, relative to the first
    WORD wAlignment = 0;
    SHORT cTabCount = 0;
    LONG rgxTabs[32]{};
};

// The NMHDR stays first, because WM_NOTIFY hands over a pointer to it that the owner casts to the
// whole record.
struct REQRESIZE {
    NMHDR nmhdr;
    RECT rc{};
};

struct SELCHANGE {
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp = 0;
};
