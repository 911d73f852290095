#include "atlas/catvlist.h"

#include "platform/core/Exceptions.h"

#include <climits>
#include <cstring>

namespace {

constexpr const char* kPlaceFileName = "map_loc.dat";
constexpr const char* kPlaceIndexName = "map_loc.ndx";
constexpr char kSeparator = '|';

// The C library's decimal conversion: leading blanks, a sign, digits;
// held inside the int range.
int DecimalValue(const CString& text)
{
    int i = 0;
    while (i < text.GetLength() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.GetLength() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value <= INT_MAX)
            value = value * 10 + (text[i] - '0');
    if (value > INT_MAX)
        value = negative ? -static_cast<long long>(INT_MAX) - 1 : INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

// Splits off the next field the way the C library's token splitter does:
// separators before it are skipped; an empty result means no field is left.
CString NextField(const char*& cursor)
{
    while (*cursor == kSeparator)
        ++cursor;
    const char* start = cursor;
    while (*cursor != '\0' && *cursor != kSeparator)
        ++cursor;
    CString field(start, static_cast<int>(cursor - start));
    if (*cursor == kSeparator)
        ++cursor;
    return field;
}

// The name field: the rest of the record after the separators before it.
CString RestOfRecord(const char* cursor)
{
    while (*cursor == kSeparator)
        ++cursor;
    return CString(cursor);
}

} // namespace

CAtlasLocationData::CAtlasLocationData(const CString& dataFolder)
{
    if (OpenDataFile(dataFolder + kPlaceFileName, TRUE))
        LoadIndex(dataFolder + kPlaceIndexName);
}

int CAtlasLocationData::ReadRecord(int* value, CString& text)
{
    const int position = static_cast<int>(m_dataFile.GetPosition());
    char record[kRecordSize + 1] = {};
    const UINT read = m_dataFile.Read(record, kRecordSize);
    if (read == 0)
        return -1;
    record[read] = '\0';
    ParseRecord(record);
    text = m_placeName;
    if (value)
        *value = m_mapNumber;
    return position;
}

BOOL CAtlasLocationData::ParseRecord(const char* line)
{
    const char* cursor = line ? line : "";
    m_code = NextField(cursor).Left(kCodeStore - 1);
    m_mapNumber = DecimalValue(NextField(cursor));
    m_kind = NextField(cursor).Left(kKindStore - 1);
    for (int& extra : m_currentExtra)
        extra = DecimalValue(NextField(cursor));
    CString name = RestOfRecord(cursor).Left(kNameStore - 1);
    name = name.Left(name.GetLength() > 0 ? name.GetLength() - 1 : 0);
    name.TrimRight();
    m_placeName = name;
    return TRUE;
}

int CAtlasLocationData::Seek(int position)
{
    if (position <= 0) {
        m_dataFile.SeekToBegin();
        return 0;
    }
    const long long recordStart = (static_cast<long long>(position) + kRecordSize - 1) / kRecordSize * kRecordSize;
    if (recordStart >= static_cast<long long>(m_dataFile.GetLength()))
        return -1;
    m_dataFile.Seek(recordStart, CFile::begin);
    return static_cast<int>(recordStart);
}

int CAtlasLocationData::GetRecordIndex(int position)
{
    return position > 0 ? position / kRecordSize : 0;
}
