// Packs a disc folder into an ISO 9660 image with the disc's volume label,
// using xorriso or genisoimage when one of them is installed.
#pragma once

#include <filesystem>
#include <string>

namespace mkdisc {

// The image tool found on the search path, or empty.
std::filesystem::path FindIsoTool();

// Runs the tool (no shell) on the folder; throws, naming the tool's log, when
// it cannot be started or fails.
void MakeIsoImage(const std::filesystem::path& tool, const std::filesystem::path& root,
                  const std::string& label, const std::filesystem::path& image);

}  // namespace mkdisc
