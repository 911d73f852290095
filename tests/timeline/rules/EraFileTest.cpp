// The era file reader over small fixtures: eras with their entries and
// titles, every era's entries listed to its last data line, and damaged
// files (lines before the first header, too many sections or entries, long
// fields, files past 64 KB) read without writing outside the tables.

#include "timeline/rules/EraFile.h"

#include "content/ContentServices.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

EraTables Parse(const std::string& bytes)
{
    EraTables tables;
    ParseEraSort(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), tables);
    return tables;
}

// "id text" of every entry the era lists.
std::vector<std::string> Listed(const EraTables& tables, int section)
{
    std::vector<std::string> lines;
    for (const EraEntry& entry : EraEntriesOf(tables, section))
        lines.push_back(std::to_string(entry.topicId) + " " + entry.text.str());
    return lines;
}

const std::string kThreeEras = "[Ancient World: before 500]\r\n"
                               "1001|Athens\r\n"
                               "1002|Rome\r\n"
                               "[No entries here]\r\n"
                               "[Modern Times: 1900 on]\r\n"
                               "2001|Moon landing\r\n";

TEST(EraFileTest, ErasListEveryDataLineUpToTheirLast)
{
    const EraTables tables = Parse(kThreeEras);
    ASSERT_EQ(tables.sectionCount, 3);
    EXPECT_EQ(tables.sections[0].name, "Ancient World: before 500");
    // Each era lists all its data lines, the last one included.
    EXPECT_EQ(Listed(tables, 0), (std::vector<std::string>{"1001 Athens", "1002 Rome"}));
    EXPECT_EQ(Listed(tables, 1), std::vector<std::string>{});
    EXPECT_EQ(Listed(tables, 2), std::vector<std::string>{"2001 Moon landing"});
    // Every header opens a fresh slot: the one after an era's last line stays unused.
    EXPECT_EQ(tables.sections[0].first, 0);
    EXPECT_EQ(tables.sections[1].first, 3);
    EXPECT_EQ(tables.sections[2].first, 4);
    EXPECT_TRUE(Listed(tables, 3).empty());
}

TEST(EraFileTest, TitlesAreTheNamesUpToTheirFirstColon)
{
    EXPECT_EQ(EraTitle("Ancient World: before 500"), "Ancient World");
    EXPECT_EQ(EraTitle("Modern: 1900: on"), "Modern");
    EXPECT_EQ(EraTitle("No colon"), "");
    EXPECT_EQ(EraTitle(":leading"), "");
}

TEST(EraFileTest, LinesThatAreNotPlainDataLines)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> listed; // of the first era
    };
    const std::vector<Case> cases = {
        {"topic numbers with blanks, a sign or a tail", "[E]\r\n  42abc|A\r\n-7|B\r\nx|C\r\n", {"42 A", "-7 B", "0 C"}},
        {"a number too long for 32 bits", "[E]\r\n99999999999|A\r\n", {"0 A"}},
        {"a line without '|' fills a slot but ends no range", "[E]\r\n1|A\r\nplain\r\n", {"1 A"}},
        {"a line without '|' before the last data line", "[E]\r\nplain\r\n2|B\r\n", {"0 plain", "2 B"}},
        {"the last line without its CR LF keeps its text", "[E]\r\n1|A\r\n2|B", {"1 A", "2 B"}},
        {"text after the header on its line is ignored", "[E]tail\r\n1|A\r\n", {"1 A"}},
        {"a lone LF is part of the text", "[E]\r\n1|A\nB\r\n", {"1 A\nB"}},
        {"a NUL ends the text", std::string("[E]\r\n1|A\0B\r\n", 12), {"1 A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EraTables tables = Parse(c.bytes);
        ASSERT_EQ(tables.sectionCount, 1);
        EXPECT_EQ(tables.sections[0].name, "E");
        EXPECT_EQ(Listed(tables, 0), c.listed);
    }
}

TEST(EraFileTest, DataBeforeTheFirstHeaderIsSkipped)
{
    const EraTables tables = Parse("5|Stray\r\nloose text\r\n[E]\r\n1|A\r\n");
    ASSERT_EQ(tables.sectionCount, 1);
    EXPECT_EQ(tables.sections[0].first, 0);
    EXPECT_EQ(Listed(tables, 0), std::vector<std::string>{"1 A"});
    EXPECT_TRUE(Parse("5|Stray\r\n").sectionCount == 0);
}

TEST(EraFileTest, TablesAreNeverPassed)
{
    // 30 sections: the 28th and later are skipped with their lines.
    std::string many;
    for (int s = 0; s < 30; ++s)
        many += "[Era " + std::to_string(s) + "]\r\n" + std::to_string(s) + "|T\r\n";
    EraTables tables = Parse(many);
    EXPECT_EQ(tables.sectionCount, EraTables::kSectionSlots);
    EXPECT_EQ(tables.sections[26].name, "Era 26");
    EXPECT_EQ(Listed(tables, 26), std::vector<std::string>{"26 T"});
    EXPECT_TRUE(Listed(tables, 27).empty());

    // 4,000 data lines: the slots past the table are skipped.
    std::string long_era = "[Long]\r\n";
    for (int i = 0; i < 4000; ++i)
        long_era += std::to_string(i) + "|Entry\r\n";
    tables = Parse(long_era);
    const std::vector<EraEntry> listed = EraEntriesOf(tables, 0);
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(EraTables::kEntrySlots));
    EXPECT_EQ(listed.back().topicId, EraTables::kEntrySlots - 1);

    // A field longer than the buffer is cut, names and texts alike.
    const std::string longText(1000, 'x');
    tables = Parse("[" + longText + "]\r\n1|" + longText + "\r\n");
    EXPECT_EQ(tables.sections[0].name.GetLength(), EraTables::kFieldLength);
    EXPECT_EQ(EraEntriesOf(tables, 0).at(0).text.GetLength(), EraTables::kFieldLength);
}

TEST(EraFileTest, FilesPast64KilobytesReadWhole)
{
    std::string bytes = "[First]\r\n";
    while (bytes.size() < 70000)
        bytes += "1|" + std::string(200, 'a') + "\r\n";
    bytes += "[Late: after 64 KB]\r\n77|Late entry\r\n";
    const EraTables tables = Parse(bytes);
    ASSERT_EQ(tables.sectionCount, 2);
    EXPECT_EQ(tables.sections[1].name, "Late: after 64 KB");
    EXPECT_EQ(Listed(tables, 1), std::vector<std::string>{"77 Late entry"});
}

TEST(EraFileTest, AnEmptyFileHasNoEras)
{
    const EraTables tables = Parse("");
    EXPECT_EQ(tables.sectionCount, 0);
    EXPECT_TRUE(EraEntriesOf(tables, 0).empty());
}

TEST(EraFileTest, LoadingReadsTheFileOrSaysWhyNot)
{
    TempFolder folder;
    EraTables tables;
    const EraFileResult missing = LoadEraSort(folder.File("ERASORT.dat").c_str(), tables);
    EXPECT_FALSE(missing.read);
    EXPECT_NE(missing.message.Find("ERASORT.dat"), -1) << missing.message.str();
    EXPECT_EQ(tables.sectionCount, 0);

    const std::string path = folder.Write("ERASORT.dat", kThreeEras);
    const EraFileResult read = LoadEraSort(path.c_str(), tables);
    EXPECT_TRUE(read.read) << read.message.str();
    EXPECT_EQ(tables.sectionCount, 3);
    EXPECT_EQ(Listed(tables, 2), std::vector<std::string>{"2001 Moon landing"});
}

// With its disc gone the era file has no message of its own: the missing
// disc is said once for all readers (through the content services).
TEST(EraFileTest, AnEraFileWhoseDiscIsGoneGivesNoMessageOfItsOwn)
{
    TempFolder folder;
    CContentServices services;
    RegisterContentServices(&services);
    services.SetCDPath(1, folder.File("VTDS400/info_dat").c_str());
    EraTables tables;
    const EraFileResult gone = LoadEraSort(folder.File("VTDS400/info_dat/ERASORT.dat").c_str(), tables);
    EXPECT_FALSE(gone.read);
    EXPECT_TRUE(gone.discMissing);
    EXPECT_TRUE(gone.message.IsEmpty()) << gone.message.str();

    folder.Write("VTDS400/info_dat/VT.DAT", "x");
    const EraFileResult missing = LoadEraSort(folder.File("VTDS400/info_dat/ERASORT.dat").c_str(), tables);
    EXPECT_FALSE(missing.discMissing) << "the disc is there, the file is not";
    EXPECT_NE(missing.message.Find("ERASORT.dat"), -1) << missing.message.str();
    RegisterContentServices(nullptr);
}

} // namespace
