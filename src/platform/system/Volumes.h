#pragma once
// The framework's volume functions over Linux. A drive root is the mount
// point of a mounted file system, or a folder standing in for a disc, written
// with a trailing '/' ("/media/reader/VTDS400/"); a drive may also be named by
// its device ("/dev/sr0"). The table behind them is TheVolumeTable().

#include "platform/core/Types.h"

// Asks the desktop to eject the disc of a drive (root or device). FALSE for
// stand-in folders, unknown drives, or when the desktop offers no way.
BOOL EjectVolume(LPCSTR rootOrDevice);
