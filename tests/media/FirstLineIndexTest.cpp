#include "media/FirstLineIndex.h"

#include "media/IndexFileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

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
    const std::string data = DataFile(100, 400, 40);
    FirstLineIndex index(folder.Write("firstln.dat", data).c_str(), folder.File("firstln.ndx").c_str());
    ASSERT_TRUE(index.CheckFirstLineIndex());
    ASSERT_TRUE(index.OpenFirstLineFiles());
    EXPECT_EQ(index.GetStatus() & kFirstLineReady, kFirstLineReady);
    const std::size_t buckets = data.size() / FirstLineIndex::kBytesPerBucket;
    ASSERT_GE(buckets, 3u);
    // Records of the chunks that have a bucket are found, trailing blanks
    // and the CR stripped; numbers outside every bucket give an empty text.
    EXPECT_EQ(LookUp(index, 100), "Line 100" + std::string(40, '.'));
    EXPECT_EQ(LookUp(index, 1000), "Line 1000" + std::string(40, '.'));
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

TEST(FirstLineIndexTest, ShortDataFileHasNoBuckets)
{
    TempFolder folder;
    FirstLineIndex index(folder.Write("firstln.dat", DataFile(1, 3, 0)).c_str(), folder.File("firstln.ndx").c_str());
    EXPECT_EQ(LookUp(index, 1), "");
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

    const std::string damages[] = {std::string("XXXX") + built.substr(4), built.substr(0, 30), std::string()};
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
