#pragma once
// The framework's volume functions over Linux. A drive root is the mount
// point of a mounted file system, or a folder standing in for a disc, written
// with a trailing '/' ("/media/reader/VTDS400/"); a drive may also be named by
// its device ("/dev/sr0"). The table behind them is TheVolumeTable().

#include "platform/core/CString.h"
#include "platform/system/DriveType.h"

#include <vector>

// File-system flag reported for optical volumes.
inline constexpr DWORD FILE_READ_ONLY_VOLUME = 0x00080000;

// The roots of the mounted volumes, each ended by '\0', the list by a further
// '\0'. Answers the length written without the last '\0', or, when the buffer
// is too small, the size needed (nothing is written then).
DWORD GetLogicalDriveStrings(DWORD bufferLength, LPSTR buffer);
// The same roots as a list.
std::vector<CString> GetLogicalDriveRoots();

// DRIVE_CDROM for optical volumes, drives and stand-in folders; DRIVE_FIXED,
// DRIVE_REMOTE or DRIVE_RAMDISK for other mounted file systems;
// DRIVE_NO_ROOT_DIR for a path that is no volume root. A null root asks about
// the volume of the current directory.
UINT GetDriveType(LPCSTR rootPathName);

// The label and serial of a mounted volume, with the file-system name. Any
// output may be null. FALSE when the root names no mounted volume or a buffer
// is too small for its text with the closing '\0'.
BOOL GetVolumeInformation(LPCSTR rootPathName, LPSTR volumeNameBuffer, DWORD volumeNameSize, DWORD* volumeSerialNumber,
                          DWORD* maximumComponentLength, DWORD* fileSystemFlags, LPSTR fileSystemNameBuffer,
                          DWORD fileSystemNameSize);

// The root of the innermost mounted volume holding fileName (which need not
// exist). FALSE when no volume holds it or the buffer is too small.
BOOL GetVolumePathName(LPCSTR fileName, LPSTR volumePathName, DWORD bufferLength);

// TRUE when both paths lie on the same volume (the same root); a stand-in
// folder is a volume of its own even though it sits on a hard disk.
BOOL IsSameVolume(LPCSTR firstPath, LPCSTR secondPath);

// Asks the desktop to eject the disc of a drive (root or device). FALSE for
// stand-in folders, unknown drives, or when the desktop offers no way.
BOOL EjectVolume(LPCSTR rootOrDevice);
