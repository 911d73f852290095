// The profile files: an input is an INI file, read by every private-profile
// call: values and integers of the names it holds, the lists of sections
// and keys into buffers of every small size and one large one (a list must
// stay inside its buffer and end in two NULs), a profile mended from the
// part of it that reads (its bytes kept in the copy, every setting kept),
// and a write of a value that must read back as written.

#include "FuzzSupport.h"

#include "platform/core/Profile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The names of a list, as GetPrivateProfileString gives them.
std::vector<std::string> ListNames(const char* section, const std::string& path)
{
    std::vector<char> buffer(1 << 16);
    const DWORD n = GetPrivateProfileString(section, nullptr, "", buffer.data(), static_cast<DWORD>(buffer.size()),
                                            path.c_str());
    std::vector<std::string> names;
    for (DWORD at = 0; at < n;) {
        names.emplace_back(buffer.data() + at);
        at += static_cast<DWORD>(names.back().size()) + 1;
    }
    return names;
}

void CheckSmallBuffers(const char* section, const std::string& path)
{
    constexpr DWORD kGuard = 8;
    for (DWORD size = 1; size < 12; ++size) {
        std::vector<char> buffer(size + kGuard, '#');
        const DWORD n = GetPrivateProfileString(section, nullptr, "", buffer.data(), size, path.c_str());
        if (n >= size)
            fuzz::Fail("a list is as long as its buffer");
        for (DWORD i = size; i < size + kGuard; ++i)
            if (buffer[i] != '#')
                fuzz::Fail("a list was written past its buffer");
        // A whole list ends with its last name's NUL and one more; a list
        // cut short ends in two NULs after the part of a name that fitted.
        const bool whole = n == 0 || buffer[n - 1] == '\0';
        const bool cut = n + 1 < size && buffer[n + 1] == '\0';
        if (buffer[n] != '\0' || !(whole || cut))
            fuzz::Fail("a list does not end in two NULs");
    }
}

// Every value of the first sections, as "section/key=value" lines.
std::vector<std::string> ReadValues(const std::vector<std::string>& sections, const std::string& path)
{
    std::vector<std::string> values;
    for (std::size_t i = 0; i < sections.size() && i < 8; ++i) {
        const char* section = sections[i].c_str();
        CheckSmallBuffers(section, path);
        for (const std::string& key : ListNames(section, path)) {
            char value[64];
            GetPrivateProfileString(section, key.c_str(), "default", value, sizeof value, path.c_str());
            GetPrivateProfileInt(section, key.c_str(), -1, path.c_str());
            values.push_back(sections[i] + "/" + key + "=" + value);
        }
    }
    return values;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    // Copies kept beside the profile by an earlier input must not change
    // what this one does.
    folder.Clear();
    const std::string bytes(fuzz::AsText(data, size));
    const std::string path = folder.Write("vt.ini", bytes);

    CheckSmallBuffers(nullptr, path);
    const std::vector<std::string> sections = ListNames(nullptr, path);
    const std::vector<std::string> values = ReadValues(sections, path);

    // A profile mended from the part that read keeps its bytes in the copy
    // and every setting that read, and reads as text from then on.
    if (std::filesystem::exists(folder.Path("vt.ini.bad")) && ReadFile(folder.Path("vt.ini.bad")) == bytes
        && std::filesystem::exists(path)) {
        if (ReadFile(path).find('\0') != std::string::npos)
            fuzz::Fail("a mended profile still holds a NUL byte");
        if (ListNames(nullptr, path) != sections || ReadValues(sections, path) != values)
            fuzz::Fail("a mended profile reads otherwise than before");
    }

    // A written value reads back as written, whatever the file held.
    const char* section = sections.empty() ? "Fuzz" : sections.front().c_str();
    if (WritePrivateProfileString(section, "FuzzKey", "written value", path.c_str())) {
        char value[64];
        GetPrivateProfileString(section, "FuzzKey", "", value, sizeof value, path.c_str());
        if (std::strcmp(value, "written value") != 0)
            fuzz::Fail("a written value does not read back");
        WritePrivateProfileString(section, "FuzzKey", nullptr, path.c_str());
        WritePrivateProfileString(section, nullptr, nullptr, path.c_str());
    }
    return 0;
}
