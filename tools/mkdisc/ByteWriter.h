// A growing byte buffer written in little-endian order, with patching of
// fields whose values are known only later (offsets, counts, lengths); and
// the same little-endian fields appended to a file built up as a string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mkdisc {

using Bytes = std::vector<std::uint8_t>;

class ByteWriter {
public:
    std::size_t Size() const { return m_bytes.size(); }
    const Bytes& Data() const { return m_bytes; }
    Bytes Take() { return std::move(m_bytes); }

    void U8(std::uint32_t value);
    void U16(std::uint32_t value);
    void U32(std::uint32_t value);
    void I16(std::int32_t value) { U16(static_cast<std::uint16_t>(value)); }
    void Append(const Bytes& bytes);
    void Append(std::string_view text);
    // Text followed by its NUL terminator.
    void CString(std::string_view text);
    void Zeros(std::size_t count);
    // Pads with zeros up to the next multiple of alignment.
    void AlignTo(std::size_t alignment);

    // Overwrite a field already written. Throws when it lies outside the buffer.
    void PatchU8(std::size_t at, std::uint32_t value);
    void PatchU16(std::size_t at, std::uint32_t value);
    void PatchU32(std::size_t at, std::uint32_t value);

private:
    void CheckPatch(std::size_t at, std::size_t width) const;
    Bytes m_bytes;
};

// Appends a 16-bit or 32-bit little-endian field to out. AppendU16 throws
// for a value that does not fit, as ByteWriter::U16 does.
void AppendU16(std::string& out, std::uint32_t value);
void AppendU32(std::string& out, std::uint32_t value);

}  // namespace mkdisc
