/*
 * Turns indexed pixels into a GIF whose bytes spell the signature nowhere but at the start.
 * EncodeGif builds the header and colour table, changes colour bytes that spell it, compresses the
 * pixels and cuts the codes into sub-blocks that break it up. The order matters: AppendSubBlocks
 * looks at the last bytes already in the stream, so the header must be final by then. A last scan
 * throws when a signature is left, for instance one spelt by the image's dimensions, which cannot
 * be altered.
 */
#include "mkdisc/GifEncoder.h"

#include <array>
#include <stdexcept>
#include <string>

namespace mkdisc {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableLimit = 1 << kMaxCodeBits;

bool IsSignature(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    // Capital and small letters differ in bit 0x20 alone, so G (0x47) and g (0x67) both pass.
    return (a | 0x20) == 'g' && (b | 0x20) == 'i' && (c | 0x20) == 'f';
}

// Packs codes least significant bit first.
class BitPacker {
public:
    void Put(int code, int bits)
    {
        // Fewer than 8 bits wait here between calls, so a code of 12 bits makes at most 19 of the
        // 32.
        m_accumulator |= static_cast<std::uint32_t>(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<std::uint8_t>(m_accumulator));
            m_accumulator >>= 8;
            m_count -= 8;
        }
    }
    Bytes Finish()
    {
        if (m_count > 0)
            m_bytes.push_back(static_cast<std::uint8_t>(m_accumulator));
        return std::move(m_bytes);
    }

private:
    std::uint32_t m_accumulator = 0;
    int m_count = 0;
    Bytes m_bytes;
};

// String table of the compressor: open addressing over (prefix, byte).
class StringTable {
public:
    // Must run before the first Find or Add: -1 marks a free slot, but the array starts as zeros,
    // where a search would meet no free slot to stop at. The first reset in CompressLzw does it.
    void Clear() { m_keys.fill(-1); }
    int Find(int prefix, std::uint8_t byte) const
    {
        // Prefix 4 with byte 7 starts at (1028 + 55433) % 9001 = 2455 and moves on from there
        // while other keys are in the way.
        for (std::size_t slot = Hash(prefix, byte);; slot = (slot + 1) % kSlots) {
            if (m_keys[slot] == -1)
                return -1;
            if (m_keys[slot] == Key(prefix, byte))
                return m_codes[slot];
        }
    }
    void Add(int prefix, std::uint8_t byte, int code)
    {
        std::size_t slot = Hash(prefix, byte);
        while (m_keys[slot] != -1)
            slot = (slot + 1) % kSlots;
        m_keys[slot] = Key(prefix, byte);
        m_codes[slot] = static_cast<std::int16_t>(code);
    }

private:
    static constexpr std::size_t kSlots = 9001;  // prime, above twice the table size
    static int Key(int prefix, std::uint8_t byte) { return (prefix << 8) | byte; }
    static std::size_t Hash(int prefix, std::uint8_t byte)
    {
        return (static_cast<std::size_t>(prefix) * 257 + byte * 7919) % kSlots;
    }
    std::array<int, kSlots> m_keys{};
    std::array<std::int16_t, kSlots> m_codes{};
};

// The code width follows the reader: it grows when the reader's next free
// code reaches the width's limit, and the reader adds no entry for the first
// code after a clear. The writer's own table runs one entry ahead.
Bytes CompressLzw(const std::vector<std::uint8_t>& pixels, int minCodeSize)
{
    // There must be at least one pixel, and each must be below clearCode, or it would be read as a
    // control code.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    const int firstFree = clearCode + 2;

    BitPacker packer;
    StringTable table;
    int writerNext = firstFree;
    int readerNext = firstFree;
    int bits = minCodeSize + 1;
    bool firstAfterClear = true;

    auto reset = [&] {
        // The clear code still goes out in the old width, since the reader narrows only after
        // reading it.
        packer.Put(clearCode, bits);
        table.Clear();
        writerNext = firstFree;
        readerNext = firstFree;
        bits = minCodeSize + 1;
        firstAfterClear = true;
    };
    auto emit = [&](int code) {
        packer.Put(code, bits);
        if (firstAfterClear) {
            firstAfterClear = false;
            return;
        }
        // With minCodeSize 2 the first free code is 6 and the width 3. The first code adds
        // nothing, the second takes readerNext to 7, the third to 8, so the fourth is written in 4
        // bits.
        if (readerNext < (1 << bits)) {
            ++readerNext;
            if (readerNext == (1 << bits) && bits < kMaxCodeBits)
                ++bits;
        }
    };

    reset();
    int current = pixels.front();
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const std::uint8_t byte = pixels[i];
        const int extended = table.Find(current, byte);
        if (extended >= 0) {
            current = extended;
            continue;
        }
        emit(current);
        if (writerNext < kTableLimit) {
            table.Add(current, byte, writerNext);
            ++writerNext;
        }
        // The clear stands between the code of the string just ended and the string that byte
        // begins, so no string spans it.
        if (writerNext == kTableLimit)
            reset();
        current = byte;
    }
    emit(current);
    packer.Put(endCode, bits);
    return packer.Finish();
}

int ColourTableBits(std::size_t colourCount)
{
    // A GIF colour table has at least two entries, hence 1; 5 colours give 3 bits, a table of 8.
    int bits = 1;
    while ((std::size_t{1} << bits) < colourCount)
        ++bits;
    return bits;
}

// Nudges colour bytes that would spell the signature.
void ClearSignaturesFromHeader(Bytes& gif, std::size_t tableStart, std::size_t tableEnd)
{
    for (std::size_t i = 1; i + 2 < tableEnd; ++i) {
        if (IsSignature(gif[i], gif[i + 1], gif[i + 2])) {
            // The middle byte is changed unless it lies before the table, otherwise the last. One
            // step down makes h of i or e of f, neither a signature letter, so no new signature
            // arises.
            const std::size_t victim = i + 1 >= tableStart ? i + 1 : i + 2;
            if (victim < tableStart || victim >= tableEnd)
                throw std::logic_error("GIF header spells its signature");
            gif[victim] = static_cast<std::uint8_t>(gif[victim] - 1);
        }
    }
}

bool JunctionIsSafe(const Bytes& out, std::uint8_t length, const Bytes& data, std::size_t at)
{
    const std::size_t n = out.size();
    if (n >= 2 && IsSignature(out[n - 2], out[n - 1], length))
        return false;
    if (n >= 1 && IsSignature(out[n - 1], length, data[at]))
        return false;
    if (length >= 2 && IsSignature(length, data[at], data[at + 1]))
        return false;
    return true;
}

void AppendSubBlocks(Bytes& out, const Bytes& data)
{
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t length = std::min<std::size_t>(255, data.size() - pos);
        for (std::size_t k = pos; k + 2 < pos + length; ++k) {
            if (IsSignature(data[k], data[k + 1], data[k + 2])) {
                // The block ends after the second letter, so the next length byte falls before the
                // third: letters at 100 to 102 of the data give a first block of 102 bytes.
                length = k + 2 - pos;
                break;
            }
        }
        // A length can itself be a letter, as 103 is g. The shortening stops at 1 at the latest,
        // which is no letter and so cannot complete a signature.
        while (length > 1 && !JunctionIsSafe(out, static_cast<std::uint8_t>(length), data, pos))
            --length;
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), data.begin() + pos, data.begin() + pos + length);
        pos += length;
    }
    out.push_back(0);
}

}  // namespace

std::size_t FindGifSignatureAfterStart(const Bytes& bytes)
{
    for (std::size_t i = 1; i + 2 < bytes.size(); ++i)
        if (IsSignature(bytes[i], bytes[i + 1], bytes[i + 2]))
            return i;
    return std::string::npos;
}

Bytes EncodeGif(const IndexedImage& image)
{
    const int tableBits = ColourTableBits(image.Colours().size());
    const int minCodeSize = tableBits < 2 ? 2 : tableBits;

    ByteWriter header;
    header.Append(std::string_view("GIF89a"));
    header.U16(static_cast<std::uint32_t>(image.Width()));
    header.U16(static_cast<std::uint32_t>(image.Height()));
    // Both size fields hold the bits less one: 16 colours need 4 bits and give 0xB3.
    header.U8(0x80 | ((tableBits - 1) << 4) | (tableBits - 1));
    header.U8(0);  // background colour
    header.U8(0);  // aspect ratio
    const std::size_t tableStart = header.Size();
    for (std::size_t i = 0; i < (std::size_t{1} << tableBits); ++i) {
        const Rgb colour = i < image.Colours().size() ? image.Colours()[i] : Rgb{};
        header.U8(colour.red);
        header.U8(colour.green);
        header.U8(colour.blue);
    }
    const std::size_t tableEnd = header.Size();
    header.U8(0x2C);
    header.U16(0);
    header.U16(0);
    header.U16(static_cast<std::uint32_t>(image.Width()));
    header.U16(static_cast<std::uint32_t>(image.Height()));
    header.U8(0);  // no local table, not interlaced
    header.U8(static_cast<std::uint32_t>(minCodeSize));

    Bytes gif = header.Take();
    ClearSignaturesFromHeader(gif, tableStart, tableEnd);
    AppendSubBlocks(gif, CompressLzw(image.Pixels(), minCodeSize));
    gif.push_back(0x3B);
    if (FindGifSignatureAfterStart(gif) != std::string::npos)
        throw std::logic_error("GIF stream spells its signature inside");
    return gif;
}

}  // namespace mkdisc
