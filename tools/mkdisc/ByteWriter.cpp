/*
 * Builds binary data in memory, low byte first, either in a ByteWriter or at the end of a string.
 * Writing calls extend the buffer, while the Patch calls replace bytes already there and never
 * change its size. Values too large for an 8-bit or 16-bit field throw instead of being cut off.
 */
#include "mkdisc/ByteWriter.h"

#include <stdexcept>

namespace mkdisc {

void ByteWriter::U8(std::uint32_t value)
{
    if (value > 0xFF)
        throw std::range_error("byte field out of range");
    m_bytes.push_back(static_cast<std::uint8_t>(value));
}

// 0x1234 is stored as 0x34, 0x12.
void ByteWriter::U16(std::uint32_t value)
{
    if (value > 0xFFFF)
        throw std::range_error("16-bit field out of range");
    m_bytes.push_back(static_cast<std::uint8_t>(value));
    m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::Append(const Bytes& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Append(std::string_view text)
{
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void ByteWriter::CString(std::string_view text)
{
    // A NUL inside the text would end the string early for a reader that stops at the terminator.
    if (text.find('\0') != std::string_view::npos)
        throw std::invalid_argument("string holds a NUL byte");
    Append(text);
    m_bytes.push_back(0);
}

void ByteWriter::Zeros(std::size_t count)
{
    m_bytes.insert(m_bytes.end(), count, 0);
}

void ByteWriter::AlignTo(std::size_t alignment)
{
    // With 10 bytes and an alignment of 4 the rest is 2, so 2 zeros follow; a size already aligned
    // gets none. The alignment must not be 0.
    const std::size_t rest = m_bytes.size() % alignment;
    if (rest != 0)
        Zeros(alignment - rest);
}

void ByteWriter::CheckPatch(std::size_t at, std::size_t width) const
{
    // Subtracting instead of adding at + width avoids overflow for a huge at, and the first test
    // keeps the subtraction from wrapping.
    if (at > m_bytes.size() || m_bytes.size() - at < width)
        throw std::out_of_range("patch outside the buffer");
}

void ByteWriter::PatchU8(std::size_t at, std::uint32_t value)
{
    CheckPatch(at, 1);
    if (value > 0xFF)
        throw std::range_error("byte field out of range");
    m_bytes[at] = static_cast<std::uint8_t>(value);
}

void ByteWriter::PatchU16(std::size_t at, std::uint32_t value)
{
    // Both checks come before the first store, so a rejected patch leaves the buffer unchanged.
    CheckPatch(at, 2);
    if (value > 0xFFFF)
        throw std::range_error("16-bit field out of range");
    m_bytes[at] = static_cast<std::uint8_t>(value);
    m_bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void ByteWriter::PatchU32(std::size_t at, std::uint32_t value)
{
    CheckPatch(at, 4);
    for (int i = 0; i < 4; ++i)
        m_bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void AppendU16(std::string& out, std::uint32_t value)
{
    if (value > 0xFFFF)
        throw std::range_error("16-bit field out of range");
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void AppendU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace mkdisc
