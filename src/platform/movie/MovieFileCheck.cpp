/*
 * Decides whether a QuickTime file may be given to the decoder by walking its tree of atoms and
 * refusing structures outside a narrow set. The top level is read header by header, and only the
 * movie atom is loaded into memory; from there the checks go down through tracks and media to the
 * sample tables, handing on the file size and time scales that the lower ones need. Atom bodies
 * are views into that one loaded string, which must outlive them. The first check that fails ends
 * the walk with false.
 */
#include "platform/movie/MovieFileCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include <sys/types.h>

namespace movie_check {
namespace {

// The movie atom is read into memory in one piece, so this 32 MiB limit also bounds the memory and
// the table entries the checks deal with.
constexpr std::uint64_t kMaxMovieAtom = 32u << 20;
// An atom can be as short as 8 bytes, so without a limit a large file could ask for millions of
// small reads.
constexpr int kMaxTopLevelAtoms = 4096;
constexpr std::size_t kMaxTracks = 64;
// Kept in 64 bits because it is multiplied by 32-bit time scales; the largest product, about
// 3.7e14, fits easily.
constexpr std::uint64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::uint32_t kMaxPictureSide = 8192;
constexpr double kMaxSoundRate = 384000;
constexpr std::uint32_t kMaxChannels = 8;
// A sample description's fixed part, from the start of its entry.
constexpr std::size_t kPictureDescription = 86;
// Indexed by the description's version, 0 to 2; the version must be checked before it is used as
// an index.
constexpr std::size_t kSoundDescription[] = {36, 52, 72};

// Packs the four characters in file order, so a tag compares directly with a number read by
// Bytes::U32: "moov" is 0x6D6F6F76. The array type takes only literals of exactly four characters.
constexpr std::uint32_t Tag(const char (&name)[5])
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24
        | static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16
        | static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8
        | static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
}

// Big-endian numbers at offsets of a piece of the file; reads outside it
// are refused by the callers' size checks before they are made.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}
    std::size_t Size() const { return m_bytes.size(); }
    // Subtracts rather than adding `at` and `count`, a sum that could wrap for numbers taken from
    // the file. With 8 bytes, 4 at offset 6 are refused because only 2 remain.
    bool Has(std::uint64_t at, std::uint64_t count) const { return at <= m_bytes.size() && count <= m_bytes.size() - at; }
    std::uint32_t U8(std::size_t at) const { return static_cast<unsigned char>(m_bytes[at]); }
    std::uint32_t U16(std::size_t at) const { return U8(at) << 8 | U8(at + 1); }
    std::uint32_t U32(std::size_t at) const { return U16(at) << 16 | U16(at + 2); }
    std::uint64_t U64(std::size_t at) const { return std::uint64_t{U32(at)} << 32 | U32(at + 4); }
    // `at` may equal the size, which gives an empty part; beyond it substr throws.
    std::string_view Part(std::size_t at, std::size_t count) const { return m_bytes.substr(at, count); }

private:
    std::string_view m_bytes;
};

// One atom of a list. The body excludes the header and owns no bytes; the header's length (8, or
// 16 with a 64-bit size) is kept so that CheckDescriptions can step back to the entry's start.
struct Atom {
    std::uint32_t type = 0;
    std::string_view body;
    std::size_t header = 8;
};

// The size and header length of the atom whose header `header` starts
// with (8 bytes or more), with `rest` bytes of its list from its start on:
// a size of 1 is followed by a 64-bit size, a size of 0 stands for the rest
// of the list. False when the atom runs past the list or is shorter than
// its header.
bool AtomExtent(const Bytes& header, std::uint64_t rest, std::uint64_t& size, std::size_t& headerSize)
{
    size = header.U32(0);
    headerSize = 8;
    if (size == 1) {
        // The 64-bit size takes bytes 8 to 15, so a header cut short before byte 16 cannot be
        // read.
        if (!header.Has(0, 16))
            return false;
        size = header.U64(8);
        headerSize = 16;
    } else if (size == 0) {
        size = rest;
    }
    // The lower limit also keeps the callers' loops moving: each step adds this size, so it
    // advances by at least 8 bytes. A 64-bit size of 12 is refused, being less than its own
    // 16-byte header.
    return size >= headerSize && size <= rest;
}

// The atoms that fill `body`, or false when one runs past it. Fewer than 8
// bytes at the end are padding (QuickTime ends some lists with a zero word);
// a size of 0 stands for the rest of the body.
bool ReadChildren(std::string_view body, std::vector<Atom>& children)
{
    const Bytes bytes(body);
    std::size_t at = 0;
    // `at` never passes the end, since AtomExtent limits each size to what remains, so the
    // subtraction cannot wrap. A 20-byte body with one atom of 16 leaves 4 bytes, and the loop
    // ends there.
    while (body.size() - at >= 8) {
        std::uint64_t size = 0;
        std::size_t header = 0;
        if (!AtomExtent(Bytes(body.substr(at)), body.size() - at, size, header))
            return false;
        children.push_back({bytes.U32(at + 4), body.substr(at + header, static_cast<std::size_t>(size - header)), header});
        at += static_cast<std::size_t>(size);
    }
    return true;
}

// The children of a container, each of a type allowed there.
bool ReadAllowed(std::string_view body, std::initializer_list<std::uint32_t> allowed, std::vector<Atom>& children)
{
    if (!ReadChildren(body, children))
        return false;
    // A single unknown type refuses the whole container instead of being skipped, so a new kind of
    // atom has to be added to the caller's list before files with it pass.
    for (const Atom& child : children) {
        bool known = false;
        for (std::uint32_t type : allowed)
            known = known || child.type == type;
        if (!known)
            return false;
    }
    return true;
}

// Tells a repeated atom from a missing one, which Only cannot do.
std::size_t Count(const std::vector<Atom>& atoms, std::uint32_t type)
{
    std::size_t count = 0;
    for (const Atom& atom : atoms)
        count += atom.type == type ? 1 : 0;
    return count;
}

// Null both when the type is missing and when it occurs twice, so a required atom needs just this
// test, while for an optional one the callers also ask Count. The pointer leads into `atoms` and
// lasts while that vector is unchanged.
const Atom* Only(const std::vector<Atom>& atoms, std::uint32_t type)
{
    const Atom* found = nullptr;
    for (const Atom& atom : atoms) {
        if (atom.type != type)
            continue;
        if (found)
            return nullptr;
        found = &atom;
    }
    return found;
}

// The time scale of a movie or media header; false when the header is
// short, the scale 0 or the duration longer than a day.
bool ReadTimeHeader(std::string_view body, std::uint32_t& timeScale)
{
    const Bytes bytes(body);
    if (!bytes.Has(0, 4))
        return false;
    std::uint64_t duration = 0;
    // Version 0 has 32-bit dates and duration, version 1 has 64-bit ones, which moves the scale
    // from offset 12 to 20 and the duration from 16 to 24.
    if (bytes.U8(0) == 0) {
        if (!bytes.Has(0, 20))
            return false;
        timeScale = bytes.U32(12);
        duration = bytes.U32(16);
    } else if (bytes.U8(0) == 1) {
        if (!bytes.Has(0, 32))
            return false;
        timeScale = bytes.U32(20);
        duration = bytes.U64(24);
    } else {
        return false;
    }
    // The limit is a day counted in the header's own units: at a scale of 600 it is 51,840,000.
    return timeScale > 0 && duration <= kSecondsPerDay * timeScale;
}

// Decides which sample descriptions are looked into. An Other track must still pass the structural
// checks, but it does not make a file a movie by itself.
enum class TrackKind { Picture, Sound, Other };

TrackKind KindOf(std::uint32_t handler)
{
    if (handler == Tag("vide"))
        return TrackKind::Picture;
    if (handler == Tag("soun"))
        return TrackKind::Sound;
    return TrackKind::Other;
}

// The media type a handler names; false when the atom is short.
bool ReadHandler(std::string_view body, std::uint32_t& subtype)
{
    const Bytes bytes(body);
    if (!bytes.Has(0, 24))
        return false;
    // The type follows the version and flags and the component type, 4 bytes each.
    subtype = bytes.U32(8);
    return true;
}

// A handler inside the media information names where the data lies.
bool IsDataHandler(std::string_view body)
{
    std::uint32_t subtype = 0;
    return ReadHandler(body, subtype)
        && (subtype == 0 || subtype == Tag("alis") || subtype == Tag("url ") || subtype == Tag("rsrc"));
}

// Every data reference of a track names the movie file itself.
bool IsSelfContained(std::string_view body)
{
    const Bytes bytes(body);
    if (!bytes.Has(0, 8) || bytes.U32(4) == 0)
        return false;
    std::vector<Atom> entries;
    // The declared number must match the entries found, so that no reference is left unexamined.
    if (!ReadChildren(body.substr(8), entries) || entries.size() != bytes.U32(4))
        return false;
    for (const Atom& entry : entries) {
        const Bytes reference(entry.body);
        // Bit 0 of the flags says that the media lies in this same file. Without it the entry
        // points elsewhere, and a decoder might go and open another file.
        if (!reference.Has(0, 4) || (reference.U32(0) & 1) == 0)
            return false;
    }
    return true;
}

// The atoms after a description's fixed part.
bool CheckDescriptionExtensions(std::string_view rest, std::initializer_list<std::uint32_t> allowed)
{
    std::vector<Atom> extensions;
    return ReadAllowed(rest, allowed, extensions);
}

bool CheckPictureDescription(const Bytes& entry)
{
    if (!entry.Has(0, kPictureDescription))
        return false;
    // Offsets count from the start of the entry, its 8-byte header included.
    const std::uint32_t width = entry.U16(32);
    const std::uint32_t height = entry.U16(34);
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        return false;
    // A palette of 2, 16 or 256 colours with no table named follows the
    // fixed part.
    std::size_t at = kPictureDescription;
    const std::uint32_t depth = entry.U16(82);
    const std::uint32_t bits = depth & 0x1F;
    // The 0x20 bit marks greyscale, which has no table: a depth of 8 is followed by a palette
    // here, a depth of 40 (8 bits of grey) is not.
    if ((bits == 2 || bits == 4 || bits == 8) && (depth & 0x20) == 0 && entry.U16(84) == 0) {
        if (!entry.Has(at, 8))
            return false;
        // The table has an 8-byte head whose last two bytes hold the index of the last colour,
        // hence the + 1. An index of 255 means 256 colours of 8 bytes, so the extensions then
        // start at 86 + 8 + 2048 = 2142.
        const std::uint64_t colours = std::uint64_t{entry.U16(at + 6)} + 1;
        if (colours > 256 || !entry.Has(at + 8, colours * 8))
            return false;
        at += 8 + static_cast<std::size_t>(colours) * 8;
    }
    return CheckDescriptionExtensions(entry.Part(at, entry.Size() - at),
                                      {Tag("fiel"), Tag("pasp"), Tag("colr"), Tag("gama"), Tag("clap")});
}

bool CheckSoundDescription(const Bytes& entry)
{
    if (!entry.Has(0, kSoundDescription[0]))
        return false;
    // The first 36 bytes are common to the versions, so the version can be read before the full
    // length for it is known.
    const std::uint32_t version = entry.U16(16);
    if (version > 2 || !entry.Has(0, kSoundDescription[version]))
        return false;
    double rate = 0;
    std::uint32_t channels = 0;
    if (version < 2) {
        channels = entry.U16(24);
        // Versions 0 and 1 hold the rate as 16.16 fixed point, of which the whole part is enough
        // here: 0xAC440000 gives 44100.
        rate = entry.U32(32) >> 16;
    } else {
        const std::uint64_t bits = entry.U64(40);
        // Version 2 stores the rate as a 64-bit float. U64 has already put its bytes in order, so
        // the bits are copied into the double unchanged.
        std::memcpy(&rate, &bits, sizeof rate);
        channels = entry.U32(48);
    }
    // isfinite is needed beside the limits because a NaN compares false with both of them and
    // would pass.
    if (!std::isfinite(rate) || rate < 1 || rate > kMaxSoundRate || channels == 0 || channels > kMaxChannels)
        return false;
    const std::size_t fixed = kSoundDescription[version];
    return CheckDescriptionExtensions(entry.Part(fixed, entry.Size() - fixed), {Tag("chan")});
}

// The sample descriptions; `count` receives their number.
bool CheckDescriptions(std::string_view body, TrackKind kind, std::uint32_t& count)
{
    const Bytes bytes(body);
    if (!bytes.Has(0, 8))
        return false;
    count = bytes.U32(4);
    std::vector<Atom> entries;
    if (count == 0 || !ReadChildren(body.substr(8), entries) || entries.size() != count)
        return false;
    for (const Atom& entry : entries) {
        // The entry again with its header, from which its fields are
        // counted.
        if (entry.header != 8)
            return false;
        // Stepping back 8 bytes stays inside the loaded movie atom, as the entry's header lies
        // directly before its body.
        const Bytes description(std::string_view(entry.body.data() - 8, entry.body.size() + 8));
        if (kind == TrackKind::Picture && !CheckPictureDescription(description))
            return false;
        if (kind == TrackKind::Sound && !CheckSoundDescription(description))
            return false;
    }
    return true;
}

// A full atom's entry count and its table of `entrySize` bytes an entry,
// after `header` bytes.
bool TableFits(const Bytes& bytes, std::size_t header, std::size_t entrySize, std::uint32_t& count)
{
    if (!bytes.Has(0, header))
        return false;
    // The count is the last field of the header: at offset 4 when `header` is 8, at offset 8 when
    // it is 12, as in the sample size table.
    count = bytes.U32(header - 4);
    // Multiplied in 64 bits so that a huge count cannot wrap to a small table. Once this holds,
    // the count is bounded by the size of the movie atom, so the callers' 32-bit offsets such as 8
    // + i * 12 cannot overflow.
    return bytes.Has(header, std::uint64_t{count} * entrySize);
}

// Each entry is a run: a number of samples and the duration they share. At a scale of 600, one
// entry of 100 samples of 40 lasts 4000 units, under 7 seconds.
bool CheckTimes(std::string_view body, std::uint32_t timeScale, std::uint64_t& samples)
{
    const Bytes bytes(body);
    std::uint32_t count = 0;
    if (!TableFits(bytes, 8, 8, count) || count == 0)
        return false;
    std::uint64_t duration = 0;
    samples = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t samplesHere = bytes.U32(8 + i * 8);
        const std::uint32_t each = bytes.U32(12 + i * 8);
        // A duration above 0x7FFFFFFF would be negative to a reader that takes the field as
        // signed.
        if (samplesHere == 0 || each == 0 || each > 0x7FFFFFFF)
            return false;
        samples += samplesHere;
        duration += std::uint64_t{samplesHere} * each;
        // Tested after each entry rather than at the end: the sum stays small before each
        // addition, and one product is below 2^63, so the 64-bit total cannot wrap.
        if (duration > kSecondsPerDay * timeScale)
            return false;
    }
    return true;
}

// Each entry covers the chunks from its first one up to the next entry's. With 10 chunks and
// entries starting at 1 and 5, the first covers chunks 1 to 4 and the second 5 to 10. Chunks and
// descriptions are numbered from 1, so 0 is refused for both.
bool CheckChunks(std::string_view body, std::uint32_t descriptions, std::uint32_t chunks)
{
    const Bytes bytes(body);
    std::uint32_t count = 0;
    if (!TableFits(bytes, 8, 12, count) || count == 0)
        return false;
    std::uint32_t previous = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t first = bytes.U32(8 + i * 12);
        const std::uint32_t samples = bytes.U32(12 + i * 12);
        const std::uint32_t description = bytes.U32(16 + i * 12);
        // Starting at 1 and rising strictly leaves no chunk without an entry and no entry with an
        // empty range.
        if ((i == 0 ? first != 1 : first <= previous) || first > chunks || samples == 0 || description == 0
            || description > descriptions)
            return false;
        previous = first;
    }
    return true;
}

bool CheckSizes(std::string_view body)
{
    const Bytes bytes(body);
    if (!bytes.Has(0, 12) || bytes.U32(8) == 0)
        return false;
    std::uint32_t count = 0;
    // A size other than 0 at offset 4 holds for all samples and no table follows. With 0 there, a
    // table of one 32-bit size per sample must fit.
    return bytes.U32(4) != 0 || TableFits(bytes, 12, 4, count);
}

// The chunk offsets, each inside the file; `chunks` receives their number.
bool CheckChunkOffsets(const Atom& atom, std::uint64_t fileSize, std::uint32_t& chunks)
{
    const Bytes bytes(atom.body);
    const std::size_t width = atom.type == Tag("co64") ? 8 : 4;
    if (!TableFits(bytes, 8, width, chunks) || chunks == 0)
        return false;
    for (std::uint32_t i = 0; i < chunks; ++i) {
        const std::uint64_t offset = width == 8 ? bytes.U64(8 + i * 8) : bytes.U32(8 + i * 4);
        // An offset equal to the file size is refused too, as no byte lies there.
        if (offset >= fileSize)
            return false;
    }
    return true;
}

bool CheckSampleTable(std::string_view body, TrackKind kind, std::uint32_t timeScale, std::uint64_t fileSize)
{
    std::vector<Atom> table;
    if (!ReadAllowed(body,
                     {Tag("stsd"), Tag("stts"), Tag("stsc"), Tag("stsz"), Tag("stco"), Tag("co64"), Tag("stss"),
                      Tag("stsh"), Tag("free"), Tag("skip")},
                     table))
        return false;
    // Only gives null for a duplicate as well, so each of these four must occur exactly once.
    const Atom* descriptions = Only(table, Tag("stsd"));
    const Atom* times = Only(table, Tag("stts"));
    const Atom* chunks = Only(table, Tag("stsc"));
    const Atom* sizes = Only(table, Tag("stsz"));
    const Atom* offsets = Only(table, Tag("stco"));
    const Atom* offsets64 = Only(table, Tag("co64"));
    // Exactly one offset table, of either width, must be present. This is what lets the code below
    // use `offsets64` without a test when `offsets` is null.
    if (!descriptions || !times || !chunks || !sizes || Count(table, Tag("stss")) > 1
        || Count(table, Tag("stco")) + Count(table, Tag("co64")) != 1)
        return false;
    std::uint32_t descriptionCount = 0;
    std::uint64_t samples = 0;
    std::uint32_t chunkCount = 0;
    // The order matters: the descriptions and the chunk offsets deliver the two counts against
    // which CheckChunks tests its entries.
    if (!CheckDescriptions(descriptions->body, kind, descriptionCount) || !CheckTimes(times->body, timeScale, samples)
        || !CheckChunkOffsets(offsets ? *offsets : *offsets64, fileSize, chunkCount)
        || !CheckChunks(chunks->body, descriptionCount, chunkCount) || !CheckSizes(sizes->body))
        return false;
    // A repeated stss was refused above, so null means here that the track has none, which is
    // allowed.
    if (const Atom* sync = Only(table, Tag("stss"))) {
        std::uint32_t count = 0;
        if (!TableFits(Bytes(sync->body), 8, 4, count))
            return false;
    }
    return samples > 0;
}

bool CheckEdits(std::string_view body, std::uint32_t movieTimeScale)
{
    std::vector<Atom> edits;
    if (!ReadAllowed(body, {Tag("elst")}, edits) || edits.size() != 1)
        return false;
    const Bytes bytes(edits.front().body);
    if (!bytes.Has(0, 4) || bytes.U8(0) > 1)
        return false;
    const bool wide = bytes.U8(0) == 1;
    // An entry is a duration, a media time and a 4-byte rate; the first two take 4 bytes each in
    // version 0 and 8 in version 1.
    const std::size_t entrySize = wide ? 20 : 12;
    std::uint32_t count = 0;
    if (!TableFits(bytes, 8, entrySize, count))
        return false;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 8 + i * entrySize;
        const std::uint64_t duration = wide ? bytes.U64(at) : bytes.U32(at);
        // Edit durations are counted in the movie's time scale, not in the track's, which is why
        // the caller passes the former. A list without entries passes.
        if (duration > kSecondsPerDay * movieTimeScale)
            return false;
    }
    return true;
}

bool CheckMediaInformation(std::string_view body, TrackKind kind, std::uint32_t timeScale, std::uint64_t fileSize)
{
    std::vector<Atom> information;
    if (!ReadAllowed(body,
                     {Tag("vmhd"), Tag("smhd"), Tag("gmhd"), Tag("nmhd"), Tag("hmhd"), Tag("hdlr"), Tag("dinf"),
                      Tag("stbl"), Tag("free"), Tag("skip")},
                     information))
        return false;
    const Atom* table = Only(information, Tag("stbl"));
    // Optional atoms may be missing but not doubled: for a pair Only would answer null, and the
    // checks below would be skipped as if there were none.
    if (!table || Count(information, Tag("hdlr")) > 1 || Count(information, Tag("dinf")) > 1)
        return false;
    if (const Atom* handler = Only(information, Tag("hdlr")); handler && !IsDataHandler(handler->body))
        return false;
    if (const Atom* data = Only(information, Tag("dinf"))) {
        std::vector<Atom> references;
        // The dref body lists where the track's media is kept, and each entry has to name this
        // file.
        if (!ReadAllowed(data->body, {Tag("dref")}, references) || references.size() != 1
            || !IsSelfContained(references.front().body))
            return false;
    }
    return CheckSampleTable(table->body, kind, timeScale, fileSize);
}

// User data holds names, window places and loop settings: text atoms
// (their type begins with the copyright sign) and the player's own.
bool CheckUserData(std::string_view body)
{
    std::vector<Atom> items;
    // A user data list may end with a 32-bit zero, which ReadChildren accepts as padding.
    if (!ReadChildren(body, items))
        return false;
    for (const Atom& item : items) {
        // Only the first byte is compared, so any text atom passes whatever its other three
        // characters are.
        const bool text = (item.type >> 24) == 0xA9;
        const bool known = item.type == Tag("name") || item.type == Tag("WLOC") || item.type == Tag("LOOP")
            || item.type == Tag("SelO") || item.type == Tag("AllF") || item.type == Tag("ptv ")
            || item.type == Tag("ctyp") || item.type == Tag("NAVG") || item.type == Tag("free")
            || item.type == Tag("skip");
        if (!text && !known)
            return false;
    }
    return true;
}

// Checks the track's own atoms, then those of its media. `kind` is set only once the handler has
// been read, so the caller uses it after success.
bool CheckTrack(std::string_view body, std::uint32_t movieTimeScale, std::uint64_t fileSize, TrackKind& kind)
{
    std::vector<Atom> track;
    if (!ReadAllowed(body,
                     {Tag("tkhd"), Tag("mdia"), Tag("edts"), Tag("udta"), Tag("load"), Tag("clip"), Tag("matt"),
                      Tag("imap"), Tag("free"), Tag("skip")},
                     track))
        return false;
    const Atom* header = Only(track, Tag("tkhd"));
    const Atom* media = Only(track, Tag("mdia"));
    if (!header || !media || Count(track, Tag("edts")) > 1 || Count(track, Tag("udta")) > 1)
        return false;
    // 84 bytes is the length of a version 0 track header, up to and including the picture's width
    // and height.
    if (!Bytes(header->body).Has(0, 84))
        return false;
    if (const Atom* edits = Only(track, Tag("edts")); edits && !CheckEdits(edits->body, movieTimeScale))
        return false;
    if (const Atom* userData = Only(track, Tag("udta")); userData && !CheckUserData(userData->body))
        return false;

    std::vector<Atom> parts;
    if (!ReadAllowed(media->body, {Tag("mdhd"), Tag("hdlr"), Tag("minf"), Tag("free"), Tag("skip")}, parts))
        return false;
    const Atom* mediaHeader = Only(parts, Tag("mdhd"));
    const Atom* handler = Only(parts, Tag("hdlr"));
    const Atom* information = Only(parts, Tag("minf"));
    std::uint32_t timeScale = 0;
    std::uint32_t subtype = 0;
    if (!mediaHeader || !handler || !information || !ReadTimeHeader(mediaHeader->body, timeScale)
        || !ReadHandler(handler->body, subtype))
        return false;
    kind = KindOf(subtype);
    // From here down the track's own time scale applies; the movie's was needed only for the
    // edits.
    return CheckMediaInformation(information->body, kind, timeScale, fileSize);
}

bool CheckMovieAtom(std::string_view body, std::uint64_t fileSize)
{
    std::vector<Atom> movie;
    if (!ReadAllowed(body, {Tag("mvhd"), Tag("trak"), Tag("udta"), Tag("ctab"), Tag("free"), Tag("skip"), Tag("wide")},
                     movie))
        return false;
    const Atom* header = Only(movie, Tag("mvhd"));
    std::uint32_t movieTimeScale = 0;
    const std::size_t tracks = Count(movie, Tag("trak"));
    // The header is read before the tracks are visited, wherever it stands in the list, because
    // their edit lists are measured in its time scale.
    if (!header || !ReadTimeHeader(header->body, movieTimeScale) || tracks == 0 || tracks > kMaxTracks
        || Count(movie, Tag("udta")) > 1)
        return false;
    bool pictureOrSound = false;
    for (const Atom& atom : movie) {
        if (atom.type == Tag("udta") && !CheckUserData(atom.body))
            return false;
        if (atom.type != Tag("trak"))
            continue;
        TrackKind kind = TrackKind::Other;
        if (!CheckTrack(atom.body, movieTimeScale, fileSize, kind))
            return false;
        // The loop goes on after a picture or sound is found, since one bad track is enough to
        // refuse the movie.
        pictureOrSound = pictureOrSound || kind != TrackKind::Other;
    }
    return pictureOrSound;
}

// Reads pieces of a file through stdio. The size is taken once on opening and stays 0 when the
// file cannot be opened or measured, so reads then give nothing.
class FileOnDisk : public FileBytes {
public:
    explicit FileOnDisk(const std::string& path) : m_file(std::fopen(path.c_str(), "rb"))
    {
        if (m_file && fseeko(m_file, 0, SEEK_END) == 0) {
            const off_t end = ftello(m_file);
            m_size = end > 0 ? static_cast<std::uint64_t>(end) : 0;
        }
    }
    ~FileOnDisk() override
    {
        if (m_file)
            std::fclose(m_file);
    }
    FileOnDisk(const FileOnDisk&) = delete;
    FileOnDisk& operator=(const FileOnDisk&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    std::uint64_t Size() const override { return m_size; }
    // Gives fewer bytes than asked for at the end of the file or on a read error, so callers must
    // compare the length. Though const, it moves the file's position, so two threads must not
    // share one object.
    std::string Read(std::uint64_t offset, std::size_t count) const override
    {
        std::string bytes;
        if (!m_file || offset >= m_size || fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) != 0)
            return bytes;
        // The count is cut to what the file holds before memory is taken for it; the second resize
        // then drops what fread did not deliver.
        bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, m_size - offset)));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), m_file));
        return bytes;
    }

private:
    std::FILE* m_file;
    std::uint64_t m_size = 0;
};

// Offers the same reads over bytes already in memory. It keeps a view only, so the bytes must
// outlive it.
class BytesInMemory : public FileBytes {
public:
    explicit BytesInMemory(std::string_view bytes) : m_bytes(bytes) {}
    std::uint64_t Size() const override { return m_bytes.size(); }
    std::string Read(std::uint64_t offset, std::size_t count) const override
    {
        if (offset >= m_bytes.size())
            return {};
        return std::string(m_bytes.substr(static_cast<std::size_t>(offset), count));
    }

private:
    std::string_view m_bytes;
};

}  // namespace

// Steps from header to header without loading the media data, keeps the movie atom aside, and
// checks it once the end is reached. The movie atom may therefore stand before or after the media.
bool IsSafeToDecode(const FileBytes& file)
{
    const std::uint64_t size = file.Size();
    std::uint64_t at = 0;
    std::string movie;
    int atoms = 0;
    while (at < size) {
        // Unlike inside a container, a remainder of fewer than 8 bytes is refused here and not
        // taken as padding.
        if (++atoms > kMaxTopLevelAtoms || size - at < 8)
            return false;
        // 16 bytes cover a header with a 64-bit size. A short last atom may yield only 8, which is
        // enough for an ordinary one.
        const std::string header = file.Read(at, 16);
        const Bytes bytes(header);
        if (!bytes.Has(0, 8))
            return false;
        std::uint64_t atomSize = 0;
        std::size_t headerSize = 0;
        if (!AtomExtent(bytes, size - at, atomSize, headerSize))
            return false;
        const std::uint32_t type = bytes.U32(4);
        if (type == Tag("moov")) {
            // A non-empty `movie` is the sign that one was already seen, so an empty movie atom
            // has to be refused as well, or a second could follow it unnoticed. The size is tested
            // before memory is taken for it.
            if (!movie.empty() || atomSize - headerSize > kMaxMovieAtom || atomSize == headerSize)
                return false;
            movie = file.Read(at + headerSize, static_cast<std::size_t>(atomSize - headerSize));
            // A short read would leave a cut-off movie atom whose checks mean nothing.
            if (movie.size() != atomSize - headerSize)
                return false;
        } else if (type != Tag("ftyp") && type != Tag("wide") && type != Tag("free") && type != Tag("skip")
                   && type != Tag("mdat") && type != Tag("pnot") && type != Tag("PICT")) {
            return false;
        }
        // AtomExtent held the size to what remains, so `at` can reach the file's end but not pass
        // it.
        at += atomSize;
    }
    return !movie.empty() && CheckMovieAtom(movie, size);
}

// A file that cannot be opened is answered with false, like one that fails the checks.
bool IsFileSafeToDecode(const std::string& path)
{
    const FileOnDisk file(path);
    return file.IsOpen() && IsSafeToDecode(static_cast<const FileBytes&>(file));
}

// The temporary reader lives until the call returns, so no copy of the bytes is needed.
bool IsSafeToDecode(std::string_view bytes) { return IsSafeToDecode(BytesInMemory(bytes)); }

}  // namespace movie_check
