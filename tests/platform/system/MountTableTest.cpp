/*
 * Checks the parsing of the two Linux mount table formats, mountinfo and the older mounts, along
 * with their octal escapes. The parsers get literal texts; only the last test reads the table of
 * the running system, so it asserts no particular mounts.
 */
#include "platform/system/MountTable.h"

#include <gtest/gtest.h>
#include <sys/sysmacros.h>

namespace {

TEST(MountTable, ParsesMountInfoWithOptionalFieldsAndEscapes)
{
    // The optional fields before the lone dash number one, two and none, so type and source must
    // be found from the dash and not by column. The last three lines are dropped for being
    // garbage, having a relative mount point and lacking the dash, which leaves three entries.
    const char* text =
        "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
        "31 22 11:0 / /media/reader/VT\\040DISC ro,nosuid shared:7 master:2 - iso9660 /dev/sr0 ro,uid=1000\n"
        "40 22 7:3 / /mnt/image ro - udf /dev/loop3 ro\n"
        "garbage line\n"
        "41 22 0:5 / relative rw - tmpfs tmpfs rw\n"
        "42 22 0:6 / /no/separator rw tmpfs tmpfs\n";
    const std::vector<MountEntry> mounts = mounttable::ParseMountInfo(text);
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].mountPoint, "/");
    EXPECT_EQ(mounts[0].fsType, "ext4");
    EXPECT_EQ(mounts[0].device, makedev(8, 2));
    EXPECT_EQ(mounts[1].mountPoint, "/media/reader/VT DISC");
    EXPECT_EQ(mounts[1].source, "/dev/sr0");
    EXPECT_EQ(mounts[1].fsType, "iso9660");
    EXPECT_EQ(mounts[1].device, makedev(11, 0));
    EXPECT_EQ(mounts[2].source, "/dev/loop3");
}

TEST(MountTable, ParsesProcMounts)
{
    const std::vector<MountEntry> mounts =
        mounttable::ParseMounts("/dev/sr1 /media/a\\134b iso9660 ro 0 0\nproc /proc proc rw 0 0\nshort line\n");
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0].mountPoint, "/media/a\\b");
    // This format carries no device number, so the field stays 0.
    EXPECT_EQ(mounts[0].device, 0u);
    EXPECT_EQ(mounts[1].fsType, "proc");
}

TEST(MountTable, DecodesOnlyWholeOctalEscapes)
{
    // An escape needs three octal digits whose value fits a byte: \040 is 32, a blank, while \777
    // would be 511 and stays as text, as do \04 and \089.
    const struct {
        const char* field;
        const char* decoded;
    } cases[] = {
        {"a\\040b", "a b"}, {"tab\\011", "tab\t"}, {"\\134", "\\"}, {"cut\\04", "cut\\04"},
        {"not\\089", "not\\089"}, {"big\\777", "big\\777"}, {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mounttable::DecodeOctalEscapes(c.field), c.decoded) << c.field;
}

TEST(MountTable, ReadTellsTheFormatAndSurvivesAMissingFile)
{
    EXPECT_TRUE(mounttable::Read("/nonexistent/mountinfo").empty());
    // The real table of this machine parses in whichever format it has.
    const std::vector<MountEntry> own = mounttable::Read("/proc/self/mountinfo");
    ASSERT_FALSE(own.empty());
    // A number other than 0 shows that the text was taken as mountinfo, since the other format
    // gives 0.
    EXPECT_NE(own.front().device, 0u);
}

} // namespace
