#pragma once
// The one path resolver that every file operation goes through. The system's
// paths are Windows-style and its disc names were written on a file system
// that ignores case, while Linux file systems (and disc images mounted with
// upper- or lower-case names) are case-sensitive:
// - `\` and `/` both separate components; repeated separators and "."
//   components count as one separator;
// - paths are the file system's bytes (PathText.h); a component that is not
//   UTF-8 is code-page text and is looked for under its UTF-8 name as well;
// - each component that does not exist under its exact name is matched
//   without regard to case (the code page's letters; letters of other
//   scripts as they are); when several names differ only in case the
//   smallest by bytes is taken, so the choice is stable;
// - the first component that matches nothing, and everything after it, are
//   kept as given (code-page text in UTF-8), so a file about to be created
//   keeps the name asked for;
// - relative paths resolve against the current directory;
// - drive-letter forms ("C:", "C:\x", "c:x") and empty paths are refused.

#include "platform/core/CString.h"

#include <string>

struct ResolvedPath {
    // False when the path was refused; the paths are empty then.
    bool valid = false;
    // The absolute path in the file system's bytes, as the program's own
    // strings hold it (GetFilePath, joins with further names).
    CString path;
    // The same bytes for the system calls.
    std::string native;

    explicit operator bool() const { return valid; }
};

ResolvedPath ResolvePath(const char* path);

// As ResolvePath, and keeps the answer for an absolute path that names an
// existing entry, so that a file opened again and again (the disc files)
// costs no folder listing and no look-up after its first open. A kept answer
// stands until it is forgotten: by its path when its file could not be
// opened, or all of them when a disc changed or a file was created, removed
// or renamed. Safe to call from several threads.
ResolvedPath ResolveRememberedPath(const char* path);
void ForgetResolvedPath(const char* path);
void ForgetResolvedPaths();

// Joins a relative name read from data (an index entry, a link, a profile
// value naming a file inside a folder) to a trusted base folder and resolves
// the result. Besides the refusals of ResolvePath, refuses absolute names,
// any ':' (drive letters, alternate streams) and ".." components, so that
// data never names a file outside base. An empty base stands for the
// current directory.
ResolvedPath ResolveDataPath(const char* base, const char* relative);
