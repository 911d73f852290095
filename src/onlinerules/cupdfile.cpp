/*
 * Reads the updates index into memory and decides, line by line, whether the named file must be
 * fetched. The COnlineUpdateFile constructor either ends with all lines loaded and the first one
 * checked, or throws. GetEntry parses a stored line afresh on each call, and the resulting entry
 * compares its stamp with the cached file's time in NeedsDownload. Exceptions are thrown as
 * pointers, so whoever catches one must delete it.
 */
#include "onlinerules/cupdfile.h"

#include "content/CachePath.h"
#include "content/clinerd.h"
#include "onlinerules/CacheEntry.h"
#include "platform/core/CFile.h"
#include "platform/core/RemoveFileQuietly.h"

#include <cctype>
#include <ctime>

IMPLEMENT_DYNAMIC(COnlineUpdateFileException, CException)

namespace {

int Digits(const CString& text, int first, int count)
{
    // Expects the range to lie inside the text and to hold digits only; ParseTime checks both
    // first.
    int value = 0;
    for (int i = first; i < first + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace

CString COnlineUpdateFileException::GetErrorText() const
{
    return "The online updates file is damaged.";
}

BOOL COnlineUpdateEntry::Parse(const CString& line)
{
    // Clearing first keeps a reused entry from carrying the name or stamp of an earlier line.
    m_name.Empty();
    m_stamp = CTime();
    const int bar = line.Find('|');
    if (bar < 0)
        return FALSE;
    m_name = line.Left(bar);
    if (m_name.IsEmpty())
        return FALSE;
    const int end = line.Find('|', bar + 1);
    // The closing bar is optional: without it, the rest of the line is the stamp.
    // "a/feb1997.upd|19970301120000|" splits into the name and the 14 digits.
    const CString stamp = end < 0 ? line.Mid(bar + 1) : line.Mid(bar + 1, end - bar - 1);
    // The result is ignored on purpose of the rule that a bad stamp still leaves a usable entry,
    // with its stamp at 0.
    ParseTime(m_stamp, stamp);
    return TRUE;
}

BOOL COnlineUpdateEntry::ParseTime(CTime& out, const CString& stamp)
{
    out = CTime();
    if (stamp.GetLength() != 14)
        return FALSE;
    for (int i = 0; i < 14; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(stamp[i])))
            return FALSE;
    }
    const int year = Digits(stamp, 0, 4);
    const int month = Digits(stamp, 4, 2);
    const int day = Digits(stamp, 6, 2);
    if (year < 1970 || year > 2036 || (year == 2036 && (month > 2 || (month == 2 && day >= 5))))
        return FALSE;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return FALSE;
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = Digits(stamp, 8, 2);
    parts.tm_min = Digits(stamp, 10, 2);
    parts.tm_sec = Digits(stamp, 12, 2);
    // Universal time without touching the process's time zone.
    out = CTime(::timegm(&parts));
    return TRUE;
}

BOOL COnlineUpdateEntry::NeedsDownload(const CString& cacheFolder) const
{
    // ParseTime leaves 0 for an unusable stamp. With no date to compare, the file is fetched.
    if (m_stamp.GetTime() == 0)
        return TRUE;
    const int slash = m_name.ReverseFind('/');
    // Without a file name after the last slash there is nothing to look for in the cache.
    if (slash < 0 || slash == m_name.GetLength() - 1)
        return FALSE;
    const CString path = CacheFilePath(cacheFolder, m_name, CacheFileKind::AnyDownload);
    if (path.IsEmpty())
        return FALSE;
    // Whatever is no readable file (a folder, a pipe, ...) is fetched again.
    CFileStatus status;
    // GetStatus runs only once the entry is known to be readable, and its failure also leads to a
    // download.
    if (ExamineCacheEntry(path) != CacheEntry::Readable || !CFile::GetStatus(path, status))
        return TRUE;
    // Strictly older: a cached file with exactly the stamp's time counts as current.
    return status.m_mtime < m_stamp;
}

COnlineUpdateFile::COnlineUpdateFile(const CString& path)
{
    CLineReadFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        // No readable file in its place (a folder, a pipe, ...): set aside,
        // so that Update puts the index there.
        SetAsideUnreadableEntry(path);
        throw new CFileException(error.m_cause, error.m_lOsError, path);
    }
    // Closes the file before removing it, then returns the exception so that each caller can throw
    // it in place.
    const auto refuse = [&] {
        file.Close();
        RemoveFileQuietly(path.GetString());
        return new COnlineUpdateFileException(COnlineUpdateFileException::badFormat);
    };
    // Exactly kLineCount lines are read and later ones are ignored. A checksum line among them
    // means that the list ended early.
    for (CString& line : m_lines) {
        if (!file.ReadLine(line) || line.Left(9).CompareNoCase("CHECKSUM:") == 0)
            throw refuse();
    }
    // The first line names the extras index by its own name; another name
    // would have the index fetched into some other file of the cache.
    COnlineUpdateEntry flags;
    if (!GetFlagFileEntry(flags) || CacheNameOf(flags.GetName()).CompareNoCase("flag.upd") != 0)
        throw refuse();
    file.Close();
}

CString COnlineUpdateFile::GetPath(const CString& cacheFolder)
{
    return CacheFilePath(cacheFolder, "online.upd", CacheFileKind::UpdatesIndex);
}

BOOL COnlineUpdateFile::GetEntry(int line, COnlineUpdateEntry& entry) const
{
    // A line number out of range leaves the entry as it was, whereas a line that does not parse
    // has cleared it.
    if (line < 0 || line >= kLineCount)
        return FALSE;
    return entry.Parse(m_lines[static_cast<size_t>(line)]);
}
