#pragma once
// The simulation service, the four entry points the system calls by their
// ordinals: 2 opens a simulation file into a window, 3 closes it, 5 gives
// its preferred size, 7 its palette. A simulation file is data (see
// SimulationFile.h) naming one of the simulations built into this service;
// no code is ever loaded from a disc. The service owns every window it
// opened until ordinal 3 (or VT_SimCloseAll) ends it; the caller borrows the
// window and moves, shows and measures it with the framework's operations.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

class CWnd;
class CPalette;

// Ordinal 2: the simulation in `file` of `folder` as a hidden child window
// of `parent` at `rect` (parent client coordinates). `reserved` is 0 and
// `version` 1. None when the file cannot be read, is damaged or names no
// known simulation; VT_SimLastError then says why.
CWnd* VT_SimOpen(const char* folder, const char* file, long reserved, CWnd* parent, const RECT* rect, long version);
// Ordinal 3: ends the simulation and destroys its window.
void VT_SimClose(CWnd* simulation);
// Ordinal 5: the simulation's own size, centred in the proposed rectangle;
// non-zero when it filled `result`.
BOOL VT_SimPreferredSize(CWnd* simulation, const RECT* proposed, RECT* result);
// Ordinal 7: the colours the simulation draws with (owned by its window).
CPalette* VT_SimPalette(CWnd* simulation);

// Why the last open failed (empty after a success).
CString VT_SimLastError();
