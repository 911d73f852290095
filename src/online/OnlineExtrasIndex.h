#pragma once
// OnlineExtrasIndex: what the Online Extras tab reads of the online extras
// index "flag.upd": the location prefixes of online articles and pictures
// (header lines "rcv|" and "grf|"), the ids of each article's extras, and
// the records ('|'-separated: id, category, file or address, -, -, title,
// subject, description) with the byte offset of each record's line. A
// section ends at an empty line; the records end at a "CHECKSUM" line or
// the end of the file. Unreadable files leave an empty index.

#include "platform/core/CString.h"
#include "platform/core/CFile.h"

#include <vector>

struct ExtrasRecord {
    CString id;
    CString category;
    CString file;
    CString title;
    CString subject;
    ULONGLONG offset = 0;
};

class OnlineExtrasIndex {
public:
    // FALSE when the file cannot be opened; a damaged file gives what was
    // read before the damage.
    BOOL Read(const CString& path);

    const CString& GetRcvPrefix() const { return m_rcvPrefix; }
    const CString& GetGrfPrefix() const { return m_grfPrefix; }
    // The ids of the article's extras (its six-digit text name), as listed.
    std::vector<CString> IdsOf(const CString& articleName) const;
    const std::vector<ExtrasRecord>& Records() const { return m_records; }
    // The record whose line starts at `offset`; null when none.
    const ExtrasRecord* RecordAt(ULONGLONG offset) const;

    // The subject bit of a subject code (0 when none).
    static int SubjectMask(const CString& subject);

private:
    CString m_rcvPrefix;
    CString m_grfPrefix;
    std::vector<std::vector<CString>> m_byArticle;
    std::vector<ExtrasRecord> m_records;
};
