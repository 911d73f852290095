/*
 * Checks the block file, the text tables, the code page conversion and the settings file by
 * comparing exact bytes. Tests that touch the disk write into a temporary folder held by their
 * fixture and read the result back whole; the others compare returned strings. Input that would
 * break a format is expected to throw std::invalid_argument.
 */
#include "DiscBytes.h"

#include "mkdisc/BlockFile.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/LinkTable.h"
#include "mkdisc/ProgramFiles.h"
#include "mkdisc/SampleText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A folder of each test's own: the same tests may run at the same time in
// other build trees.
class MkdiscTempDir : public ::testing::Test {
protected:
    std::string Read(const std::filesystem::path& path) const
    {
        const disctest::Bytes bytes = disctest::ReadFileBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }
    void Write(const std::filesystem::path& path, const std::string& text) const
    {
        // The stream is a temporary, so the text is flushed and the file closed when this
        // statement ends. Binary mode keeps the line ends as given, which the profile tests depend
        // on.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Must stay declared before dir: members are initialised in order of declaration, and dir
    // takes its value from this one.
    TempFolder folder;
    const std::filesystem::path dir = folder.Dir();
};

using MkdiscBlockFileTest = MkdiscTempDir;
using MkdiscProfileTest = MkdiscTempDir;

// Sizes of 1, 2048 and 2049 bytes take 1, 1 and 2 blocks, so the items start at blocks 0, 1 and 2
// and the file ends after block 3.
TEST_F(MkdiscBlockFileTest, ItemsStartOnWholeBlocks)
{
    mkdisc::BlockFile file(dir / "VT.DAT");
    const mkdisc::Location a = file.Append(mkdisc::Bytes(1, 7));
    const mkdisc::Location b = file.Append(mkdisc::Bytes(2048, 8));
    const mkdisc::Location c = file.Append(mkdisc::Bytes(2049, 9));
    // 255 blocks is the most one item may take, and an empty item is refused too. Both calls come
    // before Close so that the size check below also proves a refused item adds nothing to the
    // file.
    EXPECT_THROW(file.Append(mkdisc::Bytes(255 * 2048 + 1, 1)), std::invalid_argument);
    EXPECT_THROW(file.Append(mkdisc::Bytes()), std::invalid_argument);
    file.Close();
    EXPECT_EQ(a.firstBlock, 0u);
    EXPECT_EQ(a.blockCount, 1u);
    EXPECT_EQ(b.firstBlock, 1u);
    EXPECT_EQ(b.blockCount, 1u);
    EXPECT_EQ(c.firstBlock, 2u);
    EXPECT_EQ(c.blockCount, 2u);
    const disctest::Bytes bytes = disctest::ReadFileBytes(dir / "VT.DAT");
    ASSERT_EQ(bytes.size(), 4u * 2048);
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2048], 8);
    // Index 2048 within the third item is its last byte, alone at the start of its second block;
    // the zero after it is padding.
    EXPECT_EQ(bytes[2 * 2048 + 2048], 9);
    EXPECT_EQ(bytes[2 * 2048 + 2049], 0);
}

TEST(MkdiscLinkTable, RecordsAreSortedSevenFieldsOnALine)
{
    std::vector<mkdisc::LinkRecord> records = {
        {4020019, 6, mkdisc::ItemType::Video, false, 2, {0, 4}},
        {20, 3, mkdisc::ItemType::Article, false, 1, {12, 2}},
        {3000258, 1, mkdisc::ItemType::Map, true, 1, {300, 40}},
    };
    // Rows come out by ascending number whatever the order given. The item type is written as a
    // number: 0 for Article, 2 for Video and 6 for Map.
    EXPECT_EQ(mkdisc::FormatLinkTable(records),
              "20|3|0|0|1|12|2\r\n3000258|1|6|1|1|300|40\r\n4020019|6|2|0|2|0|4\r\n");
    // A second record with a number already in the table makes the whole call throw, rather than
    // one of the two being dropped.
    records.push_back(records[0]);
    EXPECT_THROW(mkdisc::FormatLinkTable(records), std::invalid_argument);
    EXPECT_THROW(mkdisc::FormatLinkTable({{5, 9, mkdisc::ItemType::Article, false, 1, {}}}), std::invalid_argument);
}

TEST(MkdiscCodePage, ConvertsUtf8ToWindows1252)
{
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},
        {"S\xC3\xA3o Tom\xC3\xA9", "S\xE3o Tom\xE9"},    // letters of the code page stay
        {"\xE2\x82\xAC 5 \xE2\x80\x94 \xE2\x80\x9Cq\xE2\x80\x9D", "\x80 5 \x97 \x93q\x94"},
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "L\xF3" "dz"},        // Latin letters beyond the page fold
        {"T\xC3\xBCrkiye \xC4\x9F\xC4\xB1", "T\xFCrkiye gi"},  // folded to the base letter
        {"\xC8\x98tefan", "Stefan"},                      // comma below taken off
        {"\xC4\x91\xE1\xBB\x93ng", "d\xF4ng"},              // as much of the accents as fits
        {"so\xCA\xBBm", "so\x91m"},                        // the okina as a turned comma
        {"e\xCC\x81t\xC3\xA9", "\xE9t\xE9"},                // letter and combining accent joined
        {"q\xCC\x81", "q"},                               // an accent the page lacks on it dropped
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(mkdisc::ToCp1252(in), out) << in;
        EXPECT_TRUE(mkdisc::FitsCp1252(in)) << in;
    }
    // Other scripts and malformed bytes have no form: never a stand-in.
    for (const char* lost : {"\xE6\x97\xA5", ".\xD2\x9B\xD0\xB0\xD0\xB7", "a\xFF", "\xC3"}) {
        // The two functions must agree: where TryCp1252 yields nothing, ToCp1252 throws. The last
        // two inputs are a byte that UTF-8 never uses and a lead byte with nothing after it.
        EXPECT_FALSE(mkdisc::TryCp1252(lost)) << lost;
        EXPECT_THROW(mkdisc::ToCp1252(lost), std::invalid_argument) << lost;
    }
    // A name that cannot be converted is dropped whole and without an exception, and the rest keep
    // their order.
    EXPECT_EQ(mkdisc::WritableNames({".kz", ".\xD2\x9B\xD0\xB0\xD0\xB7", ".su"}), (std::vector<std::string>{".kz", ".su"}));
}

TEST(MkdiscSampleText, NumbersAndListsReadAsProse)
{
    EXPECT_EQ(mkdisc::FormatNumber(1234567.8, 2), "1,234,567.80");
    EXPECT_EQ(mkdisc::FormatNumber(-999), "-999");
    EXPECT_EQ(mkdisc::FormatNumber(1000), "1,000");
    // 0.25 is exact in binary and lies halfway between 0.2 and 0.3; the expected result is the
    // even digit, not the one rounded up.
    EXPECT_EQ(mkdisc::FormatNumber(0.25, 1), "0.2");
    EXPECT_EQ(mkdisc::JoinList({}), "");
    EXPECT_EQ(mkdisc::JoinList({"a"}), "a");
    EXPECT_EQ(mkdisc::JoinList({"a", "b", "c"}), "a, b and c");
}

TEST(MkdiscStartList, OneNumberAndTitleALine)
{
    EXPECT_EQ(mkdisc::FormatStartList({{20, "Welcome"}, {1234, "Chad"}}), "000020|Welcome\r\n001234|Chad\r\n");
    // A line break in a title would split its record in two, so it is refused.
    EXPECT_THROW(mkdisc::FormatStartList({{20, "Two\nlines"}}), std::invalid_argument);
}

TEST_F(MkdiscProfileTest, NewProfileNamesBothDiscs)
{
    EXPECT_EQ(mkdisc::UpdateProfile(dir / "vt97.ini", "/d/one/", "/d/two/"), mkdisc::ProfileOutcome::Written);
    EXPECT_EQ(Read(dir / "vt97.ini"), "[Files]\r\nDataDir=/d/one/\r\nCD2=/d/two/\r\n");
}

TEST_F(MkdiscProfileTest, OtherSettingsAreKept)
{
    Write(dir / "vt97.ini", "[Screen]\nmax=0\n\n[files]\ncd1label=MYDISC\ndatadir=\n\n[Online]\nDownload=/x/\n");
    EXPECT_EQ(mkdisc::UpdateProfile(dir / "vt97.ini", "/d/one/", "/d/two/"), mkdisc::ProfileOutcome::Written);
    // Section and key names match in any case. The empty datadir entry is filled where it stands
    // and CD2 goes in after it, ahead of the blank line that closes the section. Line ends change
    // from LF to CRLF throughout.
    EXPECT_EQ(Read(dir / "vt97.ini"), "[Screen]\r\nmax=0\r\n\r\n[files]\r\ncd1label=MYDISC\r\nDataDir=/d/one/\r\n"
                                      "CD2=/d/two/\r\n\r\n[Online]\r\nDownload=/x/\r\n");
}

TEST_F(MkdiscProfileTest, ItsOwnEarlierEntriesAreWrittenAgain)
{
    // Entries equal to the two folders passed in do not count as the user's choice, so the outcome
    // is Written and a repeated run adds no second pair.
    Write(dir / "vt97.ini", "[Files]\r\nDataDir=/d/one/\r\nCD2=/d/two/\r\n[Screen]\r\nmax=1\r\n");
    EXPECT_EQ(mkdisc::UpdateProfile(dir / "vt97.ini", "/d/one/", "/d/two/"), mkdisc::ProfileOutcome::Written);
    EXPECT_EQ(Read(dir / "vt97.ini"), "[Files]\r\nDataDir=/d/one/\r\nCD2=/d/two/\r\n[Screen]\r\nmax=1\r\n");
}

TEST_F(MkdiscProfileTest, DiscsTheUserNamedAreLeftAlone)
{
    // One disc entry is enough to hold back the update, even with no DataDir, odd case and spaces
    // round the equals sign. The file must then stay the same byte for byte.
    const std::string mine = "[FILES]\r\nCd2 = /media/cdrom/info_dat/\r\n";
    Write(dir / "vt97.ini", mine);
    EXPECT_EQ(mkdisc::UpdateProfile(dir / "vt97.ini", "/d/one/", "/d/two/"), mkdisc::ProfileOutcome::KeptUserDiscs);
    EXPECT_EQ(Read(dir / "vt97.ini"), mine);
}

}  // namespace
