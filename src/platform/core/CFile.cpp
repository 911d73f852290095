/*
 * Wraps a POSIX file descriptor in a file object whose failures become CFileException causes. Open
 * resolves the path, opens it and checks what kind of file it got, and sets the members once those
 * checks pass; the reading, writing and seeking methods work from that state. A regular file is
 * read and written at the offset kept in m_position, while a pipe or device uses the kernel's own
 * offset. Reads may first be served from a mapped view made by Open. Close and Abort both return
 * the object to the unopened state, but Abort reports no error. The functions that rename or
 * delete by path drop remembered path resolutions first.
 */
#include "platform/core/CFile.h"

#include "platform/core/FolderSync.h"
#include "platform/core/MappedView.h"
#include "platform/core/PathResolver.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// Fills error (when given) and returns FALSE.
BOOL Fail(CFileException* error, int cause, int osError, const char* fileName)
{
    if (error) {
        error->m_cause = cause;
        error->m_lOsError = osError;
        error->m_strFileName = fileName ? fileName : "";
    }
    return FALSE;
}

bool PathExists(const std::string& native)
{
    // The link itself is examined, not its target, so a dangling symbolic link counts as existing.
    // The error code overload makes a failed lookup, such as one in a denied folder, give false
    // instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(native, ec));
}

// A missing file is fileNotFound, a missing folder on the way badPath.
int OpenFailureCause(int error, const std::string& native)
{
    // ENOENT does not say which part of the path is missing, so the parent is looked up: for
    // /a/b/c.txt with no folder /a/b the cause is badPath, and with the folder there the errno
    // mapping decides.
    if (error == ENOENT) {
        std::error_code ec;
        if (!std::filesystem::is_directory(std::filesystem::path(native).parent_path(), ec))
            return CFileException::badPath;
    }
    return CFileException::ErrnoToCause(error);
}

int OpenFlagsFor(UINT openFlags)
{
    // Programs started later through exec do not inherit the descriptor.
    int flags = O_CLOEXEC;
    // Without it a pipe holds the open until its other end comes; a regular
    // file does not heed the flag, and anything else is refused after the open.
    if (!(openFlags & CFile::osPipeOrDevice))
        flags |= O_NONBLOCK;
    // The access mode is a two-bit number rather than separate flags, so it is masked and compared
    // as a whole; a value other than modeRead or modeWrite opens for both.
    switch (openFlags & 0x3) {
    case CFile::modeRead: flags |= O_RDONLY; break;
    case CFile::modeWrite: flags |= O_WRONLY; break;
    default: flags |= O_RDWR; break;
    }
    // modeCreateNew is tested first and wins when both create flags are given. O_EXCL makes an
    // existing name fail with EEXIST, so there is nothing to truncate in this branch.
    if (openFlags & CFile::modeCreateNew) {
        flags |= O_CREAT | O_EXCL | O_NOFOLLOW;
    } else if (openFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        // With modeNoTruncate an existing file keeps its contents and a missing one is still
        // created.
        if (!(openFlags & CFile::modeNoTruncate))
            flags |= O_TRUNC;
    }
    return flags;
}

// Opens a native path, retrying when interrupted; -1 with errno on failure.
int OpenNative(const std::string& native, UINT openFlags)
{
    // The mode 0666 is reduced by the process umask: 022 leaves 0644. It matters when the open
    // creates the file.
    int fd;
    do
        fd = ::open(native.c_str(), OpenFlagsFor(openFlags), 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// st and native must describe the same file, because the write permission is asked by name while
// the rest comes from st. path is the name reported to the caller.
void FillStatus(const struct stat& st, const std::string& native, const CString& path, CFileStatus& status)
{
    // POSIX stat has no creation time; st_ctime is the last change of the inode, which a chmod
    // also moves.
    status.m_ctime = CTime(st.st_ctime);
    status.m_mtime = CTime(st.st_mtime);
    status.m_atime = CTime(st.st_atime);
    status.m_size = static_cast<ULONGLONG>(st.st_size);
    status.m_attribute = CFile::normal;
    if (S_ISDIR(st.st_mode))
        status.m_attribute |= CFile::directory;
    // Read-only: nobody may write it (the attribute as users set it), or we
    // may not (a disc, a protected folder).
    if ((st.st_mode & 0222) == 0 || ::access(native.c_str(), W_OK) != 0)
        status.m_attribute |= CFile::readOnly;
    // One byte is kept for the terminator; a longer path is cut off without an error.
    const size_t n = std::min<size_t>(static_cast<size_t>(path.GetLength()), sizeof status.m_szFullName - 1);
    std::memcpy(status.m_szFullName, path.GetString(), n);
    status.m_szFullName[n] = '\0';
}

} // namespace

CFile::CFile() = default;

CFile::CFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

// Abort is used because an exception leaving a destructor ends the program. A caller who needs to
// hear of a failing close must call Close first.
CFile::~CFile()
{
    Abort();
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    // A file still open is dropped here, so a failed Open leaves the object unopened rather than
    // on its former file. The qualified name picks this class's Abort even when a derived class
    // declares its own.
    CFile::Abort();
    // A file only read keeps its resolved path for the next open; one that
    // may be created can change what other paths resolve to.
    const bool readOnly = (openFlags & 0x3) == modeRead && (openFlags & (modeCreate | modeCreateNew)) == 0;
    ResolvedPath resolved = readOnly ? ResolveRememberedPath(fileName) : ResolvePath(fileName);
    if (!resolved)
        return Fail(error, CFileException::badPath, EINVAL, fileName);

    int fd = OpenNative(resolved.native, openFlags);
    // errno is saved at once, since the resolver calls below may overwrite it.
    int osError = fd < 0 ? errno : 0;
    if (fd < 0 && readOnly) {
        // The kept answer may be out of date: look again once.
        ForgetResolvedPath(fileName);
        ResolvedPath fresh = ResolveRememberedPath(fileName);
        // Opening the same native path again would repeat the failure, so a second try needs a
        // different answer; otherwise the first osError stands.
        if (fresh && fresh.native != resolved.native) {
            resolved = std::move(fresh);
            fd = OpenNative(resolved.native, openFlags);
            osError = fd < 0 ? errno : 0;
        }
    }
    // A pipe without a reader refuses a write-only open that does not wait,
    // and so does a socket any open.
    if (fd < 0 && osError == ENXIO && !(openFlags & osPipeOrDevice))
        return Fail(error, CFileException::accessDenied, osError, fileName);
    if (fd < 0)
        return Fail(error, OpenFailureCause(osError, resolved.native), osError, fileName);
    // Done as soon as the open succeeds, so it also covers an open refused by the checks below,
    // which may already have created a file.
    if (openFlags & (modeCreate | modeCreateNew))
        ForgetResolvedPaths();
    // The type is asked of the descriptor, not the path, so it describes the file actually opened
    // even if the name has since been given to another.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        osError = errno;
        ::close(fd);
        return Fail(error, CFileException::ErrnoToCause(osError), osError, fileName);
    }
    // The system lets a folder be opened for reading, so it has to be refused here.
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Fail(error, CFileException::accessDenied, EISDIR, fileName);
    }
    if (!S_ISREG(st.st_mode) && !(openFlags & osPipeOrDevice)) {
        ::close(fd);
        return Fail(error, CFileException::accessDenied, EACCES, fileName);
    }
    m_fd = fd;
    // Chooses between pread or pwrite at m_position and plain read or write for the object's whole
    // time open; Seek and GetPosition follow the same switch.
    m_positional = S_ISREG(st.st_mode);
    m_position = 0;
    if (m_positional && readOnly && (openFlags & osRandomAccess))
        m_view = MappedView::Map(fd, static_cast<std::size_t>(st.st_size));
    m_strFileName = resolved.path;
    m_nativePath = resolved.native;
    return TRUE;
}

// Fills the buffer as far as the data goes, looping over short reads, so a result below count
// means the end was reached. On a pipe this waits until count bytes have come or the writers have
// closed.
UINT CFile::Read(void* buffer, UINT count)
{
    RequireOpen();
    // The open check comes first, so a zero-length read of a closed file still throws, while a
    // null buffer is accepted when count is 0.
    if (count == 0)
        return 0;
    if (!buffer)
        ThrowOsError(EFAULT);
    auto* bytes = static_cast<BYTE*>(buffer);
    UINT done = 0;
    // The view covers the length the file had at Open; later bytes come from the loop below. With
    // a view of 1000 bytes, position 960 and count 100, 40 bytes are copied here and pread is
    // asked for the other 60.
    if (m_view && m_position < m_view->Length()) {
        const UINT n = static_cast<UINT>(std::min<ULONGLONG>(count, m_view->Length() - m_position));
        if (m_view->CopyOut(bytes, static_cast<std::size_t>(m_position), n)) {
            done = n;
            m_position += n;
        } else {
            // The storage failed under the view: the reads below report it.
            m_view.reset();
        }
    }
    while (done < count) {
        const ssize_t n = m_positional ? ::pread(m_fd, bytes + done, count - done, static_cast<off_t>(m_position))
                                       : ::read(m_fd, bytes + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Bytes from earlier passes stay in the buffer and m_position has moved past them,
            // though the caller gets no count.
            ThrowOsError(errno);
        }
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
        m_position += static_cast<ULONGLONG>(n);
    }
    return done;
}

// Writes the whole count or throws. If 4096 of 8192 bytes are accepted, the next pass continues
// from byte 4096; on a later failure m_position stands after the part already written.
void CFile::Write(const void* buffer, UINT count)
{
    RequireOpen();
    if (count == 0)
        return;
    if (!buffer)
        ThrowOsError(EFAULT);
    const auto* bytes = static_cast<const BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = m_positional ? ::pwrite(m_fd, bytes + done, count - done, static_cast<off_t>(m_position))
                                       : ::write(m_fd, bytes + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowOsError(errno);
        }
        // A result of 0 carries no errno and would repeat forever, so it is reported as a full
        // disk.
        if (n == 0)
            ThrowOsError(ENOSPC);
        done += static_cast<UINT>(n);
        m_position += static_cast<ULONGLONG>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    RequireOpen();
    int whence;
    switch (from) {
    case begin: whence = SEEK_SET; break;
    case current: whence = SEEK_CUR; break;
    case end: whence = SEEK_END; break;
    default: ThrowCause(CFileException::badSeek, EINVAL);
    }
    // For a regular file this just changes m_position. Going past the end is allowed: the file
    // does not grow until something is written there, and the gap then reads as zeros.
    if (m_positional) {
        const LONGLONG base = whence == SEEK_SET ? 0
                              : whence == SEEK_CUR ? static_cast<LONGLONG>(m_position)
                                                   : static_cast<LONGLONG>(CFile::GetLength());
        LONGLONG target;
        // From position 100, an offset of -150 gives -50 and throws badSeek with the position
        // still 100. The builtin catches sums that do not fit in 64 bits.
        if (__builtin_add_overflow(base, offset, &target) || target < 0)
            ThrowCause(CFileException::badSeek, EINVAL);
        m_position = static_cast<ULONGLONG>(target);
        return m_position;
    }
    const off_t position = ::lseek(m_fd, static_cast<off_t>(offset), whence);
    if (position < 0) {
        const int osError = errno;
        ThrowCause(osError == EINVAL || osError == ESPIPE ? CFileException::badSeek : CFileException::ErrnoToCause(osError), osError);
    }
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const
{
    RequireOpen();
    if (m_positional)
        return m_position;
    // Moving by 0 from the current place reports the offset without changing it; a pipe has none
    // and ends in badSeek.
    const off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    if (position < 0)
        ThrowCause(CFileException::badSeek, errno);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    RequireOpen();
    struct stat st {};
    // Asked of the system on each call, so growth through another descriptor is seen, unlike the
    // length fixed in the view.
    if (::fstat(m_fd, &st) != 0)
        ThrowOsError(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength)
{
    RequireOpen();
    // File offsets are signed, so a larger value would turn negative in the casts below.
    if (newLength > static_cast<ULONGLONG>(INT64_MAX))
        ThrowCause(CFileException::badSeek, EINVAL);
    // The position moves to the new end before the file is resized and stays there even if
    // ftruncate fails. Bytes added by growing read as zeros.
    Seek(static_cast<LONGLONG>(newLength), begin);
    int result;
    do
        result = ::ftruncate(m_fd, static_cast<off_t>(newLength));
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // A descriptor opened for reading only cannot be cut.
        const int osError = errno;
        ThrowCause(osError == EBADF || osError == EINVAL ? CFileException::accessDenied : CFileException::ErrnoToCause(osError), osError);
    }
}

void CFile::Flush()
{
    // Write hands its bytes straight to the kernel, so there is no buffer here to empty; fsync
    // waits until the kernel has passed them to the storage.
    RequireOpen();
    // Pipes and character devices cannot be synchronised; there is nothing to lose.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        ThrowOsError(errno);
}

void CFile::Close()
{
    if (m_fd < 0)
        return;
    // The members are cleared before the descriptor is closed, so the object is unopened even when
    // this throws, and a second Close does nothing. The name is copied first because the exception
    // needs it.
    const int fd = m_fd;
    m_fd = -1;
    m_view.reset();
    const CString name = m_strFileName;
    m_strFileName.Empty();
    m_nativePath.clear();
    // The descriptor is gone after close even when it reports EINTR.
    if (::close(fd) != 0 && errno != EINTR) {
        const int osError = errno;
        AfxThrowFileException(CFileException::ErrnoToCause(osError), osError, name);
    }
}

void CFile::Abort()
{
    m_view.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_strFileName.Empty();
    m_nativePath.clear();
}

CString CFile::GetFileName() const
{
    const CString path = GetFilePath();
    // ReverseFind gives -1 for a missing separator, so a bare name starts at 0 and is returned
    // whole. In C:\docs\a.txt the last separator is at 7 and the name starts at 8.
    return path.Mid(std::max(path.ReverseFind('/'), path.ReverseFind('\\')) + 1);
}

// status is left untouched when FALSE is returned, which includes an object with no open file.
BOOL CFile::GetStatus(CFileStatus& status) const
{
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return FALSE;
    FillStatus(st, m_nativePath, m_strFileName, status);
    return TRUE;
}

BOOL CFile::GetStatus(const char* fileName, CFileStatus& status)
{
    const ResolvedPath resolved = ResolvePath(fileName);
    struct stat st {};
    // stat follows symbolic links, so the status is that of the target, while the full name
    // reported is the resolved path.
    if (!resolved || ::stat(resolved.native.c_str(), &st) != 0)
        return FALSE;
    FillStatus(st, resolved.native, resolved.path, status);
    return TRUE;
}

void CFile::Remove(const char* fileName)
{
    ForgetResolvedPaths();
    const ResolvedPath resolved = ResolvePath(fileName);
    if (!resolved)
        AfxThrowFileException(CFileException::badPath, EINVAL, fileName);
    // unlink takes away the name; a descriptor still open on the file keeps its contents until
    // closed.
    if (::unlink(resolved.native.c_str()) != 0) {
        const int osError = errno;
        AfxThrowFileException(OpenFailureCause(osError, resolved.native), osError, fileName);
    }
}

void CFile::Rename(const char* oldName, const char* newName)
{
    ForgetResolvedPaths();
    const ResolvedPath from = ResolvePath(oldName);
    const ResolvedPath to = ResolvePath(newName);
    if (!from || !to)
        AfxThrowFileException(CFileException::badPath, EINVAL, from ? newName : oldName);
    // The kernel checks for an existing target and renames in one step, failing with EEXIST
    // instead of replacing it.
    int result = ::renameat2(AT_FDCWD, from.native.c_str(), AT_FDCWD, to.native.c_str(), RENAME_NOREPLACE);
    // result stays nonzero when the target exists, so the EEXIST set here goes through the same
    // error branch as the kernel's own.
    if (result != 0 && errno == EINVAL) {
        // The file system cannot refuse to replace by itself.
        if (PathExists(to.native))
            errno = EEXIST;
        else
            result = ::rename(from.native.c_str(), to.native.c_str());
    }
    // ENOENT can concern either name: if the source exists, the target's folder is missing and the
    // cause is badPath; otherwise the source is examined. osError is kept because these lookups
    // can change errno.
    if (result != 0) {
        const int osError = errno;
        int cause = CFileException::ErrnoToCause(osError);
        if (osError == EEXIST)
            cause = CFileException::accessDenied;
        else if (osError == ENOENT)
            cause = PathExists(from.native) ? CFileException::badPath : OpenFailureCause(osError, from.native);
        AfxThrowFileException(cause, osError, oldName);
    }
}

void CFile::Replace(const char* oldName, const char* newName)
{
    ForgetResolvedPaths();
    const ResolvedPath from = ResolvePath(oldName);
    const ResolvedPath to = ResolvePath(newName);
    if (!from || !to)
        AfxThrowFileException(CFileException::badPath, EINVAL, from ? newName : oldName);
    // rename puts the new file in place of an existing target in one step, so other programs
    // opening that name find the old file or the new one. Both names must lie on the same file
    // system, or it fails.
    if (::rename(from.native.c_str(), to.native.c_str()) != 0) {
        const int osError = errno;
        const int cause = osError == ENOENT && PathExists(from.native) ? CFileException::badPath
                                                                       : OpenFailureCause(osError, from.native);
        AfxThrowFileException(cause, osError, oldName);
    }
    // The rename is durable once its folder is.
    SyncFolder(std::filesystem::path(to.native).parent_path().c_str());
}

void CFile::ThrowOsError(int error) const
{
    ThrowCause(CFileException::ErrnoToCause(error), error);
}

// The name comes from the open file, so it is empty when RequireOpen throws for an object that has
// none.
void CFile::ThrowCause(int cause, int error) const
{
    AfxThrowFileException(cause, error, m_strFileName);
}

void CFile::RequireOpen() const
{
    // A negative m_fd is the mark of an unopened object. Methods that use the descriptor call this
    // first, except those that treat an unopened file as a normal case and test m_fd themselves.
    if (m_fd < 0)
        ThrowCause(CFileException::invalidFile, EBADF);
}
