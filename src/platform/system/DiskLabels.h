#pragma once
// The desktop's table of volume labels: the links in /dev/disk/by-label that
// udev names after each labelled file system and points at its device.

#include <map>
#include <string>
#include <string_view>

namespace disklabels {

// udev writes bytes that are unsafe in a file name as "\xNN" ("\x20" is a
// space); decodes them, keeping anything else as it stands.
std::string DecodeLinkName(std::string_view name);

// Canonical device path -> label (UTF-8) for every link in `directory`; links
// whose target is missing are left out. An absent directory gives none.
std::map<std::string, std::string> Read(const std::string& directory);

} // namespace disklabels
