/*
 * Builds GIF89a files in memory from a GifPlan, so that a reader can be fed plain, unusual or
 * deliberately undecodable images. BuildGif writes the header, screen descriptor and optional
 * extensions, and hands each image to AppendImage. Its data comes from LzwCompress or straight
 * from the plan's raw bytes, and AppendSubBlocks cuts either into blocks. The plan is taken at its
 * word: pixels must hold width times height bytes, each below 1 << minimumCodeSize, or the output
 * is no valid stream.
 */
#include "GifBuilder.h"

#include <map>
#include <utility>

namespace {

class BitWriter {
public:
    // A new code goes above the bits still waiting, and full bytes leave from the low end. Fewer
    // than 8 bits remain after a call, so a 12-bit code needs at most 19 of the 32. Put(256, 9)
    // writes 0x00 and keeps one set bit; Put(5, 9) then makes 1 | 5 << 1 = 11 and writes 0x0B. The
    // code must fit its width, or its upper bits mix with the next code.
    void Put(int code, int width)
    {
        m_acc |= static_cast<std::uint32_t>(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_out.push_back(static_cast<std::uint8_t>(m_acc & 0xFF));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    Bytes Finish()
    {
        // The last partial byte goes out with its unused high bits zero. The buffer is moved to
        // the caller, so this is the last call on a writer.
        if (m_bits > 0)
            m_out.push_back(static_cast<std::uint8_t>(m_acc & 0xFF));
        m_acc = 0;
        m_bits = 0;
        return std::move(m_out);
    }

private:
    Bytes m_out;
    std::uint32_t m_acc = 0;
    int m_bits = 0;
};

void AppendSubBlocks(Bytes& out, const Bytes& data)
{
    // A length byte holds at most 255, and length 0 ends the chain. 300 bytes become 255 and its
    // data, 45 and its data, then 0; empty data leaves only the 0.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + n));
    }
    out.push_back(0);
}

void Put16(Bytes& out, int value)
{
    // GIF numbers are stored low byte first: 300 becomes 2C 01.
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

int TableBits(std::size_t count)
{
    // The format stores a table size as n for 2 << n entries, so the count is rounded up: 5
    // colours give 2 (8 entries), 256 give 7. Up to 256 colours the result fits the three bits it
    // has in the packed byte.
    int bits = 0;
    while ((2u << bits) < count)
        ++bits;
    return bits;
}

void AppendTable(Bytes& out, const std::vector<Rgb>& colours)
{
    // A reader takes as many entries as the packed size announces, so a shorter palette is filled
    // up with black.
    const std::size_t entries = 2u << TableBits(colours.size());
    for (std::size_t i = 0; i < entries; ++i) {
        const Rgb c = i < colours.size() ? colours[i] : Rgb{0, 0, 0};
        out.insert(out.end(), c.begin(), c.end());
    }
}

// The pixels in the order an interlaced image stores its rows.
Bytes InterlacedOrder(const GifPlan& plan)
{
    Bytes out;
    // Four passes over the rows; with height 10 they give 0 8, then 4, then 2 6, then 1 3 5 7 9.
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int row = starts[pass]; row < plan.height; row += steps[pass])
            out.insert(out.end(), plan.pixels.begin() + row * plan.width,
                       plan.pixels.begin() + (row + 1) * plan.width);
    return out;
}

void AppendImage(Bytes& out, const GifPlan& plan)
{
    out.push_back(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, plan.width);
    Put16(out, plan.height);
    std::uint8_t packed = plan.interlaced ? 0x40 : 0;
    if (plan.localTable)
        packed |= static_cast<std::uint8_t>(0x80 | TableBits(plan.colours.size()));
    out.push_back(packed);
    if (plan.localTable)
        AppendTable(out, plan.colours);
    out.push_back(static_cast<std::uint8_t>(plan.minimumCodeSize));
    // Raw data replaces only the compressed bytes. The code size written just before still comes
    // from the plan, and a reader will decode the raw bytes with it.
    const Bytes data = plan.rawData ? *plan.rawData
                                    : LzwCompress(plan.interlaced ? InterlacedOrder(plan) : plan.pixels,
                                                  plan.minimumCodeSize, plan.endCode, plan.deferredClear);
    AppendSubBlocks(out, data);
}

} // namespace

Bytes LzwCompress(const Bytes& pixels, int minimumCodeSize, bool endCode, bool deferredClear)
{
    // With 8-bit pixels clear is 256, end is 257 and the first free code is 258.
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    BitWriter writer;
    std::map<std::pair<int, int>, int> table;
    int codeSize = minimumCodeSize + 1;
    int next = end + 1;
    writer.Put(clear, codeSize);
    if (pixels.empty()) {
        writer.Put(end, codeSize);
        return writer.Finish();
    }
    // `current` is the code of the longest string matched so far. It is written only when the next
    // pixel makes a string the table lacks, so one code is still due after the loop.
    int current = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const int k = pixels[i];
        const auto found = table.find({current, k});
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        writer.Put(current, codeSize);
        if (next < 4096) {
            // The decoder learns each entry one code later than this side, so the width grows only
            // once code 1 << codeSize itself is given out: at 9 bits after 512, not after 511.
            table[{current, k}] = next++;
            if (next > (1 << codeSize) && codeSize < 12)
                ++codeSize;
        } else if (!deferredClear) {
            // The clear code still goes out at the old width; only then do table, width and next
            // code start afresh. With deferredClear this is skipped and the full table stays in
            // use at 12 bits.
            writer.Put(clear, codeSize);
            table.clear();
            codeSize = minimumCodeSize + 1;
            next = end + 1;
        }
        current = k;
    }
    writer.Put(current, codeSize);
    if (endCode) {
        // The decoder adds an entry for the last code too, and may then
        // read the end code one bit wider.
        if (next < 4096 && next + 1 > (1 << codeSize) && codeSize < 12)
            ++codeSize;
        writer.Put(end, codeSize);
    }
    return writer.Finish();
}

Bytes PackCodes(const std::vector<std::pair<int, int>>& codesAndWidths)
{
    BitWriter writer;
    for (const auto& [code, width] : codesAndWidths)
        writer.Put(code, width);
    return writer.Finish();
}

Bytes BuildGif(const GifPlan& plan)
{
    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(out, plan.width);
    Put16(out, plan.height);
    out.push_back(plan.globalTable ? static_cast<std::uint8_t>(0x80 | 0x70 | TableBits(plan.colours.size())) : 0x70);
    out.push_back(0);
    out.push_back(0);
    if (plan.globalTable)
        AppendTable(out, plan.colours);
    if (plan.extensionsFirst) {
        const Bytes comment = {'m', 'a', 'd', 'e', ' ', 'f', 'o', 'r', ' ', 't', 'e', 's', 't', 's'};
        out.push_back(0x21);
        out.push_back(0xFE);
        AppendSubBlocks(out, comment);
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x0A, 0x00, 0x03, 0x00});
    }
    AppendImage(out, plan);
    if (plan.secondImage) {
        // AppendImage writes no extensions, so the copy adds just a second image whose data
        // differs. A reader that stops after the first image never meets the bad bytes.
        GifPlan second = plan;
        second.rawData = Bytes{0xFF, 0xFF, 0xFF, 0xFF}; // would not decode
        AppendImage(out, second);
    }
    out.push_back(0x3B);
    return out;
}

std::vector<Rgb> TestColours(int count)
{
    std::vector<Rgb> colours;
    // Green falls by one per entry, which keeps up to 256 colours distinct even where red and blue
    // wrap: entry 37 has red 260, stored as 4.
    for (int i = 0; i < count; ++i)
        colours.push_back({static_cast<std::uint8_t>(i * 7 + 1), static_cast<std::uint8_t>(255 - i),
                           static_cast<std::uint8_t>(i * 3 + 2)});
    return colours;
}

Bytes RowNumberPixels(int width, int height)
{
    Bytes pixels;
    for (int row = 0; row < height; ++row)
        pixels.insert(pixels.end(), static_cast<std::size_t>(width), static_cast<std::uint8_t>(row & 0xFF));
    return pixels;
}
