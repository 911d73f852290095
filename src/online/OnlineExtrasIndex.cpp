/*
 * Loads the index in one pass over three consecutive sections: header prefixes, lines of extras
 * per article, then records. Lines are split at the bars into fields, and lookups afterwards are
 * linear searches over what was kept in memory. Each Read starts from an empty object, so pointers
 * and references handed out earlier do not outlive it.
 */
#include "online/OnlineExtrasIndex.h"

#include "content/clinerd.h"
#include "platform/core/Exceptions.h"

namespace {

std::vector<CString> SplitFields(const CString& line)
{
    // Empty fields are kept so that positions stay fixed: "a||b" gives "a", "" and "b". An empty
    // line gives one empty field.
    std::vector<CString> fields;
    int start = 0;
    for (;;) {
        const int bar = line.Find('|', start);
        if (bar < 0) {
            fields.push_back(line.Mid(start));
            return fields;
        }
        fields.push_back(line.Mid(start, bar - start));
        start = bar + 1;
    }
}

CString Field(const std::vector<CString>& fields, size_t index)
{
    // A record line with too few fields gives empty strings for the rest.
    return index < fields.size() ? fields[index] : CString();
}

} // namespace

BOOL OnlineExtrasIndex::Read(const CString& path)
{
    *this = OnlineExtrasIndex();
    CLineReadFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    try {
        CString line;
        while (file.ReadLine(line) && !line.IsEmpty()) {
            if (line.Left(4).CompareNoCase("rcv|") == 0)
                m_rcvPrefix = line.Mid(4);
            else if (line.Left(4).CompareNoCase("grf|") == 0)
                m_grfPrefix = line.Mid(4);
        }
        while (file.ReadLine(line) && !line.IsEmpty())
            m_byArticle.push_back(SplitFields(line));
        for (;;) {
            // Taken before the line is read, so it marks the line's start, which is what RecordAt
            // compares with.
            const ULONGLONG offset = file.GetPosition();
            if (!file.ReadLine(line) || line.IsEmpty() || line.Left(8).CompareNoCase("CHECKSUM") == 0)
                break;
            const std::vector<CString> fields = SplitFields(line);
            m_records.push_back({Field(fields, 0), Field(fields, 1), Field(fields, 2), Field(fields, 5),
                                 Field(fields, 6), offset});
        }
    } catch (CException* e) {
        e->Delete();
    }
    return TRUE;
}

std::vector<CString> OnlineExtrasIndex::IdsOf(const CString& articleName) const
{
    for (const std::vector<CString>& line : m_byArticle) {
        // The first field is the article's name, matched with case; the ids follow it.
        if (!line.empty() && line.front() == articleName)
            return std::vector<CString>(line.begin() + 1, line.end());
    }
    return {};
}

const ExtrasRecord* OnlineExtrasIndex::RecordAt(ULONGLONG offset) const
{
    for (const ExtrasRecord& record : m_records) {
        if (record.offset == offset)
            return &record;
    }
    return nullptr;
}

int OnlineExtrasIndex::SubjectMask(const CString& subject)
{
    static const char* const codes[] = {"GEO", "HIS", "HUM", "IND", "LIF", "PHY", "REC", "SOC"};
    for (int i = 0; i < 8; ++i) {
        // The position in the table is the bit number: "HUM" is at 2 and gives 4.
        if (subject.CompareNoCase(codes[i]) == 0)
            return 1 << i;
    }
    return 0;
}
