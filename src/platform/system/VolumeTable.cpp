#include "platform/system/VolumeTable.h"

#include "platform/core/CodePage.h"
#include "platform/core/PathText.h"
#include "platform/system/DiskLabels.h"
#include "platform/system/Iso9660.h"
#include "platform/system/MountTable.h"
#include "platform/system/TextFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Kernel and desktop file systems that hold no user data: never listed as drives.
constexpr std::string_view kPseudoFileSystems[] = {
    "proc",    "sysfs",   "devtmpfs", "devpts",      "securityfs", "cgroup",   "cgroup2",
    "pstore",  "bpf",     "debugfs",  "tracefs",     "configfs",   "fusectl",  "mqueue",
    "hugetlbfs", "binfmt_misc", "autofs", "efivarfs", "rpc_pipefs", "nsfs", "selinuxfs",
    "fuse.gvfsd-fuse", "fuse.portal",
};
constexpr std::string_view kRemoteFileSystems[] = {
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "afs", "ceph", "glusterfs", "fuse.sshfs", "davfs", "fuse.davfs2",
};

template <size_t N>
bool IsOneOf(const std::string_view (&list)[N], std::string_view value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// "sr0", "sr12": the kernel's names for optical drives.
bool IsOpticalDeviceName(std::string_view name)
{
    return name.size() > 2 && name.substr(0, 2) == "sr" &&
           std::all_of(name.begin() + 2, name.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

bool IsLoopDeviceName(std::string_view name)
{
    return name.size() > 4 && name.substr(0, 4) == "loop" &&
           std::all_of(name.begin() + 4, name.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

std::string BaseName(const std::string& path) { return fs::path(path).filename().string(); }

// Mixes the numbers byte by byte, lowest byte first, in the manner of FNV-1a. The same numbers in
// the same order give the same result, so a volume without a readable descriptor keeps its serial
// for as long as its numbers stay the same.
DWORD HashNumbers(std::initializer_list<std::uint64_t> numbers)
{
    DWORD hash = 2166136261u;
    for (std::uint64_t n : numbers) {
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<BYTE>(n >> (8 * i));
            hash *= 16777619u;
        }
    }
    return hash;
}

std::string ToOsPath(const CString& text)
{
    std::string path = SystemPathOf(text.view());
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Needed because "C:/discs" is an ordinary relative path on Linux and would otherwise be placed
// below the current directory.
bool IsDriveLetterForm(const std::string& path)
{
    return path.size() >= 2 && path[1] == ':' && codepage::IsAlpha(static_cast<unsigned char>(path[0]));
}

std::string WithoutTrailingSlash(std::string path)
{
    // The size check keeps "/" itself from becoming empty.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An absolute, lexically normal form; links are resolved when the path exists.
std::string Normalise(const std::string& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(path), error);
    if (error)
        return {};
    // Resolving fails for a path that does not exist; the lexical form is kept then, so "/a/../b"
    // still becomes "/b".
    const fs::path canonical = fs::canonical(absolute, error);
    return WithoutTrailingSlash((error ? absolute.lexically_normal() : canonical).string());
}

std::string CanonicalOrSelf(const std::string& path)
{
    // Sources such as "tmpfs" are not paths. They pass through unchanged, as resolving them would
    // look in the current directory.
    if (path.empty() || path.front() != '/')
        return path;
    std::error_code error;
    const fs::path canonical = fs::canonical(path, error);
    return error ? path : canonical.string();
}

CString RootText(const std::string& directory)
{
    CString root(directory);
    if (root.IsEmpty() || root[root.GetLength() - 1] != '/')
        root += '/';
    return root;
}

bool IsUnder(const std::string& path, const std::string& directory)
{
    // The root needs its own case: the test below expects a slash right after the directory, and
    // in "/home" the character after "/" is 'h'.
    if (directory == "/")
        return !path.empty() && path.front() == '/';
    // The slash after the prefix matters: "/media/disc2" begins with "/media/disc" but does not
    // lie under it.
    return path == directory || (path.size() > directory.size() && path.compare(0, directory.size(), directory) == 0 &&
                                 path[directory.size()] == '/');
}

UINT DriveTypeOf(const MountEntry& mount, bool optical)
{
    if (optical)
        return DRIVE_CDROM;
    if (IsOneOf(kRemoteFileSystems, mount.fsType))
        return DRIVE_REMOTE;
    if (mount.fsType == "tmpfs" || mount.fsType == "ramfs")
        return DRIVE_RAMDISK;
    return DRIVE_FIXED;
}

// The primary volume of an optical device, or of the image file behind a loop
// device when the device itself cannot be read (it usually needs more rights).
std::optional<iso9660::PrimaryVolume> ReadOpticalVolume(const std::string& device, const VolumeSources& sources)
{
    if (auto volume = iso9660::ReadPrimaryVolume(device))
        return volume;
    const std::string name = BaseName(device);
    if (!IsLoopDeviceName(name))
        return std::nullopt;
    std::string image = textfile::ReadSmall(sources.sysBlockDirectory + "/" + name + "/loop/backing_file", 8192);
    // Only line ends are cut, because an image's file name may itself end in a blank.
    while (!image.empty() && (image.back() == '\n' || image.back() == '\r'))
        image.pop_back();
    return image.empty() ? std::nullopt : iso9660::ReadPrimaryVolume(image);
}

// Label and serial of an optical volume: the desktop's label table first, the
// volume descriptor for what it lacks.
void FillOpticalLabel(VolumeInfo& volume, const std::string& device, const std::map<std::string, std::string>& labels,
                      const VolumeSources& sources)
{
    const auto known = labels.find(device);
    if (known != labels.end())
        volume.label = CString(codepage::FromUtf8(known->second));
    if (const auto descriptor = ReadOpticalVolume(device, sources)) {
        // The descriptor's label is used only when the table has no entry for the device, while
        // its serial is used whenever it can be read. Without a descriptor the serial set by the
        // caller stays.
        if (known == labels.end())
            volume.label = descriptor->volumeId;
        volume.serial = descriptor->serial;
    }
}

std::vector<MountEntry> ReadMounts(const VolumeSources& sources)
{
    std::vector<MountEntry> mounts = mounttable::Read(sources.mountTable);
    // Decided before the filtering below: a first table that holds nothing but pseudo file systems
    // still counts as read, and the fallback is left alone.
    if (mounts.empty())
        mounts = mounttable::Read(sources.fallbackMountTable);
    // A mount point that is not UTF-8 would be taken for code-page text
    // (PathText.h) when named again: such volumes are not listed.
    std::erase_if(mounts, [](const MountEntry& m) {
        return IsOneOf(kPseudoFileSystems, m.fsType) || !codepage::IsUtf8(m.mountPoint);
    });
    // Enumerate resolves the names of the drives it finds in the same way, so comparing the two
    // texts is enough to tell whether a drive is mounted.
    for (MountEntry& mount : mounts)
        mount.source = CanonicalOrSelf(mount.source);
    return mounts;
}

const MountEntry* InnermostMount(const std::vector<MountEntry>& mounts, const std::string& path)
{
    const MountEntry* best = nullptr;
    for (const MountEntry& mount : mounts) {
        // With `>=` the later of two mounts on the same point wins, as it covers the earlier one.
        if (IsUnder(path, mount.mountPoint) && (!best || mount.mountPoint.size() >= best->mountPoint.size()))
            best = &mount;
    }
    return best;
}

} // namespace

VolumeTable::VolumeTable(VolumeSources sources) : m_sources(std::move(sources)) {}

BOOL VolumeTable::AddDiscFolder(const CString& folder, const CString& label)
{
    const std::string path = ToOsPath(folder);
    if (path.empty() || IsDriveLetterForm(path))
        return FALSE;
    // Resolved once, at registration: a relative folder stays tied to the directory that was
    // current then, even if the program changes directory later.
    const std::string normal = Normalise(path);
    if (normal.empty())
        return FALSE;
    CString name = label;
    if (name.IsEmpty())
        name = CString(codepage::FromUtf8(BaseName(normal)));
    // Duplicates are not looked for: a folder added twice is listed twice.
    m_discFolders.push_back({normal, name});
    return TRUE;
}

std::vector<VolumeInfo> VolumeTable::Enumerate() const
{
    const std::vector<MountEntry> mounts = ReadMounts(m_sources);
    const std::map<std::string, std::string> labels = disklabels::Read(m_sources.byLabelDirectory);
    std::vector<VolumeInfo> volumes;

    for (const DiscFolder& folder : m_discFolders) {
        VolumeInfo volume;
        volume.root = RootText(folder.path);
        volume.label = folder.label;
        volume.driveType = DRIVE_CDROM;
        volume.standIn = true;
        struct stat info {};
        // Tested at each call, since the folder may come and go after it was registered. While it
        // is missing the entry is still listed, with mounted false and a serial and device number
        // of 0.
        volume.mounted = ::stat(folder.path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        if (volume.mounted) {
            volume.deviceNumber = info.st_dev;
            volume.serial = HashNumbers({info.st_dev, info.st_ino});
        }
        if (const MountEntry* holder = InnermostMount(mounts, folder.path))
            volume.fileSystem = CString(codepage::FromUtf8(holder->fsType));
        volumes.push_back(std::move(volume));
    }

    for (const MountEntry& mount : mounts) {
        // Either sign is enough: an image mounted through a loop device is known by its file
        // system, a disc with some other file system by a device name such as "sr0".
        const bool optical =
            mount.fsType == "iso9660" || mount.fsType == "udf" || IsOpticalDeviceName(BaseName(mount.source));
        VolumeInfo volume;
        volume.root = RootText(mount.mountPoint);
        volume.device = CString(mount.source);
        volume.fileSystem = CString(codepage::FromUtf8(mount.fsType));
        volume.driveType = DriveTypeOf(mount, optical);
        volume.mounted = true;
        volume.deviceNumber = mount.device;
        // A first value only: for an optical volume the call below replaces it when a descriptor
        // can be read, so it has to be set before that call.
        volume.serial = HashNumbers({mount.device});
        if (optical) {
            FillOpticalLabel(volume, mount.source, labels, m_sources);
        } else if (const auto known = labels.find(mount.source); known != labels.end()) {
            volume.label = CString(codepage::FromUtf8(known->second));
        }
        volumes.push_back(std::move(volume));
    }

    std::error_code error;
    std::vector<std::string> drives;
    // The error-code forms keep an unreadable directory from throwing; the scan just ends with the
    // drives found so far.
    for (fs::directory_iterator it(m_sources.deviceDirectory, error), end; !error && it != end; it.increment(error)) {
        if (IsOpticalDeviceName(it->path().filename().string()))
            drives.push_back(CanonicalOrSelf(it->path().string()));
    }
    // Directory entries come in no set order, so sorting keeps the list stable between calls. The
    // order is that of text: "sr10" comes before "sr2".
    std::sort(drives.begin(), drives.end());
    for (const std::string& drive : drives) {
        const bool isMounted =
            std::any_of(mounts.begin(), mounts.end(), [&](const MountEntry& m) { return m.source == drive; });
        if (isMounted || !codepage::IsUtf8(drive))
            continue;
        VolumeInfo volume;
        volume.device = CString(drive);
        volume.driveType = DRIVE_CDROM;
        // The root stays empty and mounted stays false, which is how callers tell a bare drive
        // from a mounted one.
        FillOpticalLabel(volume, drive, labels, m_sources);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

std::optional<VolumeInfo> VolumeTable::Find(const CString& rootOrDevice) const
{
    const std::string text = WithoutTrailingSlash(ToOsPath(rootOrDevice));
    if (text.empty() || text.front() != '/')
        return std::nullopt;
    const std::string canonical = CanonicalOrSelf(text);
    const std::vector<VolumeInfo> volumes = Enumerate();
    // Compares with the name as given and with its resolved form, so "/dev/cdrom" finds the volume
    // whose device is listed as "/dev/sr0".
    const auto matches = [&](const CString& name) {
        const std::string os = WithoutTrailingSlash(ToOsPath(name));
        return !os.empty() && (os == text || os == canonical);
    };
    for (const VolumeInfo& volume : volumes) {
        if (!volume.root.IsEmpty() && matches(volume.root))
            return volume;
    }
    // Runs only after every root has failed to match. A device mounted in several places gives the
    // first of them in the list.
    for (const VolumeInfo& volume : volumes) {
        if (!volume.device.IsEmpty() && matches(volume.device))
            return volume;
    }
    return std::nullopt;
}

CString VolumeTable::VolumeRootOf(const CString& path) const
{
    const std::string os = ToOsPath(path);
    if (os.empty() || IsDriveLetterForm(os))
        return {};
    // Empty when the path cannot be made absolute; it then lies under no root and the answer is
    // empty too.
    const std::string normal = Normalise(os);
    CString best;
    size_t bestLength = 0;
    for (const VolumeInfo& volume : Enumerate()) {
        if (!volume.mounted)
            continue;
        const std::string root = WithoutTrailingSlash(ToOsPath(volume.root));
        if (IsUnder(normal, root) && (best.IsEmpty() || root.size() > bestLength)) {
            best = volume.root;
            bestLength = root.size();
        }
    }
    return best;
}

VolumeTable& TheVolumeTable()
{
    static VolumeTable table;
    return table;
}
