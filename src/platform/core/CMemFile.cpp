/*
 * Keeps a file's contents in one memory block. Write and SetLength call Reserve before they change
 * the contents, size or position, so a failed allocation leaves the file as it was. m_size never
 * exceeds m_capacity, while Seek may put m_position beyond m_size. m_ownsData tells whether
 * Release frees the block or leaves it to the caller of Attach.
 */
#include "platform/core/CMemFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes) : m_growBytes(growBytes)
{
    Attach(buffer, bufferSize, growBytes);
}

CMemFile::~CMemFile()
{
    Release();
}

void CMemFile::Release()
{
    if (m_ownsData)
        std::free(m_data);
    m_data = nullptr;
    m_ownsData = false;
    m_capacity = 0;
    m_size = 0;
    m_position = 0;
}

void CMemFile::Attach(BYTE* buffer, UINT bufferSize, UINT growBytes)
{
    Release();
    m_data = buffer;
    m_capacity = buffer ? bufferSize : 0;
    m_size = growBytes == 0 ? m_capacity : 0;
    m_growBytes = growBytes;
}

BYTE* CMemFile::Detach()
{
    BYTE* data = m_data;
    // Cleared first, or Release would free the block being handed out.
    m_ownsData = false;
    Release();
    return data;
}

BOOL CMemFile::Open(const char*, UINT, CFileException*)
{
    AfxThrowNotSupportedException();
}

void CMemFile::Reserve(size_t size)
{
    if (size <= m_capacity)
        return;
    if (m_growBytes == 0)
        AfxThrowMemoryException();
    // Steps of growBytes, at least half again the current room, so that long
    // runs of small writes stay linear.
    size_t wanted = std::max(size, m_capacity + m_capacity / 2);
    const size_t step = m_growBytes;
    if (wanted > SIZE_MAX - step)
        AfxThrowMemoryException();
    // Rounds up to a multiple of step: with steps of 1024 and a full block of 1024, one more byte
    // asks for 1536 and gets 2048.
    wanted = (wanted + step - 1) / step * step;
    BYTE* grown;
    if (m_ownsData) {
        grown = static_cast<BYTE*>(std::realloc(m_data, wanted));
    } else {
        grown = static_cast<BYTE*>(std::malloc(wanted));
        if (grown && m_size > 0)
            std::memcpy(grown, m_data, m_size);
    }
    // After a failed realloc the old block is intact and m_data still points to it.
    if (!grown)
        AfxThrowMemoryException();
    m_data = grown;
    m_capacity = wanted;
    m_ownsData = true;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // Also keeps the unsigned m_size - m_position below from wrapping after a seek beyond the end.
    if (m_position >= m_size || count == 0)
        return 0;
    if (!buffer)
        ThrowOsError(EFAULT);
    const size_t n = std::min<size_t>(count, m_size - m_position);
    std::memcpy(buffer, m_data + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    if (!buffer)
        ThrowOsError(EFAULT);
    const size_t end = m_position + count;
    Reserve(end);
    // A write after a seek beyond the end leaves zeros in the gap.
    if (m_position > m_size)
        std::memset(m_data + m_size, 0, m_position - m_size);
    std::memcpy(m_data + m_position, buffer, count);
    m_position = end;
    // With size 10 and position 15, writing 4 bytes zeroes 10 to 14 and makes the size 19;
    // overwriting inside the file keeps its size.
    m_size = std::max(m_size, end);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base;
    switch (from) {
    case begin: base = 0; break;
    case current: base = static_cast<LONGLONG>(m_position); break;
    case end: base = static_cast<LONGLONG>(m_size); break;
    default: ThrowCause(CFileException::badSeek, EINVAL);
    }
    LONGLONG target;
    // With size 100, offset -10 from the end gives 90 and -101 throws. Seeking reserves no memory.
    if (__builtin_add_overflow(base, offset, &target) || target < 0)
        ThrowCause(CFileException::badSeek, EINVAL);
    m_position = static_cast<size_t>(target);
    return m_position;
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    if (newLength > SIZE_MAX / 2)
        AfxThrowMemoryException();
    const auto length = static_cast<size_t>(newLength);
    Reserve(length);
    // Bytes past m_size may be left over from a longer length, so they are cleared.
    if (length > m_size)
        std::memset(m_data + m_size, 0, length - m_size);
    m_size = length;
    m_position = std::min(m_position, m_size);
}

void CMemFile::Close()
{
    // m_growBytes stays, so a file that can grow can be written again.
    Release();
}
