/*
 * Checks how udev's by-label links become a map from device path to disc label, using links in a
 * temporary folder rather than the real /dev.
 */
#include "platform/system/DiskLabels.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(DiskLabels, DecodesUdevEscapes)
{
    // An escape is a backslash, an x and two hex digits; one that is cut short or not hex stays as
    // it stands.
    const struct {
        const char* name;
        const char* decoded;
    } cases[] = {
        {"VTDS400", "VTDS400"},     {"MY\\x20DISC", "MY DISC"}, {"a\\x2fb", "a/b"},
        {"bad\\x2", "bad\\x2"},     {"bad\\xzz", "bad\\xzz"},   {"\\x5c", "\\"},
        {"caf\\xc3\\xa9", "caf\xc3\xa9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(disklabels::DecodeLinkName(c.name), c.decoded) << c.name;
}

TEST(DiskLabels, MapsEachDeviceToItsLabel)
{
    TempFolder folder;
    WriteFile(folder / "dev/sr0", "");
    fs::create_directories(folder.Dir() / "by-label");
    // The relative target counts from the link's own folder, by-label, so it leads to the dev/sr0
    // made above.
    fs::create_symlink("../dev/sr0", folder.Dir() / "by-label/VT\\x20ONE");
    // A link whose device is gone must be left out, hence the size of 1 below.
    fs::create_symlink("../dev/gone", folder.Dir() / "by-label/DANGLING");
    const auto labels = disklabels::Read(folder / "by-label");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.at(folder / "dev/sr0"), "VT ONE");
    EXPECT_TRUE(disklabels::Read(folder / "none").empty());
}

} // namespace
