#pragma once
// The numbers the shell and the feature windows share: main-window and tab
// ids, the private navigation messages and the toolbar commands.

#include "platform/core/Types.h"

// Feature main windows; each window's control id is its main-window id.
inline constexpr int IDW_ARTICLE = 8001;
inline constexpr int IDW_ZOZUZAVADAV = 8002;
inline constexpr int IDW_ATLAS = 8003;
inline constexpr int IDW_TABLE = 8004;
inline constexpr int IDW_MEDIA = 8005;
inline constexpr int IDW_TIMEFRAME = 8006;
inline constexpr int IDW_PLUS = 8009;
// Tab windows the frame moves into the current main window.
inline constexpr int IDW_SEARCHTAB = 8007;
inline constexpr int IDW_DICTIONARYTAB = 8008;

// Private messages (WM_USER = 0x400 and above). An object ("new ...") in
// lParam is an owned payload (MessagePayload.h): posted or sent with
// PostOwnedMessage or SendOwnedMessage and taken with TakeMessagePayload of
// the type named (0x401 to the table window excepted: the article window's
// document, not handed over).
inline constexpr UINT VTM_SHOWITEM = 0x401;        // (window id, new CReference)
inline constexpr UINT VTM_SHOWMEDIA = 0x402;       // (8005, new media Go Back entry)
inline constexpr UINT VTM_THUMBCLICK = 0x403;      // (0, new CReference), thumbnail to its host
inline constexpr UINT VTM_SETCAPTION = 0x404;      // (0, new CString or 0)
inline constexpr UINT VTM_ACTIVEWINDOW = 0x405;    // (window id, 0), frame to toolbar
inline constexpr UINT VTM_SHOWHISTORY = 0x407;     // (window id or 0, CHistoryItem)
inline constexpr UINT VTM_WHICHDISC = 0x409;       // (0, CReference or 0) -> 1 or 2
inline constexpr UINT VTM_DISCSWAPPED = 0x40A;     // (disc in drive, 1 swapped / 2 cancelled)
inline constexpr UINT VTM_PUSHHISTORY = 0x40B;     // (0, new CHistoryItem)
inline constexpr UINT VTM_STATUSTEXT = 0x40C;      // (0, new CString or 0)
inline constexpr UINT VTM_GOTOHISTORY = 0x40D;     // (window id, CHistoryItem)
inline constexpr UINT VTM_SHOWYOURSELF = 0x40E;    // (window id, 0)
inline constexpr UINT VTM_TABOPENED = 0x40F;       // (0, 1 search / 2 dictionary)
inline constexpr UINT VTM_SHOWTIMEFRAME = 0x410;   // (8006, new CString)
inline constexpr UINT VTM_TABCLOSED = 0x411;       // (0, 1 search / 2 dictionary / 3 both)
inline constexpr UINT VTM_TABPRESSED = 0x412;      // (0, 1 search / 2 dictionary)
inline constexpr UINT VTM_SHOWSEARCHHIT = 0x41A;   // (8001, new CReference)
inline constexpr UINT VTM_SEARCHTABAGAIN = 0x41B;  // (0, 0)
inline constexpr UINT VTM_CLEARARTICLEMARKS = 0x41D;
inline constexpr UINT VTM_FINDNEXT = 0x41E;
inline constexpr UINT VTM_PREFSCHANGED = 0x41F;    // (0, 0)
inline constexpr UINT VTM_CLEARALLMARKS = 0x420;

// The tabs of 0x40F, 0x411 and 0x412 (lParam); 0x411 takes both as 3.
inline constexpr LPARAM kSearchTabKind = 1;
inline constexpr LPARAM kDictionaryTabKind = 2;

// Answers of 0x40A's lParam.
inline constexpr LPARAM DISC_SWAPPED = 1;
inline constexpr LPARAM DISC_PROMPT_CANCELLED = 2;

// Toolbar commands to the frame.
inline constexpr UINT ID_TB_ARTICLE = 40007;
inline constexpr UINT ID_TB_ZOZUZAVADAV = 40008;
inline constexpr UINT ID_TB_ATLAS = 40009;
inline constexpr UINT ID_TB_TIMEFRAME = 40010;
inline constexpr UINT ID_TB_PLUS = 40011;
inline constexpr UINT ID_TB_SEARCH = 40014;
inline constexpr UINT ID_TB_DICTIONARY = 40015;
inline constexpr UINT ID_TB_GOBACK = 40016;

// Resources of the shell.
inline constexpr UINT IDR_VTMENU = 128;        // the frame's menu "VtMenu"
inline constexpr UINT IDI_VTFRAME = 31234;     // the frame's icon
inline constexpr UINT IDB_INSERTDISC1 = 7500;  // disc prompt pictures
inline constexpr UINT IDB_INSERTDISC2 = 7501;
inline constexpr UINT IDD_INSERTDISC = 135;    // the disc prompt's dialog template
inline constexpr UINT IDS_SEARCHINITFAILED = 1;
inline constexpr UINT IDS_BADPALETTE = 3;
