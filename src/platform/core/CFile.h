#pragma once
// CFile: binary file over the operating system's file descriptors, without
// buffering of its own. A regular file keeps its position here and is read
// and written at it (pread, pwrite), so that a seek costs no system call and
// a read at an offset one call; pipes and devices use the descriptor's own.
// A regular file opened only for reading with osRandomAccess is read from a
// view of it mapped into memory (MappedView.h), without a system call per
// read; the part of it past the view, if it grew, is read as usual. Every
// path goes through the path resolver (PathResolver.h): `\` and `/` both
// separate and components are matched without regard to case when the
// exact name does not exist; refused paths fail with CFileException::badPath. Errors carry the framework's causes
// (CFileException::ErrnoToCause) with the errno value as the OS error.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
#include "platform/core/Exceptions.h"

#include <cstdint>
#include <memory>

class MappedView;

using ULONGLONG = std::uint64_t;
using LONGLONG = std::int64_t;

struct CFileStatus {
    CTime m_ctime;
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0; // 0x01 read-only, 0x10 directory
    char m_szFullName[4096] = {};
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    // The framework's open flags. The share modes are accepted and have no
    // effect: Linux gives no mandatory sharing locks. Descriptors are never
    // inherited by started programs, so modeNoInherit is always in force.
    // modeCreate without modeNoTruncate empties an existing file.
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        osRandomAccess = 0x40000,
        // Accepts a pipe or a device at the path, opened as its kind asks
        // (a pipe waits there for its other end).
        osPipeOrDevice = 0x100000,
        // Creates a new file: fails (EEXIST) when anything is at the name,
        // a symbolic link included, so that nothing there is followed or
        // reused. Temporary files are made so (FileReplacement.h).
        modeCreateNew = 0x200000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
    enum Attribute : BYTE { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10, archive = 0x20 };

    CFile();
    // Opens at once; throws CFileException on failure.
    CFile(const char* fileName, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with the cause in *error when given.
    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    // Reads up to count bytes; returns how many were read (0 at the end).
    virtual UINT Read(void* buffer, UINT count);
    // Writes all bytes or throws (diskFull, hardIO, ...).
    virtual void Write(const void* buffer, UINT count);
    // Returns the new position. Seeking beyond the end is allowed; before the
    // start it throws badSeek.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    // Cuts or extends (with zeros) the file; the position moves to newLength.
    virtual void SetLength(ULONGLONG newLength);
    // Hands the written data to the device (fsync).
    virtual void Flush();
    // Closes (closing a closed file does nothing); a failure to close throws.
    virtual void Close();
    // Closes without throwing.
    virtual void Abort();
    virtual BOOL IsOpen() const { return m_fd >= 0; }
    // Whether reads come from a view of the file in memory (osRandomAccess).
    bool IsMapped() const { return m_view != nullptr; }

    // The resolved full path the file was opened with, and its last component.
    virtual CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;

    // FALSE when the file is not open or cannot be examined. m_ctime is the
    // time of the last status change (Linux keeps no creation time everywhere).
    BOOL GetStatus(CFileStatus& status) const;
    static BOOL GetStatus(const char* fileName, CFileStatus& status);
    // Both throw CFileException on failure. Rename does not replace an
    // existing file (accessDenied), as on the system the code was made for.
    static void Remove(const char* fileName);
    static void Rename(const char* oldName, const char* newName);
    // Moves oldName over newName in one step, replacing newName when it
    // exists, and makes the change durable: whoever opens newName finds the
    // old file or the new one, never neither nor half of one. Throws
    // CFileException on failure (newName is then unchanged).
    static void Replace(const char* oldName, const char* newName);

protected:
    // Gives the temporary file the permissions of the file it replaces.
    friend class CFileReplacement;

    // Throws the CFileException for an errno value, naming this file.
    [[noreturn]] void ThrowOsError(int error) const;
    [[noreturn]] void ThrowCause(int cause, int error) const;
    // Throws invalidFile when the file is not open.
    void RequireOpen() const;

    int m_fd = -1;
    // For a regular file, the position reads and writes start from.
    bool m_positional = false;
    ULONGLONG m_position = 0;
    std::unique_ptr<MappedView> m_view;
    CString m_strFileName;
    // The resolved path in the file system's encoding.
    std::string m_nativePath;
};
