#pragma once
// The updates index "online.upd" of the download folder: 27 lines, each a
// file's web address, '|', its last change on the service as 14 digits
// YYYYMMDDhhmmss in universal time, and '|'. Line 0 names the online extras
// index, lines 3 to 14 the twelve monthly updates files, lines 15 to 26 the
// twelve chronology files. COnlineUpdateFile reads the 27 lines whole
// (opening failures throw CFileException, a short file or a "CHECKSUM:"
// line among them throws COnlineUpdateFileException); COnlineUpdateEntry is
// one parsed line and says whether its file must be fetched again. A first
// line that does not name "flag.upd" refuses the file as damaged. A file
// refused as damaged is removed, so that no later run reads it again (the
// next Update fetches it anew), and so is whatever stands in its place that
// is no readable file (SetAsideUnreadableEntry); a cache entry of that kind
// always needs a download.

#include "platform/core/CFile.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
#include "platform/core/Exceptions.h"

#include <array>

class COnlineUpdateFileException : public CException {
    DECLARE_DYNAMIC(COnlineUpdateFileException)
public:
    enum Cause { badFormat = 2 };
    explicit COnlineUpdateFileException(int cause) : m_cause(cause) {}
    CString GetErrorText() const override;

    int m_cause;
};

class COnlineUpdateEntry {
public:
    // Splits "address|stamp|"; FALSE without a '|' or with an empty address.
    // A bad stamp leaves the stamp 0 (the file is then always fetched).
    BOOL Parse(const CString& line);
    // 14 digits of a universal time from 1970 to 4 February 2036; FALSE (and
    // 0) otherwise. The process's time zone is never touched.
    static BOOL ParseTime(CTime& out, const CString& stamp);
    // Whether the named file must be fetched: no stamp, or no cache file of
    // the name, or a cache file older than the stamp. An address whose name
    // is not one the cache holds never needs (nor gets) a download.
    BOOL NeedsDownload(const CString& cacheFolder) const;

    const CString& GetName() const { return m_name; }
    CTime GetStamp() const { return m_stamp; }

private:
    CString m_name;
    CTime m_stamp;
};

class COnlineUpdateFile {
public:
    static constexpr int kLineCount = 27;

    // Reads the file at `path` (the cache folder's "online.upd").
    explicit COnlineUpdateFile(const CString& path);

    // The cache folder followed by "online.upd".
    static CString GetPath(const CString& cacheFolder);

    BOOL GetEntry(int line, COnlineUpdateEntry& entry) const;
    BOOL GetFlagFileEntry(COnlineUpdateEntry& entry) const { return GetEntry(0, entry); }
    BOOL GetUpdateEntry(int month, COnlineUpdateEntry& entry) const { return GetEntry(3 + month, entry); }
    BOOL GetChronologyEntry(int month, COnlineUpdateEntry& entry) const { return GetEntry(15 + month, entry); }

private:
    std::array<CString, kLineCount> m_lines;
};
