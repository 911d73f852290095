#include "platform/system/SystemHooks.h"
#include "platform/system/VolumeTable.h"
#include "platform/system/Volumes.h"

#include "TestSupport.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sys/sysmacros.h>

namespace fs = std::filesystem;

namespace {

// A machine of files: a mount table, device nodes that are image files, the
// desktop's label links and the loop devices' backing files.
class VolumeTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteIsoImage(t / "dev/sr0", "DESCRIPTOR_NAME"); // mounted; its label link says VTDS400
        WriteIsoImage(t / "dev/sr1", "VTD2400");         // a disc in a drive nothing mounted
        WriteFile(t / "dev/sr2", "");                    // an empty drive
        WriteFile(t / "dev/sda2", "");
        fs::create_symlink("sr0", t.Dir() / "dev/cdrom");
        fs::create_directories(t.Dir() / "by-label");
        fs::create_symlink("../dev/sr0", t.Dir() / "by-label/VTDS400");
        fs::create_symlink("../dev/sda2", t.Dir() / "by-label/HOME\\x20DISK");
        WriteIsoImage(t / "images/disc2.iso", "VTD2400");
        WriteFile(t / "sys/block/loop7/loop/backing_file", t / "images/disc2.iso" + "\n");
        WriteFile(t / "mountinfo",
                  "1 0 8:2 / / rw - ext4 " + t / "dev/sda2" + " rw\n"
                  "2 1 0:4 / /proc rw - proc proc rw\n"
                  "3 1 0:30 / /run rw - tmpfs tmpfs rw\n"
                  "4 1 11:0 / " + t / "media/VT\\040ONE" + " ro - iso9660 " + t / "dev/sr0" + " ro\n"
                  "5 1 7:7 / " + t / "mnt/loop" + " ro - udf " + t / "dev/loop7" + " ro\n"
                  "6 1 0:50 / /net/share rw - nfs4 server:/export rw\n");
        sources.mountTable = t / "mountinfo";
        sources.fallbackMountTable = t / "none";
        sources.byLabelDirectory = t / "by-label";
        sources.deviceDirectory = t / "dev";
        sources.sysBlockDirectory = t / "sys/block";
        TheVolumeTable().SetSources(sources);
        TheVolumeTable().ClearDiscFolders();
    }
    void TearDown() override
    {
        TheVolumeTable().SetSources(VolumeSources{});
        TheVolumeTable().ClearDiscFolders();
    }

    static std::vector<std::string> Split(const char* list)
    {
        std::vector<std::string> roots;
        for (const char* p = list; *p; p += std::strlen(p) + 1)
            roots.emplace_back(p);
        return roots;
    }

    // The label GetVolumeInformation reads, or "(none)" when it fails.
    static std::string Label(const std::string& root)
    {
        char name[33];
        return GetVolumeInformation(root.c_str(), name, sizeof name, nullptr, nullptr, nullptr, nullptr, 0) ? name
                                                                                                            : "(none)";
    }

    TempFolder t;
    VolumeSources sources;
};

TEST_F(VolumeTableTest, ListsMountsAndDrivesWithTypesAndLabels)
{
    const std::vector<VolumeInfo> volumes = VolumeTable(sources).Enumerate();
    ASSERT_EQ(volumes.size(), 7u); // five mounts (proc left out), two drives with nothing mounted
    const struct {
        std::string root;
        UINT type;
        const char* label;
        bool mounted;
    } expected[] = {
        {"/", DRIVE_FIXED, "HOME DISK", true},
        {"/run/", DRIVE_RAMDISK, "", true},
        {t / "media/VT ONE/", DRIVE_CDROM, "VTDS400", true}, // the label link wins over the descriptor
        {t / "mnt/loop/", DRIVE_CDROM, "VTD2400", true},     // read from the loop device's image file
        {"/net/share/", DRIVE_REMOTE, "", true},
        {"", DRIVE_CDROM, "VTD2400", false}, // sr1: the descriptor of the disc in the drive
        {"", DRIVE_CDROM, "", false},        // sr2: no disc
    };
    for (size_t i = 0; i < volumes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(volumes[i].root, expected[i].root.c_str());
        EXPECT_EQ(volumes[i].driveType, expected[i].type);
        EXPECT_EQ(volumes[i].label, expected[i].label);
        EXPECT_EQ(volumes[i].mounted, expected[i].mounted);
    }
    EXPECT_EQ(volumes[2].device, (t / "dev/sr0").c_str());
    EXPECT_EQ(volumes[2].deviceNumber, makedev(11, 0));
    EXPECT_EQ(volumes[5].device, (t / "dev/sr1").c_str());
}

TEST_F(VolumeTableTest, FindsADiscByLabelTheWayTheShellDoes)
{
    char buffer[4096];
    const DWORD length = GetLogicalDriveStrings(sizeof buffer, buffer);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, sizeof buffer);
    CString found;
    for (const std::string& root : Split(buffer)) {
        if (GetDriveType(root.c_str()) == DRIVE_CDROM && CString(Label(root).c_str()).CompareNoCase("vtd2400") == 0) {
            found = root.c_str();
            break;
        }
    }
    EXPECT_EQ(found, (t / "mnt/loop/").c_str());
}

TEST_F(VolumeTableTest, DriveStringsFollowTheFrameworkBufferRules)
{
    const DWORD needed = GetLogicalDriveStrings(0, nullptr);
    std::vector<char> buffer(needed, 'x');
    EXPECT_EQ(GetLogicalDriveStrings(needed - 1, buffer.data()), needed) << "too small: the size is answered";
    EXPECT_EQ(buffer[0], 'x') << "and nothing written";
    EXPECT_EQ(GetLogicalDriveStrings(needed, buffer.data()), needed - 1);
    EXPECT_EQ(buffer[needed - 1], '\0');
    EXPECT_EQ(buffer[needed - 2], '\0');
    EXPECT_EQ(Split(buffer.data()).size(), 5u) << "only mounted volumes have roots";
}

TEST_F(VolumeTableTest, AnswersForRootsDevicesAndOtherPaths)
{
    const std::string opticalRoot = t / "media/VT ONE/";
    const struct {
        std::string name;
        UINT type;
    } cases[] = {
        {opticalRoot, DRIVE_CDROM},
        {t / "media/VT ONE", DRIVE_CDROM},     // without the slash
        {t / "media\\VT ONE\\", DRIVE_CDROM},  // with backslashes
        {t / "dev/sr0", DRIVE_CDROM},          // by device
        {t / "dev/cdrom", DRIVE_CDROM},        // by a link to the device
        {t / "dev/sr2", DRIVE_CDROM},          // a drive with no disc
        {"/", DRIVE_FIXED},
        {t / "media", DRIVE_NO_ROOT_DIR},      // a folder, no root
        {"D:\\", DRIVE_NO_ROOT_DIR},
        {"", DRIVE_NO_ROOT_DIR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDriveType(c.name.c_str()), c.type) << c.name;

    char name[33] = {};
    char fileSystem[16] = {};
    DWORD serial = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetVolumeInformation((t / "dev/cdrom").c_str(), name, sizeof name, &serial, nullptr, &flags,
                                     fileSystem, sizeof fileSystem));
    EXPECT_STREQ(name, "VTDS400");
    EXPECT_STREQ(fileSystem, "iso9660");
    EXPECT_NE(serial, 0u);
    EXPECT_EQ(flags, FILE_READ_ONLY_VOLUME);

    char tiny[7];
    EXPECT_FALSE(GetVolumeInformation(opticalRoot.c_str(), tiny, sizeof tiny, nullptr, nullptr, nullptr, nullptr, 0))
        << "\"VTDS400\" and its '\\0' need 8 bytes";
    EXPECT_EQ(Label(t / "dev/sr1"), "(none)") << "a disc that is not mounted has no volume to read";
    EXPECT_EQ(Label(t / "media"), "(none)");
    EXPECT_FALSE(GetVolumeInformation(nullptr, name, sizeof name, nullptr, nullptr, nullptr, nullptr, 0));
}

TEST_F(VolumeTableTest, FoldersStandInForDiscs)
{
    fs::create_directories(t.Dir() / "discs/VTDS400/info_dat");
    fs::create_directories(t.Dir() / "discs/copy");
    ASSERT_TRUE(TheVolumeTable().AddDiscFolder(CString((t / "discs/VTDS400").c_str())));
    ASSERT_TRUE(TheVolumeTable().AddDiscFolder(CString((t / "discs\\copy\\").c_str()), "VTD2400"));
    ASSERT_TRUE(TheVolumeTable().AddDiscFolder(CString((t / "discs/later").c_str())));
    EXPECT_FALSE(TheVolumeTable().AddDiscFolder("E:\\VTDS400"));
    EXPECT_FALSE(TheVolumeTable().AddDiscFolder(""));

    const std::string first = t / "discs/VTDS400/";
    const std::string second = t / "discs/copy/";
    const std::vector<std::string> roots = [] {
        char buffer[8192];
        GetLogicalDriveStrings(sizeof buffer, buffer);
        return Split(buffer);
    }();
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[0], first) << "stand-ins come first, the missing one is not listed";
    EXPECT_EQ(roots[1], second);

    EXPECT_EQ(GetDriveType(first.c_str()), DRIVE_CDROM);
    EXPECT_EQ(Label(first), "VTDS400");
    EXPECT_EQ(Label(second), "VTD2400");
    EXPECT_EQ(GetDriveType((t / "discs/later").c_str()), DRIVE_CDROM);
    EXPECT_EQ(Label(t / "discs/later"), "(none)") << "not there yet";
    fs::create_directories(t.Dir() / "discs/later");
    EXPECT_EQ(Label(t / "discs/later"), "later");
}

TEST_F(VolumeTableTest, DiscFoldersOfAnyNameStandInForDiscs)
{
    // "李 中文", "Ёлка дом", "José Müller": the system's names, in UTF-8.
    for (const char* name : {"\xE6\x9D\x8E \xE4\xB8\xAD\xE6\x96\x87", "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 \xD0\xB4\xD0\xBE\xD0\xBC",
                             "Jos\xC3\xA9 M\xC3\xBCller", "a'b c"}) {
        TheVolumeTable().ClearDiscFolders();
        const std::string disc = t / (std::string(name) + "/VTDS400");
        fs::create_directories(disc + "/info_dat");
        ASSERT_TRUE(TheVolumeTable().AddDiscFolder(CString((disc + "\\").c_str()))) << name;
        EXPECT_EQ(GetDriveType((disc + "/").c_str()), DRIVE_CDROM) << name;
        EXPECT_EQ(Label(disc + "/"), "VTDS400") << name;
        char root[4096];
        ASSERT_TRUE(GetVolumePathName((disc + "/info_dat/VT.DAT").c_str(), root, sizeof root)) << name;
        EXPECT_EQ(std::string(root), disc + "/") << name;
    }
}

TEST_F(VolumeTableTest, VolumeOfAPathAndSameVolume)
{
    fs::create_directories(t.Dir() / "discs/VTDS400/info_dat");
    fs::create_directories(t.Dir() / "discs/VTD2400/info_dat");
    TheVolumeTable().AddDiscFolder(CString((t / "discs/VTDS400").c_str()));
    TheVolumeTable().AddDiscFolder(CString((t / "discs/VTD2400").c_str()));

    const struct {
        std::string path;
        std::string root;
    } cases[] = {
        {t / "discs/VTDS400/info_dat\\VT.DAT", t / "discs/VTDS400/"},
        {t / "discs/VTDS400/../VTD2400/info_dat", t / "discs/VTD2400/"},
        {t / "media/VT ONE/info_dat/", t / "media/VT ONE/"},
        {t / "media/VT ONEX/file", "/"}, // a longer name is no sub-folder
        {t / "elsewhere", "/"},
    };
    for (const auto& c : cases) {
        char root[4096];
        ASSERT_TRUE(GetVolumePathName(c.path.c_str(), root, sizeof root)) << c.path;
        EXPECT_EQ(std::string(root), c.root) << c.path;
    }
    char small[4];
    EXPECT_FALSE(GetVolumePathName((t / "discs/VTDS400").c_str(), small, sizeof small));

    EXPECT_TRUE(IsSameVolume((t / "media/VT ONE/info_dat/").c_str(), (t / "media/VT ONE/").c_str()));
    EXPECT_FALSE(IsSameVolume((t / "discs/VTDS400/info_dat").c_str(), (t / "discs/VTD2400/info_dat").c_str()))
        << "two stand-ins on one hard disk are two discs";
}

TEST_F(VolumeTableTest, EjectGoesThroughTheDesktopForRealDrivesOnly)
{
    std::vector<std::pair<CString, CString>> requests;
    SystemHooks hooks;
    hooks.ejectMedium = [&](const CString& device, const CString& root) {
        requests.emplace_back(device, root);
        return true;
    };
    const ScopedSystemHooks scoped(std::move(hooks));
    fs::create_directories(t.Dir() / "discs/VTDS400");
    TheVolumeTable().AddDiscFolder(CString((t / "discs/VTDS400").c_str()));

    EXPECT_TRUE(EjectVolume((t / "media/VT ONE/").c_str()));
    EXPECT_TRUE(EjectVolume((t / "dev/sr1").c_str()));
    EXPECT_FALSE(EjectVolume((t / "discs/VTDS400/").c_str()));
    EXPECT_FALSE(EjectVolume((t / "media").c_str()));
    EXPECT_FALSE(EjectVolume(nullptr));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].first, (t / "dev/sr0").c_str());
    EXPECT_EQ(requests[0].second, (t / "media/VT ONE/").c_str());
    EXPECT_EQ(requests[1].first, (t / "dev/sr1").c_str());
    EXPECT_TRUE(requests[1].second.IsEmpty());
}

TEST_F(VolumeTableTest, FallsBackToTheOlderMountTable)
{
    WriteFile(t / "mounts", t / "dev/sr1" + " /media/two iso9660 ro 0 0\nsysfs /sys sysfs rw 0 0\n");
    sources.mountTable = t / "missing";
    sources.fallbackMountTable = t / "mounts";
    const std::vector<VolumeInfo> volumes = VolumeTable(sources).Enumerate();
    ASSERT_EQ(volumes.size(), 3u); // the mounted disc, then the drives sr0 and sr2 with nothing mounted
    EXPECT_EQ(volumes[0].root, "/media/two/");
    EXPECT_EQ(volumes[0].label, "VTD2400");
    EXPECT_EQ(volumes[1].device, (t / "dev/sr0").c_str());
    EXPECT_EQ(volumes[1].label, "VTDS400");
    EXPECT_EQ(volumes[2].device, (t / "dev/sr2").c_str());
}

TEST(VolumeTableOfThisMachine, ListsARootForEveryPath)
{
    // The real tables: whatever this machine mounts, the current folder lies on a listed volume.
    char root[4096];
    ASSERT_TRUE(GetVolumePathName(".", root, sizeof root));
    EXPECT_NE(GetDriveType(root), DRIVE_NO_ROOT_DIR);
    EXPECT_NE(GetDriveType(nullptr), DRIVE_NO_ROOT_DIR);
}

} // namespace
