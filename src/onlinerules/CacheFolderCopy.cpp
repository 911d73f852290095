#include "onlinerules/CacheFolderCopy.h"

#include "platform/core/FileReplacement.h"
#include "platform/core/PathResolver.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Copies the file over any file of its name in `folder` in one step
// (FileReplacement.h): the old file is never left half written.
bool CopyReplacing(const fs::path& source, const fs::path& folder)
{
    return CopyFileReplacing(source.string(), (folder / source.filename()).string());
}

} // namespace

CacheCopyOutcome CopyCacheFolder(const CString& oldFolder, const CString& newFolder)
{
    const ResolvedPath from = ResolvePath(oldFolder);
    std::error_code error;
    if (!from || !fs::is_directory(from.native, error))
        return CacheCopyOutcome::OldUnreadable;
    const ResolvedPath to = ResolvePath(newFolder);
    fs::directory_iterator entries(from.native, error);
    if (error)
        return CacheCopyOutcome::OldUnreadable;
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory(error) || !entry.is_regular_file(error))
            continue;
        if (!to || !fs::is_directory(to.native, error) || !CopyReplacing(entry.path(), to.native))
            return CacheCopyOutcome::Failed;
    }
    ForgetResolvedPaths();
    return CacheCopyOutcome::Copied;
}
