/*
 * Derives the profile's path from the program's path by cutting at the last separator. For
 * "/opt/vt/VT97.EXE" the folder is "/opt/vt/", the title "VT97" and the profile name "VT97.ini".
 */
#include "shell/rules/ProfileLocation.h"

#include "platform/core/Environment.h"

#include <algorithm>

namespace {

int LastSeparator(const CString& path)
{
    // Gives -1 without a separator; the callers add 1, so a bare name is all file name and its
    // folder is empty.
    return std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
}

CString FileNameOf(const CString& programPath)
{
    return programPath.Mid(LastSeparator(programPath) + 1);
}

} // namespace

CString ProgramTitleOf(const CString& programPath)
{
    CString name = FileNameOf(programPath);
    // A file named just ".exe" keeps its name, so the title does not become empty.
    if (name.GetLength() > 4 && name.Right(4).CompareNoCase(".exe") == 0)
        name = name.Left(name.GetLength() - 4);
    return name;
}

CString ProgramFolderOf(const CString& programPath)
{
    return programPath.Left(LastSeparator(programPath) + 1);
}

CString ProfileNameOf(const CString& programPath)
{
    return ProgramTitleOf(programPath) + ".ini";
}

CString UserFileFolderFor(const CString& programPath, const CString& configFolder)
{
    const CString programFolder = ProgramFolderOf(programPath);
    // An empty program folder is tested as "." but returned empty.
    if (IsFolderWritable(programFolder.IsEmpty() ? "." : programFolder.GetString()) || configFolder.IsEmpty())
        return programFolder;
    CString folder = configFolder;
    const char last = folder.GetAt(folder.GetLength() - 1);
    if (last != '/' && last != '\\')
        folder += '/';
    return folder + ProgramTitleOf(programPath) + '/';
}

CString ProfilePathFor(const CString& programPath, const CString& configFolder)
{
    return UserFileFolderFor(programPath, configFolder) + ProfileNameOf(programPath);
}
