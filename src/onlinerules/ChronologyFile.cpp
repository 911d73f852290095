/*
 * Reads a chronology file in two stages. ReadChronologyIndex walks the file once and keeps only
 * the offsets of the event lines by day; ReadChronologyDay later seeks to the offsets of one day
 * and builds its markup. Both take a line's day from DayOf. Each reader seeks for itself, so they
 * can share one open file, but offsets fit only the file content they were taken from.
 */
#include "onlinerules/ChronologyFile.h"

#include "content/CachePath.h"
#include "content/clinerd.h"
#include "onlinerules/MonthNames.h"

#include <algorithm>
#include <cctype>

namespace {

CString Message(const char* format, const CString& path)
{
    CString text;
    text.Format(format, path.GetString());
    return text;
}

bool IsChecksum(const CString& line)
{
    return line.GetLength() >= 8 && line.Left(8) == "CHECKSUM";
}

// The day of an event line: the decimal number before its first '|'; 0 for
// anything that is not one of the month's days.
int DayOf(const CString& line, int bar)
{
    // A day has one or two digits: "7|" and "07|" both give 7, while "|" and "007|" give 0.
    if (bar < 1 || bar > 2)
        return 0;
    int day = 0;
    for (int i = 0; i < bar; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i])))
            return 0;
        day = day * 10 + (line[i] - '0');
    }
    return day <= 31 ? day : 0;
}

// The text between the first and the second '|' (to the end without a second).
CString EventText(const CString& line, int bar)
{
    const int second = line.Find('|', bar + 1);
    return second < 0 ? CString() : line.Mid(bar + 1, second - bar - 1);
}

} // namespace

ChronologyReading ReadChronologyIndex(CLineReadFile& file, const CString& path)
{
    ChronologyReading reading;
    file.Seek(0, CFile::begin);
    CString line;
    if (!file.ReadLine(line)) {
        reading.message = Message("File format error: Unexpected end-of-file in %s", path);
        return reading;
    }
    ChronologyDayIndex days;
    bool skipped = false;
    // Taken before the line is read, since ReadLine moves the position on; this is the offset
    // ReadChronologyDay seeks to.
    LONG position = static_cast<LONG>(file.GetPosition());
    while (file.ReadLine(line)) {
        if (IsChecksum(line)) {
            reading.complete = true;
            break;
        }
        if (!line.IsEmpty()) {
            const int bar = line.Find('|');
            if (bar < 0) {
                skipped = true;
            } else if (const int day = DayOf(line, bar); day >= 1) {
                // DayOf gives at most 31, so the index stays inside the 32 entries. A line with a
                // '|' but no valid day is dropped without a message.
                days[static_cast<size_t>(day)].push_back(position);
            }
        }
        // Updated after empty and skipped lines too; otherwise the next event would be stored
        // under the offset of an earlier line.
        position = static_cast<LONG>(file.GetPosition());
    }
    if (skipped)
        reading.skippedLines = Message("Veltrane Chronology file format error: missing field separator in %s", path);
    if (!reading.complete) {
        // The offsets gathered so far stay in the local index and are dropped with it, so the
        // caller gets an empty one.
        reading.message = Message("File format error: unable to find checksum record in %s", path);
        return reading;
    }
    reading.days = std::move(days);
    return reading;
}

ChronologyPicture ReadChronologyPicture(CLineReadFile& file, const CString& path, const CString& cacheFolder)
{
    ChronologyPicture picture;
    file.Seek(0, CFile::begin);
    if (!file.ReadLine(picture.address)) {
        picture.message = Message("File format error: Unexpected end-of-file in %s", path);
        return picture;
    }
    const int slash = picture.address.ReverseFind('/');
    if (slash >= 0)
        picture.path = CacheFilePath(cacheFolder, picture.address, CacheFileKind::MonthPicture);
    // An address without a '/' and a name the cache check refuses both leave the path empty and
    // share this message.
    if (picture.path.IsEmpty())
        picture.message = Message("Veltrane Chronology file error: unable to determine graphic file name in %s", path);
    return picture;
}

CString ReadChronologyDay(CLineReadFile& file, const std::vector<LONG>& offsets)
{
    CString markup;
    for (const LONG offset : offsets) {
        file.Seek(offset, CFile::begin);
        CString line;
        // An offset that now lies past the end of the file is passed over, and the remaining ones
        // are still read.
        if (!file.ReadLine(line))
            continue;
        const int bar = line.Find('|');
        if (bar < 0 || DayOf(line, bar) == 0)
            continue;
        // The view takes its markup as a C string: a NUL would end it early.
        CString text = EventText(line, bar);
        text.Remove('\0');
        markup += "<p>" + text + "</p>";
    }
    return markup;
}

CString ChronologyFileName(int year, int month)
{
    CString name;
    name.Format("%s%d.wuc", MonthAbbreviation(month), year);
    return name;
}

bool HasNoEvents(const ChronologyDayIndex& days)
{
    // Also true for a refused reading, whose index is empty.
    return std::all_of(days.begin(), days.end(), [](const std::vector<LONG>& offsets) { return offsets.empty(); });
}
