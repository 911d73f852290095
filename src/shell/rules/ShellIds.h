#pragma once
// The numbers the shell and the feature windows share: main-window and tab
// ids and the private messages (declared once in content/WindowProtocol.h
// and passed on here), the values those messages carry, the toolbar
// commands and the shell's resources.

#include "content/WindowProtocol.h"
#include "platform/core/Types.h"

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
