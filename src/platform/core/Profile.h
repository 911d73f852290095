#pragma once
// Profile files: the private-profile functions with the semantics of the
// system the code was written for, over INI files (see IniDocument.h), and
// CProfile, the application-profile calls bound to one file.
//
// - Section and key names compare without regard to case; blanks around
//   names and values are ignored, and a value enclosed in matching single
//   or double quotes comes back without them.
// - The default is used only when the key is absent; a missing or
//   unreadable file reads as empty. A file that is there but cannot be read
//   (a pipe, a device or a folder in its place, which is refused at once
//   rather than waited on; a read error) is reported through the framework's
//   error reporting, once per file until it reads again, and is never
//   replaced by a write. A file that holds no settings text (binary bytes,
//   see CIniDocument::IsText) is said so once and moved aside to
//   "<name>.bad" (".bad2", ... when taken), keeping its bytes for the user
//   while the defaults apply and new settings go to a new file; when it
//   cannot be moved it stays as it is and is treated as unreadable. A file
//   of settings that a run of NUL bytes damaged (what a power cut can leave,
//   see CIniDocument::ReadablePart) keeps every setting that reads: it is
//   said once, its bytes are kept in a copy "<name>.bad" (".bad2", ...) and
//   the file is replaced by the part that reads. Where that cannot be done
//   (a read-only file or folder) the part that reads is used and the file
//   is never written over.
// - Integers: an optional sign and the leading decimal digits ("12 pages"
//   is 12, "abc" and an empty value are 0), wrapping modulo 2^32.
// - Writing a null value deletes the key, a null key the whole section.
//   The file is created when missing, but not its folder: the write fails.
//   Every change replaces the file in one step (FileReplacement.h): a crash
//   leaves the old or the new file, never half of one, no link in the
//   folder is followed, and two programs writing at once both succeed. A
//   symbolic link in the profile's place is replaced by the new file. A
//   read-only file is not replaced. A rewrite that fails (a full disc, a folder that refuses) is
//   reported through the framework's error reporting (ReportError of the
//   file's CFileException), once per file until a write of it succeeds. Names that would break the file's structure (a section with
//   ']' or a line break, a key with '=' or a line break, or starting with
//   '[' or ';', an empty key) are refused; a value ends at its first line
//   break.
// - Windows-1252 bytes pass through unchanged.
// Paths go through the path resolver like every other file.

#include "platform/core/CString.h"

// Copies the value of key (or the default) into buffer and returns the
// number of characters copied, cut to size - 1. With a null key, the names
// of the section's keys, and with a null section the names of all sections,
// each ended by '\0' and the list by a second '\0'; a list cut short returns
// size - 2.
DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                              LPCSTR fileName);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// FALSE when the file could not be written or a name was refused.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// The application-profile calls over one profile file. The application
// object points the program's profile (AfxGetAppProfile) at its file at
// start-up and forwards its own profile members here.
class CProfile {
public:
    CProfile() = default;
    explicit CProfile(const char* path) : m_path(path) {}

    void SetPath(const char* path) { m_path = path; }
    const CString& GetPath() const { return m_path; }

    CString GetProfileString(const char* section, const char* key, const char* defaultValue = nullptr) const;
    UINT GetProfileInt(const char* section, const char* key, int defaultValue) const;
    BOOL WriteProfileString(const char* section, const char* key, const char* value) const;
    BOOL WriteProfileInt(const char* section, const char* key, int value) const;

private:
    CString m_path;
};

// The program's own profile.
CProfile& AfxGetAppProfile();
