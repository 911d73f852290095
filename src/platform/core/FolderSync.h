#pragma once
// SyncFolder: hands a folder's entries to the device (fsync of the folder),
// so that a file created or renamed in it stays where it was put after a
// crash or a power cut. A folder that cannot be opened is left as it is:
// the change itself is already in place, only its durability is at stake.

void SyncFolder(const char* nativeFolder);
