#pragma once
// Whole small text files of the operating system (kernel tables, process
// status), read to their end: such files report a size of 0.

#include <string>

namespace textfile {

// The file's bytes up to `limit`; empty when it cannot be read.
std::string ReadSmall(const std::string& path, size_t limit = 4 * 1024 * 1024);

} // namespace textfile
