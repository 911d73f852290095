#pragma once
// A file of the download cache as its readers find it: missing, a file they
// can read, or something in its place that no reader can use: a folder, a
// pipe, a device, a link to one of them, a file this user may not read.
// Telling them apart never blocks (a pipe is not waited on) and reads
// nothing. Such an entry counts as damaged: it is set aside, so that the
// file counts as never fetched and the next download puts a file in its
// place. A folder is renamed "<name>.set-aside" (or "<name>.set-aside-2",
// ... when that name is taken), its contents kept; anything else is removed
// (a link goes, never what it names).

#include "platform/core/CString.h"

enum class CacheEntry { Missing, Readable, Unreadable };

CacheEntry ExamineCacheEntry(const CString& path);

// Sets aside the entry at `path` when it is Unreadable; true when its place
// is free afterwards (or was).
bool SetAsideUnreadableEntry(const CString& path);

// Makes the place of a download free for it: sets aside what is
// Unreadable, and removes a readable file that nobody may write (a copy
// made read-only, by its mode or by a copy from a disc), which the download
// would not replace. True when the place is free of both afterwards.
bool ClearPlaceForDownload(const CString& path);
