/*
 * Answers questions about the process and its folders through environment variables, /proc and
 * POSIX calls. The folder functions pass their argument through NativePath first, so a path the
 * resolver refuses ends as FALSE before the file system is touched. Failures come back as an empty
 * text, 0 or FALSE.
 */
#include "platform/core/Environment.h"

#include "platform/core/PathResolver.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The native form of a code-page path; empty when the resolver refuses it.
std::string NativePath(LPCSTR path)
{
    if (!path || !*path)
        return {};
    const ResolvedPath resolved = ResolvePath(path);
    return resolved ? resolved.native : std::string();
}

// An empty folder stays empty instead of turning into "/", the root.
CString WithSlash(const std::string& folder)
{
    CString text(folder);
    if (!text.IsEmpty() && text.GetAt(text.GetLength() - 1) != '/')
        text += '/';
    return text;
}

} // namespace

CString GetEnvironmentString(LPCSTR name)
{
    if (!name || !*name)
        return {};
    const char* value = std::getenv(name);
    return value ? CString(value) : CString();
}

DWORD GetModuleFileName(void* module, LPSTR buffer, DWORD size)
{
    if (module || !buffer || size == 0)
        return 0;
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts silently, so a completely filled buffer may hold a shortened path and counts
    // as a failure.
    if (length <= 0 || static_cast<size_t>(length) >= path.size())
        return 0;
    path.resize(static_cast<size_t>(length));
    // One byte is kept for the '\0': with size 10, at most 9 characters are copied.
    const DWORD copied = static_cast<DWORD>(std::min<size_t>(path.size(), size - 1));
    std::memcpy(buffer, path.data(), copied);
    buffer[copied] = '\0';
    return copied;
}

CString GetUserConfigFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative value is passed over, since its meaning would change with the current directory.
    if (config && *config == '/')
        return WithSlash(config);
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return WithSlash(std::string(home) + "/.config");
    return {};
}

BOOL IsFolderWritable(LPCSTR folder)
{
    const std::string native = NativePath(folder);
    struct stat info {};
    if (native.empty() || ::stat(native.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return FALSE;
    return ::access(native.c_str(), W_OK | X_OK) == 0 ? TRUE : FALSE;
}

BOOL CreateFolderPath(LPCSTR folder)
{
    const std::string native = NativePath(folder);
    if (native.empty())
        return FALSE;
    // The search starts at 1 to skip the root's slash: "/a/b" makes "/a", then "/a/b" when no
    // slash is left.
    for (size_t slash = native.find('/', 1);; slash = native.find('/', slash + 1)) {
        const std::string part = native.substr(0, slash);
        // EEXIST may also mean a plain file of that name, which is why the stat at the end
        // decides.
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return FALSE;
        if (slash == std::string::npos)
            break;
    }
    struct stat info {};
    return ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? TRUE : FALSE;
}
