// A data file made of items that each start on a 2048-byte block: VT.DAT on
// disc 1, and each picture container file on disc 2.
#pragma once

#include "mkdisc/ByteWriter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace mkdisc {

constexpr std::size_t kBlockSize = 2048;

struct Location {
    std::uint32_t firstBlock = 0;
    std::uint32_t blockCount = 0;
};

class BlockFile {
public:
    explicit BlockFile(const std::filesystem::path& path);
    // Appends the item padded to whole blocks; throws when it needs more than
    // the 255 blocks a link record can count.
    Location Append(const Bytes& item);
    void Close();

private:
    std::filesystem::path m_path;
    std::ofstream m_out;
    std::uint32_t m_blocks = 0;
};

// Writes one item as a file of its own, padded to whole blocks.
Location WriteBlockFile(const std::filesystem::path& path, const Bytes& item);

}  // namespace mkdisc
