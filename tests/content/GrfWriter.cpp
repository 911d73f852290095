/*
 * Builds a picture container in memory: each block is appended to one ByteWriter, and its offset
 * from the container's start is patched into the header. Size() gives that offset only until the
 * block is appended, so the patch comes first.
 */
#include "GrfWriter.h"

#include "ContentTestSupport.h"

WrittenGrf WriteGrf(const GrfSpec& spec)
{
    WrittenGrf written;
    ByteWriter out;
    // Reserves the whole header, so the first block starts at 414 and later patches overwrite
    // zeros instead of growing the data.
    out.Raw("GR").PadTo(414);
    out.PutU32(20, spec.mediaNumber);
    out.PutU32(24, spec.linkedArticle);
    out.PutU32(390, spec.linkedRin);
    out.PutU32(394, spec.locator);

    out.PutU32(36, out.Size());
    out.Text(spec.title);
    out.PutU32(28, out.Size());
    out.Text(spec.mapName);

    out.PutU32(44, out.Size());
    out.PutU16(52, static_cast<unsigned>(spec.hotSpots.size()));
    for (const GrfHotSpot& spot : spec.hotSpots) {
        out.U16(static_cast<WORD>(spot.top)).U16(static_cast<WORD>(spot.left));
        out.U16(static_cast<WORD>(spot.bottom)).U16(static_cast<WORD>(spot.right));
        out.U32(spot.target).U16(0).U16(static_cast<WORD>(spot.kind));
    }

    written.layers = static_cast<DWORD>(out.Size());
    out.PutU32(54, out.Size());
    out.PutU16(62, static_cast<unsigned>(spec.layers.size()));
    for (const auto& layer : spec.layers) {
        // A record takes 72 bytes. The name has 16, from 48 to 64; PadTo never cuts, so a longer
        // one would shift the fields after it.
        const std::size_t at = out.Size();
        out.U16(0).U32(layer.target).PadTo(at + 48).Raw(layer.name).PadTo(at + 64);
        out.U32(layer.pictureOffset).U32(layer.flag);
    }

    out.PutU32(64, out.Size());
    out.PutU32(68, spec.caption.size());
    out.Raw(spec.caption);

    out.PutU16(72, static_cast<unsigned>(spec.strings.size()));
    // Entries are 10 bytes, so a 21st would land on 274, the first item list's entry.
    for (std::size_t i = 0; i < spec.strings.size(); ++i) {
        out.PutU32(74 + 10 * i, spec.strings[i].word);
        out.PutU32(78 + 10 * i, out.Size());
        out.Text(spec.strings[i].text);
    }

    written.itemData = static_cast<DWORD>(out.Size());
    for (std::size_t i = 0; i < spec.itemLists.size(); ++i) {
        out.PutU32(274 + 10 * i, out.Size());
        out.PutU16(282 + 10 * i, static_cast<unsigned>(spec.itemLists[i].size()));
        for (const auto& [name, rin] : spec.itemLists[i])
            out.Text(name).U32(rin);
    }

    out.PutU32(374, out.Size());
    out.PutU32(378, spec.firstPrint.size());
    out.Raw(spec.firstPrint);
    out.PutU32(382, out.Size());
    out.PutU32(386, spec.secondPrint.size());
    out.Raw(spec.secondPrint);

    // Does nothing when previewAt is already passed, so the real start is read back from Size().
    out.PadTo(spec.previewAt);
    written.previewStart = static_cast<DWORD>(out.Size());
    out.Raw(spec.preview);
    written.previewEnd = static_cast<DWORD>(out.Size());
    out.PutU32(402, written.previewStart);
    // The main picture starts where the preview ends and runs to the container's end.
    out.PutU32(410, written.previewEnd);
    out.Raw(spec.picture);
    written.bytes = out.Bytes();
    return written;
}
