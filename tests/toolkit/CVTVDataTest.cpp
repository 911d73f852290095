// The file-backed list data: its index file, cache and prefix search over
// data files of many sizes with either line end, and its behaviour with
// damaged, missing, unwritable and changing files.

#include "ToolkitTestSupport.h"
#include "toolkit/CVTVDATA.h"
#include "toolkit/ToolkitServices.h"

#include <gtest/gtest.h>


#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Records are one line each; the value is the number in the line, the
// first extra value the line's length.
class TestListData : public CVTVData {
public:
    // Returns the byte offset where the line starts, or -1 at the end of the file. The offset has
    // to be taken before ReadString, which moves the file position past the line. The text keeps
    // its newline.
    int ReadRecord(int* value, CString& text) override
    {
        const int position = static_cast<int>(m_dataFile.GetPosition());
        char line[256];
        if (!m_dataFile.ReadString(line, sizeof line))
            return -1;
        ++reads;
        text = line;
        ParseRecord(line);
        *value = m_value;
        return position;
    }
    // For "Item0042\n" the value is 42 and the first extra 9, the newline included. A line without
    // digits gets 0. The other two extras are constants, so a test can tell the slots apart.
    BOOL ParseRecord(const char* line) override
    {
        const char* digits = std::strpbrk(line, "0123456789");
        m_value = digits ? std::atoi(digits) : 0;
        m_currentExtra[0] = static_cast<int>(std::strlen(line));
        m_currentExtra[1] = 7;
        m_currentExtra[2] = -3;
        return TRUE;
    }
    // A position above 0 is taken to lie inside a line, and the rest of that line is skipped. With
    // nine-byte records, seeking to 8 reads only the newline and stops at 9, the start of the
    // second record; seeking to 9 would skip that record. The result is the position asked for,
    // not the one reached.
    int Seek(int position) override
    {
        m_dataFile.Seek(position, CFile::begin);
        if (position > 0) {
            char rest[256];
            m_dataFile.ReadString(rest, sizeof rest);
        }
        return position;
    }

    // Counts the records read from the file, so a test can tell an answer from the cache or the
    // index from one that needed the data.
    int reads = 0;

private:
    int m_value = 0;
};

// Collects the reported problems while it lives. The constructor registers this object's address
// and the destructor takes it back, so a copy would break the pairing; copying is therefore
// deleted.
class RecordingServices : public CToolkitServices {
public:
    RecordingServices() { RegisterToolkitServices(this); }
    ~RecordingServices() override { RegisterToolkitServices(nullptr); }
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;
    void LogProblem(const CString& text) override { problems.push_back(text.str()); }
    std::vector<std::string> problems;
};

// Four digits with leading zeros make each text eight characters long and keep text order the same
// as number order. Record offsets are then plain multiples of the record length.
std::string ItemText(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "Item%04d", i);
    return text;
}

// The last record gets a line end too, so the file size is the record count times the record
// length when the records are equally long.
std::string DataFile(const std::vector<std::string>& records, const char* lineEnd)
{
    std::string data;
    for (const std::string& r : records)
        data += r + lineEnd;
    return data;
}

std::vector<std::string> Items(int count)
{
    std::vector<std::string> records;
    for (int i = 0; i < count; ++i)
        records.push_back(ItemText(i));
    return records;
}

// 250 names in sorted order: "Aaville", "Abville", ... "Jpville".
std::vector<std::string> Towns()
{
    std::vector<std::string> records;
    // The quotient picks the first letter and the remainder the second: 249 is 9 * 26 + 15, which
    // gives "Jp".
    for (int i = 0; i < 250; ++i)
        records.push_back(std::string{static_cast<char>('A' + i / 26), static_cast<char>('a' + i % 26)} + "ville");
    return records;
}

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps the bytes as written, so the tests can check the "\r\n" line ends of the
    // index.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TextOf(CVTVData& data, int key)
{
    TV_ITEM item;
    item.hItem = HandleOfKey(key);
    if (!data.GetItem(&item))
        return "<none>";
    EXPECT_EQ(item.cchTextMax, static_cast<int>(std::strlen(item.pszText)));
    EXPECT_EQ(item.cChildren, 0);
    return item.pszText;
}

class ListDataTest : public ::testing::Test {
protected:
    // Writes the data file and opens it with its index (built when missing).
    void Open(const std::string& contents, const char* name = "list.dat")
    {
        dataPath = folder.Write(name, contents);
        indexPath = folder.File("list.idx");
        // The data file has to be opened before the index is loaded; in the other order the source
        // serves no items. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(data.OpenDataFile(dataPath.c_str()));
        ASSERT_TRUE(data.LoadIndex(indexPath.c_str()));
    }

    // Declared before the data source and so destroyed after it: the services stay registered for
    // as long as the source can report a problem.
    RecordingServices services;
    TempFolder folder;
    TestListData data;
    std::string dataPath;
    std::string indexPath;
};

struct SizeCase {
    int records;
    const char* lineEnd;
};

class ListDataSizes : public ListDataTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ListDataSizes, IndexFileItemsAndRecordNumbers)
{
    const SizeCase c = GetParam();
    const std::vector<std::string> records = Items(c.records);
    Open(DataFile(records, c.lineEnd));
    // Nine bytes per record with "\n", ten with "\r\n".
    const int recordBytes = 8 + static_cast<int>(std::strlen(c.lineEnd));

    EXPECT_EQ(data.GetCount(), c.records);
    // The index holds the record count, then one line per block of 100 with the block's byte
    // offset and a four-character key. For 250 records of nine bytes the offsets are 0, 900 and
    // 1800; for no records only the count line remains.
    std::string expectedIndex = std::to_string(c.records) + "\r\n";
    for (int i = 0; i < c.records; i += 100)
        expectedIndex += std::to_string(i * recordBytes) + " Item\r\n";
    EXPECT_EQ(ReadAll(indexPath), expectedIndex);

    // Keys run from 1 to the count, so key 1 is Item0000. The text ends in a single "\n" for both
    // kinds of line end.
    for (int key = 1; key <= c.records; ++key)
        ASSERT_EQ(TextOf(data, key), ItemText(key - 1) + "\n") << key;
    EXPECT_EQ(TextOf(data, c.records + 1), "<none>");
    EXPECT_EQ(TextOf(data, 0), "<none>");
    // CacheItem takes an index from 0, so the count itself is already one too far. Its answer is a
    // key, and 0 means no item.
    EXPECT_EQ(data.CacheItem(c.records), 0);
    EXPECT_EQ(data.CacheItem(-1), 0);
    for (int i = 0; i < c.records; i += 7)
        ASSERT_EQ(data.GetRecordIndex(i * recordBytes), i) << i;

    // A second source reads the written index without touching the data.
    TestListData again;
    ASSERT_TRUE(again.OpenDataFile(dataPath.c_str()));
    ASSERT_TRUE(again.LoadIndex(indexPath.c_str()));
    // This check must come before the first text lookup, which does read records.
    EXPECT_EQ(again.reads, 0);
    EXPECT_EQ(again.GetCount(), c.records);
    // With no records the last text would be asked for as ItemText(-1), so the empty case is left
    // out.
    if (c.records > 0) {
        EXPECT_EQ(TextOf(again, c.records), ItemText(c.records - 1) + "\n");
    }
    EXPECT_TRUE(services.problems.empty());
}

// 99, 100 and 101 lie around the edge of a block of 100 records, and 250 ends in a half-filled
// third block.
INSTANTIATE_TEST_SUITE_P(RecordCounts, ListDataSizes,
                         ::testing::Values(SizeCase{0, "\n"}, SizeCase{1, "\n"}, SizeCase{99, "\n"},
                                           SizeCase{100, "\n"}, SizeCase{101, "\n"}, SizeCase{250, "\n"},
                                           SizeCase{0, "\r\n"}, SizeCase{1, "\r\n"}, SizeCase{99, "\r\n"},
                                           SizeCase{100, "\r\n"}, SizeCase{101, "\r\n"}, SizeCase{250, "\r\n"}));

TEST_F(ListDataTest, CacheHoldsOneWindowOfAHundredRecords)
{
    Open(DataFile(Items(250), "\n"));
    // Index 150 loads the block that contains it, 100 to 199, and returns key 151. Windows start
    // at multiples of 100, not at the index asked for.
    EXPECT_EQ(data.CacheItem(150), 151);
    EXPECT_EQ(data.GetFirstCachedIndex(), 100);
    EXPECT_EQ(data.GetCachedCount(), 100);
    const int reads = data.reads;
    EXPECT_EQ(data.CacheItem(160), 161);
    // Index 160 lies in the loaded window, so the read count must not move.
    EXPECT_EQ(data.reads, reads);
    EXPECT_EQ(data.CacheItem(249), 250);
    EXPECT_EQ(data.GetFirstCachedIndex(), 200);
    // The last window holds just what is left, 250 - 200 = 50 records.
    EXPECT_EQ(data.GetCachedCount(), 50);

    int record[6] = {};
    // Key 43 is the record at index 42, whose line is "Item0042". Slot 0 holds the parsed value,
    // slots 1 to 3 the extras and slot 5 the byte offset, 42 * 9 = 378.
    EXPECT_EQ(data.GetItemRecord(43, record), 42);
    EXPECT_EQ(record[0], 42);
    EXPECT_EQ(record[1], 9); // the line's length, newline included
    EXPECT_EQ(record[2], 7);
    EXPECT_EQ(record[3], -3);
    EXPECT_EQ(record[5], 42 * 9);
    EXPECT_EQ(data.GetItemValue(251), 0);
    EXPECT_EQ(data.GetNextKey(5), 6);
    EXPECT_EQ(data.GetPrevKey(5), 4);
    // 0 is no valid key, so it marks the step before the first item.
    EXPECT_EQ(data.GetPrevKey(1), 0);
    EXPECT_EQ(data.GetRecordIndex(250 * 9), 0); // the end of the file is no record
}

TEST_F(ListDataTest, KeysAreTheTextLessItsLastCharacterPaddedToFour)
{
    Open(DataFile({"ab"}, "\n"));
    ASSERT_EQ(data.GetIndexLines().size(), 1u);
    // The record is read as "ab\n"; dropping the last character leaves "ab", and two blanks fill
    // it up to four.
    EXPECT_EQ(data.GetIndexLines()[0].key, "ab  ");
    EXPECT_EQ(ReadAll(indexPath), "1\r\n0 ab  \r\n");

    TestListData empty;
    const std::string path = folder.Write("empty.dat", std::string("\nx\n"));
    ASSERT_TRUE(empty.OpenDataFile(path.c_str()));
    ASSERT_TRUE(empty.LoadIndex(folder.File("empty.idx").c_str()));
    // An empty line is a record like any other. Its text is only the newline, so its key is four
    // blanks.
    EXPECT_EQ(empty.GetCount(), 2);
    EXPECT_EQ(empty.GetIndexLines()[0].key, "    ");
}

TEST_F(ListDataTest, FindStringSearchesByPrefixWithoutRegardToCase)
{
    const std::vector<std::string> towns = Towns();
    Open(DataFile(towns, "\r\n"));
    // Turns a name into its key, the index plus one. A name missing from the list would give 251,
    // which no case can match.
    auto keyOf = [&](const std::string& town) {
        return static_cast<int>(std::find(towns.begin(), towns.end(), town) - towns.begin()) + 1;
    };
    struct Case {
        const char* text;
        int key;
    };
    // The answer is the first record that is not below the text, with case and trailing blanks
    // ignored. "Bcvillez" sorts after Bcville and so gives Bdville. Dv is index 3 * 26 + 21 = 99
    // and Dw is 100, so the two fall on either side of a block edge.
    const Case cases[] = {
        {"", 1},
        {"   ", 1},
        {"a", 1},
        {"AAVILLE", 1},
        {"bcv", keyOf("Bcville")},
        {"BC  ", keyOf("Bcville")},
        {"Bcvillez", keyOf("Bdville")},
        {"Dv", keyOf("Dvville")},   // last record of the first block
        {"Dw", keyOf("Dwville")},   // first record of the second block
        {"dwvillf", keyOf("Dxville")},
        {"Hs", keyOf("Hsville")},   // in the third block
        {"Jpville", 250},
        {"Jpvillf", 250},           // above every record: the last one
        {"Zebra", 250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data.FindString(c.text), c.key) << c.text;
}

TEST_F(ListDataTest, FindStringCountsATextWithItsNewlineAsNotBelow)
{
    Open(DataFile({"Berlin", "Paris", "Rome"}, "\n"));
    // The stored text is "Paris\n", yet the search for the bare name must stop at it and not move
    // on to Rome.
    EXPECT_EQ(data.FindString("paris"), 2);
    EXPECT_EQ(data.FindString("Pa"), 2);
    EXPECT_EQ(data.FindString("Rome"), 3);
    // No record starts with "Oslo"; it falls between Berlin and Paris, so the answer is Paris.
    EXPECT_EQ(data.FindString("Oslo"), 2);
    EXPECT_EQ(data.FindString("Amsterdam"), 1);
}

TEST_F(ListDataTest, ADamagedIndexFileIsBuiltAnew)
{
    const std::string contents = DataFile(Items(250), "\n");
    const std::string good = "250\r\n0 Item\r\n900 Item\r\n1800 Item\r\n";
    // Each entry breaks one rule of the format. The data is 250 * 9 = 2250 bytes long, so the
    // offset 9999999 cannot belong to it.
    const char* damaged[] = {
        "",                                      // empty
        "many\r\n",                              // no count
        "250\r\n0 Item\r\n900 Item\r\n",         // a line missing
        "250\r\n0 Item\r\n900 Item\r\n9999999 Item\r\n", // beyond the data
        "250\r\n0 Item\r\n1800 Item\r\n900 Item\r\n",    // out of order
        "250\r\n0 Item\r\n900Item\r\n1800 Item\r\n",     // no blank
        "99999999999\r\n",                       // a count that does not fit
    };
    const std::string dataFile = folder.Write("list.dat", contents);
    for (const char* index : damaged) {
        // Written anew in each round, because the round before has left a good index under the
        // same name.
        const std::string path = folder.Write("list.idx", std::string(index));
        TestListData source;
        ASSERT_TRUE(source.OpenDataFile(dataFile.c_str()));
        // Loading succeeds despite the damage, since the index is rebuilt from the data and the
        // file replaced.
        EXPECT_TRUE(source.LoadIndex(path.c_str())) << index;
        EXPECT_EQ(source.GetCount(), 250) << index;
        EXPECT_EQ(ReadAll(path), good) << index;
        EXPECT_EQ(TextOf(source, 250), ItemText(249) + "\n");
    }
}

TEST_F(ListDataTest, AnIndexThatCannotBeWrittenIsStillUsedAndReportedOnce)
{
    const std::string path = folder.Write("list.dat", DataFile(Items(150), "\n"));
    // The folder does not exist, so neither the load nor the rebuild below can create the file.
    // Both still return TRUE because the index in memory is complete.
    const std::string index = folder.File("no-such-folder/list.idx");
    ASSERT_TRUE(data.OpenDataFile(path.c_str()));
    EXPECT_TRUE(data.LoadIndex(index.c_str()));
    EXPECT_EQ(data.GetCount(), 150);
    EXPECT_EQ(TextOf(data, 120), ItemText(119) + "\n");
    EXPECT_TRUE(data.RebuildIndex(index.c_str()));
    EXPECT_EQ(data.GetCount(), 150);
    // Two writes failed, but the source reports only the first.
    EXPECT_EQ(services.problems.size(), 1u);
}

TEST_F(ListDataTest, ADataFileThatNeverOpenedHasNoItems)
{
    EXPECT_FALSE(data.OpenDataFile(folder.File("missing.dat").c_str()));
    EXPECT_FALSE(data.LoadIndex(folder.File("missing.idx").c_str()));
    EXPECT_EQ(data.GetCount(), 0);
    EXPECT_EQ(data.CacheItem(0), 0);
    EXPECT_EQ(TextOf(data, 1), "<none>");
    // Without items even a search gives 0; the rule that a text above every record gets the last
    // one needs at least one record.
    EXPECT_EQ(data.FindString("x"), 0);
    EXPECT_EQ(data.FillCache(0), 0);
    EXPECT_EQ(data.reads, 0);
}

TEST_F(ListDataTest, AnIndexLoadedBeforeTheDataFileOpenedServesNothing)
{
    // The writer lives in its own block, so it is gone before the source under test loads the
    // index it left behind.
    const std::string path = folder.Write("list.dat", DataFile(Items(120), "\n"));
    {
        TestListData writer;
        ASSERT_TRUE(writer.OpenDataFile(path.c_str()));
        ASSERT_TRUE(writer.LoadIndex(folder.File("list.idx").c_str()));
    }
    // The index file itself is well formed, so loading it succeeds, but without an open data file
    // the count stays 0.
    EXPECT_TRUE(data.LoadIndex(folder.File("list.idx").c_str()));
    EXPECT_EQ(data.GetCount(), 0);
    EXPECT_EQ(TextOf(data, 3), "<none>");
}

TEST_F(ListDataTest, CloseAndReopenKeepThePositionAndAFailedReopenEmptiesTheSource)
{
    Open(DataFile(Items(120), "\n"));
    // Loads the window 100 to 119. Key 105 is index 104 and can be served after closing; key 5 is
    // index 4 and lies outside.
    EXPECT_EQ(data.CacheItem(110), 111);
    data.CloseDataFile();
    EXPECT_EQ(data.GetCount(), 120);
    EXPECT_EQ(TextOf(data, 105), ItemText(104) + "\n"); // still in the cache
    EXPECT_EQ(TextOf(data, 5), "<none>");               // would need the file
    // 1080 is the file's length and also where reading the window 100 to 119 ended.
    EXPECT_EQ(data.ReopenDataFile(), 120 * 9);
    EXPECT_EQ(TextOf(data, 5), ItemText(4) + "\n");

    data.CloseDataFile();
    std::remove(dataPath.c_str());
    // A failed reopen returns -1 and drops the item count too, whereas a plain close keeps it.
    EXPECT_EQ(data.ReopenDataFile(), -1);
    EXPECT_EQ(data.GetCount(), 0);
    EXPECT_EQ(TextOf(data, 105), "<none>");
    EXPECT_EQ(data.FindString("Item"), 0);
}

TEST_F(ListDataTest, RebuildIndexReadsTheChangedFileAndEmptiesTheCache)
{
    Open(DataFile(Items(50), "\n"));
    // Puts the old record into the cache, so that a rebuild that kept the cache would show up as
    // the old text below.
    EXPECT_EQ(TextOf(data, 10), ItemText(9) + "\n");
    data.CloseDataFile();
    std::vector<std::string> changed = Items(180);
    changed[9] = "Changed"; // one character shorter than the others
    folder.Write("list.dat", DataFile(changed, "\r\n"));
    EXPECT_TRUE(data.RebuildIndex(indexPath.c_str()));
    EXPECT_EQ(data.GetCount(), 180);
    EXPECT_EQ(TextOf(data, 10), "Changed\n");
    EXPECT_EQ(TextOf(data, 180), ItemText(179) + "\n");
    // With "\r\n" a record takes ten bytes, so the second block would start at 1000; the shortened
    // record moves it to 999.
    EXPECT_EQ(ReadAll(indexPath), "180\r\n0 Item\r\n999 Item\r\n");
}

TEST_F(ListDataTest, ARebuiltIndexReplacesTheOldFileInOneStep)
{
    Open(DataFile(Items(50), "\n"));
    const std::string before = ReadAll(indexPath);
    // A reader that has the old index open goes on reading the old file
    // whole: the new index is written beside it and renamed over it.
    std::ifstream reader(indexPath, std::ios::binary);
    ASSERT_TRUE(reader.is_open());
    data.CloseDataFile();
    folder.Write("list.dat", DataFile(Items(180), "\n"));
    EXPECT_TRUE(data.RebuildIndex(indexPath.c_str()));
    std::ostringstream seen;
    // The reader takes its content only now, after the rebuild, so it shows what the already open
    // file holds and not what the path now names.
    seen << reader.rdbuf();
    EXPECT_EQ(seen.str(), before);
    EXPECT_EQ(ReadAll(indexPath), "180\r\n0 Item\r\n900 Item\r\n");
    EXPECT_FALSE(std::ifstream(indexPath + ".tmp").is_open());
    EXPECT_TRUE(services.problems.empty());
}

// A link planted where a rebuilt index could be written first does not lead
// the rebuild to a file outside the folder.
TEST_F(ListDataTest, ARebuiltIndexFollowsNoPlantedLink)
{
    Open(DataFile(Items(50), "\n"));
    const TempFolder outside;
    const std::string secret = outside.Write("secret", "keep me");
    // One link leads to an existing file and the other to a name not yet there. Writing through
    // the first would change "secret", and writing through the second would create "made", so the
    // checks below cover both.
    std::filesystem::create_symlink(secret, indexPath + ".tmp");
    std::filesystem::create_symlink(outside.File("made"), indexPath + ".AAAAAA.tmp");
    data.CloseDataFile();
    folder.Write("list.dat", DataFile(Items(180), "\n"));
    EXPECT_TRUE(data.RebuildIndex(indexPath.c_str()));
    EXPECT_EQ(ReadAll(indexPath), "180\r\n0 Item\r\n900 Item\r\n");
    EXPECT_EQ(outside.Read("secret"), "keep me");
    EXPECT_FALSE(std::filesystem::exists(outside.File("made")));
    EXPECT_TRUE(services.problems.empty());
}

TEST_F(ListDataTest, CacheItemAnswersZeroWhenTheFillFallsShort)
{
    // The index was written for 250 records; the data now ends at 210.
    const std::string path = folder.Write("list.dat", DataFile(Items(250), "\n"));
    indexPath = folder.File("list.idx");
    {
        TestListData writer;
        ASSERT_TRUE(writer.OpenDataFile(path.c_str()));
        ASSERT_TRUE(writer.LoadIndex(indexPath.c_str()));
    }
    folder.Write("list.dat", DataFile(Items(210), "\n"));
    ASSERT_TRUE(data.OpenDataFile(path.c_str()));
    // The old index is still accepted: its last offset, 1800, lies within the 210 * 9 = 1890 bytes
    // that are left. The count therefore stays at 250.
    ASSERT_TRUE(data.LoadIndex(indexPath.c_str()));
    EXPECT_EQ(data.GetCount(), 250);
    // The window from 200 now yields ten records, 200 to 209. Index 205 is among them and 230 is
    // not, although it is below the count.
    EXPECT_EQ(data.CacheItem(205), 206);
    EXPECT_EQ(data.CacheItem(230), 0);
    EXPECT_EQ(TextOf(data, 231), "<none>");
}

TEST_F(ListDataTest, StepBackWindowStopsAtZero)
{
    int value = 250;
    // One window is 100 records: 250 becomes 150, while 40 would become -60 and is held at 0.
    data.StepBackWindow(&value);
    EXPECT_EQ(value, 150);
    value = 40;
    data.StepBackWindow(&value);
    EXPECT_EQ(value, 0);
}

} // namespace
