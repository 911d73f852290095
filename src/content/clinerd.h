#pragma once
// CLineReadFile: a read-only file with a 2048-byte buffer of its own whose
// one reading operation is ReadLine. CR, LF and CR LF each end a line (a
// CR LF pair split across two buffer loads counts once); line ends are never
// part of the line. Block reads and writes are not supported.

#include "platform/core/CFile.h"

#include <memory>

class CLineReadFile : public CFile {
    DECLARE_DYNAMIC(CLineReadFile)
public:
    static constexpr UINT kBufferSize = 2048;

    CLineReadFile();
    // Opens at once in binary mode; throws CFileException when it cannot.
    CLineReadFile(const char* fileName, UINT openFlags);

    // Opens in binary mode (the text-type flag is dropped) and empties the buffer.
    BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
    // The next line into `line`. FALSE at the end of the file, with the
    // string empty; an empty line gives TRUE with an empty string, and a last
    // line without a line end comes back with TRUE.
    BOOL ReadLine(CString& line);
    // Moves inside the buffer when the target lies in it, else seeks the file
    // and empties the buffer. Returns the new logical position.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    // The position of the next unread byte.
    ULONGLONG GetPosition() const override;
    void Close() override;

    // Not supported: they throw the framework's not-supported exception.
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;

private:
    // Appends the bytes from `pending` up to the cursor.
    void AppendPending(CString& line, UINT pending) const;
    // Reads the next block at the file's position; returns the bytes read.
    UINT Refill();
    void EmptyBuffer(ULONGLONG filePosition);

    std::unique_ptr<BYTE[]> m_buffer;
    UINT m_cursor = 0;
    UINT m_count = 0;
    ULONGLONG m_bufferPosition = 0;
};
