#pragma once
// Helpers of the system-service tests: a temporary folder, small files in it,
// a widget application on the offscreen platform, and fake ISO 9660 images.

#include "platform/core/Types.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

void WriteFile(const std::string& path, const std::string& bytes);
// A shell script that can be run (for fake programs on a fake PATH).
void WriteExecutable(const std::string& path, const std::string& script = "#!/bin/sh\nexit 0\n");

// The process's widget application, made on first use.
void EnsureApplication();
// Runs the event loop until `done` holds or about five seconds have passed.
template <typename Predicate>
bool SpinUntil(Predicate done);
bool SpinOnce();

// Sectors 0 to 15 blank, then the given descriptors (each 2048 bytes), then a
// set terminator. The primary descriptor carries `volumeId` blank-padded to 32 bytes.
std::vector<BYTE> PrimaryDescriptor(const std::string& volumeId);
std::vector<BYTE> BootRecordDescriptor();
std::vector<BYTE> IsoImage(const std::vector<std::vector<BYTE>>& descriptors, bool terminate = true);
void WriteIsoImage(const std::string& path, const std::string& volumeId);

template <typename Predicate>
bool SpinUntil(Predicate done)
{
    for (int i = 0; i < 500 && !done(); ++i)
        SpinOnce();
    return done();
}
