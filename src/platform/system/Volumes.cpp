/*
 * Turns a drive's name into an eject request: the volume table finds the volume, the current hook
 * gets its device and root.
 */
#include "platform/system/Volumes.h"

#include "platform/system/SystemHooks.h"
#include "platform/system/VolumeTable.h"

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
