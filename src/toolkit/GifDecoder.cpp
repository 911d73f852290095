/*
 * Decodes the first image of a GIF stream into a packed bitmap held in one block. DecodeGif checks
 * the signature, reads the global colour table and walks the blocks until an image starts, then
 * ReadImage sizes the block and writes its header. From there data is pulled on demand: LzwDecoder
 * asks SubBlockReader for bytes, which asks GifInput, which calls the source. Finished lines are
 * pushed to RowSink, which picks the row and says when the picture is full. All readers share one
 * input position, so parts must be read in stream order.
 */
#include "toolkit/GifDecoder.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr std::size_t kInputBufferSize = 32768;
// Codes have at most 12 bits, hence 4096 table entries.
constexpr int kMaxCodes = 4096;
constexpr int kMaxCodeSize = 12;
constexpr std::size_t kHeaderSize = 40;
constexpr std::size_t kColourTableSize = 256 * 4;

// Buffered bytes of the stream; -1 once it has ended.
class GifInput {
public:
    // Only a reference to the source is kept, so the source must outlive this object.
    explicit GifInput(const GifByteSource& source) : m_source(source), m_buffer(kInputBufferSize) {}

    int NextByte()
    {
        if (m_cursor == m_count && !Refill())
            return -1;
        return m_buffer[m_cursor++];
    }
    // On failure the target may already be partly filled.
    bool Read(BYTE* target, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const int b = NextByte();
            if (b < 0)
                return false;
            target[i] = static_cast<BYTE>(b);
        }
        return true;
    }
    bool Skip(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            if (NextByte() < 0)
                return false;
        return true;
    }

private:
    bool Refill()
    {
        // Once the source has given 0 it is not called again.
        if (m_ended)
            return false;
        const UINT got = m_source(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
        // A count larger than the buffer is cut to its size, which keeps m_cursor inside the
        // buffer.
        m_count = got < m_buffer.size() ? got : m_buffer.size();
        m_cursor = 0;
        m_ended = m_count == 0;
        return !m_ended;
    }

    const GifByteSource& m_source;
    std::vector<BYTE> m_buffer;
    std::size_t m_cursor = 0;
    std::size_t m_count = 0;
    bool m_ended = false;
};

// The bytes of the image data's sub-blocks (a length byte, that many
// bytes, up to a zero length); -1 after the last one.
class SubBlockReader {
public:
    explicit SubBlockReader(GifInput& input) : m_input(input) {}

    int NextByte()
    {
        while (m_left == 0) {
            if (m_finished)
                return -1;
            const int length = m_input.NextByte();
            // Both the zero length and the end of the stream finish the reader for good, so later
            // calls return -1 without consuming input that follows the image.
            if (length <= 0) {
                m_finished = true;
                return -1;
            }
            m_left = length;
        }
        const int b = m_input.NextByte();
        if (b < 0) {
            m_finished = true;
            // The rest of the broken sub-block is given up, so the next call reaches the
            // m_finished test.
            m_left = 0;
            return -1;
        }
        --m_left;
        return b;
    }

private:
    GifInput& m_input;
    int m_left = 0;
    bool m_finished = false;
};

// Where each decoded line goes: rows top to bottom, or the four passes of
// an interlaced image; rows are stored bottom-up in the bitmap.
class RowSink {
public:
    RowSink(BYTE* bits, int width, int height, std::size_t rowBytes, bool interlaced)
        : m_bits(bits), m_width(width), m_height(height), m_rowBytes(rowBytes), m_interlaced(interlaced)
    {
    }

    bool Complete() const { return m_complete; }

    void PutLine(const BYTE* line)
    {
        if (m_complete)
            return;
        // Row 0 of a picture 10 high goes to stored row 9. Only the pixels are copied; the padding
        // bytes keep the zeros the block was filled with.
        std::memcpy(m_bits + static_cast<std::size_t>(m_height - 1 - m_row) * m_rowBytes, line,
                    static_cast<std::size_t>(m_width));
        Advance();
    }

private:
    struct Pass {
        int start;
        int step;
    };
    // For a height of 10 the passes give rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and
    // 9.
    static constexpr std::array<Pass, 4> kPasses{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

    void Advance()
    {
        if (!m_interlaced) {
            m_complete = ++m_row >= m_height;
            return;
        }
        m_row += kPasses[m_pass].step;
        // This is a loop because a low picture can have empty passes. With height 3, row 0 is
        // followed by 8, then by 4 from the second pass, both too large, and then by row 2 of the
        // third.
        while (m_row >= m_height) {
            if (++m_pass == kPasses.size()) {
                m_complete = true;
                return;
            }
            m_row = kPasses[m_pass].start;
        }
    }

    BYTE* m_bits;
    int m_width;
    int m_height;
    std::size_t m_rowBytes;
    bool m_interlaced;
    int m_row = 0;
    std::size_t m_pass = 0;
    bool m_complete = false;
};

// The variable-length-code LZW decoding of GIF image data.
class LzwDecoder {
public:
    LzwDecoder(SubBlockReader& data, RowSink& rows, int width) : m_data(data), m_rows(rows), m_line(width) {}

    GifStatus Decode(int minimumCodeSize)
    {
        // A minimum size of 2 gives pixels 0 to 3, clear code 4, end code 5 and first table entry
        // 6, with codes starting at 3 bits.
        m_clear = 1 << minimumCodeSize;
        m_end = m_clear + 1;
        m_firstFree = m_clear + 2;
        m_minimumCodeSize = minimumCodeSize;
        Reset();
        int old = -1;
        BYTE first = 0;
        while (!m_rows.Complete()) {
            int code = NextCode();
            if (code < 0)
                return GifStatus::DecodeError; // the data ended before the last row
            if (code == m_clear) {
                Reset();
                old = -1;
                continue;
            }
            // An end code before the last row still gives Ok, and the rows not reached stay zero.
            if (code == m_end)
                return GifStatus::Ok;
            // The first code after a reset must be a plain pixel. It makes no table entry, as
            // there is no previous string to extend.
            if (old < 0) {
                if (code > m_clear)
                    return GifStatus::DecodeError;
                first = static_cast<BYTE>(code);
                Emit(first);
                old = code;
                continue;
            }
            if (code > m_nextFree)
                return GifStatus::DecodeError;
            const int incoming = code;
            std::size_t depth = 0;
            // The code may name the entry about to be made. Its string is the previous one plus
            // that string's own first pixel, which is pushed first because the stack empties
            // backwards. With a minimum size of 2, codes 4, 1, 6 reach this at 6 and emit 1, 1
            // after the first 1.
            if (code == m_nextFree) {
                m_stack[depth++] = first;
                code = old;
            }
            // Follows the string from its last pixel to its first. A prefix is always a lower code
            // than its own entry, so the walk ends.
            while (code >= m_firstFree) {
                if (depth >= m_stack.size() - 1)
                    return GifStatus::DecodeError;
                m_stack[depth++] = m_suffix[code];
                code = m_prefix[code];
            }
            if (code >= m_clear)
                return GifStatus::DecodeError;
            first = static_cast<BYTE>(code);
            m_stack[depth++] = first;
            // A full table takes no more entries, and decoding goes on with 12-bit codes until a
            // clear code.
            if (m_nextFree < kMaxCodes) {
                m_prefix[m_nextFree] = static_cast<WORD>(old);
                m_suffix[m_nextFree] = first;
                // The code size grows as soon as the next free entry no longer fits: once entry 7
                // is made, 3-bit codes become 4-bit ones. At 12 bits it stays.
                if (++m_nextFree >= m_limit && m_codeSize < kMaxCodeSize) {
                    ++m_codeSize;
                    m_limit <<= 1;
                }
            }
            // The code as read is kept, since the walk above has reduced `code` to a plain pixel.
            old = incoming;
            while (depth > 0)
                Emit(m_stack[--depth]);
        }
        return GifStatus::Ok;
    }

private:
    void Reset()
    {
        // The old table entries are left in place. They cannot be reached, because codes above
        // m_nextFree are refused.
        m_codeSize = m_minimumCodeSize + 1;
        m_limit = 1 << m_codeSize;
        m_nextFree = m_firstFree;
    }

    // The next code, least significant bits first; -1 at the end of the data.
    int NextCode()
    {
        // At most 11 bits are left over when a byte is added, so 19 bits are the most that m_bits
        // holds.
        while (m_bitCount < m_codeSize) {
            const int b = m_data.NextByte();
            if (b < 0)
                return -1;
            m_bits |= static_cast<DWORD>(b) << m_bitCount;
            m_bitCount += 8;
        }
        // With 3-bit codes, byte 0x8C gives 4, then 1, and its top two bits become the low bits of
        // the following code.
        const int code = static_cast<int>(m_bits & ((1u << m_codeSize) - 1));
        m_bits >>= m_codeSize;
        m_bitCount -= m_codeSize;
        return code;
    }

    void Emit(BYTE pixel)
    {
        // The last string may run past the final row; its remaining pixels are dropped.
        if (m_rows.Complete())
            return;
        m_line[m_linePos++] = pixel;
        if (m_linePos == m_line.size()) {
            m_rows.PutLine(m_line.data());
            m_linePos = 0;
        }
    }

    SubBlockReader& m_data;
    RowSink& m_rows;
    std::vector<BYTE> m_line;
    std::size_t m_linePos = 0;
    std::array<WORD, kMaxCodes> m_prefix{};
    std::array<BYTE, kMaxCodes> m_suffix{};
    std::array<BYTE, kMaxCodes + 1> m_stack{};
    DWORD m_bits = 0;
    int m_bitCount = 0;
    int m_minimumCodeSize = 0;
    int m_codeSize = 0;
    int m_limit = 0;
    int m_clear = 0;
    int m_end = 0;
    int m_firstFree = 0;
    int m_nextFree = 0;
};

struct ColourTable {
    std::array<BYTE, 256 * 3> rgb{};
    int count = 0;
};

bool ReadColourTable(GifInput& input, BYTE packed, ColourTable& table)
{
    // The low three bits give 2 to 256 entries, so the largest table exactly fills rgb.
    table.count = 2 << (packed & 0x07);
    return input.Read(table.rgb.data(), static_cast<std::size_t>(table.count) * 3);
}

// Skips an extension's label and data sub-blocks; false when the stream ends.
bool SkipExtension(GifInput& input)
{
    if (input.NextByte() < 0)
        return false;
    for (;;) {
        const int length = input.NextByte();
        if (length < 0)
            return false;
        if (length == 0)
            return true;
        if (!input.Skip(static_cast<std::size_t>(length)))
            return false;
    }
}

std::size_t RowBytes(int width)
{
    // Rounds up to a multiple of four: 5 gives 8, and 8 stays 8.
    return (static_cast<std::size_t>(width) + 3) & ~static_cast<std::size_t>(3);
}

void WriteHeader(BYTE* block, int width, int height, const ColourTable& table)
{
    const std::size_t imageSize = RowBytes(width) * static_cast<std::size_t>(height);
    WriteLE32(block + 0, static_cast<DWORD>(kHeaderSize));
    WriteLE32(block + 4, static_cast<DWORD>(width));
    // A positive height marks the rows as stored bottom-up, which RowSink relies on.
    WriteLE32(block + 8, static_cast<DWORD>(height));
    WriteLE16(block + 12, 1);
    WriteLE16(block + 14, 8);
    WriteLE32(block + 16, 0);
    WriteLE32(block + 20, static_cast<DWORD>(imageSize));
    WriteLE32(block + 24, 0);
    WriteLE32(block + 28, 0);
    // The table is declared with 256 colours even when the GIF has fewer, which keeps the pixels
    // at a fixed offset. The unused entries stay black.
    WriteLE32(block + 32, 256);
    WriteLE32(block + 36, static_cast<DWORD>(table.count));
    BYTE* colours = block + kHeaderSize;
    for (int i = 0; i < table.count; ++i) {
        // GIF colours come as red, green, blue, while bitmap entries are blue, green, red and a
        // zero byte.
        colours[4 * i + 0] = table.rgb[3 * i + 2];
        colours[4 * i + 1] = table.rgb[3 * i + 1];
        colours[4 * i + 2] = table.rgb[3 * i + 0];
    }
}

// Expects the byte that introduces the image to have been read already. The descriptor's first
// four bytes, the image's position, are not used.
GifResult ReadImage(GifInput& input, const ColourTable* global)
{
    BYTE descriptor[9];
    if (!input.Read(descriptor, sizeof descriptor))
        return {GifStatus::DecodeError, {}};
    const int width = ReadLE16(descriptor + 4);
    const int height = ReadLE16(descriptor + 6);
    const BYTE packed = descriptor[8];
    if (width < 1 || height < 1 || width > kGifMaxDimension || height > kGifMaxDimension)
        return {GifStatus::DecodeError, {}};

    ColourTable local;
    const ColourTable* table = global;
    // A local colour table takes precedence over the global one, and its bytes must be consumed
    // here for the code size to be read next.
    if (packed & 0x80) {
        if (!ReadColourTable(input, packed, local))
            return {GifStatus::DecodeError, {}};
        table = &local;
    }
    if (!table)
        return {GifStatus::NoColourMap, {}};

    const int minimumCodeSize = input.NextByte();
    // Up to 8 keeps each pixel value within a byte.
    if (minimumCodeSize < 1 || minimumCodeSize > 8)
        return {GifStatus::DecodeError, {}};

    GifResult result;
    try {
        // A 5 by 2 picture takes 40 + 1024 + 2 * 8 = 1080 bytes.
        result.block.assign(kHeaderSize + kColourTableSize + RowBytes(width) * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        return {GifStatus::OutOfMemory, {}};
    }
    WriteHeader(result.block.data(), width, height, *table);

    SubBlockReader data(input);
    RowSink rows(result.block.data() + kHeaderSize + kColourTableSize, width, height, RowBytes(width),
                 (packed & 0x40) != 0);
    // The decoder's tables take over 16 KB, so it is kept on the heap.
    const auto decoder = std::make_unique<LzwDecoder>(data, rows, width);
    result.status = decoder->Decode(minimumCodeSize);
    // A failed decode hands back no partial picture.
    if (result.status != GifStatus::Ok)
        result.block.clear();
    return result;
}

} // namespace

GifResult DecodeGif(const GifByteSource& source)
{
    GifInput input(source);
    BYTE header[13];
    // A stream that ends within these three bytes counts as having no signature, not as damaged.
    for (int i = 0; i < 3; ++i) {
        const int b = input.NextByte();
        if (b < 0 || b != "GIF"[i])
            return {GifStatus::NoSignature, {}};
        header[i] = static_cast<BYTE>(b);
    }
    // The other ten bytes hold the version, which is not checked, and the screen description,
    // whose flags are in header[10].
    if (!input.Read(header + 3, sizeof header - 3))
        return {GifStatus::DecodeError, {}};

    ColourTable global;
    const bool hasGlobal = (header[10] & 0x80) != 0;
    if (hasGlobal && !ReadColourTable(input, header[10], global))
        return {GifStatus::DecodeError, {}};

    for (;;) {
        switch (input.NextByte()) {
        case -1:
        case 0x3B:
            return {GifStatus::NoImage, {}};
        case 0x21:
            if (!SkipExtension(input))
                return {GifStatus::NoImage, {}};
            break;
        case 0x2C:
            // The first image ends the walk, whether or not it decodes.
            return ReadImage(input, hasGlobal ? &global : nullptr);
        default:
            break; // stray bytes between blocks are skipped
        }
    }
}
