#include "online/ccloud.h"

#include "content/CachePath.h"
#include "online/cdelfdlg.h"
#include "online/conlconf.h"
#include "platform/core/CFile.h"
#include "platform/core/CFileFind.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PathResolver.h"
#include "platform/ui/MessageBox.h"
#include "shell/rules/DiscLocator.h"

#include <filesystem>
#include <new>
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

// Copies every file of the old cache folder into the new one; false at the
// first copy that fails, or when the old folder cannot be read.
enum class CopyOutcome { Copied, OldUnreadable, Failed };

CopyOutcome CopyCache(const CString& oldFolder, const CString& newFolder)
{
    const ResolvedPath from = ResolvePath(oldFolder);
    std::error_code error;
    if (!from || !fs::is_directory(from.native, error))
        return CopyOutcome::OldUnreadable;
    const ResolvedPath to = ResolvePath(newFolder);
    fs::directory_iterator entries(from.native, error);
    if (error)
        return CopyOutcome::OldUnreadable;
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory(error) || !entry.is_regular_file(error))
            continue;
        if (!to || !fs::is_directory(to.native, error) || !CopyReplacing(entry.path(), to.native))
            return CopyOutcome::Failed;
    }
    ForgetResolvedPaths();
    return CopyOutcome::Copied;
}

void RemoveCacheFile(const CString& folder, const CString& name)
{
    const CString path = CacheFilePath(folder, name, CacheFileKind::AnyDownload);
    if (path.IsEmpty())
        return;
    try {
        CFile::Remove(path);
    } catch (CFileException* e) {
        // A file already gone, or one that cannot be removed, stays as it is.
        e->Delete();
    }
}

} // namespace

void CCloud::RunConfigDialog()
{
    try {
        const CString oldFolder = DownloadDir();
        COnlineConfigDlg dialog(oldFolder, Frame());
        if (dialog.DoModal() != IDOK)
            return;
        const CString newFolder = WithFinalSeparator(dialog.GetDownloadDir());
        if (newFolder.IsEmpty() || newFolder == oldFolder)
            return;
        AfxMessageBox("Please Wait while the new cache directory is prepared\nThank You for your patience",
                      MB_OK | MB_ICONSTOP);
        switch (CopyCache(oldFolder, newFolder)) {
        case CopyOutcome::OldUnreadable:
            AfxMessageBox("Unable to open the old cache directory\nPlease be sure the path entered is a valid directory",
                          MB_OK | MB_ICONSTOP);
            return;
        case CopyOutcome::Failed:
            AfxMessageBox("Unable to create the new cache directory\nPlease be sure the path entered is a valid directory",
                          MB_OK | MB_ICONSTOP);
            return;
        case CopyOutcome::Copied:
            break;
        }
        if (m_env.setDownloadDir)
            m_env.setDownloadDir(dialog.GetDownloadDir());
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.");
    } catch (CException* e) {
        e->Delete();
    }
}

void CCloud::DeleteDownloadedFiles()
{
    try {
        CDeleteFilesDlg dialog(Frame());
        if (dialog.DoModal() != IDOK)
            return;
        const CString folder = DownloadDir();
        if (dialog.GetChoice() == 1) {
            for (const CString& name : m_runDownloads)
                RemoveCacheFile(folder, name);
        } else {
            DeleteAllArticles();
        }
        m_runDownloads.clear();
        ForgetResolvedPaths();
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.");
    }
}

void CCloud::DeleteAllArticles()
{
    const CString folder = DownloadDir();
    std::vector<CString> names;
    CFileFind finder;
    BOOL more = !folder.IsEmpty() && finder.FindFile(WithFinalSeparator(folder) + "*");
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsRegularFile() && IsCacheFileName(finder.GetFileName(), CacheFileKind::Article))
            names.push_back(finder.GetFileName());
    }
    for (const CString& name : names)
        RemoveCacheFile(folder, name);
}
