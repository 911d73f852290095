#pragma once
// A bounds-checked little-endian view of bytes read from a file. Every read
// outside the bytes gives 0; callers check with Has before they rely on a
// value, so that no offset or count taken from a file reaches past the data.

#include "platform/core/Types.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>

class ByteView {
public:
    ByteView() = default;
    ByteView(const BYTE* data, std::size_t size) : m_data(data), m_size(size) {}

    const BYTE* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }

    // TRUE when count bytes from offset lie inside the view.
    bool Has(std::size_t offset, std::size_t count) const
    {
        return offset <= m_size && count <= m_size - offset;
    }

    BYTE U8(std::size_t offset) const { return Has(offset, 1) ? m_data[offset] : 0; }
    WORD U16(std::size_t offset) const { return Has(offset, 2) ? ReadLE16(m_data + offset) : 0; }
    DWORD U32(std::size_t offset) const { return Has(offset, 4) ? ReadLE32(m_data + offset) : 0; }
    SHORT S16(std::size_t offset) const { return static_cast<SHORT>(U16(offset)); }

    // The NUL-terminated text at offset whose terminator lies before limit
    // (and inside the view); none when it is not terminated there.
    std::optional<std::string_view> String(std::size_t offset, std::size_t limit) const
    {
        const std::size_t end = limit < m_size ? limit : m_size;
        if (offset >= end)
            return std::nullopt;
        const void* nul = std::memchr(m_data + offset, 0, end - offset);
        if (!nul)
            return std::nullopt;
        const auto length = static_cast<std::size_t>(static_cast<const BYTE*>(nul) - (m_data + offset));
        return std::string_view(reinterpret_cast<const char*>(m_data + offset), length);
    }

private:
    const BYTE* m_data = nullptr;
    std::size_t m_size = 0;
};
