#pragma once
// FirstLineIndex: the first-line text data base of articles and tables.
// firstln.dat holds lines "number|text" ended by CR LF in ascending order;
// firstln.ndx, built here, holds a 40-byte header ("BDLF"), a table of
// buckets (one per chunk of up to 4048 bytes in which the data file is
// read, cut at a line end: first number, last number, offset of the
// bucket's first item) and one 12-byte item per record (number, offset of
// the text, length). Every record of the file is indexed: the buckets are
// as many as the chunks that the whole file takes, and the header gives
// their count. Check validates the index against the data file (its first
// and last records and its bucket count) and rebuilds it, replacing the
// file in one step, when it is stale or damaged; Open keeps both files
// open for look-ups.
//
// A bucket with a single record stores 0 as its last number: the look-up
// takes its first number for it. A chunk of the data file may hold any
// number of records; the look-up walks a bucket's items up to the first
// larger number.

#include "platform/core/CFile.h"
#include "platform/core/CString.h"

#include <memory>
#include <string>
#include <vector>

inline constexpr DWORD kFirstLineReady = 0x100;
inline constexpr DWORD kFirstLineDataMissing = 0x200;
inline constexpr DWORD kFirstLineIndexFailed = 0x400;

class FirstLineIndex {
public:
    static constexpr std::size_t kChunkBytes = 4048;
    static constexpr std::size_t kHeaderBytes = 40;

    FirstLineIndex(const CString& dataPath, const CString& indexPath);

    // Validates firstln.ndx or rebuilds it; 1 on success, 0 on failure.
    BOOL CheckFirstLineIndex();
    // Opens both files and loads the bucket table; 1 on success.
    BOOL OpenFirstLineFiles();
    // The first line of an item on disc (empty when there is none), or null
    // when the data base cannot be used. Valid until the next look-up.
    const CString* GetFirstLine(DWORD number);

    DWORD GetStatus() const { return m_status; }
    bool IsOpen() const { return m_index && m_data; }

    // The index bytes for a data file (used by Check and by the tests).
    static std::string BuildIndexBytes(const std::string& data);

private:
    struct Bucket {
        DWORD first = 0;
        DWORD last = 0;
        DWORD itemOffset = 0;
    };

    bool IndexMatches(const std::string& data) const;
    void Fail(DWORD flag);

    CString m_dataPath;
    CString m_indexPath;
    DWORD m_status = 0;
    std::vector<Bucket> m_buckets;
    ULONGLONG m_indexLength = 0;
    std::unique_ptr<CFile> m_index;
    std::unique_ptr<CFile> m_data;
    CString m_firstLine;
};
