/*
 * Writes items to a file in whole blocks and reports where each one landed. Items are appended one
 * after another, with m_blocks holding the next free block, and Close ends the sequence.
 */
#include "mkdisc/BlockFile.h"

#include <stdexcept>
#include <vector>

namespace mkdisc {

constexpr std::uint32_t kMaxBlocksPerItem = 255;
constexpr std::uint32_t kMaxFirstBlock = 0xFFFFFF;

BlockFile::BlockFile(const std::filesystem::path& path) : m_path(path)
{
    m_out.open(path, std::ios::binary | std::ios::trunc);
    if (!m_out)
        throw std::runtime_error("cannot create " + path.string());
}

Location BlockFile::Append(const Bytes& item)
{
    // Rounds up: 2,048 bytes take 1 block and 2,049 take 2, while an empty item takes 0 and is
    // rejected.
    const auto blocks = static_cast<std::uint32_t>((item.size() + kBlockSize - 1) / kBlockSize);
    if (blocks == 0 || blocks > kMaxBlocksPerItem)
        throw std::invalid_argument("an item must take 1 to 255 blocks of 2048 bytes");
    // Only the first block is limited; an item may start at 0xFFFFFF and run beyond it.
    if (m_blocks > kMaxFirstBlock)
        throw std::invalid_argument("data file beyond 2^24 blocks");
    const Location location{m_blocks, blocks};
    m_out.write(reinterpret_cast<const char*>(item.data()), static_cast<std::streamsize>(item.size()));
    const std::vector<char> padding(blocks * kBlockSize - item.size(), 0);
    m_out.write(padding.data(), static_cast<std::streamsize>(padding.size()));
    if (!m_out)
        throw std::runtime_error("cannot write " + m_path.string());
    m_blocks += blocks;
    return location;
}

void BlockFile::Close()
{
    // Closing flushes buffered data, so a write error may show only here.
    m_out.close();
    if (!m_out)
        throw std::runtime_error("cannot finish " + m_path.string());
}

Location WriteBlockFile(const std::filesystem::path& path, const Bytes& item)
{
    BlockFile file(path);
    const Location location = file.Append(item);
    file.Close();
    return location;
}

}  // namespace mkdisc
