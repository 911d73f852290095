#pragma once
// What a folder named by the user (a profile value) is on the file system,
// for code that keeps files there: a folder it may read and write, or why
// it is not one. Links are followed, so a link to a folder is that folder.

#include "platform/core/CString.h"

enum class FolderState {
    Usable,      // a folder this user may list, read and write
    Missing,     // nothing of that name (it may be created)
    NotAFolder,  // a file, a pipe, a device or a link to one of them
    Unreadable,  // a folder this user may not list or read
    NotWritable, // a folder this user may read but not write
    BadPath,     // a path the resolver refuses (a drive letter, empty)
};

FolderState InspectFolder(LPCSTR folder);
