#pragma once
// The volumes of this machine: the mounted file systems from the kernel's
// mount table, the optical drives with nothing mounted, and folders that stand
// in for discs (a disc copied to the hard disk, or a built sample disc).
// Every question reads the tables afresh, so discs inserted or removed since
// the last call are seen at once.

#include "platform/core/CString.h"
#include "platform/system/DriveType.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Where the tables are read from; tests point these at files of their own.
struct VolumeSources {
    std::string mountTable = "/proc/self/mountinfo";
    std::string fallbackMountTable = "/proc/mounts"; // read when the first gives nothing
    std::string byLabelDirectory = "/dev/disk/by-label";
    std::string deviceDirectory = "/dev";     // optical drives appear here as sr0, sr1, ...
    std::string sysBlockDirectory = "/sys/block"; // loop devices name their image files here
};

struct VolumeInfo {
    CString root;       // ends in '/'; empty for an optical drive with nothing mounted
    CString device;     // the device or image mounted; empty for a stand-in folder
    CString fileSystem; // "iso9660", "udf", "ext4", ...; for a stand-in the type of the disk it is on
    CString label;      // empty when the volume has none or it cannot be read
    DWORD serial = 0;   // from the volume descriptor, else from the device and folder numbers
    UINT driveType = DRIVE_UNKNOWN;
    bool mounted = false; // mounted now (a stand-in: its folder exists now)
    bool standIn = false;
    dev_t deviceNumber = 0; // the device holding the volume; stand-ins share their disk's number
};

class VolumeTable {
public:
    explicit VolumeTable(VolumeSources sources = {});

    void SetSources(VolumeSources sources) { m_sources = std::move(sources); }

    // Registers a folder that stands in for a disc: it is listed as an optical
    // drive whose root is the folder and whose label is `label`, or the
    // folder's own name when no label is given. `\` and `/` both separate; a
    // relative folder is taken from the current directory; a drive-letter form
    // is refused (FALSE). The folder need not exist yet.
    BOOL AddDiscFolder(const CString& folder, const CString& label = CString());
    void ClearDiscFolders() { m_discFolders.clear(); }

    // Stand-in folders first (in the order added), then the mounted file
    // systems in mount order (kernel pseudo file systems left out), then the
    // optical drives that have nothing mounted.
    std::vector<VolumeInfo> Enumerate() const;

    // The volume named by a root ("/media/disc/" or without the slash), by a
    // device ("/dev/sr0", or a link to it such as "/dev/cdrom"), or by a
    // stand-in folder. Mounted volumes are preferred over bare drives.
    std::optional<VolumeInfo> Find(const CString& rootOrDevice) const;

    // The root of the innermost mounted volume holding `path`; empty when none does.
    CString VolumeRootOf(const CString& path) const;

private:
    struct DiscFolder {
        std::string path; // absolute, UTF-8
        CString label;
    };

    VolumeSources m_sources;
    std::vector<DiscFolder> m_discFolders;
};

// The process-wide table used by the volume functions (Volumes.h).
VolumeTable& TheVolumeTable();
