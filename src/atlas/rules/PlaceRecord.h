#pragma once
// One record of the atlas's place file map_loc.dat, without the list that
// reads it: a run of 132-byte records, the first at offset 0, each the text
// "code|map|kind|part|offset|length|name". The fields are split as the C
// library's token splitter splits them (separators before a field are
// skipped, so empty fields are too) and the numbers read as its decimal
// conversion reads them (leading blanks, a sign, digits, held inside the int
// range). The name runs to the end of the record or its first NUL byte; it
// is cut to its 102-byte store less the store's last character, then less
// its own last character (the record's line end) and the blanks that fill
// the record.

#include "platform/core/CString.h"

#include <array>

struct PlaceRecord {
    static constexpr int kSize = 132;
    static constexpr int kCodeStore = 4;
    static constexpr int kKindStore = 2;
    static constexpr int kNameStore = 102;

    CString code; // at most 3 characters
    int mapNumber = 0;
    CString kind;             // at most 1 character
    std::array<int, 3> hit{}; // part, offset and length of the place's hit
    CString name;
};

// The fields of the record text `line` (null reads as empty).
PlaceRecord ParsePlaceRecord(const char* line);

// Where a seek to `position` in a file `fileLength` bytes long starts
// reading: 0 for a position at or before the start, else the first record
// start at or after the position; -1 when that lies at or past the end.
long long PlaceRecordStart(long long position, long long fileLength);

// The number of the record a position lies in (0 at or before the start).
inline int PlaceRecordIndex(int position) { return position > 0 ? position / PlaceRecord::kSize : 0; }
