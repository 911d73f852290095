#pragma once
// Where the program keeps its profile and the user files whose folder the
// profile does not name: beside the program when its folder takes new
// files, else in a folder of the program's own inside the user's
// configuration folder ("~/.config/vt97/").

#include "platform/core/CString.h"

// The program's folder, ending in '/': the program path cut after its last
// separator.
CString ProgramFolderOf(const CString& programPath);

// The program's name: its file name without a Windows program extension
// (".exe", any case).
CString ProgramTitleOf(const CString& programPath);

// The profile's file name: the program's file name with a Windows program
// extension (".exe", any case) replaced by ".ini", else with ".ini" added.
CString ProfileNameOf(const CString& programPath);

// The folder for user files: the program folder when it is writable, else
// `configFolder` followed by the program's name and '/' (empty when there
// is no configuration folder either, which leaves the program folder).
CString UserFileFolderFor(const CString& programPath, const CString& configFolder);

// The full path of the profile under the rule above.
CString ProfilePathFor(const CString& programPath, const CString& configFolder);
