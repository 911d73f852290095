/*
 * Turns map places into fixed-size text records and a sparse index over them. PlaceSink gathers
 * places as containers pass through it. SortPlaces must then order them before FormatPlaceFile and
 * FormatPlaceIndex get the same list, since neither sorts and the index offsets follow from list
 * positions.
 */
#include "mkdisc/PlaceFile.h"

#include "mkdisc/CodePage.h"

#include <algorithm>
#include <stdexcept>

namespace mkdisc {
namespace {

constexpr std::size_t kIndexStep = 100;
constexpr std::size_t kKeyLength = 4;

bool NameBefore(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return LowerCp1252(static_cast<unsigned char>(x)) < LowerCp1252(static_cast<unsigned char>(y));
    });
}

std::string CutName(const std::string& name)
{
    return name.substr(0, kLongestPlaceName);
}

}  // namespace

std::string FormatPlaceRecord(const PlaceEntry& entry)
{
    const MapPlace& p = entry.place;
    std::string text = p.code.substr(0, 3) + "|" + std::to_string(entry.map) + "|" + std::string(1, p.kind) + "|"
        + std::to_string(p.part) + "|" + std::to_string(p.offset) + "|" + std::to_string(p.length) + "|"
        + CutName(p.name);
    // The text may take at most 131 bytes, which leaves one for the line feed. A separator or line
    // break in the name would upset the fields.
    if (p.code.empty() || text.size() + 1 > kPlaceRecordSize || p.name.empty()
        || p.name.find_first_of("|\r\n") != std::string::npos)
        throw std::invalid_argument("place file: a record that does not fit: " + text);
    text.resize(kPlaceRecordSize - 1, ' ');
    text += '\n';
    return text;
}

std::vector<PlaceEntry> SortPlaces(std::vector<PlaceEntry> entries)
{
    // Compares names as cut for the record, so names that differ only after 100 characters keep
    // their given order.
    std::stable_sort(entries.begin(), entries.end(), [](const PlaceEntry& a, const PlaceEntry& b) {
        return NameBefore(CutName(a.place.name), CutName(b.place.name));
    });
    return entries;
}

std::string FormatPlaceFile(const std::vector<PlaceEntry>& sorted)
{
    std::string out;
    for (const PlaceEntry& entry : sorted)
        out += FormatPlaceRecord(entry);
    return out;
}

std::string FormatPlaceIndex(const std::vector<PlaceEntry>& sorted)
{
    std::string out = std::to_string(sorted.size()) + "\r\n";
    for (std::size_t i = 0; i < sorted.size(); i += kIndexStep) {
        const std::string name = CutName(sorted[i].place.name);
        // The last character goes before the cut to four: entry 100 named "Rome" gives offset
        // 13200 and the key "Rom" with one blank.
        std::string key = name.substr(0, name.size() - 1).substr(0, kKeyLength);
        key.resize(kKeyLength, ' ');
        out += std::to_string(i * kPlaceRecordSize) + " " + key + "\r\n";
    }
    return out;
}

void PlaceSink::AddContainer(const ContainerItem& item)
{
    m_next.AddContainer(item);
    for (const MapPlace& place : item.places)
        m_places.push_back({item.record.rin, place});
}

}  // namespace mkdisc
