#include "media/rules/FirstLineIndex.h"

#include "media/rules/IndexFileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A data file of `count` records numbered from `first` in steps of 10,
// each line padded so that the file spans several buckets.
std::string DataFile(DWORD first, int count, std::size_t padding)
{
    std::string data;
    for (int k = 0; k < count; ++k) {
        const DWORD number = first + static_cast<DWORD>(k) * 10;
        data += std::to_string(number) + "|Line " + std::to_string(number) + std::string(padding, '.') + "  \r\n";
    }
    return data;
}

std::string LookUp(FirstLineIndex& index, DWORD number)
{
    const CString* text = index.GetFirstLine(number);
    return text ? std::string(*text) : std::string("<none>");
}

TEST(FirstLineIndexTest, LooksUpEveryRecordAcrossBuckets)
{
    TempFolder folder;
    // 400 lines of 56 to 58 bytes: chunks of up to 4,048 bytes cut at line
    // ends take more of them than the file has 3,808-byte parts, so a
    // bucket per 3,808 bytes would leave the last records out.
    const std::string data = DataFile(100, 400, 40);
    FirstLineIndex index(folder.Write("firstln.dat", data).c_str(), folder.File("firstln.ndx").c_str());
    ASSERT_TRUE(index.CheckFirstLineIndex());
    ASSERT_TRUE(index.OpenFirstLineFiles());
    EXPECT_EQ(index.GetStatus() & kFirstLineReady, kFirstLineReady);
    EXPECT_GT(index_bytes::WordAt(folder.Read("firstln.ndx"), 8) / 12, data.size() / 3808) << "a bucket per chunk read";
    // Every record is found, trailing blanks and the CR stripped; numbers
    // outside every bucket give an empty text.
    for (DWORD number = 100; number < 4100; number += 10)
        ASSERT_EQ(LookUp(index, number), "Line " + std::to_string(number) + std::string(40, '.')) << number;
    EXPECT_EQ(LookUp(index, 99), "");
    EXPECT_EQ(LookUp(index, 105), "");
    EXPECT_EQ(LookUp(index, 99999), "");
}

TEST(FirstLineIndexTest, ASingleRecordBucketFindsItsRecord)
{
    // One record of nearly a whole chunk, then others: the first bucket
    // holds that record alone.
    TempFolder folder;
    std::string data = "42|" + std::string(4000, 'a') + "\r\n" + DataFile(500, 200, 40);
    FirstLineIndex index(folder.Write("firstln.dat", data).c_str(), folder.File("firstln.ndx").c_str());
    ASSERT_TRUE(index.CheckFirstLineIndex());
    const std::string bytes = folder.Read("firstln.ndx");
    ASSERT_EQ(index_bytes::WordAt(bytes, 40), 42u);
    ASSERT_EQ(index_bytes::WordAt(bytes, 44), 0u) << "the stored bucket keeps 0 as its last number";
    EXPECT_EQ(LookUp(index, 42), std::string(4000, 'a'));
    EXPECT_EQ(LookUp(index, 510), "Line 510" + std::string(40, '.'));
}

TEST(FirstLineIndexTest, AShortDataFileIsIndexedWhole)
{
    TempFolder folder;
    FirstLineIndex index(folder.Write("firstln.dat", DataFile(1, 3, 0)).c_str(), folder.File("firstln.ndx").c_str());
    EXPECT_EQ(LookUp(index, 1), "Line 1");
    EXPECT_EQ(LookUp(index, 21), "Line 21");
    EXPECT_EQ(LookUp(index, 2), "");
}

TEST(FirstLineIndexTest, AValidIndexIsKeptAndAStaleOneRebuilt)
{
    TempFolder folder;
    const std::string dataPath = folder.Write("firstln.dat", DataFile(100, 400, 40));
    const std::string indexPath = folder.File("firstln.ndx");
    ASSERT_TRUE(FirstLineIndex(dataPath.c_str(), indexPath.c_str()).CheckFirstLineIndex());
    const std::string built = folder.Read("firstln.ndx");

    // A valid index is left as it is, even when its items were damaged.
    std::string marked = built;
    marked.back() = 'X';
    folder.Write("firstln.ndx", marked);
    ASSERT_TRUE(FirstLineIndex(dataPath.c_str(), indexPath.c_str()).CheckFirstLineIndex());
    EXPECT_EQ(folder.Read("firstln.ndx"), marked);

    // An index whose bucket table misses the last chunk, as one made with a
    // bucket per 3,808 bytes does, leaves records out: it is rebuilt too.
    std::string shortTable = built;
    index_bytes::PutWord(shortTable, 8, index_bytes::WordAt(built, 8) - 12);
    index_bytes::PutWord(shortTable, 12, index_bytes::WordAt(built, 12) - 12);
    const std::string damages[] = {std::string("XXXX") + built.substr(4), built.substr(0, 30), std::string(),
                                   shortTable};
    for (const std::string& damaged : damages) {
        folder.Write("firstln.ndx", damaged);
        ASSERT_TRUE(FirstLineIndex(dataPath.c_str(), indexPath.c_str()).CheckFirstLineIndex());
        EXPECT_EQ(folder.Read("firstln.ndx"), built);
    }

    // New data: the stored first and last records no longer match.
    folder.Write("firstln.dat", DataFile(200, 400, 40));
    FirstLineIndex changed(dataPath.c_str(), indexPath.c_str());
    ASSERT_TRUE(changed.CheckFirstLineIndex());
    EXPECT_NE(folder.Read("firstln.ndx"), built);
    EXPECT_EQ(LookUp(changed, 210), "Line 210" + std::string(40, '.'));
}

// Links planted where a rebuilt index could be written first lead the
// rebuild to no file outside the folder.
TEST(FirstLineIndexTest, ARebuiltIndexFollowsNoPlantedLink)
{
    TempFolder folder;
    TempFolder outside;
    const std::string dataPath = folder.Write("firstln.dat", DataFile(100, 40, 4));
    const std::string indexPath = folder.File("firstln.ndx");
    const std::string secret = outside.Write("secret", "keep me");
    std::filesystem::create_symlink(secret, indexPath + ".tmp");
    std::filesystem::create_symlink(outside.File("made"), indexPath + ".AAAAAA.tmp");
    ASSERT_TRUE(FirstLineIndex(dataPath.c_str(), indexPath.c_str()).CheckFirstLineIndex());
    EXPECT_FALSE(std::filesystem::is_symlink(indexPath));
    EXPECT_FALSE(folder.Read("firstln.ndx").empty());
    EXPECT_EQ(outside.Read("secret"), "keep me");
    EXPECT_FALSE(std::filesystem::exists(outside.File("made")));
    EXPECT_EQ(folder.Names().size(), 4u) << "no temporary file stays";
}

TEST(FirstLineIndexTest, MissingDataFileIsReported)
{
    TempFolder folder;
    FirstLineIndex index(folder.File("firstln.dat").c_str(), folder.File("firstln.ndx").c_str());
    EXPECT_FALSE(index.CheckFirstLineIndex());
    EXPECT_EQ(index.GetStatus() & kFirstLineDataMissing, kFirstLineDataMissing);
    EXPECT_EQ(index.GetFirstLine(100), nullptr);
    EXPECT_EQ(index.GetStatus() & kFirstLineReady, 0u);
}

} // namespace
