#include "platform/system/Volumes.h"

#include "platform/system/SystemHooks.h"
#include "platform/system/VolumeTable.h"

#include <cstring>
#include <unistd.h>

namespace {

// Copies text with its closing '\0' when it fits; a null buffer is no failure.
bool CopyOut(const CString& text, LPSTR buffer, DWORD size)
{
    if (!buffer)
        return true;
    if (static_cast<DWORD>(text.GetLength()) + 1 > size)
        return false;
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    return true;
}

CString CurrentDirectory()
{
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? CString(buffer) : CString();
}

} // namespace

std::vector<CString> GetLogicalDriveRoots()
{
    std::vector<CString> roots;
    for (const VolumeInfo& volume : TheVolumeTable().Enumerate()) {
        if (volume.mounted)
            roots.push_back(volume.root);
    }
    return roots;
}

DWORD GetLogicalDriveStrings(DWORD bufferLength, LPSTR buffer)
{
    const std::vector<CString> roots = GetLogicalDriveRoots();
    DWORD needed = 1;
    for (const CString& root : roots)
        needed += static_cast<DWORD>(root.GetLength()) + 1;
    if (!buffer || bufferLength < needed)
        return needed;
    char* out = buffer;
    for (const CString& root : roots) {
        std::memcpy(out, root.GetString(), static_cast<size_t>(root.GetLength()) + 1);
        out += root.GetLength() + 1;
    }
    *out = '\0';
    return needed - 1;
}

UINT GetDriveType(LPCSTR rootPathName)
{
    const CString root = rootPathName ? CString(rootPathName) : TheVolumeTable().VolumeRootOf(CurrentDirectory());
    const auto volume = TheVolumeTable().Find(root);
    return volume ? volume->driveType : DRIVE_NO_ROOT_DIR;
}

BOOL GetVolumeInformation(LPCSTR rootPathName, LPSTR volumeNameBuffer, DWORD volumeNameSize, DWORD* volumeSerialNumber,
                          DWORD* maximumComponentLength, DWORD* fileSystemFlags, LPSTR fileSystemNameBuffer,
                          DWORD fileSystemNameSize)
{
    if (!rootPathName)
        return FALSE;
    const auto volume = TheVolumeTable().Find(rootPathName);
    if (!volume || !volume->mounted)
        return FALSE;
    if (!CopyOut(volume->label, volumeNameBuffer, volumeNameSize) ||
        !CopyOut(volume->fileSystem, fileSystemNameBuffer, fileSystemNameSize))
        return FALSE;
    if (volumeSerialNumber)
        *volumeSerialNumber = volume->serial;
    if (maximumComponentLength)
        *maximumComponentLength = 255;
    if (fileSystemFlags)
        *fileSystemFlags = volume->driveType == DRIVE_CDROM ? FILE_READ_ONLY_VOLUME : 0;
    return TRUE;
}

BOOL GetVolumePathName(LPCSTR fileName, LPSTR volumePathName, DWORD bufferLength)
{
    if (!fileName || !volumePathName)
        return FALSE;
    const CString root = TheVolumeTable().VolumeRootOf(fileName);
    return !root.IsEmpty() && CopyOut(root, volumePathName, bufferLength);
}

BOOL IsSameVolume(LPCSTR firstPath, LPCSTR secondPath)
{
    if (!firstPath || !secondPath)
        return FALSE;
    const CString first = TheVolumeTable().VolumeRootOf(firstPath);
    return !first.IsEmpty() && first == TheVolumeTable().VolumeRootOf(secondPath);
}

BOOL EjectVolume(LPCSTR rootOrDevice)
{
    if (!rootOrDevice)
        return FALSE;
    const auto volume = TheVolumeTable().Find(rootOrDevice);
    if (!volume || volume->standIn || volume->device.IsEmpty())
        return FALSE;
    const auto& eject = CurrentSystemHooks().ejectMedium;
    return eject && eject(volume->device, volume->root) ? TRUE : FALSE;
}
