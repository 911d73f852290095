/*
 * Chooses the folder for swap files and deletes the ones left there. CleanUpSwapFiles lists names
 * by a broad pattern, then lets IsSwapFileName and the file checks decide.
 */
#include "shell/rules/SwapFiles.h"

#include "platform/core/CFile.h"
#include "platform/core/CFileFind.h"
#include "platform/core/Environment.h"

namespace {

constexpr int kNameCharacters = 6;

bool IsNameCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

CString WithoutTrailingSeparators(CString folder)
{
    // Stops at one character, so "/" stays the root.
    while (folder.GetLength() > 1 &&
           (folder.GetAt(folder.GetLength() - 1) == '\\' || folder.GetAt(folder.GetLength() - 1) == '/'))
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

} // namespace

CString GetSwapFileFolder(const CString& configured)
{
    CString folder = configured;
    // The first non-empty value wins, beginning with the configured folder.
    for (const char* variable : {"VMPATH", "TEMP", "TMPDIR"}) {
        if (!folder.IsEmpty())
            break;
        folder = GetEnvironmentString(variable);
    }
    if (folder.IsEmpty())
        folder = "/tmp";
    return WithoutTrailingSeparators(folder);
}

BOOL IsSwapFileName(const char* name)
{
    if (!name || name[0] != 'v' || name[1] != 'm')
        return FALSE;
    int count = 0;
    for (const char* p = name + 2; *p; ++p, ++count) {
        // Refuses a seventh character: "vm0aZ9bQ" passes, "vm12345" and "vm1234567" do not.
        if (count == kNameCharacters || !IsNameCharacter(*p))
            return FALSE;
    }
    return count == kNameCharacters ? TRUE : FALSE;
}

int CleanUpSwapFiles(const CString& folder)
{
    const CString base = WithoutTrailingSeparators(folder);
    if (base.IsEmpty())
        return 0;
    // The root is left out of the pattern to give "/vm*" instead of "//vm*".
    const CString pattern = (base == "/" ? CString() : base) + "/vm*";
    CFileFind find;
    BOOL more = find.FindFile(pattern);
    int deleted = 0;
    while (more) {
        // Moves on before the file is examined, so `continue` cannot stall the loop.
        more = find.FindNextFile();
        if (!IsSwapFileName(find.GetFileName()) || !find.IsRegularFile() || !find.IsOwnedByCurrentUser())
            continue;
        try {
            CFile::Remove(find.GetFilePath());
            ++deleted;
        } catch (CFileException* e) {
            // A file that cannot be removed is not counted, and the loop goes on with the next.
            e->Delete();
        }
    }
    return deleted;
}
