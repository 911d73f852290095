#pragma once
// CFileFind: the framework's walk over the files of one folder that match
// a name pattern ('*' any run of characters, '?' one character, compared
// without regard to case as the system the code was written for does).
// FindFile starts the walk; each FindNextFile moves to the next match and
// answers FALSE once that match is the last one (it is still valid then).
// Besides the framework's queries it tells regular files and the owner,
// which Linux needs before it deletes anything.

#include "platform/core/CString.h"

#include <sys/types.h>
#include <vector>

class CFileFind {
public:
    CFileFind() = default;
    ~CFileFind() = default;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // `pattern` is a folder followed by a name pattern ("/tmp/vm*.*");
    // `\` and `/` both separate. FALSE when the folder cannot be read or
    // nothing matches.
    BOOL FindFile(LPCTSTR pattern = nullptr, DWORD unused = 0);
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const;
    BOOL IsDirectory() const;
    // A plain file (not a folder, link, device, socket or pipe).
    BOOL IsRegularFile() const;
    // The file belongs to the user the program runs as.
    BOOL IsOwnedByCurrentUser() const;

    // Whether a name matches a pattern as FindFile compares them.
    static BOOL MatchesPattern(const char* name, const char* pattern);

private:
    struct Found {
        CString name;
        mode_t mode = 0;
        uid_t owner = 0;
    };
    const Found* Current() const;

    CString m_folder; // ends in '/'
    std::vector<Found> m_found;
    int m_next = 0; // index of the entry FindNextFile moves to
};
