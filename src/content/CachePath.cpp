/*
 * Decides whether a name or address found in downloaded data may stand for a cache file, and
 * builds the path when it may. CacheFilePath cuts the name off its address, has IsCacheFileName
 * check it against the kind, joins it to the folder and then compares resolved locations.
 * IsPlainServiceAddress is a separate test for the address itself. Nothing is remembered between
 * calls, and a refusal is a false or an empty string.
 */
#include "content/CachePath.h"

#include "content/ContentServices.h"
#include "platform/core/PathResolver.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <string>

namespace {

constexpr int kMaxNameLength = 64;

bool IsPlainCharacter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '.' || c == '_' || c == '-';
}

bool EndsWithNoCase(const CString& name, const char* suffix)
{
    const int length = static_cast<int>(std::char_traits<char>::length(suffix));
    // Strictly longer, so a bare suffix does not count: for ".gif" the shortest match has five
    // characters, such as "a.gif".
    return name.GetLength() > length && name.Right(length).CompareNoCase(suffix) == 0;
}

// "mmmYYYY" followed by the extension, the month in English abbreviations.
bool IsMonthFileName(const CString& name, const char* extension)
{
    static constexpr std::array<const char*, 12> months = {"jan", "feb", "mar", "apr", "may", "jun",
                                                           "jul", "aug", "sep", "oct", "nov", "dec"};
    // Three letters, four digits and a four-character extension make 11, as in "jan1999.wum". With
    // the length settled first, Mid(7) is just the extension and the digit loop stays inside the
    // name.
    if (name.GetLength() != 11 || name.Mid(7).CompareNoCase(extension) != 0)
        return false;
    bool monthFound = false;
    for (const char* month : months)
        monthFound |= name.Left(3).CompareNoCase(month) == 0;
    if (!monthFound)
        return false;
    for (int i = 3; i < 7; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

bool IsKindName(const CString& name, CacheFileKind kind)
{
    switch (kind) {
    case CacheFileKind::UpdatesIndex: return name.CompareNoCase("online.upd") == 0;
    case CacheFileKind::ExtrasIndex: return name.CompareNoCase("flag.upd") == 0;
    case CacheFileKind::MiniArticles: return IsMonthFileName(name, ".wum");
    case CacheFileKind::Chronology: return IsMonthFileName(name, ".wuc");
    case CacheFileKind::MonthPicture: return EndsWithNoCase(name, ".gif");
    case CacheFileKind::Article: return EndsWithNoCase(name, ".rcv");
    case CacheFileKind::Picture: return EndsWithNoCase(name, ".grf");
    case CacheFileKind::AnyDownload: break;
    }
    // AnyDownload leaves the switch and tries the concrete kinds in turn. It is not in this list
    // itself, as that would recurse without end; a new kind needs its own case above before it is
    // added here, for the same reason.
    for (CacheFileKind each : {CacheFileKind::UpdatesIndex, CacheFileKind::ExtrasIndex, CacheFileKind::MiniArticles,
                               CacheFileKind::Chronology, CacheFileKind::MonthPicture, CacheFileKind::Article,
                               CacheFileKind::Picture}) {
        if (IsKindName(name, each))
            return true;
    }
    return false;
}

} // namespace

CString CacheNameOf(const CString& nameOrAddress)
{
    const int slash = nameOrAddress.ReverseFind('/');
    // A trailing '/' leaves an empty name, which IsCacheFileName refuses.
    return slash < 0 ? nameOrAddress : nameOrAddress.Mid(slash + 1);
}

bool IsCacheFileName(const CString& name, CacheFileKind kind)
{
    if (name.IsEmpty() || name.GetLength() > kMaxNameLength || name[0] == '.')
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        if (!IsPlainCharacter(name[i]))
            return false;
    }
    return IsKindName(name, kind);
}

bool IsPlainServiceAddress(const CString& address)
{
    const std::string text = address.GetString();
    // After a host the path begins with its '/'; a name without one is
    // relative and must not begin with '/'.
    std::string::size_type pathStart = 0;
    if (const auto scheme = text.find("://"); scheme != std::string::npos) {
        pathStart = text.find('/', scheme + 3);
        if (pathStart != std::string::npos)
            ++pathStart;
    }
    if (pathStart == std::string::npos || text.find_first_of("\\?#") != std::string::npos)
        return false;
    std::string path = text.substr(pathStart);
    for (char& c : path)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* escape : {"%2e", "%2f", "%5c"}) {
        if (path.find(escape) != std::string::npos)
            return false;
    }
    std::string::size_type begin = 0;
    for (;;) {
        const auto end = path.find('/', begin);
        const std::string segment = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // A doubled or trailing '/' appears as an empty segment, so "a//b" and "a/" are refused. A
        // port's ':' lies before the path and does not count.
        if (segment.empty() || segment == "." || segment == ".." || segment.find(':') != std::string::npos)
            return false;
        if (end == std::string::npos)
            return true;
        begin = end + 1;
    }
}

CString CacheFilePath(const CString& cacheFolder, const CString& nameOrAddress, CacheFileKind kind)
{
    const CString name = CacheNameOf(nameOrAddress);
    if (cacheFolder.IsEmpty() || !IsCacheFileName(name, kind))
        return {};
    const CString path = AppendFileName(cacheFolder, name);
    const ResolvedPath folder = ResolvePath(cacheFolder);
    const ResolvedPath file = ResolvePath(path);
    if (!folder || !file)
        return {};
    const std::filesystem::path folderPath = std::filesystem::path(folder.native).lexically_normal();
    const std::filesystem::path filePath = std::filesystem::path(file.native).lexically_normal();
    std::filesystem::path parent = filePath.parent_path();
    std::filesystem::path expected = folderPath;
    // A folder that ends in a separator has an empty last component, and parent_path drops just
    // that: "/c/download/" becomes "/c/download", the form the file's parent has. Without this
    // step the same folder would compare unequal.
    if (expected.has_filename() == false)
        expected = expected.parent_path();
    if (parent != expected)
        return {};
    return path;
}
