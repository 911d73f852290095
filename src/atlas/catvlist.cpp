/*
 * Reads places from a file of fixed-size records. Seek puts the file on a record start, ReadRecord
 * takes one record from there, and ParseRecord leaves its fields in the members, from which
 * ReadRecord hands out the text and value.
 */
#include "atlas/catvlist.h"

#include "platform/core/Exceptions.h"

namespace {

constexpr const char* kPlaceFileName = "map_loc.dat";
constexpr const char* kPlaceIndexName = "map_loc.ndx";

} // namespace

CAtlasLocationData::CAtlasLocationData(const CString& dataFolder)
{
    // The index is loaded only once the place file is open.
    if (OpenDataFile(dataFolder + kPlaceFileName, TRUE))
        LoadIndex(dataFolder + kPlaceIndexName);
}

int CAtlasLocationData::ReadRecord(int* value, CString& text)
{
    // Taken before Read moves the file on, so the result is where this record starts.
    const int position = static_cast<int>(m_dataFile.GetPosition());
    char record[kRecordSize + 1] = {};
    const UINT read = m_dataFile.Read(record, kRecordSize);
    if (read == 0)
        return -1;
    // A short last read is terminated right after its bytes; the buffer's extra byte leaves room
    // after a full record.
    record[read] = '\0';
    ParseRecord(record);
    text = m_placeName;
    if (value)
        *value = m_mapNumber;
    return position;
}

BOOL CAtlasLocationData::ParseRecord(const char* line)
{
    const PlaceRecord record = ParsePlaceRecord(line);
    m_code = record.code;
    m_mapNumber = record.mapNumber;
    m_kind = record.kind;
    for (std::size_t n = 0; n < record.hit.size(); ++n)
        m_currentExtra[n] = record.hit[n];
    m_placeName = record.name;
    return TRUE;
}

int CAtlasLocationData::Seek(int position)
{
    const long long recordStart = PlaceRecordStart(position, static_cast<long long>(m_dataFile.GetLength()));
    if (recordStart < 0)
        return -1;
    m_dataFile.Seek(recordStart, CFile::begin);
    return static_cast<int>(recordStart);
}

int CAtlasLocationData::GetRecordIndex(int position)
{
    return PlaceRecordIndex(position);
}
