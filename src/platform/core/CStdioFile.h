#pragma once
// CStdioFile: a buffered CFile with line reading and writing. Text mode (the
// default, or typeText) works as on the system the data was made for: '\n'
// is written as CR LF, and a CR directly before LF is dropped on reading (a
// lone CR stays in the data). typeBinary reads and writes bytes unchanged.
// Positions are always exact byte offsets in the file, in either mode.

#include "platform/core/CFile.h"

#include <memory>

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    // Opens at once; throws CFileException on failure.
    CStdioFile(const char* fileName, UINT openFlags);
    // Writes what is still buffered; errors are lost here, call Close to see them.
    ~CStdioFile() override;

    BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG newLength) override;
    // Writes the buffered data to the file.
    void Flush() override;
    void Close() override;
    void Abort() override;

    // The next line without its end. FALSE with an empty string at the end
    // of the file; a last line without a line end comes back with TRUE.
    virtual BOOL ReadString(CString& line);
    // Up to maxChars - 1 characters, stopping after the first line end,
    // which is kept ('\n' in text mode); always terminated. Returns buffer,
    // or nullptr at the end of the file.
    virtual char* ReadString(char* buffer, UINT maxChars);
    virtual void WriteString(const char* text);

    // The bytes buffered at a time; a binary read of this many or more, or
    // any binary read of a mapped file, bypasses the buffer.
    static constexpr UINT kBufferSize = 4096;

private:
    // The next byte after text-mode translation, or -1 at the end.
    int NextChar();
    // Reads from the file's position past the used-up buffer straight into
    // `out`; the empty buffer then starts after what was read.
    UINT ReadPastBuffer(char* out, UINT count);
    // Loads the next block after the buffered bytes; FALSE at the end.
    bool Refill();
    void BeginReading();
    void BeginWriting();
    // Writes pending bytes or gives back unread ones, so that the file's own
    // position is the logical one again.
    void Settle();
    void ResetBuffer(ULONGLONG filePosition);

    std::unique_ptr<char[]> m_buffer;
    // Bytes of the file from m_bufferPos: while reading, m_count bytes were
    // read and m_cursor of them used; while writing, m_count bytes wait.
    ULONGLONG m_bufferPos = 0;
    UINT m_count = 0;
    UINT m_cursor = 0;
    bool m_writing = false;
    bool m_textMode = true;
};
