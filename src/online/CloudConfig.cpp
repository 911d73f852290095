#include "online/ccloud.h"

#include "content/CachePath.h"
#include "content/clinerd.h"
#include "online/FlagFileChange.h"
#include "online/cdelfdlg.h"
#include "online/conlconf.h"
#include "onlinerules/ChronologyFile.h"
#include "platform/core/CFile.h"
#include "platform/core/CFileFind.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PathResolver.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBox.h"
#include "shell/rules/DiscLocator.h"

#include <algorithm>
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

enum class Removal { Removed, Absent, Failed };

Removal RemoveCacheFile(const CString& folder, const CString& name)
{
    const CString path = CacheFilePath(folder, name, CacheFileKind::AnyDownload);
    if (path.IsEmpty())
        return Removal::Absent;
    try {
        CFile::Remove(path);
        return Removal::Removed;
    } catch (CFileException* e) {
        const bool absent = e->m_cause == CFileException::fileNotFound;
        e->Delete();
        return absent ? Removal::Absent : Removal::Failed;
    }
}

// The name of the month picture a chronology file of the cache names;
// empty when it names none the cache may hold.
CString ChronologyPictureName(const CString& folder, const CString& chronologyName)
{
    const CString path = CacheFilePath(folder, chronologyName, CacheFileKind::Chronology);
    CLineReadFile file;
    if (path.IsEmpty() || !file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite))
        return {};
    try {
        const ChronologyPicture picture = ReadChronologyPicture(file, path, folder);
        return picture.path.IsEmpty() ? CString() : CacheNameOf(picture.address);
    } catch (CFileException* e) {
        // A chronology that cannot be read names no picture.
        e->Delete();
        return {};
    }
}

// What a deletion did, for the user: how many files went, and how many
// stayed because they could not be removed.
CString DeletionSummary(int deleted, int failed)
{
    CString text;
    if (deleted == 0 && failed == 0)
        return "There were no downloaded files to delete.";
    if (deleted == 1)
        text = "1 downloaded file was deleted.";
    else
        text.Format("%d downloaded files were deleted.", deleted);
    if (failed > 0) {
        CString rest;
        rest.Format(failed == 1 ? "  %d file could not be deleted." : "  %d files could not be deleted.", failed);
        text += rest;
    }
    return text;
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
        const std::vector<CString> names = dialog.GetChoice() == 1 ? m_runDownloads : DownloadedFiles();
        int deleted = 0;
        int failed = 0;
        bool extrasIndexDeleted = false;
        for (const CString& name : names) {
            switch (RemoveCacheFile(folder, name)) {
            case Removal::Removed:
                ++deleted;
                extrasIndexDeleted |= IsCacheFileName(name, CacheFileKind::ExtrasIndex);
                break;
            case Removal::Failed: ++failed; break;
            case Removal::Absent: break;
            }
        }
        m_runDownloads.clear();
        ForgetResolvedPaths();
        AfxMessageBox(DeletionSummary(deleted, failed), MB_OK | MB_ICONINFORMATION);
        CWnd* frame = Frame();
        if (deleted == 0 || !frame)
            return;
        if (extrasIndexDeleted)
            AnnounceFlagFileChange(*frame);
        frame->SendMessageToDescendants(DownloadsDeletedMessage(), 0, 0, TRUE);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.");
    }
}

std::vector<CString> CCloud::DownloadedFiles() const
{
    const CString folder = DownloadDir();
    std::vector<CString> names;
    std::vector<CString> pictures;
    CFileFind finder;
    BOOL more = !folder.IsEmpty() && finder.FindFile(WithFinalSeparator(folder) + "*");
    while (more) {
        more = finder.FindNextFile();
        const CString name = finder.GetFileName();
        if (!finder.IsRegularFile())
            continue;
        if (IsCacheFileName(name, CacheFileKind::Chronology)) {
            if (const CString picture = ChronologyPictureName(folder, name); !picture.IsEmpty())
                pictures.push_back(picture);
        }
        // Every file of a download but pictures: those of online items stay,
        // and a month's picture goes with the chronology that names it.
        if (IsCacheFileName(name, CacheFileKind::AnyDownload) && !IsCacheFileName(name, CacheFileKind::Picture) &&
            !IsCacheFileName(name, CacheFileKind::MonthPicture))
            names.push_back(name);
    }
    for (const CString& picture : pictures) {
        if (std::find(names.begin(), names.end(), picture) == names.end())
            names.push_back(picture);
    }
    return names;
}
