#pragma once
// Paths are held as the file system gives them. A CString that names a file
// carries the system's bytes (UTF-8 on Linux) unchanged from where the path
// enters the program (its own path, the environment, the mount table, folder
// listings, profile values) to the system call that uses it, never through
// the code page, so that every name the system allows can be opened and a
// path written to a profile and read back opens the same file. Names from
// the discs' data are ASCII and join such paths as they are. These are the
// conversions a path needs besides.

#include "platform/core/CString.h"

#include <string>
#include <string_view>

// The bytes to ask the system for: the path itself when it is UTF-8 (plain
// ASCII is), else code-page text (a profile value written while paths were
// held in the code page) turned into UTF-8.
std::string SystemPathOf(std::string_view path);

// A path for a message or a control, in the code page: its UTF-8 letters
// become the code page's, '?' for those the code page lacks; a path that is
// not UTF-8 is shown byte for byte.
CString PathForDisplay(std::string_view path);
