/*
 * Resolves a bare program name by trying the absolute directories of a ':'-separated list in order
 * and returning the first candidate that IsExecutableFile accepts.
 */
#include "platform/system/ProgramSearch.h"

#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace programsearch {

std::string CurrentSearchPath()
{
    const char* value = std::getenv("PATH");
    return value ? value : "";
}

bool IsExecutableFile(const std::string& path)
{
    // stat follows links, so a link to a program counts; the regular-file test matters because
    // directories can pass X_OK too.
    struct stat info {};
    return !path.empty() && path.front() == '/' && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::string Find(const std::string& name, const std::string& searchPath)
{
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return {};
    std::string_view rest = searchPath;
    while (true) {
        const size_t colon = rest.find(':');
        std::string directory(rest.substr(0, colon));
        // Trailing slashes go, but a lone "/" stays: "/usr/bin/:bin::/" tries /usr/bin/name, skips
        // two entries, then tries /name.
        while (directory.size() > 1 && directory.back() == '/')
            directory.pop_back();
        if (!directory.empty() && directory.front() == '/') {
            const std::string candidate = directory == "/" ? "/" + name : directory + "/" + name;
            if (IsExecutableFile(candidate))
                return candidate;
        }
        if (colon == std::string_view::npos)
            return {};
        rest.remove_prefix(colon + 1);
    }
}

} // namespace programsearch
