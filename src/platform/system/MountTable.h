#pragma once
// The mounted file systems of this machine as the kernel lists them, in either
// of its two table formats (/proc/self/mountinfo and /proc/mounts).

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

struct MountEntry {
    std::string mountPoint; // escapes decoded, as the operating system spells it (UTF-8)
    std::string source;     // a device or image path, or a pseudo name such as "proc"
    std::string fsType;
    dev_t device = 0;       // the mounted device's number; 0 when the table gives none
};

namespace mounttable {

// Lines of /proc/self/mountinfo: "id parent major:minor root mountpoint options
// [optional fields] - fstype source superoptions". Malformed lines are skipped.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// Lines of /proc/mounts: "source mountpoint fstype options dump pass".
std::vector<MountEntry> ParseMounts(std::string_view text);

// Reads the table file at `path` in whichever format it holds; an unreadable
// file gives an empty table.
std::vector<MountEntry> Read(const std::string& path);

// The kernel writes space, tab, newline and backslash in table fields as
// octal escapes ("\040"); anything else passes unchanged.
std::string DecodeOctalEscapes(std::string_view field);

} // namespace mounttable
