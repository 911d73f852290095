/*
 * Serves the list's records from a line-based file by byte offset, in file order through the base
 * class or through an array of offsets while a filter is on. Seek sets the file position and the
 * filter cursor, ReadRecord reads one line and moves on to the next filtered offset, and
 * ParseRecord splits the line into members that ReadRecord copies out. The file position and those
 * members are shared, so a title search over the filter overwrites both.
 */
#include "browser/cjlvdata.h"

#include "browser/rules/cjldbase.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The decimal value of a fixed column, blanks allowed before the digits; 0
// when it holds none.
LONG ColumnNumber(const CString& line, int first, int count)
{
    // A blank is skipped while the value is still 0 and ends the number afterwards: "  42 7" gives
    // 42. The column also ends early on a short line.
    LONG value = 0;
    for (int i = first; i < first + count && i < line.GetLength(); ++i) {
        const char c = line[i];
        if (c >= '0' && c <= '9')
            value = value * 10 + (c - '0');
        else if (c != ' ' || value != 0)
            break;
    }
    return value;
}

} // namespace

CJlVirtualData::CJlVirtualData(const CString& mergedPath, const CString& indexPath, const LONG* filter,
                               LONG filterCount)
    : m_filter(filter), m_filterCount(filterCount)
{
    // The index is loaded only when the file opened. The total comes from the base class's count,
    // which no filter narrows.
    if (OpenDataFile(mergedPath))
        LoadIndex(indexPath);
    m_total = CVTVData::GetCount();
}

CJlVirtualData::~CJlVirtualData() { m_dataFile.Abort(); }

void CJlVirtualData::SetFilter(const LONG* filter, LONG count)
{
    m_filter = filter;
    // A null filter counts as an empty one, not as no filter: m_filterOn is set all the same and
    // the list shows nothing.
    m_filterCount = filter ? std::max<LONG>(count, 0) : 0;
    m_filterOn = true;
    // The cache holds records of the list before; it starts again at the
    // filter's first record.
    FillCache(m_filterCount > 0 ? m_filter[0] : 0);
}

void CJlVirtualData::ClearFilter()
{
    m_filterOn = false;
    m_filterCount = -1;
    FillCache(0);
}

void CJlVirtualData::RefreshTotal() { m_total = CVTVData::GetCount(); }

BOOL CJlVirtualData::ReloadMergedFile(const CString& indexPath)
{
    CloseDataFile();
    // The filter's offsets point into the file's former contents, so they must not be used with
    // the new one.
    m_filterOn = false;
    m_filterCount = -1;
    const BOOL built = RebuildIndex(indexPath);
    RefreshTotal();
    return built;
}

int CJlVirtualData::GetCount()
{
    // An empty index gives 0 even when the filter has entries.
    if (m_filterOn)
        return CVTVData::GetCount() > 0 ? m_filterCount : 0;
    return CVTVData::GetCount();
}

LONG CJlVirtualData::FirstFilterEntryFrom(LONG offset) const
{
    if (!m_filter || m_filterCount <= 0)
        return 0;
    // Offsets are compared unsigned, so a negative one counts as very large. With entries 100, 250
    // and 400, offset 101 gives 1 and offset 401 gives 3, the filter's length, which callers must
    // take as past the end.
    const auto wanted = static_cast<ULONG>(offset);
    const LONG* found = std::lower_bound(m_filter, m_filter + m_filterCount, wanted,
                                         [](LONG entry, ULONG value) { return static_cast<ULONG>(entry) < value; });
    return static_cast<LONG>(found - m_filter);
}

int CJlVirtualData::Seek(int position)
{
    try {
        if (!m_filterOn) {
            m_dataFile.Seek(position, CFile::begin);
            if (position != 0) {
                // The base asks for a record's offset minus one: the rest of
                // the line before it.
                CString rest;
                // For a record at 200 the base asks for 199; this read takes the line feed there
                // and leaves the file at 200.
                m_dataFile.ReadString(rest);
            }
            return static_cast<int>(m_dataFile.GetPosition());
        }
        // An offset minus one needs no skipping here: 199 already finds the entry 200. Past the
        // last entry the cursor equals the count, which makes ReadRecord return -1.
        m_readCursor = FirstFilterEntryFrom(position);
        if (m_readCursor >= m_filterCount) {
            m_dataFile.SeekToEnd();
            return -1;
        }
        m_dataFile.Seek(m_filter[m_readCursor], CFile::begin);
        return static_cast<int>(m_dataFile.GetPosition());
    } catch (CFileException* e) {
        e->Delete();
        return -1;
    }
}

int CJlVirtualData::ReadRecord(int* value, CString& text)
{
    // The result is the record's own offset, so it must be taken before the line is read.
    const auto position = static_cast<int>(m_dataFile.GetPosition());
    if (m_filterOn && m_readCursor >= m_filterCount)
        return -1;
    CString line;
    if (!m_dataFile.ReadString(line))
        return -1;
    // Moving on now leaves the file at the next filtered record, whose offset the next call then
    // reports.
    if (m_filterOn && ++m_readCursor < m_filterCount) {
        try {
            m_dataFile.Seek(m_filter[m_readCursor], CFile::begin);
        } catch (CFileException* e) {
            // The record read is still good; the next read ends the run.
            e->Delete();
            m_readCursor = m_filterCount;
        }
    }
    // The line end is put back because it counts towards the title's length; FilteredTitle does
    // the same, so both give equal titles.
    line += '\n';
    ParseRecord(line);
    text = m_title;
    if (value)
        *value = m_itemNumber;
    m_currentExtra[0] = static_cast<unsigned char>(m_category);
    m_currentExtra[1] = m_contentCode;
    m_currentExtra[2] = 0;
    return position;
}

BOOL CJlVirtualData::ParseRecord(const char* line)
{
    const CString record(line ? line : "");
    // "203      417Moon" gives category '2', content code 3, item number 417 and title "Moon".
    // Columns missing from a short line give 0 or an empty title.
    m_category = record.IsEmpty() ? 0 : record[0];
    m_contentCode = static_cast<int>(ColumnNumber(record, 1, 2));
    m_itemNumber = ColumnNumber(record, 3, 9);
    m_title = record.Mid(12).Left(CZozuZavadavDataBase::kLongestTitle);
    return TRUE;
}

int CJlVirtualData::GetRecordIndex(int position)
{
    if (!m_filterOn)
        return CVTVData::GetRecordIndex(position);
    // An offset beyond the last entry gives the last position, and an empty filter gives 0.
    return static_cast<int>(std::min(FirstFilterEntryFrom(position), std::max<LONG>(m_filterCount - 1, 0)));
}

int CJlVirtualData::CacheItem(int index)
{
    if (!m_filterOn)
        return CVTVData::CacheItem(index);
    // The index counts from 0 but the result from 1, so that 0 can mean the item is not available.
    if (index < 0 || index >= GetCount())
        return 0;
    if (index >= GetFirstCachedIndex() && index < GetFirstCachedIndex() + GetCachedCount())
        return index + 1;
    FillCache(m_filter[index]);
    return index >= GetFirstCachedIndex() && index < GetFirstCachedIndex() + GetCachedCount() ? index + 1 : 0;
}

CString CJlVirtualData::FilteredTitle(LONG position)
{
    try {
        // This moves the file without moving m_readCursor, so a Seek must come before the next
        // ReadRecord.
        m_dataFile.Seek(m_filter[position], CFile::begin);
        CString line;
        if (!m_dataFile.ReadString(line))
            return {};
        ParseRecord(line + "\n");
        return m_title;
    } catch (CFileException* e) {
        e->Delete();
        return {};
    }
}

int CJlVirtualData::FindString(const char* text)
{
    CString wanted(text ? text : "");
    wanted.TrimRight();
    if (wanted.IsEmpty()) {
        FillCache(0);
        return 1;
    }
    if (!m_filterOn)
        return CVTVData::FindString(wanted);
    if (m_filterCount <= 0 || GetCount() == 0)
        return 0;
    // The filtered records are in title order: the first whose title is not
    // below the text, found by halving; a text beyond every title gives the
    // first record of the last title.
    const auto firstNotBelow = [this](const CString& key) {
        // For titles Ant, Bee, Bee, Cat and the text "bee", the halving ends at 1 and the result
        // is 2. "Zoo" ends at 4, so the search runs again for "Cat" and the result is 4. Each step
        // reads one record from the file.
        LONG low = 0, high = m_filterCount;
        while (low < high) {
            const LONG middle = low + (high - low) / 2;
            if (FilteredTitle(middle).CompareNoCase(key) < 0)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    };
    LONG found = firstNotBelow(wanted);
    if (found >= m_filterCount)
        found = firstNotBelow(FilteredTitle(m_filterCount - 1));
    return static_cast<int>(std::min(found, m_filterCount - 1)) + 1;
}
