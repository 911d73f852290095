// ROM_LINK.DAT: one text record per content number, in ascending order.
#pragma once

#include "mkdisc/BlockFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mkdisc {

// Type digits of the link table.
enum class ItemType : std::uint8_t {
    Article = 0,
    Animation = 1,
    Video = 2,
    Picture = 3,
    PictureAndSound = 4,
    Simulation = 5,
    Map = 6,
    Panorama = 7,
};

struct LinkRecord {
    std::uint32_t rin = 0;
    std::uint8_t category = 0;  // digit 0 to 8: 0 none, d the category bit 2^(d-1)
    ItemType type = ItemType::Article;
    bool linked = false;
    std::uint8_t disc = 1;
    Location location;
};

// The six content numbers the link manager looks up when it opens the table.
inline constexpr std::uint32_t kDefaultRins[] = {20, 2000461, 3000258, 4010010, 4020019, 4040006};

// The text of the table, records sorted by content number; throws on a
// duplicate number or a field out of range.
std::string FormatLinkTable(std::vector<LinkRecord> records);

}  // namespace mkdisc
