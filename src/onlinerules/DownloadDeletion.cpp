/*
 * Lists the downloaded files of a cache folder, removes files by name and words the result. The
 * list has to be taken before anything is removed, because the names of the month pictures are
 * read out of the chronology files themselves. Each name is turned into a path by the cache-name
 * check again at removal, and the outcome of each removal feeds the counts that Summary reports.
 */
#include "onlinerules/DownloadDeletion.h"

#include "content/CachePath.h"
#include "content/clinerd.h"
#include "onlinerules/ChronologyFile.h"
#include "platform/core/CFile.h"
#include "platform/core/CFileFind.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PathResolver.h"

#include <algorithm>

namespace {

// Absent covers both a file that is not there and a name the cache check refuses, so neither shows
// up in the counts.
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
        // The cause is read before Delete, which frees the exception.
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
    // A chronology that cannot be opened yields no picture name, but DownloadedFilesIn still lists
    // the chronology itself.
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

} // namespace

std::vector<CString> DownloadedFilesIn(const CString& folder)
{
    std::vector<CString> names;
    std::vector<CString> pictures;
    CFileFind finder;
    BOOL more = !folder.IsEmpty() && finder.FindFile(folder + "*");
    while (more) {
        // FindNextFile steps to the entry and tells whether another follows, so it must run before
        // GetFileName, and the last entry is still handled after it returns false.
        more = finder.FindNextFile();
        const CString name = finder.GetFileName();
        if (!finder.IsRegularFile())
            continue;
        if (IsCacheFileName(name, CacheFileKind::Chronology)) {
            if (const CString picture = ChronologyPictureName(folder, name); !picture.IsEmpty())
                pictures.push_back(picture);
        }
        // AnyDownload takes in pictures too, so both picture kinds are excluded here; month
        // pictures come back below through their chronologies.
        if (IsCacheFileName(name, CacheFileKind::AnyDownload) && !IsCacheFileName(name, CacheFileKind::Picture) &&
            !IsCacheFileName(name, CacheFileKind::MonthPicture))
            names.push_back(name);
    }
    for (const CString& picture : pictures) {
        // Two chronologies may name the same picture; it is listed once.
        if (std::find(names.begin(), names.end(), picture) == names.end())
            names.push_back(picture);
    }
    return names;
}

DeletionResult DeleteCacheFiles(const CString& folder, const std::vector<CString>& names)
{
    DeletionResult result;
    for (const CString& name : names) {
        switch (RemoveCacheFile(folder, name)) {
        case Removal::Removed:
            ++result.deleted;
            // Set only on a real removal, and kept once set, whatever names follow.
            result.extrasIndexDeleted |= IsCacheFileName(name, CacheFileKind::ExtrasIndex);
            break;
        case Removal::Failed: ++result.failed; break;
        case Removal::Absent: break;
        }
    }
    ForgetResolvedPaths();
    return result;
}

CString DeletionResult::Summary() const
{
    CString text;
    // With failures alone the text still starts with the deleted count: 0 and 2 give "0 downloaded
    // files were deleted.  2 files could not be deleted."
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
