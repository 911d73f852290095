#pragma once
// A fresh folder of one test under the system's temporary folder, removed
// with everything in it when the folder object goes (write permission is
// given back first, so that tests may lock parts of it). When the folder
// cannot be made the constructor throws, which fails the test before it
// writes anywhere else.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder itself, as a string and as a path.
    const std::string& Path() const { return m_path; }
    std::filesystem::path Dir() const { return m_path; }
    // A name inside the folder.
    std::string File(std::string_view relative) const;
    std::string operator/(std::string_view relative) const { return File(relative); }
    // Writes a file (and the folders it needs) with exactly these bytes;
    // answers its path.
    std::string Write(std::string_view relative, std::string_view bytes = {}) const;
    std::string Write(std::string_view relative, const std::vector<std::uint8_t>& bytes) const;
    // A file's bytes (empty when it cannot be read).
    std::string Read(std::string_view relative) const;
    // The names in the folder or in a folder inside it, sorted.
    std::vector<std::string> Names(std::string_view relative = {}) const;

    // Makes a folder from a mkdtemp pattern ("...XXXXXX"); throws with the
    // system's reason when that fails.
    static std::string MakeUniqueFolder(std::string pattern);

private:
    std::string m_path;
};
