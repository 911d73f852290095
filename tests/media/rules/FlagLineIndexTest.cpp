/*
 * Checks the index of first lines that FlagLineIndex builds from the records of a flag.upd file,
 * and above all that an index made for other contents is not kept. The tests write flag files into
 * a temporary folder from a header and Record lines, then call BuildFlagIndex, LoadFlagIndex and
 * the lookups in that order. ReloadFlagIndex stands for the first two when the file has changed
 * under a living object.
 */
#include "media/rules/FlagLineIndex.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Its 45 bytes set the offset of the first record, which the mismatch cases below depend on.
const std::string kHeader = "rcv|http://example.test/\r\n\r\n000123|000501\r\n\r\n";

std::string Record(const char* id, const char* title, const char* description)
{
    return std::string(id) + "|OL|file.rcv|||" + title + "|HIS|" + description + "\r\n";
}

std::string Text(const CString* text)
{
    return text ? std::string(*text) : std::string("<none>");
}

TEST(FlagLineIndexTest, BuildsFirstLinesFromTheRecords)
{
    TempFolder folder;
    const std::string flagPath = folder.Write(
        "flag.upd", kHeader + Record("000501", "Comets", "Icy wanderers") + Record("000502", "Stars", "Far suns") +
                        "CHECKSUM\r\n");
    FlagLineIndex index(flagPath.c_str(), folder.File("flagfln.ndx").c_str());
    ASSERT_TRUE(index.BuildFlagIndex());
    ASSERT_TRUE(index.LoadFlagIndex());
    // The closing CHECKSUM line makes no entry.
    ASSERT_EQ(index.GetEntries().size(), 2u);
    // The entry's number is the record's id plus 10,000,000: "000501" becomes 10,000,501.
    EXPECT_EQ(index.GetEntries()[0].number, 10'000'501u);
    EXPECT_EQ(Text(index.GetOnlineFirstLine(10'000'502)), "Stars Far suns.");
    EXPECT_EQ(std::string(index.GetTitle()), "Stars");
    // An unknown number gives an empty title and description, still joined by the blank and closed
    // by the full stop.
    EXPECT_EQ(Text(index.GetOnlineFirstLine(10'000'999)), " .");
}

// The two middle records are equally long, so the last one keeps its offset. A check of the first
// and last records alone would accept the old index and go on serving 000502.
TEST(FlagLineIndexTest, ReloadRebuildsAfterAChangeBetweenFirstAndLastRecords)
{
    TempFolder folder;
    const std::string first = Record("000501", "Comets", "Icy");
    const std::string last = Record("000509", "Moons", "Small");
    const std::string flagPath =
        folder.Write("flag.upd", kHeader + first + Record("000502", "Stars", "Old") + last);
    FlagLineIndex index(flagPath.c_str(), folder.File("flagfln.ndx").c_str());
    ASSERT_TRUE(index.BuildFlagIndex());
    ASSERT_TRUE(index.LoadFlagIndex());
    EXPECT_EQ(Text(index.GetOnlineFirstLine(10'000'502)), "Stars Old.");

    // Same first and last record at the same offsets, another one between.
    folder.Write("flag.upd", kHeader + first + Record("000503", "Stars", "New") + last);
    ASSERT_TRUE(index.ReloadFlagIndex());
    EXPECT_EQ(index.GetStatus() & kFlagIndexReady, kFlagIndexReady);
    EXPECT_EQ(Text(index.GetOnlineFirstLine(10'000'503)), "Stars New.");
    EXPECT_EQ(Text(index.GetOnlineFirstLine(10'000'502)), " .");
}

TEST(FlagLineIndexTest, AFailedReloadDropsTheIndexOfTheEarlierFlagFile)
{
    TempFolder folder;
    const std::string flagPath =
        folder.Write("flag.upd", kHeader + Record("000501", "Comets", "Icy") + Record("000502", "Stars", "Far"));
    const std::string indexPath = folder.File("flagfln.ndx");
    FlagLineIndex index(flagPath.c_str(), indexPath.c_str());
    ASSERT_TRUE(index.BuildFlagIndex());
    ASSERT_TRUE(index.LoadFlagIndex());
    ASSERT_EQ(Text(index.GetOnlineFirstLine(10'000'502)), "Stars Far.");

    // The new flag.upd's records do not parse: ids that are no content numbers.
    folder.Write("flag.upd", kHeader + Record("000501", "Comets", "Icy") + Record("moons", "Moons", "Small") +
                                 Record("0005x2", "Stars", "Near"));
    EXPECT_FALSE(index.ReloadFlagIndex());
    EXPECT_EQ(index.GetStatus() & kFlagIndexReady, 0u);
    EXPECT_EQ(index.GetStatus() & kFlagIndexBuildFailed, kFlagIndexBuildFailed);
    // The record 000501 still parses, yet nothing of it is kept: a failed reload leaves no partial
    // list.
    EXPECT_TRUE(index.GetEntries().empty());
    EXPECT_FALSE(std::filesystem::exists(indexPath)) << "the old index would pass the next start's check";
    EXPECT_EQ(index.GetOnlineFirstLine(10'000'502), nullptr);
    // A fresh object, which knows nothing of the failed reload, must fail as well and leave no
    // index file.
    EXPECT_FALSE(FlagLineIndex(flagPath.c_str(), indexPath.c_str()).BuildFlagIndex());
    EXPECT_FALSE(std::filesystem::exists(indexPath));
}

// An index left from one flag.upd beside another: the build must make the
// index of the flag.upd that is there.
struct MismatchCase {
    // Becomes part of the test's name, so it may hold just letters, digits and underscores and
    // must differ from the other cases.
    const char* name;
    const char* what;
    std::string indexedFlagFile;
    std::string presentFlagFile;
    // Lists the present file's records in full, as its size is compared with the number of
    // entries.
    std::vector<std::pair<DWORD, std::string>> firstLines;
};

// GoogleTest finds this through the type's namespace; without it a failing case would be shown as
// raw bytes.
void PrintTo(const MismatchCase& c, std::ostream* out)
{
    *out << c.what;
}

class FlagIndexOfAnotherFlagFile : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(FlagIndexOfAnotherFlagFile, IsBuiltAnewForThePresentOne)
{
    const MismatchCase& c = GetParam();
    TempFolder folder;
    const std::string indexPath = folder.File("flagfln.ndx");
    const std::string flagPath = folder.Write("flag.upd", c.indexedFlagFile);
    // The temporary object is gone after this line, so the one made below has just the file on
    // disk to go by.
    ASSERT_TRUE(FlagLineIndex(flagPath.c_str(), indexPath.c_str()).BuildFlagIndex());
    const std::string oldIndex = folder.Read("flagfln.ndx");

    folder.Write("flag.upd", c.presentFlagFile);
    FlagLineIndex index(flagPath.c_str(), indexPath.c_str());
    ASSERT_TRUE(index.BuildFlagIndex()) << c.what;
    EXPECT_EQ(index.GetStatus() & (kFlagIndexReady | kFlagIndexBuildFailed), kFlagIndexReady) << c.what;
    ASSERT_TRUE(std::filesystem::exists(indexPath)) << c.what;
    // The records differ in each case, so an unchanged index file would mean that the old one was
    // kept.
    EXPECT_NE(folder.Read("flagfln.ndx"), oldIndex) << c.what;
    ASSERT_TRUE(index.LoadFlagIndex()) << c.what;
    EXPECT_EQ(index.GetEntries().size(), c.firstLines.size()) << c.what;
    for (const auto& [number, text] : c.firstLines)
        EXPECT_EQ(Text(index.GetOnlineFirstLine(number)), text) << c.what;
}

// At 39 bytes it is 6 shorter than kHeader, which moves the first record forward.
const std::string kShortHeader = "rcv|http://e.test/\r\n\r\n000123|000601\r\n\r\n";

// The old index has records at offsets 45 and 82, the first being 37 bytes long. In the first case
// the new record starts at 39, so 45 falls just behind its id. In the second the first record
// grows to 67 bytes and covers 45 to 111, so 82 falls inside it. In the third both offsets still
// fit, and just the added record tells the files apart.
INSTANTIATE_TEST_SUITE_P(
    FlagLineIndexTest, FlagIndexOfAnotherFlagFile,
    ::testing::Values(
        MismatchCase{"FirstOffsetInsideARecord", "the kept first offset lies inside a record",
                     kHeader + Record("000501", "Comets", "Icy") + Record("000502", "Stars", "Far"),
                     kShortHeader + Record("000601", "Planets", "Wanderers") + Record("000602", "Moons", "Small"),
                     {{10'000'601, "Planets Wanderers."}, {10'000'602, "Moons Small."}}},
        MismatchCase{"LastOffsetInsideARecord", "the kept last offset lies inside a longer record",
                     kHeader + Record("000501", "Comets", "Icy") + Record("000502", "Stars", "Far"),
                     kHeader + Record("000501", "Comets", "Icy wanderers of the outer system") +
                         Record("000502", "Stars", "Far"),
                     {{10'000'501, "Comets Icy wanderers of the outer system."}, {10'000'502, "Stars Far."}}},
        MismatchCase{"RecordAfterTheLastOne", "a record follows the kept last one",
                     kHeader + Record("000501", "Comets", "Icy") + Record("000502", "Stars", "Far"),
                     kHeader + Record("000501", "Comets", "Icy") + Record("000502", "Stars", "Far") +
                         Record("000503", "Moons", "Small") + "CHECKSUM\r\n",
                     {{10'000'501, "Comets Icy."}, {10'000'502, "Stars Far."}, {10'000'503, "Moons Small."}}}),
    [](const ::testing::TestParamInfo<MismatchCase>& info) { return std::string(info.param.name); });

TEST(FlagLineIndexTest, EmptyAndMissingFlagFiles)
{
    TempFolder folder;
    FlagLineIndex empty(folder.Write("flag.upd", kHeader).c_str(), folder.File("flagfln.ndx").c_str());
    ASSERT_TRUE(empty.BuildFlagIndex());
    // A flag file without records is no failure: it gives an index of 32 bytes that loads as an
    // empty list.
    EXPECT_EQ(folder.Read("flagfln.ndx").size(), 32u);
    ASSERT_TRUE(empty.LoadFlagIndex());
    EXPECT_TRUE(empty.GetEntries().empty());

    // Uses another index path, so the valid index written above cannot be taken for this one's.
    FlagLineIndex missing(folder.File("none.upd").c_str(), folder.File("other.ndx").c_str());
    EXPECT_FALSE(missing.BuildFlagIndex());
    EXPECT_EQ(missing.GetStatus() & kFlagIndexBuildFailed, kFlagIndexBuildFailed);
    EXPECT_EQ(missing.GetOnlineFirstLine(10'000'501), nullptr);
    EXPECT_FALSE(missing.ReloadFlagIndex());
}

} // namespace
