/*
 * Reads lines through a buffer that runs ahead of the file. m_bufferPosition is the file offset of
 * the buffer's first byte, and adding m_cursor gives the position callers see, while the base file
 * already stands behind the buffered bytes. ReadLine, Seek and Close keep these values in step.
 */
#include "content/clinerd.h"

IMPLEMENT_DYNAMIC(CLineReadFile, CFile)

namespace {

UINT BinaryFlags(UINT openFlags)
{
    return (openFlags & ~static_cast<UINT>(CFile::typeText)) | CFile::typeBinary;
}

} // namespace

CLineReadFile::CLineReadFile() : m_buffer(std::make_unique<BYTE[]>(kBufferSize)) {}

CLineReadFile::CLineReadFile(const char* fileName, UINT openFlags) : CLineReadFile()
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CLineReadFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    if (!CFile::Open(fileName, BinaryFlags(openFlags), error))
        return FALSE;
    EmptyBuffer(0);
    return TRUE;
}

BOOL CLineReadFile::ReadLine(CString& line)
{
    line.Empty();
    // Start of the bytes not yet copied to the line; they must be appended before Refill
    // overwrites the buffer.
    UINT pending = m_cursor;
    bool readAny = false;
    for (;;) {
        if (m_cursor >= m_count) {
            if (m_cursor > pending) {
                AppendPending(line, pending);
                readAny = true;
            }
            if (Refill() == 0)
                return readAny ? TRUE : FALSE;
            pending = 0;
            continue;
        }
        const BYTE c = m_buffer[m_cursor];
        if (c == '\r' || c == '\n')
            break;
        ++m_cursor;
    }
    AppendPending(line, pending);

    const BYTE end = m_buffer[m_cursor++];
    if (end == '\r') {
        // A CR was the last buffered byte, so the next block is needed to see whether an LF
        // belongs to it.
        if (m_cursor >= m_count)
            Refill();
        if (m_cursor < m_count && m_buffer[m_cursor] == '\n')
            ++m_cursor;
    }
    return TRUE;
}

void CLineReadFile::AppendPending(CString& line, UINT pending) const
{
    line += CString(reinterpret_cast<const char*>(m_buffer.get() + pending), static_cast<int>(m_cursor - pending));
}

UINT CLineReadFile::Refill()
{
    // The base call is needed, since the override returns the logical position.
    m_bufferPosition = CFile::GetPosition();
    m_cursor = 0;
    m_count = CFile::Read(m_buffer.get(), kBufferSize);
    return m_count;
}

void CLineReadFile::EmptyBuffer(ULONGLONG filePosition)
{
    m_bufferPosition = filePosition;
    m_cursor = 0;
    m_count = 0;
}

ULONGLONG CLineReadFile::Seek(LONGLONG offset, UINT from)
{
    if (from == end) {
        EmptyBuffer(CFile::Seek(offset, end));
        return m_bufferPosition;
    }
    // Relative moves count from the logical position: buffer at 2048, cursor 100 and offset 10
    // give 2158.
    const LONGLONG target = from == current ? offset + static_cast<LONGLONG>(GetPosition()) : offset;
    const auto bufferStart = static_cast<LONGLONG>(m_bufferPosition);
    // The buffer's end is allowed, because the base file stands exactly there for the next Refill.
    if (target >= bufferStart && target <= bufferStart + static_cast<LONGLONG>(m_count)) {
        m_cursor = static_cast<UINT>(target - bufferStart);
        return static_cast<ULONGLONG>(target);
    }
    EmptyBuffer(CFile::Seek(target, begin));
    return static_cast<ULONGLONG>(target);
}

ULONGLONG CLineReadFile::GetPosition() const
{
    return m_bufferPosition + m_cursor;
}

void CLineReadFile::Close()
{
    CFile::Close();
    EmptyBuffer(0);
}

UINT CLineReadFile::Read(void*, UINT)
{
    AfxThrowNotSupportedException();
}

void CLineReadFile::Write(const void*, UINT)
{
    AfxThrowNotSupportedException();
}
