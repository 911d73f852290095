// A picture container: the header with title, caption, hot spots, layers,
// strings, item lists and print texts, a small preview picture and the main
// picture. Pictures, maps, movies, panoramas and simulations each have one.
// All text is Windows-1252.
#pragma once

#include "mkdisc/ByteWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mkdisc {

enum class HotSpotKind : std::int16_t {
    Link = 0,   // target is the content number of an item
    Label = 1,  // shows the next label string as a caption
    Other = 2,
    Sound = 3,  // target is a sound number
};

struct HotSpot {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;
    std::uint32_t target = 0;
    HotSpotKind kind = HotSpotKind::Link;
};

struct ListItem {
    std::string name;
    std::uint32_t rin = 0;
};

struct Layer {
    std::string name;         // "LEGEND", "ZOOM_OUT", "MAP_OLAY" or "TRA_OLAY"
    std::uint32_t target = 0; // zoom-out map, or the item list of an overlay layer
    Bytes picture;            // the legend's GIF; empty for none
};

struct PictureContainer {
    std::uint32_t mediaNumber = 0;  // the item's own content number
    std::uint32_t linkedArticle = 0;
    std::uint32_t linkedItem = 0;
    std::string title;
    std::string mapName;          // maps only; empty for none
    std::string caption;          // may hold paragraph and style control bytes
    std::vector<std::string> namedStrings;  // strings before the label strings
    std::vector<HotSpot> hotSpots;
    std::vector<std::string> labels;        // one per label hot spot, in hot-spot order
    std::vector<Layer> layers;
    std::vector<std::vector<ListItem>> itemLists;  // at most ten
    std::string firstPrintText;
    std::string secondPrintText;
    Bytes locator;  // maps: a small locator picture; empty for none
    Bytes preview;  // GIF
    Bytes picture;  // GIF
};

// Throws std::invalid_argument when a limit of the format is broken.
Bytes WritePictureContainer(const PictureContainer& container);

}  // namespace mkdisc
