/*
 * Keeps a folder's content behind a symbolic link to one of several numbered sibling folders, so
 * that a new set of files is built beside the old one and put in place by a single rename.
 * BeginSet drops an unfinished set, clears leftovers and returns the new folder's path; the caller
 * fills it, then CommitSet turns the link to it or AbandonSet deletes it. m_begun holds the
 * pending set's name between these calls, and CommitSet throws when it is empty.
 */
#include "platform/core/SwappedFolder.h"

#include "platform/core/Environment.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FolderSync.h"
#include "platform/core/PathResolver.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The link's name and folder as the system names them.
struct LinkPlace {
    fs::path folder;
    std::string name;

    fs::path Link() const { return folder / name; }
};

LinkPlace PlaceOf(const CString& link)
{
    const ResolvedPath resolved = ResolvePath(link);
    if (!resolved)
        AfxThrowFileException(CFileException::badPath, EINVAL, link);
    const fs::path native(resolved.native);
    return {native.parent_path(), native.filename().string()};
}

// The number of a set's folder name ("<link>.<digits>"), or -1 when the
// name is not one.
long long SetNumber(const std::string& name, const std::string& linkName)
{
    if (name.size() <= linkName.size() + 1 || name.compare(0, linkName.size(), linkName) != 0 ||
        name[linkName.size()] != '.')
        return -1;
    const std::string digits = name.substr(linkName.size() + 1);
    // At most twelve digits keep std::stoll within long long. For a link "data", the name
    // "data.link" yields -1 and is not taken for a set.
    if (digits.size() > 12 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoll(digits);
}

// The set the link names, or empty when it names none.
std::string SetInPlace(const LinkPlace& place)
{
    std::error_code ec;
    if (!fs::is_symlink(place.Link(), ec))
        return {};
    return fs::read_symlink(place.Link(), ec).filename().string();
}

[[noreturn]] void ThrowError(int error, const CString& path)
{
    AfxThrowFileException(CFileException::ErrnoToCause(error), error, path);
}

} // namespace

SwappedFolder::SwappedFolder(const char* path) : m_link(path)
{
    // With a trailing slash, BeginSet would take the link's own path for its parent.
    while (m_link.GetLength() > 1 && (m_link.Right(1) == "/" || m_link.Right(1) == "\\"))
        m_link = m_link.Left(m_link.GetLength() - 1);
}

void SwappedFolder::RemoveOtherSets(const CString& keep) const
{
    const LinkPlace place = PlaceOf(m_link);
    const std::string inPlace = SetInPlace(place);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(place.folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The set the link names is spared whatever keep says.
        if (SetNumber(name, place.name) >= 0 && name != inPlace && name != keep.GetString()) {
            std::error_code removal;
            fs::remove_all(entry.path(), removal);
        }
    }
}

CString SwappedFolder::BeginSet()
{
    AbandonSet();
    const int slash = m_link.ReverseFind('/');
    const CString parent = slash >= 0 ? m_link.Left(slash + 1) : CString();
    if (!parent.IsEmpty() && !CreateFolderPath(parent))
        ThrowError(errno != 0 ? errno : EACCES, parent);
    RemoveOtherSets({});
    const LinkPlace place = PlaceOf(m_link);
    // Without a link SetNumber gives -1 and the first set is "data.0"; a link to "data.7" leads to
    // "data.8".
    const long long inPlace = SetNumber(SetInPlace(place), place.name);
    const std::string name = place.name + "." + std::to_string(inPlace + 1);
    std::error_code ec;
    // create_directory returns false without an error when the folder already exists, hence
    // EEXIST.
    if (!fs::create_directory(place.folder / name, ec))
        ThrowError(ec ? ec.value() : EEXIST, m_link);
    m_begun = name.c_str();
    return parent + m_begun + "/";
}

void SwappedFolder::CommitSet()
{
    if (m_begun.IsEmpty())
        AfxThrowFileException(CFileException::genericException, EINVAL, m_link);
    const LinkPlace place = PlaceOf(m_link);
    SyncFolder((place.folder / m_begun.GetString()).c_str());
    const fs::path newLink = place.folder / (place.name + ".link");
    std::error_code ec;
    // symlink fails on an existing name, so one left by an interrupted commit goes first.
    fs::remove(newLink, ec);
    if (::symlink(m_begun.GetString(), newLink.c_str()) != 0)
        ThrowError(errno, m_link);
    const fs::path link = place.Link();
    // rename cannot put a link over a real folder, so one standing there is removed beforehand.
    if (!fs::is_symlink(link, ec) && fs::is_directory(link, ec))
        fs::remove_all(link, ec);
    if (::rename(newLink.c_str(), link.c_str()) != 0) {
        // Kept before remove, which may change errno.
        const int error = errno;
        fs::remove(newLink, ec);
        ThrowError(error, m_link);
    }
    SyncFolder(place.folder.c_str());
    ForgetResolvedPaths();
    const CString committed = m_begun;
    // Cleared so that a later AbandonSet or BeginSet does not delete the set now in place.
    m_begun.Empty();
    RemoveOtherSets(committed);
}

void SwappedFolder::AbandonSet()
{
    if (m_begun.IsEmpty())
        return;
    const LinkPlace place = PlaceOf(m_link);
    std::error_code ec;
    fs::remove_all(place.folder / m_begun.GetString(), ec);
    m_begun.Empty();
}
