/*
 * Cuts one input into views for a target's readers and keeps the files they open in one temporary
 * folder per process. Files outlast the input that wrote them until overwritten, removed or
 * cleared.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fuzz {

std::vector<std::string_view> SplitInput(std::string_view input, std::size_t maxParts)
{
    std::vector<std::string_view> parts;
    // With maxParts 2, "a#@@#b#@@#c" gives "a" and "b#@@#c": one place stays free for the rest.
    while (parts.size() + 1 < maxParts) {
        const std::size_t at = input.find(kPartSeparator);
        if (at == std::string_view::npos)
            break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + kPartSeparator.size());
    }
    parts.push_back(input);
    // Pads with empty views, so callers can index every part below maxParts.
    parts.resize(maxParts);
    return parts;
}

ScratchFolder& ScratchFolder::Get()
{
    static ScratchFolder folder;
    return folder;
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vt-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make the scratch folder");
    m_root = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}

std::string ScratchFolder::Path(std::string_view relative) const
{
    return m_root + "/" + std::string(relative);
}

std::string ScratchFolder::Write(std::string_view relative, std::string_view bytes) const
{
    const std::string path = Path(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, before a reader gets the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void ScratchFolder::Remove(std::string_view relative) const
{
    std::error_code ec;
    std::filesystem::remove(Path(relative), ec);
}

void ScratchFolder::Clear() const
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(m_root, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz target: %s\n", what);
    // abort skips static destructors, so the scratch folder stays on disk.
    std::abort();
}

} // namespace fuzz
