// Disc images and the mount table: an input is a disc's descriptor set, put
// at its place (sector 16) in an image file whose volume label is read,
// and also a mount table, read in both of the kernel's formats with its
// escapes decoded.

#include "FuzzSupport.h"

#include "platform/system/Iso9660.h"
#include "platform/system/MountTable.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view input = fuzz::AsText(data, size);
    std::string image(iso9660::kFirstDescriptorSector * iso9660::kSectorSize, '\0');
    image.append(input);
    const std::string path = fuzz::ScratchFolder::Get().Write("disc.iso", image);
    if (const auto volume = iso9660::ReadPrimaryVolume(path))
        if (volume->volumeId.GetLength() > 32)
            fuzz::Fail("a volume label is longer than its field");
    if (size >= iso9660::kSectorSize)
        iso9660::ParsePrimaryDescriptor(std::span<const BYTE>(data, iso9660::kSectorSize));

    for (const MountEntry& entry : mounttable::ParseMountInfo(input))
        mounttable::DecodeOctalEscapes(entry.mountPoint);
    mounttable::ParseMounts(input);
    mounttable::DecodeOctalEscapes(input);
    return 0;
}
