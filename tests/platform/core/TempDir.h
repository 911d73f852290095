/*
 * The constructor makes a folder with a unique name under the system's temporary folder, and the
 * helpers take names relative to it. Write returns the full path, ready to hand to the code under
 * test.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class TempDir {
public:
    TempDir()
    {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string, and it
        // holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "vt-core-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_root = pattern;
    }
    ~TempDir()
    {
        // With an error_code a failed removal is passed over instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    // A copy would remove the folder while the other object still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Root() const { return m_root; }
    std::string Path(const std::string& relative) const { return m_root + "/" + relative; }

    // Writes a file (and its folders) with exactly these bytes.
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        const std::string path = Path(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(Path(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_root;
};
