#pragma once
// The drives the disc search looks at, as the shell needs them: each with
// its current mount point, its device, its label and whether it is an
// optical drive. "The same drive" means the same device: a disc swapped in
// a drive is usually mounted at a new mount point named after its label.
// CSystemDiscVolumes answers from the system's volume table; tests give
// their own lists.

#include "platform/core/CString.h"

#include <optional>
#include <vector>

struct DiscDrive {
    CString root;          // mount point ending in '/'; empty when nothing is mounted
    CString device;        // empty for a folder standing in for a disc
    CString label;         // empty when the volume has none or cannot be read
    bool optical = false;  // a CD-ROM drive or a stand-in folder
    bool standIn = false;  // a folder standing in for a disc
    bool readable = false; // mounted now, so its label and files can be read

    // Same drive: same device, or for stand-ins the same folder.
    bool IsSameDrive(const DiscDrive& other) const;
    // A drive that can hold either disc in turn: optical and not a folder.
    bool CanSwapDiscs() const { return optical && !standIn; }
};

class CDiscVolumes {
public:
    virtual ~CDiscVolumes();
    // Every drive in the system's order.
    virtual std::vector<DiscDrive> ListDrives() = 0;
    // The drive named by a mount point, a device or a stand-in folder.
    virtual std::optional<DiscDrive> FindDrive(const CString& rootOrDevice) = 0;
    // The drive whose volume holds the path (the innermost one).
    virtual std::optional<DiscDrive> DriveOf(const CString& path) = 0;
    // The drive as it is now (found again by its device); none when it is gone.
    virtual std::optional<DiscDrive> Refresh(const DiscDrive& drive);
    // Registers a folder that stands in for a disc (its label is its name).
    virtual BOOL AddStandInFolder(const CString& folder) = 0;
    // Asks the desktop to eject the disc of the drive.
    virtual BOOL Eject(const DiscDrive& drive) = 0;
};

class CSystemDiscVolumes : public CDiscVolumes {
public:
    std::vector<DiscDrive> ListDrives() override;
    std::optional<DiscDrive> FindDrive(const CString& rootOrDevice) override;
    std::optional<DiscDrive> DriveOf(const CString& path) override;
    BOOL AddStandInFolder(const CString& folder) override;
    BOOL Eject(const DiscDrive& drive) override;
};
