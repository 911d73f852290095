#pragma once
// Leftover swap files of the keyword engine's virtual memory. The engine
// names its swap file "vm" and six name characters in the swap folder; a
// run that did not end normally leaves it behind, and start-up deletes
// such files. Only this program's own files go: regular files of this user
// with exactly that name. Other programs' files that merely begin with
// "vm" stay.

#include "platform/core/CString.h"

// The swap folder: `configured` (the preference "TFL") when not empty, else
// the environment's VMPATH, then TEMP, then TMPDIR, else "/tmp"; trailing
// separators are cut off (a root stays "/").
CString GetSwapFileFolder(const CString& configured);

// "vm" followed by exactly six letters or digits.
BOOL IsSwapFileName(const char* name);

// Deletes the swap files left in the folder; a file that cannot be deleted
// is skipped. Answers how many were deleted.
int CleanUpSwapFiles(const CString& folder);
