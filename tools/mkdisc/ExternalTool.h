// The programs the builder starts (encoders): found on PATH and run with an
// argument list, never through a shell, their chatter sent to a log file
// that is removed when they succeed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mkdisc {

// The program's full path, or empty when it is not on PATH.
std::filesystem::path FindProgram(const std::string& name);

// Runs the program with the arguments and waits; false when it cannot be
// started or does not exit with 0 (its output is then kept in `log`).
bool RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& log);

}  // namespace mkdisc
