/*
 * Checks that the volume identifier and serial are read from ISO 9660 data, and that data without
 * a whole primary descriptor gives no value. Most images are built in memory by the helpers of
 * TestSupport and written to a temporary folder; some tests hand a single descriptor sector
 * straight to the parser. One image comes from xorriso, if it is installed, so that the reader is
 * also tried on data these helpers did not make.
 */
#include "platform/system/Iso9660.h"

#include "TestSupport.h"

#include "platform/system/ProgramSearch.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(Iso9660, ReadsTheVolumeIdentifierOfAFakeImage)
{
    TempFolder folder;
    WriteIsoImage(folder / "disc.iso", "VTDS400");
    const auto volume = iso9660::ReadPrimaryVolume(folder / "disc.iso");
    ASSERT_TRUE(volume.has_value());
    EXPECT_EQ(volume->volumeId, "VTDS400");
    EXPECT_NE(volume->serial, 0u);
}

TEST(Iso9660, ReadsTheLabelOfAnImageMadeByAnIsoWriter)
{
    const std::string writer = programsearch::Find("xorriso", programsearch::CurrentSearchPath());
    if (writer.empty())
        GTEST_SKIP() << "xorriso is not installed";
    TempFolder folder;
    WriteFile(folder / "content/info_dat/VT.DAT", "data");
    // With "-as mkisofs" xorriso takes the options of mkisofs, where -V sets the volume identifier
    // expected below.
    const QStringList arguments = {"-as", "mkisofs", "-quiet", "-V", "VTDS400", "-o",
                                   QString::fromStdString(folder / "made.iso"),
                                   QString::fromStdString(folder / "content")};
    ASSERT_EQ(QProcess::execute(QString::fromStdString(writer), arguments), 0);
    const auto volume = iso9660::ReadPrimaryVolume(folder / "made.iso");
    ASSERT_TRUE(volume.has_value());
    EXPECT_EQ(volume->volumeId, "VTDS400");
}

TEST(Iso9660, FindsThePrimaryDescriptorAfterABootRecord)
{
    TempFolder folder;
    // The boot record lands in sector 16 and the primary descriptor in sector 17, so the reader
    // has to go on past the first one.
    const std::vector<BYTE> image = IsoImage({BootRecordDescriptor(), PrimaryDescriptor("VTD2400 DISC 2")});
    WriteFile(folder / "boot.iso", std::string(image.begin(), image.end()));
    const auto volume = iso9660::ReadPrimaryVolume(folder / "boot.iso");
    ASSERT_TRUE(volume.has_value());
    EXPECT_EQ(volume->volumeId, "VTD2400 DISC 2"); // inner blanks kept, padding removed
}

TEST(Iso9660, KeepsAFullThirtyTwoByteIdentifier)
{
    // 26 letters and 6 digits fill all 32 bytes of the field, which leaves no padding to mark the
    // end of the name.
    const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    const auto volume = iso9660::ParsePrimaryDescriptor(PrimaryDescriptor(full));
    ASSERT_TRUE(volume.has_value());
    EXPECT_EQ(volume->volumeId, full.c_str());
}

TEST(Iso9660, SerialTellsDifferentDiscsApart)
{
    // The two sectors differ only in the volume identifier, so the serial has to depend on it.
    const auto first = iso9660::ParsePrimaryDescriptor(PrimaryDescriptor("VTDS400"));
    const auto second = iso9660::ParsePrimaryDescriptor(PrimaryDescriptor("VTD2400"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->serial, second->serial);
}

TEST(Iso9660, RefusesWhatIsNoPrimaryVolume)
{
    TempFolder folder;
    std::vector<BYTE> wrongId = PrimaryDescriptor("X");
    // Byte 0 is the descriptor type and bytes 1 to 5 hold "CD001", so index 3 is the first zero.
    wrongId[3] = 'X'; // "CDX01"
    std::vector<BYTE> image = IsoImage({PrimaryDescriptor("TRUNCATED")});
    // Keeps the 32768 blank bytes and 1000 of the descriptor's 2048.
    image.resize(16 * 2048 + 1000); // the descriptor is cut short

    const struct {
        const char* name;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"empty", {}},
        {"short", std::vector<BYTE>(100, 1)},
        {"blank sectors", std::vector<BYTE>(40 * 2048, 0)},
        {"wrong standard id", IsoImage({wrongId})},
        {"cut descriptor", image},
        {"only boot record", IsoImage({BootRecordDescriptor()})},
        // No terminator and no primary descriptor: the search ends at the data's end.
        {"boot records to the end", IsoImage({BootRecordDescriptor(), BootRecordDescriptor()}, false)},
    };
    // Each round overwrites the same file. WriteFile truncates it, so nothing of a longer image
    // before it remains.
    for (const auto& c : cases) {
        WriteFile(folder / "bad.iso", std::string(c.bytes.begin(), c.bytes.end()));
        EXPECT_FALSE(iso9660::ReadPrimaryVolume(folder / "bad.iso").has_value()) << c.name;
    }
    EXPECT_FALSE(iso9660::ReadPrimaryVolume(folder / "missing.iso").has_value());
    EXPECT_FALSE(iso9660::ReadPrimaryVolume(folder.Path()).has_value()) << "a folder";
}

} // namespace
