#pragma once
// A small writer of picture containers for the tests: the 414-byte header,
// then the title, name, hot spots, layers, caption, strings, item lists and
// print texts, then the preview and the main picture.

#include "content/grfrec.h"

#include <string>
#include <utility>
#include <vector>

struct GrfSpec {
    struct Layer {
        DWORD target = 0;
        std::string name;
        DWORD pictureOffset = 0;
        DWORD flag = 0;
    };
    struct String {
        DWORD word = 0; // non-zero for the leading named strings
        std::string text;
    };
    using ItemList = std::vector<std::pair<std::string, DWORD>>;

    DWORD mediaNumber = 0;
    DWORD linkedArticle = 0;
    DWORD linkedRin = 0;
    DWORD locator = 0;
    std::string mapName = "Map name";
    std::string title = "Title";
    std::string caption;
    std::vector<GrfHotSpot> hotSpots;
    std::vector<Layer> layers;
    std::vector<String> strings;
    std::vector<ItemList> itemLists; // at most 10
    std::string firstPrint;
    std::string secondPrint;
    DWORD previewAt = 0; // 0: right after the header data
    std::string preview = "GIF89a-preview";
    std::string picture = "main-picture";
};

struct WrittenGrf {
    std::string bytes;
    DWORD previewStart = 0;
    DWORD previewEnd = 0;
    DWORD layers = 0;   // offset of the layer table
    DWORD itemData = 0; // offset of the first item list's data
};

WrittenGrf WriteGrf(const GrfSpec& spec);
