/*
 * Reads a file in 8192-byte blocks until it ends or `limit` bytes are held.
 */
#include "platform/system/TextFile.h"

#include <algorithm>
#include <fstream>

namespace textfile {

std::string ReadSmall(const std::string& path, size_t limit)
{
    std::ifstream in(path, std::ios::binary);
    std::string text;
    char buffer[8192];
    while (in && text.size() < limit) {
        in.read(buffer, static_cast<std::streamsize>(sizeof buffer));
        const auto got = static_cast<size_t>(in.gcount());
        if (got == 0)
            break;
        // Cuts the last block to the room left: with a limit of 10000 the second adds at most 1808
        // bytes.
        text.append(buffer, std::min(got, limit - text.size()));
    }
    return text;
}

} // namespace textfile
