#include "platform/core/PathResolver.h"

#include "platform/core/CodePage.h"
#include "platform/core/PathText.h"

#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool StartsWithDriveLetter(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// The components of a path, without the empty and "." ones.
std::vector<std::string_view> Components(std::string_view path)
{
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < path.size()) {
        while (i < path.size() && IsSeparator(path[i]))
            ++i;
        const size_t start = i;
        while (i < path.size() && !IsSeparator(path[i]))
            ++i;
        const std::string_view part = path.substr(start, i - start);
        if (!part.empty() && part != ".")
            parts.push_back(part);
    }
    return parts;
}

bool Exists(const std::string& native)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(native, ec));
}

void Append(std::string& path, std::string_view name)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
}

// A name with the code page's letters in lower case, as code points: UTF-8
// names decoded, other names (code-page text, or a disc mounted without
// character-set conversion) taken byte for byte in the code page. Letters
// the code page lacks stay as they are, so names in other scripts match
// only when their own letters are equal.
std::u32string FoldedName(std::string_view name)
{
    std::u32string text;
    if (!codepage::DecodeUtf8(name, text)) {
        text.clear();
        for (unsigned char byte : name)
            text.push_back(codepage::ToUnicode(byte));
    }
    for (char32_t& cp : text) {
        const int byte = codepage::FromUnicode(cp);
        if (byte >= 0)
            cp = codepage::ToUnicode(codepage::ToLower(static_cast<unsigned char>(byte)));
    }
    return text;
}

// The entry of directory dir whose name equals wanted without regard to
// case, or an empty string when there is none. Among several candidates the
// smallest by bytes wins.
std::string FindIgnoringCase(const std::string& dir, std::string_view wanted)
{
    const std::u32string wantedName = FoldedName(wanted);
    std::string best;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (FoldedName(name) == wantedName && (best.empty() || name < best))
            best = std::move(name);
    }
    return best;
}

bool ExistsIn(const std::string& dir, std::string_view name)
{
    std::string path = dir;
    Append(path, name);
    return Exists(path);
}

// The entry of dir that a component names: its own bytes, else the same
// name in UTF-8 when it was code-page text, else a match without regard to
// case; empty when there is none.
std::string FindComponent(const std::string& dir, std::string_view part)
{
    if (ExistsIn(dir, part))
        return std::string(part);
    if (std::string converted = SystemPathOf(part); converted != part && ExistsIn(dir, converted))
        return converted;
    return FindIgnoringCase(dir, part);
}

// Kept answers, by the path as asked for. Bounded: when full it starts again.
class RememberedPaths {
public:
    static constexpr std::size_t kMaxEntries = 4096;

    bool Find(const std::string& key, ResolvedPath& out)
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_paths.find(key);
        if (it == m_paths.end())
            return false;
        out = it->second;
        return true;
    }
    void Keep(const std::string& key, const ResolvedPath& path)
    {
        const std::lock_guard lock(m_mutex);
        if (m_paths.size() >= kMaxEntries)
            m_paths.clear();
        m_paths[key] = path;
    }
    void Forget(const std::string& key)
    {
        const std::lock_guard lock(m_mutex);
        m_paths.erase(key);
    }
    void ForgetAll()
    {
        const std::lock_guard lock(m_mutex);
        m_paths.clear();
    }

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, ResolvedPath> m_paths;
};

RememberedPaths& Remembered()
{
    static RememberedPaths paths;
    return paths;
}

// ResolvePath, telling also whether every component was found.
ResolvedPath Resolve(const char* path, bool& found)
{
    found = false;
    const std::string_view text = path ? path : "";
    if (text.empty() || StartsWithDriveLetter(text))
        return {};

    ResolvedPath result;
    if (IsSeparator(text.front())) {
        result.native.assign(1, '/');
    } else {
        std::error_code ec;
        result.native = fs::current_path(ec).string();
        if (ec)
            return {};
    }
    const std::vector<std::string_view> parts = Components(text);

    // Most paths name an existing file exactly as written.
    std::string direct = result.native;
    for (std::string_view part : parts)
        Append(direct, part);
    if (Exists(direct)) {
        found = true;
        result.native = std::move(direct);
    } else {
        bool missing = false;
        for (std::string_view part : parts) {
            std::string name = missing ? std::string() : FindComponent(result.native, part);
            missing = name.empty();
            Append(result.native, missing ? SystemPathOf(part) : name);
        }
        found = !missing;
    }
    result.path = CString(result.native);
    result.valid = true;
    return result;
}

} // namespace

ResolvedPath ResolvePath(const char* path)
{
    bool found = false;
    return Resolve(path, found);
}

ResolvedPath ResolveRememberedPath(const char* path)
{
    const std::string key = path ? path : "";
    if (key.empty() || !IsSeparator(key.front()))
        return ResolvePath(path); // a relative path depends on the current folder
    ResolvedPath result;
    if (Remembered().Find(key, result))
        return result;
    bool found = false;
    result = Resolve(path, found);
    if (result && found)
        Remembered().Keep(key, result);
    return result;
}

void ForgetResolvedPath(const char* path)
{
    Remembered().Forget(path ? path : "");
}

void ForgetResolvedPaths()
{
    Remembered().ForgetAll();
}

ResolvedPath ResolveDataPath(const char* base, const char* relative)
{
    const std::string_view name = relative ? relative : "";
    if (name.empty() || IsSeparator(name.front()) || name.find(':') != std::string_view::npos)
        return {};
    for (std::string_view part : Components(name))
        if (part == "..")
            return {};
    std::string joined = base && *base ? base : ".";
    joined += '/';
    joined += name;
    return ResolvePath(joined.c_str());
}
