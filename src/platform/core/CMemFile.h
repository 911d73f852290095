#pragma once
// CMemFile: a file in memory that grows as it is written. It needs no path
// and is always open; Close and Abort empty it.
//
// Memory: a file made with grow bytes owns its block and frees it. An
// attached block stays its owner's; when the file has to grow past it, the
// contents move to a block of the file's own (the attached one is never
// reallocated or freed). Detach hands the current block to the caller: the
// attached block itself, or, when the file had to move, a block from malloc
// that the caller releases with free().

#include "platform/core/CFile.h"

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    // An empty file that grows in steps of growBytes (0: it cannot grow).
    explicit CMemFile(UINT growBytes = 1024);
    CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
    ~CMemFile() override;

    // With growBytes 0 the block's bufferSize bytes are the file's contents
    // and the file cannot grow beyond them; otherwise the block is room for
    // an empty file. The previous contents are dropped.
    void Attach(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
    // Gives up the block (see above) and leaves the file empty.
    BYTE* Detach();

    // Memory files are not opened by name: throws CNotSupportedException.
    BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    // Throws CMemoryException when the file would have to grow and cannot.
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_size; }
    // The position stays, unless it would lie beyond the new end.
    void SetLength(ULONGLONG newLength) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }
    BOOL IsOpen() const override { return TRUE; }

private:
    // Makes room for at least size bytes.
    void Reserve(size_t size);
    void Release();

    BYTE* m_data = nullptr;
    size_t m_capacity = 0;
    size_t m_size = 0;
    size_t m_position = 0;
    UINT m_growBytes;
    bool m_ownsData = false;
};
