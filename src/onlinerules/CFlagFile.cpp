/*
 * Moves through the index by file position, with one open file per reader. The first record read
 * goes through Rewind, which passes the header and the extras section and remembers where the
 * records begin. Lookups by article scan the extras section from the top and then put the position
 * back, so they can be mixed with record reading. ExamineExtrasIndex runs that same scan without a
 * wanted article to judge the whole section.
 */
#include "onlinerules/CFlagFile.h"

#include "content/crin.h"
#include "onlinerules/CacheEntry.h"
#include "platform/core/CFile.h"
#include "platform/core/RemoveFileQuietly.h"

IMPLEMENT_DYNAMIC(CFlagFileException, CException)
IMPLEMENT_DYNAMIC(CFlagFile, CObject)

namespace {

// One string shared by all readers, made on first use; ReadHeader assigns through the reference,
// while the public getters hand out copies.
CString& RcvPrefix()
{
    static CString prefix;
    return prefix;
}

CString& GrfPrefix()
{
    static CString prefix;
    return prefix;
}

} // namespace

CString CFlagFileException::GetErrorText() const
{
    return m_cause == noHeaderEnd ? CString("The online extras index has no end to its header.")
                                  : CString("The online extras index has a malformed list of extras.");
}

bool IsChecksumLine(const CString& line)
{
    return line.GetLength() >= 8 && line.Left(8).CompareNoCase("CHECKSUM") == 0;
}

CFlagFile::CFlagFile(const char* path) : m_file(path, CFile::modeRead | CFile::shareDenyWrite) {}

CFlagFile::~CFlagFile() = default;

CString CFlagFile::GetRcvPrefix()
{
    return RcvPrefix();
}

CString CFlagFile::GetGrfPrefix()
{
    return GrfPrefix();
}

void CFlagFile::ReadHeader()
{
    CString line;
    if (!m_file.ReadLine(line))
        throw new CFlagFileException(CFlagFileException::noHeaderEnd);
    while (!line.IsEmpty()) {
        // The key includes its bar, so "RCV|abc" stores "abc". Other lines are skipped, and a
        // repeated key keeps its last value.
        const CString key = line.Left(4);
        if (key.CompareNoCase("rcv|") == 0)
            RcvPrefix() = line.Mid(4);
        else if (key.CompareNoCase("grf|") == 0)
            GrfPrefix() = line.Mid(4);
        if (!m_file.ReadLine(line))
            throw new CFlagFileException(CFlagFileException::noHeaderEnd);
    }
}

BOOL CFlagFile::Rewind()
{
    // 0 stands for "not found yet"; a real start lies after at least the header's empty line.
    if (m_firstRecord != 0) {
        m_file.Seek(static_cast<LONGLONG>(m_firstRecord), CFile::begin);
        return TRUE;
    }
    ReadHeader();
    CString line;
    while (m_file.ReadLine(line)) {
        if (line.IsEmpty()) {
            m_firstRecord = m_file.GetPosition();
            return TRUE;
        }
        if (IsChecksumLine(line))
            return FALSE;
    }
    return FALSE;
}

BOOL CFlagFile::ReadRecord(CPipeRecord& record)
{
    // Position 0 is taken as a fresh reader; otherwise reading goes on from where the file stands.
    if (m_file.GetPosition() == 0)
        Rewind();
    // Taken before the read, so that it is the line's start, which ReadRecordAt can seek to.
    const ULONGLONG offset = m_file.GetPosition();
    CString line;
    if (!m_file.ReadLine(line) || line.IsEmpty() || IsChecksumLine(line))
        return FALSE;
    record.Parse(static_cast<LONG>(offset), line);
    return TRUE;
}

BOOL CFlagFile::ReadRecordAt(LONG offset, CPipeRecord& record)
{
    if (offset < 0)
        return FALSE;
    m_file.Seek(offset, CFile::begin);
    // A record never starts at 0 (the header comes first), so reading from
    // there must not rewind: read the line that lies at the offset.
    CString line;
    if (!m_file.ReadLine(line) || line.IsEmpty() || IsChecksumLine(line))
        return FALSE;
    record.Parse(offset, line);
    return TRUE;
}

BOOL CFlagFile::FindRecordById(LONG articleNumber, CStringArray& extraIds)
{
    return ScanExtrasSection(&articleNumber, extraIds);
}

void CFlagFile::CheckExtrasSection()
{
    CStringArray none;
    ScanExtrasSection(nullptr, none);
}

BOOL CFlagFile::ScanExtrasSection(const LONG* wanted, CStringArray& extraIds)
{
    extraIds.RemoveAll();
    const ULONGLONG kept = m_file.GetPosition();
    BOOL found = FALSE;
    try {
        m_file.Seek(0, CFile::begin);
        ReadHeader();
        CString line;
        // The file may not end right after the header, but an empty line here is a valid section
        // without articles.
        if (!m_file.ReadLine(line))
            throw new CFlagFileException(CFlagFileException::badExtrasSection);
        while (!line.IsEmpty()) {
            const int bar = line.Find('|');
            if (bar < 0)
                throw new CFlagFileException(CFlagFileException::badExtrasSection);
            CRin article;
            // Parsed before the comparison, so that a check without a wanted article still tests
            // every line's name. A lookup stops at its match and leaves later lines unchecked.
            article.ParseName(line.Left(bar), 0);
            if (wanted && static_cast<LONG>(article.GetValue()) == *wanted) {
                int start = bar + 1;
                // With "a|b" after the first bar, the loop adds "a" and the line after it adds the
                // tail "b". Nothing after the bar gives one empty id.
                for (int next = line.Find('|', start); next >= 0; next = line.Find('|', start)) {
                    extraIds.Add(line.Mid(start, next - start));
                    start = next + 1;
                }
                extraIds.Add(line.Mid(start));
                found = TRUE;
                break;
            }
            if (!m_file.ReadLine(line))
                break;
        }
    } catch (...) {
        // The position is restored on failure too, before the exception goes on to the caller.
        m_file.Seek(static_cast<LONGLONG>(kept), CFile::begin);
        throw;
    }
    m_file.Seek(static_cast<LONGLONG>(kept), CFile::begin);
    return found;
}

ExtrasIndexCondition ExamineExtrasIndex(const CString& path)
{
    if (path.IsEmpty())
        return ExtrasIndexCondition::Absent;
    if (ExamineCacheEntry(path) == CacheEntry::Unreadable)
        return SetAsideUnreadableEntry(path) ? ExtrasIndexCondition::Damaged : ExtrasIndexCondition::Absent;
    try {
        CFlagFile flags(path.GetString());
        flags.CheckExtrasSection();
    } catch (CFileException* e) {
        e->Delete();
        return ExtrasIndexCondition::Absent;
    } catch (CException* e) {
        // A malformed section or an article that is no content number.
        e->Delete();
        // Leaving the try block has already destroyed `flags`, so the file is closed before it is
        // removed.
        RemoveFileQuietly(path.GetString());
        return ExtrasIndexCondition::Damaged;
    }
    return ExtrasIndexCondition::Whole;
}
