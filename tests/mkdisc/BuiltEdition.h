// The whole default edition as the builder makes it, kept for the test
// run, with readers of its pictures: the colours at their pixels and the
// names the builder's pixel font writes into them.
#pragma once

#include "DiscBytes.h"

#include "mkdisc/OpenData.h"
#include "mkdisc/PlaceFile.h"
#include "mkdisc/Sample.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace disctest {

class EditionCollector : public mkdisc::SampleSink {
public:
    void AddArticle(const mkdisc::Article& article, std::uint8_t) override { articles[article.rin] = article; }
    void AddContainer(const mkdisc::ContainerItem& item) override { containers[item.record.rin] = item; }
    std::map<std::uint32_t, mkdisc::Article> articles;
    std::map<std::uint32_t, mkdisc::ContainerItem> containers;
};

struct Edition {
    std::vector<mkdisc::Country> countries;  // with the builder's corrections to the data
    std::vector<mkdisc::ChemicalElement> elements;
    EditionCollector built;
    std::vector<mkdisc::PlaceEntry> places;
};

// The edition, built once; null where the sample's open data is not installed.
const Edition* BuiltEdition();

// A country's own map in the atlas.
const mkdisc::ContainerItem& MapOf(const Edition& edition, const mkdisc::Country& country);

DecodedGif Decode(const mkdisc::Bytes& gif);
// The colour of an entry of the builder's colour table, 0xRRGGBB.
std::uint32_t PaletteColour(std::uint8_t index);
std::uint32_t Pixel(const DecodedGif& gif, int x, int y);

// Whether the picture shows the text as the builder's pixel font writes
// it at this scale: ink on every stroke pixel and on no other pixel of the
// text's box.
bool ShowsText(const DecodedGif& gif, const std::string& text, std::uint32_t ink, int scale);

}  // namespace disctest
