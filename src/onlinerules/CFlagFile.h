#pragma once
// CFlagFile: a reader of the online extras index flag.upd, line by line.
// The file holds a header of location prefixes ("rcv|", "grf|") up to an
// empty line, the extras of each article up to the next empty line, then
// one record per extra (CPipeRecord) up to an empty line, a "CHECKSUM"
// line or the end. A reader is made for one pass and closes the file when
// destroyed. The two prefixes are kept for the whole run and replaced by
// every header read. Malformed structure raises CFlagFileException.

#include "content/clinerd.h"
#include "onlinerules/CPipeRecord.h"
#include "platform/core/CStringArray.h"
#include "platform/core/Exceptions.h"

// Thrown (as a pointer) for a malformed file.
class CFlagFileException : public CException {
    DECLARE_DYNAMIC(CFlagFileException)
public:
    enum Cause {
        badExtrasSection = 2, // the extras-by-article section is malformed
        noHeaderEnd = 3,      // the header has no end
    };
    explicit CFlagFileException(int cause) : m_cause(cause) {}
    CString GetErrorText() const override;

    int m_cause;
};

class CFlagFile : public CObject {
    DECLARE_DYNAMIC(CFlagFile)
public:
    // Opens the file for reading, writing denied to others; throws
    // CFileException when it cannot.
    explicit CFlagFile(const char* path);
    ~CFlagFile() override;

    // Positions the file at its first record; FALSE when the extras section
    // ends at a "CHECKSUM" line or at the end of the file.
    BOOL Rewind();
    // The next record; FALSE at the end of the records.
    BOOL ReadRecord(CPipeRecord& record);
    // The record at a file offset kept by CPipeRecord::GetOffset.
    BOOL ReadRecordAt(LONG offset, CPipeRecord& record);
    // The ids of an article's extras; the read position is kept.
    BOOL FindRecordById(LONG articleNumber, CStringArray& extraIds);
    // Reads the header and the whole extras-by-article section, raising what
    // FindRecordById raises for the first malformed line; the read position
    // is kept.
    void CheckExtrasSection();
    // Reads the header from the current position.
    void ReadHeader();

    static CString GetRcvPrefix();
    static CString GetGrfPrefix();

private:
    // The extras-by-article section read from its start: the ids of the
    // article `wanted` names (none: every line is read and checked).
    BOOL ScanExtrasSection(const LONG* wanted, CStringArray& extraIds);

    CLineReadFile m_file;
    ULONGLONG m_firstRecord = 0;
};

// True when the first 8 characters of a line are "CHECKSUM" in any case.
bool IsChecksumLine(const CString& line);

// What the cache's "flag.upd" at `path` is to its readers. A damaged one
// (its header without an end, its extras-by-article section malformed, or
// no readable file at all: a folder, a pipe, a device, a file this user may
// not read) is removed or set aside (SetAsideUnreadableEntry), so that it
// counts as never fetched and the next Update fetches it anew; a missing
// one, or one that cannot be set aside, is absent.
enum class ExtrasIndexCondition { Absent, Whole, Damaged };
ExtrasIndexCondition ExamineExtrasIndex(const CString& path);
