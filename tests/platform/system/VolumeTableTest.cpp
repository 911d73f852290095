#include "platform/system/SystemHooks.h"
#include "platform/system/VolumeTable.h"
#include "platform/system/Volumes.h"

#include "TestSupport.h"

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

    // The roots of the mounted volumes, in the table's order.
    static std::vector<std::string> MountedRoots()
    {
        std::vector<std::string> roots;
        for (const VolumeInfo& volume : TheVolumeTable().Enumerate())
            if (volume.mounted)
                roots.emplace_back(volume.root.GetString());
        return roots;
    }

    // The label of the mounted volume a root or device names, or "(none)".
    static std::string Label(const std::string& root)
    {
        const auto volume = TheVolumeTable().Find(root.c_str());
        return volume && volume->mounted ? volume->label.GetString() : "(none)";
    }

    // The drive type of the volume a name names; DRIVE_NO_ROOT_DIR for none.
    static UINT TypeOf(const std::string& name)
    {
        const auto volume = TheVolumeTable().Find(name.c_str());
        return volume ? volume->driveType : DRIVE_NO_ROOT_DIR;
    }

    static std::string RootOf(const std::string& path) { return TheVolumeTable().VolumeRootOf(path.c_str()).GetString(); }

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
    CString found;
    for (const VolumeInfo& volume : TheVolumeTable().Enumerate()) {
        if (volume.mounted && volume.driveType == DRIVE_CDROM && volume.label.CompareNoCase("vtd2400") == 0) {
            found = volume.root;
            break;
        }
    }
    EXPECT_EQ(found, (t / "mnt/loop/").c_str());
    EXPECT_EQ(MountedRoots().size(), 5u) << "only mounted volumes have roots";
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
        EXPECT_EQ(TypeOf(c.name), c.type) << c.name;

    const auto byLink = TheVolumeTable().Find((t / "dev/cdrom").c_str());
    ASSERT_TRUE(byLink);
    EXPECT_EQ(byLink->root, opticalRoot.c_str());
    EXPECT_EQ(byLink->label, "VTDS400");
    EXPECT_EQ(byLink->fileSystem, "iso9660");
    EXPECT_NE(byLink->serial, 0u);

    EXPECT_EQ(Label(t / "dev/sr1"), "(none)") << "a disc that is not mounted has no volume to read";
    EXPECT_EQ(Label(t / "media"), "(none)");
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
    const std::vector<std::string> roots = MountedRoots();
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[0], first) << "stand-ins come first, the missing one is not listed";
    EXPECT_EQ(roots[1], second);

    EXPECT_EQ(TypeOf(first), DRIVE_CDROM);
    EXPECT_EQ(Label(first), "VTDS400");
    EXPECT_EQ(Label(second), "VTD2400");
    EXPECT_EQ(TypeOf(t / "discs/later"), DRIVE_CDROM);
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
        EXPECT_EQ(TypeOf(disc + "/"), DRIVE_CDROM) << name;
        EXPECT_EQ(Label(disc + "/"), "VTDS400") << name;
        EXPECT_EQ(RootOf(disc + "/info_dat/VT.DAT"), disc + "/") << name;
    }
}

TEST_F(VolumeTableTest, VolumeOfAPath)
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
    for (const auto& c : cases)
        EXPECT_EQ(RootOf(c.path), c.root) << c.path;
    EXPECT_NE(RootOf(t / "discs/VTDS400/info_dat"), RootOf(t / "discs/VTD2400/info_dat"))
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
    const CString root = TheVolumeTable().VolumeRootOf(".");
    ASSERT_FALSE(root.IsEmpty());
    const auto volume = TheVolumeTable().Find(root);
    ASSERT_TRUE(volume);
    EXPECT_NE(volume->driveType, DRIVE_NO_ROOT_DIR);
}

} // namespace
