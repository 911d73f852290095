/*
 * Buffers reads and writes through one block of 4096 bytes, which holds either read-ahead or
 * pending writes, with m_writing telling which. While reading, the file's own position is the end
 * of the block, m_bufferPos + m_count; while writing, it is still m_bufferPos. Reads and writes
 * start with BeginReading or BeginWriting, which call Settle on a change of direction, and Seek,
 * SetLength and Close settle before they touch the file. Text mode is translated between the
 * buffer and the caller, so the buffer holds bytes as they stand in the file.
 */
#include "platform/core/CStdioFile.h"

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_buffer(std::make_unique<char[]>(kBufferSize)) {}

CStdioFile::CStdioFile(const char* fileName, UINT openFlags) : CStdioFile()
{
    // The delegated constructor has finished by now, so a throw from here still runs the
    // destructor.
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    // An exception that left a destructor would end the program.
    try {
        if (IsOpen())
            Settle();
    } catch (CException* e) {
        e->Delete();
    }
}

BOOL CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    // Drops the pending bytes of a file that is still open, so Close must come first if they are
    // to be kept.
    Abort();
    if (!CFile::Open(fileName, openFlags & ~UINT(typeText | typeBinary), error))
        return FALSE;
    // With both type flags given, binary wins.
    m_textMode = !(openFlags & typeBinary);
    ResetBuffer(0);
    return TRUE;
}

void CStdioFile::ResetBuffer(ULONGLONG filePosition)
{
    m_bufferPos = filePosition;
    m_count = 0;
    m_cursor = 0;
    m_writing = false;
}

bool CStdioFile::Refill()
{
    // Called with the block used up. The position moves on and the block is emptied before the
    // read, so that a read that throws leaves a consistent empty buffer.
    m_bufferPos += m_count;
    m_count = 0;
    m_cursor = 0;
    m_count = CFile::Read(m_buffer.get(), kBufferSize);
    return m_count > 0;
}

void CStdioFile::BeginReading()
{
    RequireOpen();
    if (m_writing)
        Settle();
}

void CStdioFile::BeginWriting()
{
    RequireOpen();
    if (!m_writing) {
        // Gives back the read-ahead, so that the write lands where the reader stopped: with 10 of
        // 4096 bytes used, the file goes back to byte 10.
        Settle();
        m_writing = true;
    }
}

void CStdioFile::Settle()
{
    if (m_writing) {
        const UINT pending = m_count;
        const ULONGLONG start = m_bufferPos;
        // The buffer is given up before writing, so that a failed write is
        // not repeated by every later call.
        ResetBuffer(start + pending);
        CFile::Write(m_buffer.get(), pending);
    } else if (m_cursor < m_count) {
        const ULONGLONG position = m_bufferPos + m_cursor;
        ResetBuffer(position);
        CFile::Seek(static_cast<LONGLONG>(position), begin);
    } else {
        // Everything read was used, so the file already stands here and needs no seek.
        ResetBuffer(m_bufferPos + m_count);
    }
}

int CStdioFile::NextChar()
{
    if (m_cursor == m_count && !Refill())
        return -1;
    // As unsigned char, byte 0xFF comes back as 255 and cannot be taken for the -1 that marks the
    // end.
    const auto c = static_cast<unsigned char>(m_buffer[m_cursor++]);
    if (c == '\r' && m_textMode) {
        // The LF may be the first byte of the next block.
        if (m_cursor == m_count && !Refill())
            return c;
        if (m_buffer[m_cursor] == '\n') {
            ++m_cursor;
            return '\n';
        }
    }
    return c;
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    BeginReading();
    if (count == 0)
        return 0;
    if (!buffer)
        ThrowOsError(EFAULT);
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    if (m_textMode) {
        // count limits the translated characters, so the file position can move further than the
        // returned number.
        for (int c; done < count && (c = NextChar()) >= 0;)
            out[done++] = static_cast<char>(c);
        return done;
    }
    while (done < count) {
        // With 100 bytes still buffered, a request for 5000 first copies those 100; the other 4900
        // then go past the buffer.
        if (m_cursor == m_count && (count - done >= kBufferSize || IsMapped())) {
            // A block of a buffer or more goes straight into the caller's
            // memory in one read, instead of a buffer at a time; so does any
            // read from a view, which costs no more than the copy.
            const UINT n = ReadPastBuffer(out + done, count - done);
            done += n;
            if (n == 0)
                break;
            continue;
        }
        if (m_cursor == m_count && !Refill())
            break;
        const UINT n = std::min(count - done, m_count - m_cursor);
        std::memcpy(out + done, m_buffer.get() + m_cursor, n);
        m_cursor += n;
        done += n;
    }
    return done;
}

UINT CStdioFile::ReadPastBuffer(char* out, UINT count)
{
    ResetBuffer(m_bufferPos + m_count);
    const UINT n = CFile::Read(out, count);
    // The file has moved on by n bytes, and the empty buffer must start there for Refill and
    // GetPosition to be right.
    ResetBuffer(m_bufferPos + n);
    return n;
}

BOOL CStdioFile::ReadString(CString& line)
{
    BeginReading();
    std::string text;
    bool readAny = false;
    bool ended = false;
    while (!ended && (m_cursor < m_count || Refill())) {
        readAny = true;
        const char* start = m_buffer.get() + m_cursor;
        const UINT available = m_count - m_cursor;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        const UINT length = newline ? static_cast<UINT>(newline - start) : available;
        // A line longer than the block is gathered piece by piece.
        text.append(start, length);
        m_cursor += length;
        if (newline) {
            ++m_cursor;
            ended = true;
        }
    }
    // The CR of a CR LF pair may have come with the previous block.
    if (ended && m_textMode && !text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(std::move(text));
    // An empty line also gives TRUE, so callers must loop on the result and not on the text.
    return readAny ? TRUE : FALSE;
}

char* CStdioFile::ReadString(char* buffer, UINT maxChars)
{
    BeginReading();
    if (!buffer || maxChars == 0)
        return nullptr;
    UINT done = 0;
    bool readAny = false;
    // Keeps one place for the terminator; the rest of a longer line waits for the next call.
    while (done + 1 < maxChars) {
        const int c = NextChar();
        if (c < 0)
            break;
        readAny = true;
        buffer[done++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buffer[done] = '\0';
    return readAny ? buffer : nullptr;
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    BeginWriting();
    if (count == 0)
        return;
    if (!buffer)
        ThrowOsError(EFAULT);
    const auto* in = static_cast<const char*>(buffer);
    for (UINT i = 0; i < count; ++i) {
        // Room for a CR LF pair.
        if (m_count + 2 > kBufferSize) {
            // Reached with 4095 or 4096 bytes waiting. Settle clears m_writing, and unless it is
            // set again the following bytes would count as read-ahead.
            Settle();
            m_writing = true;
        }
        if (in[i] == '\n' && m_textMode)
            m_buffer[m_count++] = '\r';
        m_buffer[m_count++] = in[i];
    }
}

void CStdioFile::WriteString(const char* text)
{
    if (text)
        Write(text, static_cast<UINT>(std::strlen(text)));
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    RequireOpen();
    if (!m_writing && (from == begin || from == current)) {
        // A target inside the buffered block only moves the cursor.
        const LONGLONG base = from == begin ? 0 : static_cast<LONGLONG>(m_bufferPos + m_cursor);
        LONGLONG target;
        // An overflowing sum is left to CFile::Seek. A target right at the end of the block is
        // accepted, as the next read then refills.
        if (!__builtin_add_overflow(base, offset, &target) && target >= static_cast<LONGLONG>(m_bufferPos) &&
            target <= static_cast<LONGLONG>(m_bufferPos + m_count)) {
            m_cursor = static_cast<UINT>(target - static_cast<LONGLONG>(m_bufferPos));
            return static_cast<ULONGLONG>(target);
        }
    }
    // Pending bytes belong at the old position, and an offset from the current position must count
    // from the logical one, so this comes before the seek.
    Settle();
    const ULONGLONG position = CFile::Seek(offset, from);
    ResetBuffer(position);
    return position;
}

ULONGLONG CStdioFile::GetPosition() const
{
    RequireOpen();
    return m_bufferPos + (m_writing ? m_count : m_cursor);
}

ULONGLONG CStdioFile::GetLength() const
{
    // Pending bytes may overwrite or extend the file: with 100 bytes on disk and writing from 90,
    // 5 pending bytes give 100 and 20 give 110.
    const ULONGLONG onDisk = CFile::GetLength();
    return m_writing ? std::max(onDisk, m_bufferPos + m_count) : onDisk;
}

void CStdioFile::SetLength(ULONGLONG newLength)
{
    RequireOpen();
    Settle();
    CFile::SetLength(newLength);
    // Relies on CFile::SetLength leaving the file's position at the new end.
    ResetBuffer(newLength);
}

void CStdioFile::Flush()
{
    RequireOpen();
    if (m_writing)
        Settle();
}

void CStdioFile::Close()
{
    if (!IsOpen())
        return;
    try {
        Settle();
    } catch (CException*) {
        // Closes the file even though its last bytes could not be written; the caller still gets
        // the exception.
        Abort();
        throw;
    }
    ResetBuffer(0);
    CFile::Close();
}

void CStdioFile::Abort()
{
    ResetBuffer(0);
    CFile::Abort();
}
