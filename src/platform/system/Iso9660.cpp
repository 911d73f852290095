/*
 * Finds a disc's label and a checksum by scanning descriptor sectors from sector 16 onwards.
 * ReadPrimaryVolume loads each sector with ReadSector, checks the standard id, and lets
 * ParsePrimaryDescriptor decide whether it is the wanted one. A failed read, a sector without the
 * id, the terminator or the sector limit ends the search without a result.
 */
#include "platform/system/Iso9660.h"

#include "platform/core/UniqueFd.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace iso9660 {
namespace {

constexpr BYTE kPrimaryType = 1;
constexpr BYTE kTerminatorType = 255;
constexpr size_t kTypeOffset = 0;
constexpr size_t kStandardIdOffset = 1;
constexpr size_t kVolumeIdOffset = 40;
constexpr size_t kVolumeIdLength = 32;
// Real discs hold a handful of descriptors; a set without a terminator ends here.
constexpr size_t kMaxDescriptors = 32;

// Reads a whole sector at `offset`; false on a short read or an error.
bool ReadSector(int fd, off_t offset, std::array<BYTE, kSectorSize>& sector)
{
    // pread may return fewer bytes than asked, so the loop resumes at offset + done; an
    // interrupted call is repeated, and 0 means the data ended before the sector was full.
    size_t done = 0;
    while (done < sector.size()) {
        const ssize_t got = ::pread(fd, sector.data() + done, sector.size() - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

// 32-bit FNV-1a: each byte is xored in before the multiplication, so the order of the bytes
// affects the result as well as their values.
DWORD Fnv1a(std::span<const BYTE> bytes)
{
    DWORD hash = 2166136261u;
    for (BYTE b : bytes) {
        hash ^= b;
        hash *= 16777619u;
    }
    return hash;
}

bool HasStandardId(std::span<const BYTE> sector)
{
    return sector.size() >= kStandardIdOffset + 5 &&
           std::memcmp(sector.data() + kStandardIdOffset, "CD001", 5) == 0;
}

} // namespace

std::optional<PrimaryVolume> ParsePrimaryDescriptor(std::span<const BYTE> sector)
{
    if (sector.size() < kSectorSize || sector[kTypeOffset] != kPrimaryType || !HasStandardId(sector))
        return std::nullopt;
    // The identifier is padded at its end: "ATLAS" and 27 blanks shrink from 32 to 5, and an
    // all-blank field gives an empty label.
    size_t length = kVolumeIdLength;
    const auto* id = reinterpret_cast<const char*>(sector.data() + kVolumeIdOffset);
    while (length > 0 && (id[length - 1] == ' ' || id[length - 1] == '\0'))
        --length;
    PrimaryVolume volume;
    volume.volumeId = CString(id, static_cast<int>(length));
    volume.serial = Fnv1a(sector.first(kSectorSize));
    return volume;
}

std::optional<PrimaryVolume> ReadPrimaryVolume(const std::string& path)
{
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return std::nullopt;
    std::array<BYTE, kSectorSize> sector{};
    for (size_t i = 0; i < kMaxDescriptors; ++i) {
        // With i = 1 the offset is (16 + 1) * 2048 = 34816.
        const auto offset = static_cast<off_t>((kFirstDescriptorSector + i) * kSectorSize);
        if (!ReadSector(file.get(), offset, sector) || !HasStandardId(sector))
            return std::nullopt;
        if (auto volume = ParsePrimaryDescriptor(sector))
            return volume;
        if (sector[kTypeOffset] == kTerminatorType)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace iso9660
