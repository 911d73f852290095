#pragma once
// A place file written by the tests in the disc's record form: 132-byte
// records "code|map|kind|part|offset|length|name", blank-filled, a line
// feed in the last byte.

#include "support/TempFolder.h"

#include <string>
#include <vector>

namespace atlastest {

struct PlaceRow {
    int map = 0;
    int part = 0;
    int offset = 0;
    int length = 0;
    std::string name;
};

inline std::string PlaceRecord(const PlaceRow& row)
{
    std::string text = "ABC|" + std::to_string(row.map) + "|C|" + std::to_string(row.part) + "|" +
                       std::to_string(row.offset) + "|" + std::to_string(row.length) + "|" + row.name;
    text.resize(131, ' ');
    return text + "\n";
}

// `count` places "Place 1000" ... in name order, map number 3001000 + i,
// hit 220, offset i % 7, length 1 + i % 3.
inline std::vector<PlaceRow> NumberedPlaces(int count)
{
    std::vector<PlaceRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({3001000 + i, 220, i % 7, 1 + i % 3, "Place " + std::to_string(1000 + i)});
    return rows;
}

inline void WritePlaceFile(TempFolder& folder, const std::vector<PlaceRow>& rows)
{
    std::string bytes;
    for (const PlaceRow& row : rows)
        bytes += PlaceRecord(row);
    folder.Write("map_loc.dat", bytes);
}

} // namespace atlastest
