/*
 * Entries of the system's volume table are turned into DiscDrive records, each a snapshot taken at
 * the time of the call. A drive is identified by its device where it has one and by its mount
 * point or folder otherwise, and comparing, refreshing and ejecting all follow that rule.
 */
#include "shell/rules/DiscVolumes.h"

#include "platform/system/VolumeTable.h"
#include "platform/system/Volumes.h"

namespace {

DiscDrive ToDrive(const VolumeInfo& volume)
{
    DiscDrive drive;
    // The root is filled only for a mounted volume, so callers can take an empty root to mean that
    // nothing is mounted.
    drive.root = volume.mounted ? volume.root : CString();
    drive.device = volume.device;
    drive.label = volume.label;
    drive.optical = volume.driveType == DRIVE_CDROM;
    drive.standIn = volume.standIn;
    drive.readable = volume.mounted;
    return drive;
}

} // namespace

bool DiscDrive::IsSameDrive(const DiscDrive& other) const
{
    if (!device.IsEmpty() || !other.device.IsEmpty())
        return device == other.device;
    return !root.IsEmpty() && root == other.root;
}

CDiscVolumes::~CDiscVolumes() = default;

std::optional<DiscDrive> CDiscVolumes::Refresh(const DiscDrive& drive)
{
    // The device is preferred because the mount point may have changed with the disc.
    return FindDrive(drive.device.IsEmpty() ? drive.root : drive.device);
}

std::vector<DiscDrive> CSystemDiscVolumes::ListDrives()
{
    std::vector<DiscDrive> drives;
    for (const VolumeInfo& volume : TheVolumeTable().Enumerate())
        drives.push_back(ToDrive(volume));
    return drives;
}

std::optional<DiscDrive> CSystemDiscVolumes::FindDrive(const CString& rootOrDevice)
{
    const auto volume = TheVolumeTable().Find(rootOrDevice);
    return volume ? std::optional<DiscDrive>(ToDrive(*volume)) : std::nullopt;
}

std::optional<DiscDrive> CSystemDiscVolumes::DriveOf(const CString& path)
{
    const CString root = TheVolumeTable().VolumeRootOf(path);
    return root.IsEmpty() ? std::nullopt : FindDrive(root);
}

BOOL CSystemDiscVolumes::AddStandInFolder(const CString& folder)
{
    return TheVolumeTable().AddDiscFolder(folder);
}

BOOL CSystemDiscVolumes::Eject(const DiscDrive& drive)
{
    return EjectVolume(drive.device.IsEmpty() ? drive.root : drive.device);
}
