#pragma once
// Records and flags of printing: the document record of StartDoc, the
// print dialog's flags and its data block, and the error answer of the
// job calls.

#include "platform/core/Types.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/WinTypes.h"

// StartDoc, StartPage, EndPage, EndDoc and AbortDoc answer this (or 0)
// when they fail, a positive number when they succeed.
inline constexpr int SP_ERROR = -1;

struct DOCINFO {
    int cbSize = sizeof(DOCINFO);
    LPCTSTR lpszDocName = nullptr;
    // A file the job is written to (as PDF) instead of the printer.
    LPCTSTR lpszOutput = nullptr;
    LPCTSTR lpszDatatype = nullptr;
    DWORD fwType = 0;
};
using LPDOCINFO = DOCINFO*;

// Print dialog flags.
inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_COLLATE = 0x00000010;
inline constexpr DWORD PD_PRINTTOFILE = 0x00000020;
inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_NOWARNING = 0x00000080;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_RETURNIC = 0x00000200;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
inline constexpr DWORD PD_SHOWHELP = 0x00000800;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
inline constexpr DWORD PD_DISABLEPRINTTOFILE = 0x00080000;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;
inline constexpr DWORD PD_CURRENTPAGE = 0x00400000;
inline constexpr DWORD PD_NOCURRENTPAGE = 0x00800000;

// What the print dialog starts from and answers. The printer DC (hDC)
// exists after a confirmed dialog with PD_RETURNDC; see CPrintDialog for
// who deletes it.
struct PRINTDLG {
    DWORD lStructSize = sizeof(PRINTDLG);
    HWND hwndOwner = nullptr;
    HDC hDC = nullptr;
    DWORD Flags = 0;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
    WORD nCopies = 1;
};
using LPPRINTDLG = PRINTDLG*;

// Deletes a printer DC handle (CDC::Detach gave it back, or no CDC took
// it); an unfinished document on it ends unprinted. FALSE for any other
// handle: the DCs of windows and memory belong to their CDC objects.
BOOL DeleteDC(HDC handle);
