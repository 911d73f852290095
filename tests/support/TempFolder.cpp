/*
 * Makes a uniquely named folder, writes, reads and lists files in it, and deletes the whole tree
 * at the end. The constructor settles m_path, on which the other non-static members build their
 * paths. Failing to make the folder throws, while listing and clean-up ignore errors.
 */
#include "TempFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

std::string TempFolder::MakeUniqueFolder(std::string pattern)
{
    // mkdtemp overwrites the X's in place, so the by-value copy becomes the name that is returned.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make the temporary folder " + pattern + ": " + std::strerror(errno));
    return pattern;
}

TempFolder::TempFolder()
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error)
        throw std::runtime_error("no temporary folder: " + error.message());
    // canonical needs an existing path, so the folder is made first; links in the base are
    // resolved.
    m_path = fs::canonical(MakeUniqueFolder((base / "vt-test-XXXXXX").string())).string();
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    const fs::recursive_directory_iterator end;
    // The walk enters a folder only on increment, so its rights are restored before it is opened.
    // The error_code overloads keep file system errors from throwing out of the destructor.
    for (auto it = fs::recursive_directory_iterator(m_path, ignored); !ignored && it != end; it.increment(ignored))
        if (it->is_directory(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::File(std::string_view relative) const
{
    return m_path + "/" + std::string(relative);
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const
{
    const std::string path = File(relative);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The length comes from the view, so zero bytes are kept: "x\0y" with size 3 writes three
    // bytes.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TempFolder::Write(std::string_view relative, const std::vector<std::uint8_t>& bytes) const
{
    return Write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TempFolder::Read(std::string_view relative) const
{
    std::ifstream in(File(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> TempFolder::Names(std::string_view relative) const
{
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives the end iterator, hence an empty list.
    for (const auto& entry : fs::directory_iterator(relative.empty() ? m_path : File(relative), ignored))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes results comparable.
    std::sort(names.begin(), names.end());
    return names;
}
