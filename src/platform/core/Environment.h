#pragma once
// The program's surroundings: environment variables, the program file and
// the user's configuration folder, and whether a folder takes new files.
// Values and paths come back as the system holds them (paths in the file
// system's bytes, PathText.h), with '/' separators.

#include "platform/core/CString.h"

// The value of a variable; empty when it is not set.
CString GetEnvironmentString(LPCSTR name);

// The full path of the running program (module must be null), as the
// framework's call answers it: the length copied, cut to size - 1 with the
// closing '\0'; 0 when the path cannot be read.
DWORD GetModuleFileName(void* module, LPSTR buffer, DWORD size);

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config),
// ending in '/'; empty when neither is known. The folder is not created.
CString GetUserConfigFolder();

// TRUE when the folder exists and this user may create files in it.
BOOL IsFolderWritable(LPCSTR folder);
// Creates the folder and its missing parents (mode 0700 for the new ones);
// TRUE when it exists afterwards.
BOOL CreateFolderPath(LPCSTR folder);
