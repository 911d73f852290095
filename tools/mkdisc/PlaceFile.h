// The atlas's place file map_loc.dat and its index map_loc.ndx on disc 1.
//
// map_loc.dat: one record of exactly 132 bytes per place, the first at
// offset 0, in the order of the place names without regard to case (the
// order in which the atlas's map search finds a name by its beginning).
// A record is the text "code|map|kind|part|offset|length|name", filled with
// blanks and ended by a line feed in its last byte; the reader drops the
// name field's last character (the line feed) and the blanks of the fill.
//
// map_loc.ndx: the list index of the place file: the record count, then for
// records 0, 100, 200 ... a line of the record's offset, a blank and the
// first four characters of its name less its last character, padded with
// blanks (the key the program's own index builder writes), lines ended by
// CR LF.
#pragma once

#include "mkdisc/Sample.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mkdisc {

constexpr std::size_t kPlaceRecordSize = 132;
constexpr std::size_t kLongestPlaceName = 100;

struct PlaceEntry {
    std::uint32_t map = 0;
    MapPlace place;
};

// One 132-byte record; the name is cut to 100 characters.
std::string FormatPlaceRecord(const PlaceEntry& entry);
// The entries in file order: by name without regard to case, then as given.
std::vector<PlaceEntry> SortPlaces(std::vector<PlaceEntry> entries);
// The whole file and its index, for entries already in file order.
std::string FormatPlaceFile(const std::vector<PlaceEntry>& sorted);
std::string FormatPlaceIndex(const std::vector<PlaceEntry>& sorted);

// Passes every item on and keeps the places of every map.
class PlaceSink : public SampleSink {
public:
    explicit PlaceSink(SampleSink& next) : m_next(next) {}
    void AddArticle(const Article& article, std::uint8_t category) override { m_next.AddArticle(article, category); }
    void AddContainer(const ContainerItem& item) override;
    const std::vector<PlaceEntry>& Places() const { return m_places; }

private:
    SampleSink& m_next;
    std::vector<PlaceEntry> m_places;
};

}  // namespace mkdisc
