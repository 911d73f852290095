#include "onlinerules/CacheEntry.h"

#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

#include <cerrno>

namespace {

constexpr int kSetAsideNames = 10;

bool RenameAside(const CString& path)
{
    for (int n = 1; n <= kSetAsideNames; ++n) {
        CString aside = path + ".set-aside";
        if (n > 1) {
            CString number;
            number.Format("-%d", n);
            aside += number;
        }
        try {
            CFile::Rename(path, aside);
            return true;
        } catch (CFileException* e) {
            // A name already taken tries the next; any other failure ends.
            const bool taken = e->m_lOsError == EEXIST;
            e->Delete();
            if (!taken)
                return false;
        }
    }
    return false;
}

// True when the entry at `path` is gone.
bool Removed(const CString& path)
{
    try {
        CFile::Remove(path);
        return true;
    } catch (CFileException* e) {
        e->Delete();
        return false;
    }
}

} // namespace

CacheEntry ExamineCacheEntry(const CString& path)
{
    CFileStatus status;
    if (path.IsEmpty() || !CFile::GetStatus(path, status))
        return CacheEntry::Missing;
    if (status.m_attribute & CFile::directory)
        return CacheEntry::Unreadable;
    // The open refuses whatever is not a regular file this user may read,
    // without waiting on a pipe.
    CFile file;
    return file.Open(path, CFile::modeRead | CFile::shareDenyNone) ? CacheEntry::Readable : CacheEntry::Unreadable;
}

bool SetAsideUnreadableEntry(const CString& path)
{
    if (ExamineCacheEntry(path) != CacheEntry::Unreadable)
        return true;
    // Removing takes a link itself away, whatever it names; only a folder
    // is left to rename.
    if (Removed(path))
        return true;
    CFileStatus status;
    return CFile::GetStatus(path, status) && (status.m_attribute & CFile::directory) && RenameAside(path);
}

bool ClearPlaceForDownload(const CString& path)
{
    if (!SetAsideUnreadableEntry(path))
        return false;
    CFileStatus status;
    return !CFile::GetStatus(path, status) || !(status.m_attribute & CFile::readOnly) || Removed(path);
}
