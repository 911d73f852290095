/*
 * Lays a picture container out as one block of bytes: a fixed header, then texts and tables, then
 * the pictures. The header is written as zeros first, and each part's offset is patched in once
 * the part is appended and its place known. A field whose part is absent therefore stays 0. Broken
 * limits throw std::invalid_argument, so no partial block is returned.
 */
#include "mkdisc/PictureContainer.h"

#include <stdexcept>
#include <string>

namespace mkdisc {
namespace {

constexpr std::size_t kHeaderSize = 414;
// The limits follow from the header's layout: string entries of 10 bytes start at 74, and 20 of
// them end at 274, where the item lists start; ten of those end at 374, where the print texts'
// fields start.
constexpr std::size_t kMaxStrings = 20;
constexpr std::size_t kMaxItemLists = 10;
constexpr std::size_t kLayerSize = 72;
constexpr std::size_t kLayerNameSize = 16;
// The reader's first read of a container; the header must fit in it.
constexpr std::size_t kFirstRead = 2048;

void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::invalid_argument("picture container: " + what);
}

}  // namespace

Bytes WritePictureContainer(const PictureContainer& c)
{
    std::size_t labelSpots = 0;
    for (const HotSpot& spot : c.hotSpots)
        if (spot.kind == HotSpotKind::Label)
            ++labelSpots;
    Require(labelSpots == c.labels.size(), "one label string per label hot spot");
    Require(c.namedStrings.size() + c.labels.size() <= kMaxStrings, "more than 20 strings");
    Require(c.itemLists.size() <= kMaxItemLists, "more than ten item lists");
    // Both counts go into 16-bit fields; this bound also keeps them positive when read as signed.
    Require(c.hotSpots.size() <= 0x7FFF && c.layers.size() <= 0x7FFF, "too many hot spots or layers");
    Require(!c.preview.empty() && !c.picture.empty(), "preview and picture are needed");
    // The name has to be shorter than its 16-byte field so that a zero byte is left to end it.
    for (const Layer& layer : c.layers)
        Require(layer.name.size() < kLayerNameSize, "layer name too long");

    ByteWriter out;
    out.Zeros(kHeaderSize);
    out.PatchU8(0, 'G');
    out.PatchU8(1, 'R');
    out.PatchU32(20, c.mediaNumber);
    out.PatchU32(24, c.linkedArticle);
    out.PatchU32(390, c.linkedItem);

    // Returns the offset the text starts at, taken before the append moves the end.
    auto placeText = [&out](const std::string& text) {
        const auto at = static_cast<std::uint32_t>(out.Size());
        out.CString(text);
        return at;
    };
    // The title is placed even when empty, unlike the optional texts below. Their stored lengths
    // leave out the closing zero.
    out.PatchU32(36, placeText(c.title));
    if (!c.mapName.empty())
        out.PatchU32(28, placeText(c.mapName));
    if (!c.caption.empty()) {
        out.PatchU32(64, placeText(c.caption));
        out.PatchU32(68, static_cast<std::uint32_t>(c.caption.size()));
    }
    if (!c.firstPrintText.empty()) {
        out.PatchU32(374, placeText(c.firstPrintText));
        out.PatchU32(378, static_cast<std::uint32_t>(c.firstPrintText.size()));
    }
    if (!c.secondPrintText.empty()) {
        out.PatchU32(382, placeText(c.secondPrintText));
        out.PatchU32(386, static_cast<std::uint32_t>(c.secondPrintText.size()));
    }

    // Strings: the named ones carry a non-zero first word, the labels 0.
    std::size_t entry = 74;
    // Numbering starts at 1 because a first word of 0 marks a label. Labels come after all named
    // strings, and caption numbers computed elsewhere count on that order.
    std::uint32_t name = 1;
    for (const std::string& text : c.namedStrings) {
        out.PatchU32(entry, name++);
        out.PatchU32(entry + 4, placeText(text));
        entry += 10;
    }
    for (const std::string& text : c.labels) {
        out.PatchU32(entry + 4, placeText(text));
        entry += 10;
    }
    out.PatchU16(72, static_cast<std::uint32_t>(c.namedStrings.size() + c.labels.size()));

    for (std::size_t i = 0; i < c.itemLists.size(); ++i) {
        out.PatchU32(274 + 10 * i, static_cast<std::uint32_t>(out.Size()));
        out.PatchU16(274 + 10 * i + 8, static_cast<std::uint32_t>(c.itemLists[i].size()));
        for (const ListItem& item : c.itemLists[i]) {
            out.CString(item.name);
            out.U32(item.rin);
        }
    }

    // The lists above end at any byte, so the tables are aligned first. A hot spot takes 16 bytes
    // and a layer 72, which keeps the layer table aligned as well.
    out.AlignTo(4);
    if (!c.hotSpots.empty()) {
        out.PatchU32(44, static_cast<std::uint32_t>(out.Size()));
        out.PatchU16(52, static_cast<std::uint32_t>(c.hotSpots.size()));
        for (const HotSpot& spot : c.hotSpots) {
            out.I16(spot.top);
            out.I16(spot.left);
            out.I16(spot.bottom);
            out.I16(spot.right);
            out.U32(spot.target);
            out.Zeros(2);
            out.I16(static_cast<std::int16_t>(spot.kind));
        }
    }
    std::vector<std::size_t> layerAt;
    if (!c.layers.empty()) {
        out.PatchU32(54, static_cast<std::uint32_t>(out.Size()));
        out.PatchU16(62, static_cast<std::uint32_t>(c.layers.size()));
        for (const Layer& layer : c.layers) {
            // Remembers where each record starts, since its picture offset is only known further
            // down.
            layerAt.push_back(out.Size());
            out.Zeros(kLayerSize);
            out.PatchU32(layerAt.back() + 2, layer.target);
            for (std::size_t i = 0; i < layer.name.size(); ++i)
                out.PatchU8(layerAt.back() + 48 + i, static_cast<unsigned char>(layer.name[i]));
        }
    }
    // Checked before any picture is appended, so only header, texts and tables count: 2048 - 414
    // leaves 1634 bytes for the last two.
    Require(out.Size() <= kFirstRead, "header data beyond the first 2048 bytes");

    // Pictures: legend and locator, then the preview, then the main picture.
    for (std::size_t i = 0; i < c.layers.size(); ++i) {
        // A layer without a picture keeps 0 in both its offset and the word after it.
        if (c.layers[i].picture.empty())
            continue;
        out.PatchU32(layerAt[i] + 64, static_cast<std::uint32_t>(out.Size()));
        out.PatchU32(layerAt[i] + 68, 1);
        out.Append(c.layers[i].picture);
    }
    if (!c.locator.empty()) {
        out.PatchU32(394, static_cast<std::uint32_t>(out.Size()));
        out.Append(c.locator);
    }
    out.PatchU32(402, static_cast<std::uint32_t>(out.Size()));
    out.Append(c.preview);
    out.PatchU32(410, static_cast<std::uint32_t>(out.Size()));
    out.Append(c.picture);
    return out.Take();
}

}  // namespace mkdisc
