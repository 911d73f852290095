/*
 * Classifies a folder path by resolving it, then asking stat for its kind and access for the
 * user's rights; the first check that fails decides the answer.
 */
#include "platform/core/FolderState.h"

#include "platform/core/PathResolver.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

FolderState InspectFolder(LPCSTR folder)
{
    if (!folder || !*folder)
        return FolderState::BadPath;
    const ResolvedPath resolved = ResolvePath(folder);
    if (!resolved)
        return FolderState::BadPath;
    struct stat info {};
    if (::stat(resolved.native.c_str(), &info) != 0) {
        // A link to nothing is an entry all the same: no folder can be made there.
        struct stat link {};
        if (errno == ENOENT && ::lstat(resolved.native.c_str(), &link) == 0)
            return FolderState::NotAFolder;
        // ENOTDIR means that a parent in the path is not a folder.
        return errno == ENOENT || errno == ENOTDIR ? FolderState::Missing : FolderState::Unreadable;
    }
    if (!S_ISDIR(info.st_mode))
        return FolderState::NotAFolder;
    // Reading is tested first, so a folder with neither right is Unreadable, not NotWritable.
    if (::access(resolved.native.c_str(), R_OK | X_OK) != 0)
        return FolderState::Unreadable;
    if (::access(resolved.native.c_str(), W_OK | X_OK) != 0)
        return FolderState::NotWritable;
    return FolderState::Usable;
}
