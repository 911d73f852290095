#pragma once
// What the fuzz targets share: a scratch folder of the process for the
// files a reader opens (one folder for all inputs, emptied of what a target
// names), the cutting of one input into the several files or fields a
// reader takes, and quiet services that record nothing and show nothing,
// so that a run is not slowed down by messages.
//
// Every target defines LLVMFuzzerTestOneInput. Built with clang's fuzzer it
// is driven by libFuzzer; in the ordinary builds ReplayMain.cpp runs it over
// the stored inputs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input as text (not NUL-terminated; may hold NULs).
inline std::string_view AsText(const uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Between the parts of an input that feeds several files or fields.
inline constexpr std::string_view kPartSeparator = "#@@#";

// The input cut at each separator into at most `maxParts` parts; the last
// part keeps the rest (separators included). Missing parts are empty.
std::vector<std::string_view> SplitInput(std::string_view input, std::size_t maxParts);

// The scratch folder, made once per process under the temporary folder and
// removed at a normal exit.
class ScratchFolder {
public:
    static ScratchFolder& Get();

    const std::string& Root() const { return m_root; }
    // root + "/" + relative.
    std::string Path(std::string_view relative) const;
    // Writes the file with exactly these bytes and returns its path.
    std::string Write(std::string_view relative, std::string_view bytes) const;
    void Remove(std::string_view relative) const;
    // Every file and folder inside the root removed.
    void Clear() const;

    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    ScratchFolder();
    std::string m_root;
};

// Stops the process the way a sanitizer finding does, so that a broken
// promise of a reader is stored as a finding like a crash.
[[noreturn]] void Fail(const char* what);

} // namespace fuzz
