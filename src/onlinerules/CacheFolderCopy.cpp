#include "onlinerules/CacheFolderCopy.h"

#include "platform/core/PathResolver.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Copies the file over any file of its name in `folder`: written beside it
// under a temporary name, then renamed into place, so the old file is
// replaced in one step and never left half written.
bool CopyReplacing(const fs::path& source, const fs::path& folder)
{
    std::error_code error;
    const fs::path target = folder / source.filename();
    std::string temporaryName = source.filename().string();
    temporaryName.insert(0, 1, '.');
    temporaryName.append(".copying");
    const fs::path temporary = folder / temporaryName;
    fs::remove(temporary, error);
    if (!fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error))
        return false;
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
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
