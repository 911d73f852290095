#pragma once
// The primary volume descriptor of an ISO 9660 file system (a CD's own
// description of itself): its volume identifier is the disc's label.

#include "platform/core/CString.h"

#include <optional>
#include <span>
#include <string>

namespace iso9660 {

inline constexpr size_t kSectorSize = 2048;
inline constexpr size_t kFirstDescriptorSector = 16; // the descriptor set begins at byte 32768

struct PrimaryVolume {
    CString volumeId; // 32 bytes, trailing blanks removed
    DWORD serial = 0; // a checksum of the whole descriptor: tells one pressing from another
};

// The volume described by one 2048-byte descriptor sector, or nothing when the
// sector is not a primary volume descriptor (type 1, standard id "CD001").
std::optional<PrimaryVolume> ParsePrimaryDescriptor(std::span<const BYTE> sector);

// Reads the descriptor set of a device or image file and answers its primary
// volume. Boot and supplementary descriptors before it are passed over; the
// search stops at the set terminator, at the end of the data, or after a
// bounded number of sectors. Opening never waits for a drive without a disc.
std::optional<PrimaryVolume> ReadPrimaryVolume(const std::string& path);

} // namespace iso9660
