#pragma once
// The shell's own main windows for the feature windows whose subsystems
// have not registered theirs: a window with the feature's name and id that
// answers the base's messages, takes the objects the frame hands it (and
// deletes them; the table window's article document is never its own) and
// paints its background.

#include "shell/CPalMnWn.h"

#include <memory>

// The stand-in of an id (8001 to 8006, 8009); null for any other id.
std::unique_ptr<CVTMainWin> MakeStandInMainWindow(int id);
// The fixed window name of a main window; empty for an unknown id.
const char* MainWindowName(int id);
