/*
 * Splits one record's text into typed fields and rounds seek positions up to record starts.
 * ParsePlaceRecord moves a single cursor through the text, so its NextField calls must stay in
 * field order, and RestOfRecord takes what remains as the name. No state is kept between calls.
 */
#include "atlas/rules/PlaceRecord.h"

#include <climits>

namespace {

constexpr char kSeparator = '|';

int DecimalValue(const CString& text)
{
    int i = 0;
    while (i < text.GetLength() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.GetLength() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // Digits beyond the int range are still consumed but no longer added, so a long run cannot
    // overflow the long long.
    for (; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value <= INT_MAX)
            value = value * 10 + (text[i] - '0');
    if (value > INT_MAX)
        value = negative ? -static_cast<long long>(INT_MAX) - 1 : INT_MAX;
    return static_cast<int>(negative ? -value : value);
}

// The next field; an empty result means no field is left.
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

PlaceRecord ParsePlaceRecord(const char* line)
{
    const char* cursor = line ? line : "";
    PlaceRecord record;
    record.code = NextField(cursor).Left(PlaceRecord::kCodeStore - 1);
    record.mapNumber = DecimalValue(NextField(cursor));
    record.kind = NextField(cursor).Left(PlaceRecord::kKindStore - 1);
    // A field missing from a short record comes back empty and reads as 0.
    for (int& value : record.hit)
        value = DecimalValue(NextField(cursor));
    CString name = RestOfRecord(cursor).Left(PlaceRecord::kNameStore - 1);
    // The length test keeps an empty name from asking for -1 characters.
    name = name.Left(name.GetLength() > 0 ? name.GetLength() - 1 : 0);
    name.TrimRight();
    record.name = name;
    return record;
}

long long PlaceRecordStart(long long position, long long fileLength)
{
    if (position <= 0)
        return 0;
    // Rounds up to a whole record: 1 gives 132, 132 stays 132, and 133 gives 264.
    const long long start = (position + PlaceRecord::kSize - 1) / PlaceRecord::kSize * PlaceRecord::kSize;
    return start >= fileLength ? -1 : start;
}
