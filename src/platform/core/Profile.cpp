#include "platform/core/Profile.h"

#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/IniDocument.h"
#include "platform/core/PathResolver.h"
#include "platform/core/RemoveFileQuietly.h"
#include "platform/core/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Larger files are not taken for profiles (and never replaced by a write).
constexpr size_t kMaxProfileSize = 16u << 20;

struct ProfileText {
    // Why the file exists but could not be read whole (none: it was read,
    // or is not there), and the errno value.
    int cause = CFileException::none;
    int osError = 0;
    std::string content;
    // The file was read but holds no settings text (CIniDocument::IsText);
    // the file read, to set it aside.
    bool notText = false;
    // Part of the file was damaged (a run of NUL bytes) and `content` holds
    // the part that reads; `original` the bytes as read.
    bool damaged = false;
    std::string original;
    dev_t device = 0;
    ino_t inode = 0;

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
    if (text.Readable() && !CIniDocument::IsText(text.content)) {
        text.device = st.st_dev;
        text.inode = st.st_ino;
        std::string readable = CIniDocument::ReadablePart(text.content);
        if (!readable.empty()) {
            text.damaged = true;
            text.original = std::move(text.content);
            text.content = std::move(readable);
        } else {
            text.notText = true;
            Refuse(text, CFileException::invalidFile, EILSEQ);
        }
    }
    if (!text.Readable())
        text.content.clear();
    return text;
}

// Replaces the profile with content (see FileReplacement.h). 0, or the
// errno value of the step that failed.
int ReplaceFile(const ResolvedPath& path, const std::string& content)
{
    CFileException error;
    if (ReplaceFileContents(path.path, content.data(), content.size(), &error))
        return 0;
    return error.m_lOsError > 0 ? static_cast<int>(error.m_lOsError) : EIO;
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

// The message for a damaged profile: one text for a file left as it is and
// one for a file whose first form was kept aside (its name the second %s).
struct ProfileDamageTexts {
    const char* leftAsItIs;
    const char* keptAside;
};

// A profile that holds no settings text.
constexpr ProfileDamageTexts kNoSettings = {
    "The settings in %s could not be read: the file holds no settings. The program goes on with its default "
    "settings and leaves the file as it is, without saving settings in it.",
    "The settings in %s could not be read: the file holds no settings. It was kept as %s, and the program goes on "
    "with its default settings.",
};

// A profile of which only a part could be read.
constexpr ProfileDamageTexts kPartlyRead = {
    "Part of the settings in %s could not be read and was left out. The program goes on with the settings that "
    "could be read and leaves the file as it is, without saving settings in it.",
    "Part of the settings in %s could not be read and was left out. The program goes on with the settings that "
    "could be read, which the file now holds; the file as it was is kept as %s.",
};

class DamagedProfile : public CException {
public:
    DamagedProfile(const ProfileDamageTexts& texts, const CString& path, const CString& aside)
        : m_texts(texts), m_path(path), m_aside(aside)
    {
    }
    CString GetErrorText() const override
    {
        CString text;
        if (m_aside.IsEmpty())
            text.Format(m_texts.leftAsItIs, m_path.GetString());
        else
            text.Format(m_texts.keptAside, m_path.GetString(), m_aside.GetString());
        return text;
    }

private:
    const ProfileDamageTexts& m_texts;
    CString m_path;
    CString m_aside;
};

constexpr int kMaxAsideNames = 99;

std::string AsideSuffix(int n) { return n == 1 ? ".bad" : ".bad" + std::to_string(n); }

// Whether the profile is still the file that was read.
bool StillTheFileRead(const ResolvedPath& path, const ProfileText& text)
{
    struct stat now {};
    return ::lstat(path.native.c_str(), &now) == 0 && now.st_dev == text.device && now.st_ino == text.inode;
}

// Writes the bytes to a new file "<name>.bad" (or "<name>.bad2", ... when
// that is taken); the name it went to, or empty when no copy could be made.
std::string WriteAsideCopy(const ResolvedPath& path, const std::string& bytes)
{
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const std::string suffix = AsideSuffix(n);
        const CString aside = path.path + suffix.c_str();
        CFile copy;
        CFileException error;
        if (!copy.Open(aside, CFile::modeWrite | CFile::modeCreateNew | CFile::typeBinary, &error)) {
            if (error.m_lOsError == EEXIST)
                continue;
            return {};
        }
        try {
            copy.Write(bytes.data(), static_cast<UINT>(bytes.size()));
            copy.Flush();
            copy.Close();
            return suffix;
        } catch (CFileException* e) {
            e->Delete();
            copy.Abort();
            RemoveFileQuietly(aside.GetString());
            return {};
        }
    }
    return {};
}

// Mends a profile of which only a part reads: the bytes as they were are
// kept in a copy beside it, and the profile is replaced by the part that
// reads, so that the damage is said once and later saves keep what was
// read. The name of the copy, or empty when the profile could not be mended
// (a read-only file or folder, another file in its place, no name free);
// it then stays as it is.
CString MendPartlyRead(const ResolvedPath& path, const ProfileText& text)
{
    CFileStatus status;
    if (CFile::GetStatus(path.path, status) && (status.m_attribute & CFile::readOnly))
        return {};
    if (!StillTheFileRead(path, text))
        return {};
    const std::string suffix = WriteAsideCopy(path, text.original);
    if (suffix.empty())
        return {};
    if (ReplaceFile(path, text.content) != 0) {
        ::unlink((path.native + suffix).c_str());
        return {};
    }
    ForgetResolvedPaths();
    return path.path + suffix.c_str();
}

// Moves a profile that holds no settings text out of the way, to
// "<name>.bad" (or "<name>.bad2", ... when that is taken), so that the
// settings of this run start afresh and the bytes stay for the user. Only
// the file that was read is moved: one that another program put in its
// place meanwhile stays. The name it went to, or empty when it could not go.
CString SetAside(const ResolvedPath& path, const ProfileText& text)
{
    if (!StillTheFileRead(path, text))
        return {};
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const std::string suffix = AsideSuffix(n);
        const std::string aside = path.native + suffix;
        if (::renameat2(AT_FDCWD, path.native.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            ForgetResolvedPaths();
            return path.path + suffix.c_str();
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// The profile's text; a file that is there but cannot be read (a pipe, a
// folder, a device in its place, a read error) is said once, as a file
// error of the profile, and reads as empty so that the defaults apply. A
// file that holds no settings text is set aside and said so; when it
// cannot be set aside it is treated as unreadable (and never replaced).
ProfileText ReadReportedProfile(const ResolvedPath& path)
{
    ProfileText text = ReadProfile(path);
    if (text.damaged) {
        const CString aside = MendPartlyRead(path, text);
        if (!aside.IsEmpty()) {
            DamagedProfile(kPartlyRead, path.path, aside).ReportError(kWarningType);
            TheFailedReads().Remove(path.native);
            text.damaged = false;
            return text;
        }
        if (TheFailedReads().Add(path.native))
            DamagedProfile(kPartlyRead, path.path, {}).ReportError(kWarningType);
        return text;
    }
    if (text.notText) {
        const CString aside = SetAside(path, text);
        if (!aside.IsEmpty()) {
            DamagedProfile(kNoSettings, path.path, aside).ReportError(kWarningType);
            TheFailedReads().Remove(path.native);
            return {};
        }
        if (TheFailedReads().Add(path.native))
            DamagedProfile(kNoSettings, path.path, {}).ReportError(kWarningType);
        return text;
    }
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
    // Nor is one of which only a part could be read and no copy kept.
    const ProfileText text = ReadReportedProfile(path);
    if (!text.Readable() || text.damaged)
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
    if (const int error = ReplaceFile(path, document.Serialize()); error != 0) {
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
