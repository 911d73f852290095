/*
 * Writes small flag files into a temporary folder and checks how they are read back, one record at
 * a time, by offset and by article number. The layout under test is a header of prefixes, a
 * section listing the extras of each article and then the records, with blank lines between the
 * parts and a CHECKSUM line as the end. A reader keeps a position that sequential reads advance
 * and lookups must leave alone. Other tests cover damaged structure, the check that decides
 * whether a cached copy may stay, and the splitting of a single record into fields.
 */
#include "onlinerules/CFlagFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The prefix keys are in mixed case on purpose, and the third header line has a key that no check
// asks for. Article 123 has two extras and article 124 has one.
const char kFlagFile[] =
    "RCV|http://example.test/rcv/\r\n"
    "grf|http://example.test/grf/\r\n"
    "gif|ignored\r\n"
    "\r\n"
    "000123|oa0001|oa0002\r\n"
    "000124|oa0003\r\n"
    "\r\n"
    "oa0001|OC|one.rcv|x|y|First extra|phy|A short text\r\n"
    "oa0002|WS|http://example.test/||||Second\r\n"
    "oa0003|OL|three.rcv\r\n"
    "CHECKSUM 1234\r\n";

TEST(FlagFileTest, ReadsPrefixesRecordsAndRecordsAgainAtTheirOffsets)
{
    TempFolder folder;
    CFlagFile flags(folder.Write("flag.upd", kFlagFile).c_str());
    std::vector<CPipeRecord> records;
    CPipeRecord record;
    // The first read has to get past the header and the extras section; the loop ends when the
    // CHECKSUM line makes ReadRecord return false.
    while (flags.ReadRecord(record))
        records.push_back(record);
    ASSERT_EQ(records.size(), 3u);
    // The prefixes are asked of the class and not of the object, so they are shared by all
    // readers, and what they hold comes from a header read earlier.
    EXPECT_EQ(std::string(CFlagFile::GetRcvPrefix()), "http://example.test/rcv/");
    EXPECT_EQ(std::string(CFlagFile::GetGrfPrefix()), "http://example.test/grf/");

    CString field;
    ASSERT_TRUE(records[0].GetDescriptionField(field));
    EXPECT_EQ(std::string(field), "A short text");
    // Fields count from 0, so "phy" is field 6 of the first record.
    EXPECT_EQ(records[0].GetSubjectMask(), 0x20);
    ASSERT_TRUE(records[1].GetTitleField(field));
    EXPECT_EQ(std::string(field), "") << "adjacent separators give an empty field";
    // A known value goes in first, to show that a getter that fails leaves the caller's string
    // alone. The third record stops after three fields and so has no title.
    field = "kept";
    EXPECT_FALSE(records[2].GetTitleField(field));
    EXPECT_EQ(std::string(field), "kept");

    CPipeRecord again;
    // The sequential reading has already reached the end here, so this works only if the offset
    // kept in the record is enough to find its line again.
    ASSERT_TRUE(flags.ReadRecordAt(records[1].GetOffset(), again));
    EXPECT_EQ(std::string(again.GetLine()), std::string(records[1].GetLine()));
}

TEST(FlagFileTest, FindsAnArticlesExtrasAndKeepsTheReadPosition)
{
    TempFolder folder;
    CFlagFile flags(folder.Write("flag.upd", kFlagFile).c_str());
    CPipeRecord record;
    // Reading oa0001 leaves the position at oa0002, which is where reading must go on after the
    // two lookups.
    ASSERT_TRUE(flags.ReadRecord(record));
    CStringArray ids;
    // The article is looked up as a number: 123 finds the line that begins with "000123", and the
    // ids are the fields after it.
    EXPECT_TRUE(flags.FindRecordById(123, ids));
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(std::string(ids[1]), "oa0002");
    EXPECT_FALSE(flags.FindRecordById(999, ids));
    // Neither the lookup that succeeded nor the one that failed may have moved the position, so
    // the next record is oa0002 and not oa0001 or oa0003.
    ASSERT_TRUE(flags.ReadRecord(record));
    CString id;
    record.GetIdField(id);
    EXPECT_EQ(std::string(id), "oa0002");
}

TEST(FlagFileTest, MalformedStructureIsReported)
{
    TempFolder folder;
    {
        // The reader is built outside the try block: a header without its blank line is noticed by
        // the first read and not when the file is opened.
        CFlagFile flags(folder.Write("noend.upd", "rcv|x\r\ngrf|y\r\n").c_str());
        CPipeRecord record;
        try {
            flags.ReadRecord(record);
            FAIL() << "a header without an end must be refused";
        } catch (CFlagFileException* error) {
            EXPECT_EQ(error->m_cause, CFlagFileException::noHeaderEnd);
            // The exception is thrown as a pointer, so the handler that catches it has to release
            // it with Delete.
            error->Delete();
        }
    }
    {
        // Here the end marker stands where the blank line after the extras would be. That counts
        // as a file without records and not as an error.
        CFlagFile flags(folder.Write("checksum.upd", "rcv|x\r\n\r\n000123|oa0001\r\nCHECKSUM\r\n").c_str());
        CPipeRecord record;
        EXPECT_FALSE(flags.ReadRecord(record));
    }
    {
        CFlagFile flags(folder.Write("bad.upd", "rcv|x\r\n\r\nno separator\r\n\r\n").c_str());
        CStringArray ids;
        try {
            flags.FindRecordById(123, ids);
            FAIL() << "an extras line without a separator must be refused";
        } catch (CFlagFileException* error) {
            EXPECT_EQ(error->m_cause, CFlagFileException::badExtrasSection);
            error->Delete();
        }
    }
    try {
        // Unlike the cases above, the constructor is inside the try block, because opening the
        // file is what fails.
        CFlagFile missing(folder.File("missing.upd").c_str());
        FAIL() << "a missing file must raise the file exception";
    } catch (CFileException* error) {
        EXPECT_EQ(error->m_cause, CFileException::fileNotFound);
        error->Delete();
    }
}

// The cache's copy as its readers take it: whole, absent (it is missing),
// or damaged (it is removed or set aside, so that it counts as never
// fetched). Only the header and the extras of each article decide: records
// are read one by one and a bad one is passed over.
TEST(FlagFileTest, TheCachesCopyIsWholeAbsentOrDamagedAndADamagedOneIsRemoved)
{
    struct Case {
        const char* what;
        std::string bytes;
        ExtrasIndexCondition condition;
    };
    // The blank lines decide: "rcv|x" with one blank line is damaged because nothing follows the
    // header, while a second blank line closes an empty extras section and makes the file whole.
    const Case cases[] = {
        {"the sample's kind", kFlagFile, ExtrasIndexCondition::Whole},
        {"no extras and no records", "rcv|x\r\n\r\n\r\n", ExtrasIndexCondition::Whole},
        {"extras up to the end of the file", "rcv|x\r\n\r\n000123|oa0001", ExtrasIndexCondition::Whole},
        {"records of too few fields", "rcv|x\r\n\r\n\r\nonly|two\r\n\r\n", ExtrasIndexCondition::Whole},
        {"empty", "", ExtrasIndexCondition::Damaged},
        {"a header without its end", "rcv|x\r\ngrf|y", ExtrasIndexCondition::Damaged},
        {"the end right after the header", "rcv|x\r\n\r\n", ExtrasIndexCondition::Damaged},
        {"an extras line without a separator", "rcv|x\r\n\r\n000123|oa1\r\nbroken\r\n\r\n",
         ExtrasIndexCondition::Damaged},
        {"an article that is no content number", "rcv|x\r\n\r\nnot-a-number|oa1\r\n\r\n",
         ExtrasIndexCondition::Damaged},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.Write("flag.upd", c.bytes);
        EXPECT_EQ(ExamineExtrasIndex(path.c_str()), c.condition);
        // Examining the file also changes the disk, so each case writes flag.upd anew. A whole
        // file stays where it is, and a damaged one is gone from its path afterwards.
        EXPECT_EQ(std::filesystem::exists(path), c.condition == ExtrasIndexCondition::Whole);
    }
    EXPECT_EQ(ExamineExtrasIndex(folder.File("missing/flag.upd").c_str()), ExtrasIndexCondition::Absent);
    EXPECT_EQ(ExamineExtrasIndex(""), ExtrasIndexCondition::Absent);
    // A folder of that name is no index either: damaged, and set aside
    // with what it holds.
    folder.Write("folder/flag.upd/kept.txt", "kept");
    EXPECT_EQ(ExamineExtrasIndex(folder.File("folder/flag.upd").c_str()), ExtrasIndexCondition::Damaged);
    EXPECT_FALSE(std::filesystem::exists(folder.File("folder/flag.upd")));
    EXPECT_EQ(folder.Read("folder/flag.upd.set-aside/kept.txt"), "kept");
}

TEST(PipeRecordTest, FieldsAndSubjects)
{
    CPipeRecord record;
    // The offset is just stored with the record, and the fields count from 0: 2 is the last of
    // three, and 3 is already past the end.
    record.Parse(7, "a|b|c");
    CString field;
    EXPECT_TRUE(record.GetField(2, field));
    EXPECT_EQ(std::string(field), "c");
    EXPECT_FALSE(record.GetField(3, field));
    EXPECT_EQ(record.GetOffset(), 7);
    EXPECT_EQ(record.GetSubjectMask(), 0) << "no field 6";

    const struct {
        const char* subject;
        int bit;
    } cases[] = {{"phy", 0x20}, {"SOC", 0x80}, {"GEO", 0x01}, {"XYZ", 0}, {"", 0}};
    for (const auto& row : cases) {
        // The six fields in front put the subject at index 6, where the mask is taken from. An
        // unknown or empty subject gives 0.
        record.Parse(0, CString("id|c|f|3|4|t|") + row.subject + "|d");
        EXPECT_EQ(record.GetSubjectMask(), row.bit) << row.subject;
    }
}

TEST(PipeRecordTest, FieldsBeyondSixtyFiveThousandCharactersKeepTheirPlace)
{
    // 70000 is more than 16 bits can hold. "after" begins at position 70001, which would wrap to
    // 4465 in a 16-bit offset and land inside the first long field.
    const std::string longField(70000, 'x');
    CPipeRecord record;
    record.Parse(0, CString(longField + "|after|" + longField + "|end"));
    CString field;
    ASSERT_TRUE(record.GetField(1, field));
    EXPECT_EQ(std::string(field), "after");
    ASSERT_TRUE(record.GetField(3, field));
    EXPECT_EQ(std::string(field), "end");
}

} // namespace
