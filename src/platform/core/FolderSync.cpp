/*
 * Opens a folder read-only just long enough to fsync it, ignoring failures.
 */
#include "platform/core/FolderSync.h"

#include <fcntl.h>
#include <unistd.h>

void SyncFolder(const char* nativeFolder)
{
    const int fd = ::open(nativeFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
