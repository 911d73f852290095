#include "platform/core/Profile.h"

#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FolderSync.h"
#include "platform/core/IniDocument.h"
#include "platform/core/PathResolver.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Larger files are not taken for profiles (and never replaced by a write).
constexpr size_t kMaxProfileSize = 16u << 20;

// Owns a file descriptor.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return m_fd; }
    // Gives the descriptor up to the caller.
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes now; false when closing reported an error.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int m_fd;
};

struct ProfileText {
    // Why the file exists but could not be read whole (none: it was read,
    // or is not there), and the errno value.
    int cause = CFileException::none;
    int osError = 0;
    std::string content;

    bool Readable() const { return cause == CFileException::none; }
};

// Marks the text unreadable for the given cause.
void Refuse(ProfileText& text, int cause, int osError)
{
    text.cause = cause;
    text.osError = osError;
}

ProfileText ReadProfile(const ResolvedPath& path)
{
    ProfileText text;
    if (!path)
        return text;
    // O_NONBLOCK: a pipe in the profile's place would hold the open until
    // something wrote to it; it opens at once and is refused below.
    UniqueFd fd(::open(path.native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            Refuse(text, CFileException::ErrnoToCause(errno), errno);
        return text;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        Refuse(text, CFileException::ErrnoToCause(errno), errno);
        return text;
    }
    if (!S_ISREG(st.st_mode)) {
        Refuse(text, CFileException::accessDenied, S_ISDIR(st.st_mode) ? EISDIR : EACCES);
        return text;
    }
    char block[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Refuse(text, CFileException::ErrnoToCause(errno), errno);
        if (n <= 0)
            break;
        text.content.append(block, static_cast<size_t>(n));
        if (text.content.size() > kMaxProfileSize) {
            Refuse(text, CFileException::genericException, EFBIG);
            break;
        }
    }
    if (!text.Readable())
        text.content.clear();
    return text;
}

bool WriteAll(int fd, const std::string& content)
{
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The one temporary name of a profile: a rewrite that was killed before its
// rename leaves this file, and the next rewrite takes it over.
std::string TemporaryName(const std::string& target)
{
    return target + ".tmp";
}

// Opens the temporary file of target for writing, emptied, and holds a lock
// on it so that two writers never fill the same file; -1 with errno set
// when it cannot. A writer that waited for the lock finds the file it
// opened renamed away by the other one and opens the name again.
int OpenTemporary(const std::string& name, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // O_NONBLOCK: something other than a file in its place (a pipe) is
        // refused below instead of holding the open; writes to a regular
        // file do not heed the flag.
        UniqueFd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mode));
        if (fd.get() < 0)
            return -1;
        while (::flock(fd.get(), LOCK_EX) != 0)
            if (errno != EINTR)
                return -1;
        struct stat held {};
        struct stat named {};
        if (::fstat(fd.get(), &held) != 0)
            return -1;
        if (::lstat(name.c_str(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino)
            continue;
        if (!S_ISREG(held.st_mode)) {
            errno = EISDIR;
            return -1;
        }
        if (::ftruncate(fd.get(), 0) != 0)
            return -1;
        return fd.Release();
    }
    errno = EBUSY;
    return -1;
}

// Replaces the file at native with content: its temporary file in the same
// folder is written, flushed and renamed over it. 0, or the errno value of
// the step that failed.
int ReplaceFile(std::string native, const std::string& content)
{
    std::error_code ec;
    // Through a symbolic link the file it names is replaced, not the link.
    if (fs::is_symlink(native, ec)) {
        native = fs::canonical(native, ec).string();
        if (ec)
            return ec.value();
    }
    struct stat existing {};
    const bool exists = ::stat(native.c_str(), &existing) == 0;

    const std::string temporary = TemporaryName(native);
    UniqueFd fd(OpenTemporary(temporary, 0666));
    if (fd.get() < 0)
        return errno;
    const bool written = (!exists || ::fchmod(fd.get(), existing.st_mode & 07777) == 0) && WriteAll(fd.get(), content) &&
                         ::fsync(fd.get()) == 0 && ::rename(temporary.c_str(), native.c_str()) == 0;
    if (!written) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return error;
    }
    // The lock goes with the descriptor, once the file is in place.
    fd.Close();
    // Make the rename itself durable; the new file is in place either way.
    SyncFolder(fs::path(native).parent_path().c_str());
    return 0;
}

// Files whose last read or write failed and was reported: one message per
// file until a read or write of it succeeds again, so that a full disc or a
// profile that cannot be read does not bring one box for every setting the
// program reads or saves.
class ReportedFiles {
public:
    // True when the failure is the first since the file was last written.
    bool Add(const std::string& native)
    {
        const std::lock_guard lock(m_mutex);
        return m_failed.insert(native).second;
    }
    void Remove(const std::string& native)
    {
        const std::lock_guard lock(m_mutex);
        m_failed.erase(native);
    }

private:
    std::mutex m_mutex;
    std::set<std::string> m_failed;
};

ReportedFiles& TheFailedWrites()
{
    static ReportedFiles failed;
    return failed;
}

ReportedFiles& TheFailedReads()
{
    static ReportedFiles failed;
    return failed;
}

// The message box type of the report: the exclamation icon, as the user's
// other files report a failed save.
constexpr UINT kWarningType = 0x30;

// Says why the setting could not be stored, as a file error of the profile.
void ReportWriteFailure(const ResolvedPath& path, int error)
{
    if (TheFailedWrites().Add(path.native))
        CFileException(CFileException::ErrnoToCause(error), error, path.path).ReportError(kWarningType);
}

// The profile's text; a file that is there but cannot be read (a pipe, a
// folder, a device in its place, a read error) is said once, as a file
// error of the profile, and reads as empty so that the defaults apply.
ProfileText ReadReportedProfile(const ResolvedPath& path)
{
    ProfileText text = ReadProfile(path);
    if (!text.Readable()) {
        if (TheFailedReads().Add(path.native))
            CFileException(text.cause, text.osError, path.path).ReportError(kWarningType);
    } else if (path) {
        TheFailedReads().Remove(path.native);
    }
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\v\f");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\v\f") - first + 1);
}

bool IsValidSection(std::string_view section)
{
    return section.find_first_of("]\r\n") == std::string_view::npos;
}

bool IsValidKey(std::string_view key)
{
    const std::string_view name = Trimmed(key);
    return !name.empty() && name.front() != '[' && name.front() != ';' &&
           key.find_first_of("=\r\n") == std::string_view::npos;
}

CString StripQuotes(const CString& value)
{
    const int n = value.GetLength();
    if (n >= 2 && (value[0] == '"' || value[0] == '\'') && value[n - 1] == value[0])
        return value.Mid(1, n - 2);
    return value;
}

// The value of the key as the profile functions return it, or nothing when absent.
std::optional<CString> LookUp(LPCSTR section, LPCSTR key, LPCSTR fileName)
{
    if (!section || !key)
        return std::nullopt;
    const CIniDocument document(ReadReportedProfile(ResolvePath(fileName)).content);
    const std::optional<CString> value = document.GetValue(section, key);
    if (!value)
        return std::nullopt;
    return StripQuotes(*value);
}

CString DefaultText(LPCSTR defaultValue)
{
    CString text(defaultValue);
    text.TrimRight();
    return text;
}

UINT ParseProfileInt(const CString& value)
{
    const char* p = value.GetString();
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    UINT result = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        result = result * 10u + static_cast<UINT>(*p - '0');
    return negative ? 0u - result : result;
}

DWORD CopyString(const CString& text, LPSTR buffer, DWORD size)
{
    const DWORD n = std::min<DWORD>(static_cast<DWORD>(text.GetLength()), size - 1);
    std::memcpy(buffer, text.GetString(), n);
    buffer[n] = '\0';
    return n;
}

// Names ended by '\0' each, the list by another '\0'.
DWORD CopyList(const std::vector<CString>& names, LPSTR buffer, DWORD size)
{
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    DWORD used = 0;
    for (const CString& name : names) {
        const auto length = static_cast<DWORD>(name.GetLength());
        if (used + length + 2 > size) {
            // The names so far may already reach size - 1: nothing more of
            // this one fits then.
            const DWORD room = used < size - 2 ? size - 2 - used : 0;
            std::memcpy(buffer + used, name.GetString(), std::min(room, length));
            buffer[size - 2] = '\0';
            buffer[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(buffer + used, name.GetString(), length);
        used += length;
        buffer[used++] = '\0';
    }
    buffer[used] = '\0';
    return used;
}

} // namespace

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                              LPCSTR fileName)
{
    if (!buffer || size == 0)
        return 0;
    if (!section || !key) {
        const CIniDocument document(ReadReportedProfile(ResolvePath(fileName)).content);
        return CopyList(section ? document.GetKeyNames(section) : document.GetSectionNames(), buffer, size);
    }
    const std::optional<CString> value = LookUp(section, key, fileName);
    return CopyString(value ? *value : DefaultText(defaultValue), buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName)
{
    const std::optional<CString> value = LookUp(section, key, fileName);
    return value ? ParseProfileInt(*value) : static_cast<UINT>(defaultValue);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName)
{
    // All three null asks to flush a cache; there is none.
    if (!section)
        return !key && !value ? TRUE : FALSE;
    if (!IsValidSection(section) || (key && !IsValidKey(key)))
        return FALSE;
    const ResolvedPath path = ResolvePath(fileName);
    if (!path)
        return FALSE;
    // A file that cannot be read is never replaced: what it holds is not known.
    const ProfileText text = ReadReportedProfile(path);
    if (!text.Readable())
        return FALSE;
    // A read-only profile stays as it is, even where its folder would allow
    // replacing it.
    CFileStatus status;
    if (CFile::GetStatus(path.path, status) && (status.m_attribute & CFile::readOnly))
        return FALSE;

    CIniDocument document(text.content);
    bool changed;
    if (!key) {
        changed = document.DeleteSection(section);
    } else if (!value) {
        changed = document.DeleteKey(section, key);
    } else {
        const std::string_view line(value);
        changed = document.SetValue(section, key, std::string(line.substr(0, line.find_first_of("\r\n"))).c_str());
    }
    if (!changed)
        return TRUE;
    if (const int error = ReplaceFile(path.native, document.Serialize()); error != 0) {
        ReportWriteFailure(path, error);
        return FALSE;
    }
    TheFailedWrites().Remove(path.native);
    return TRUE;
}

CString CProfile::GetProfileString(const char* section, const char* key, const char* defaultValue) const
{
    const std::optional<CString> value = LookUp(section, key, m_path);
    return value ? *value : DefaultText(defaultValue);
}

UINT CProfile::GetProfileInt(const char* section, const char* key, int defaultValue) const
{
    return GetPrivateProfileInt(section, key, defaultValue, m_path);
}

BOOL CProfile::WriteProfileString(const char* section, const char* key, const char* value) const
{
    return WritePrivateProfileString(section, key, value, m_path);
}

BOOL CProfile::WriteProfileInt(const char* section, const char* key, int value) const
{
    CString text;
    text.Format("%d", value);
    return WritePrivateProfileString(section, key, text, m_path);
}

CProfile& AfxGetAppProfile()
{
    static CProfile profile;
    return profile;
}
