/*
 * Reads, writes and seeks share one position into a public vector, so a test can look at the bytes
 * directly after an archive has written them. Close and Abort do nothing, and the contents stay
 * readable after either.
 */
#pragma once
// A CFile over a byte vector for archive tests. Reads hand out at most
// `readLimit` bytes at a time, as a slow device or a pipe may.

#include "platform/core/CFile.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

class VectorFile : public CFile {
public:
    explicit VectorFile(std::vector<BYTE> initial = {}, UINT readLimit = UINT_MAX)
        : bytes(std::move(initial)), m_readLimit(readLimit)
    {
        m_strFileName = "/notes/test.dat";
    }

    UINT Read(void* buffer, UINT count) override
    {
        // A position past the end leaves nothing to read instead of wrapping below zero. With 10
        // bytes, position 8, count 5 and a limit of 3, n is min(5, 2, 3) = 2.
        const std::size_t available = m_position < bytes.size() ? bytes.size() - m_position : 0;
        const UINT n = static_cast<UINT>(std::min<std::size_t>({count, available, m_readLimit}));
        if (n > 0)
            std::memcpy(buffer, bytes.data() + m_position, n);
        m_position += n;
        return n;
    }
    void Write(const void* buffer, UINT count) override
    {
        // Writing past the end fills the gap with zeros: 4 bytes, position 6 and count 2 give 8
        // bytes, of which 4 and 5 are zero.
        if (m_position + count > bytes.size())
            bytes.resize(m_position + count);
        if (count > 0)
            std::memcpy(bytes.data() + m_position, buffer, count);
        m_position += count;
    }
    ULONGLONG Seek(LONGLONG offset, UINT from) override
    {
        const LONGLONG base = from == begin ? 0 : from == current ? static_cast<LONGLONG>(m_position)
                                                                   : static_cast<LONGLONG>(bytes.size());
        if (base + offset < 0)
            AfxThrowFileException(CFileException::badSeek);
        m_position = static_cast<std::size_t>(base + offset);
        return m_position;
    }
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return bytes.size(); }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}
    BOOL IsOpen() const override { return TRUE; }

    std::vector<BYTE> bytes;

private:
    std::size_t m_position = 0;
    UINT m_readLimit;
};
