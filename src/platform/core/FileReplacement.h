#pragma once
// CFileReplacement: puts new contents in a file's place in one step, for
// every writer that replaces a whole file (profiles, notes and marks,
// rebuilt indexes, downloads, cache copies).
//
// The contents go to a temporary file of the replacement's own beside the
// target, "<name>.<six letters or digits>.tmp", created new (modeCreateNew)
// under a fresh name: nothing already in the folder is opened, followed or
// reused, neither a link planted at a guessable name nor the temporary file
// of another process replacing the same file at the same time. It gets the
// permissions of the file it replaces, is flushed to the disc and renamed
// over the target, so whoever opens the target finds the old file or the
// new one, never half of one; of two replacements at once the last rename
// wins and neither fails. A symbolic link at the target is itself replaced
// (rename does not follow it): the file it named stays as it was.
//
// A replacement that is not committed removes its temporary file (Abandon,
// or the destructor). Temporary files that a killed run left behind are
// removed by the next replacement of the same file in a later run, once
// they have not been written for a day (younger ones may be another
// process's, still being written).

#include "platform/core/CFile.h"

#include <cstddef>
#include <string>

class CFileReplacement {
public:
    explicit CFileReplacement(const char* target);
    ~CFileReplacement();
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    // Opens `file` (a CFile, a CStdioFile) for writing on a new temporary
    // file; `openFlags` adds typeText or typeBinary. FALSE with the cause in
    // *error when the folder takes no new file.
    BOOL Open(CFile& file, UINT openFlags = CFile::typeBinary, CFileException* error = nullptr);
    // Closes `file`, flushed to the disc, and renames it over the target.
    // Throws CFileException; the target is unchanged then and the temporary
    // file gone.
    void Commit(CFile& file);
    // Closes `file` and removes the temporary file; the target stays.
    void Abandon(CFile& file);

private:
    void RemoveTemporary();

    CString m_target;
    CString m_temporary;
    std::string m_temporaryNative;
};

// Replaces the file at `target` with `count` bytes through a
// CFileReplacement. FALSE with the cause in *error when it failed; the
// target is unchanged then.
BOOL ReplaceFileContents(const char* target, const void* bytes, std::size_t count, CFileException* error = nullptr);

// Copies the file at sourceNative over targetNative (paths in the file
// system's encoding, as ResolvedPath::native) through a temporary file made
// and committed as a CFileReplacement does; false when it failed, the
// target is unchanged then.
bool CopyFileReplacing(const std::string& sourceNative, const std::string& targetNative);
