#pragma once
// Accelerator tables: keys that stand for commands. A frame window
// translates the key-downs of its windows through its table into
// WM_COMMAND (high word 1) before they are dispatched.

#include "platform/ui/WinTypes.h"

inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = 0; // FVIRTKEY: key is a virtual-key code; else a character
    WORD key = 0;
    WORD cmd = 0;
};

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// Sends WM_COMMAND to `window` for a key-down (WM_KEYDOWN, WM_SYSKEYDOWN)
// or character that the table names; TRUE when it did. A disabled window
// gets nothing.
int TranslateAccelerator(HWND window, HACCEL table, MSG* msg);
