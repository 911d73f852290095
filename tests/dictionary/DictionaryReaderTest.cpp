// The definitions reader over hand-made files: placing the cursor for a
// look-up, reading entries forward and backward across the window's edges,
// the twentieths of the file, the headword line of the word list, and a
// missing file; and the layout of entry lines into display lines.

#include "rules/DictionaryFiles.h"
#include "FailingAllocation.h"
#include "dictionary/rules/DictionaryLayout.h"
#include "dictionary/cdcdoc.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/WinStyles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// Enough entries of about 70 bytes to fill the 81,920-byte window twice.
std::vector<FixtureEntry> ManyEntries(int count)
{
    std::vector<FixtureEntry> entries;
    for (int i = 0; i < count; ++i) {
        char headword[16];
        std::snprintf(headword, sizeof headword, "w%05d", i);
        entries.push_back({headword, {"\xB3" "1.\xB4 the meaning of entry " + std::to_string(i), "\t\xB6more\xB4"}});
    }
    return entries;
}

class DictionaryReaderTest : public ::testing::Test {
protected:
    void Write(const std::vector<FixtureEntry>& entries)
    {
        fixture = BuildDictionaryFixture(entries);
        path = folder.Write("DICTDEFS.ROM", fixture.definitions);
    }
    std::string FirstLine(CDictionaryDefnLine* lines) const
    {
        return lines && lines->m_entryLines.GetSize() > 0 ? lines->m_entryLines.GetAt(0).GetString() : "";
    }

    TempFolder folder;
    DictionaryFixture fixture;
    std::string path;
};

TEST_F(DictionaryReaderTest, ALookUpFillsTheWindowFromBeforeItsEntry)
{
    Write(ManyEntries(3000));
    CDictionaryDoc doc(path.c_str());
    ASSERT_TRUE(doc.IsFileOpen());
    const std::size_t near = 10000 / 70;
    const DWORD entry = fixture.offsets[near];
    doc.LocateEntry(entry);
    EXPECT_EQ(doc.WindowStart(), 0U);
    EXPECT_EQ(doc.CursorOffset(), entry);
    const DWORD far = fixture.offsets[2900];
    doc.LocateEntry(far);
    EXPECT_EQ(doc.WindowStart(), far - CDictionaryDoc::kBackReach);
    EXPECT_EQ(FirstLine(doc.BuildDefnLines()), "\xBDw02900");
}

TEST_F(DictionaryReaderTest, ReadsEveryEntryWholeForwardAndBackward)
{
    constexpr int kCount = 4000;
    Write(ManyEntries(kCount));
    ASSERT_GT(fixture.definitions.size(), 2 * CDictionaryDoc::kWindowSize);
    CDictionaryDoc doc(path.c_str());
    doc.LocateEntry(0);
    for (int i = 0; i < kCount; ++i) {
        CDictionaryDefnLine* lines = doc.BuildDefnLines();
        ASSERT_NE(lines, nullptr);
        char expected[16];
        std::snprintf(expected, sizeof expected, "\xBDw%05d", i);
        ASSERT_EQ(FirstLine(lines), expected) << i;
        ASSERT_EQ(lines->m_entryLines.GetSize(), 3);
        EXPECT_EQ(std::string(lines->m_entryLines.GetAt(1).GetString()),
                  "\xB3" "1.\xB4 the meaning of entry " + std::to_string(i));
        EXPECT_FALSE(doc.m_endOfDictionary) << i;
    }
    EXPECT_EQ(doc.GetDefnLine()->m_printLines.GetSize(), 3 * kCount);
    doc.BuildDefnLines();
    EXPECT_TRUE(doc.m_endOfDictionary);

    // From the last entry back to the first, across the window's start;
    // the step before the first entry stays on it.
    doc.LocateEntry(fixture.offsets.back());
    for (int i = kCount - 2; i >= 0; --i) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "\xBDw%05d", i);
        ASSERT_EQ(FirstLine(doc.BuildDefnLines(true)), expected) << i;
        EXPECT_EQ(doc.m_currentEntryOffset, fixture.offsets[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(FirstLine(doc.BuildDefnLines(true)), "\xBDw00000");
    EXPECT_EQ(doc.m_topEntryOffset, 0U);
}

TEST_F(DictionaryReaderTest, TwentiethsOfTheFileLandOnEntryStarts)
{
    Write(ManyEntries(3000));
    CDictionaryDoc doc(path.c_str());
    doc.SeekToFraction(0);
    EXPECT_EQ(doc.m_currentHeadword, "w00000");
    doc.SeekToFraction(10);
    const CString middle = doc.m_currentHeadword;
    EXPECT_EQ(middle.Left(2), "w0");
    EXPECT_FALSE(doc.m_endOfDictionary);
    doc.SeekToFraction(20);
    // The last entries lie in the final 500 bytes: one of them, or the end.
    EXPECT_TRUE(doc.m_currentHeadword.Left(3) == "w02" || doc.m_endOfDictionary);
}

TEST_F(DictionaryReaderTest, TheWordListTakesTheHeadwordUpToItsComma)
{
    Write({{"run, ran", {"to move fast"}}, {"\xB3seven\xBF\xB4 (noun)", {"a number"}}, {"zebra", {}}});
    CDictionaryDoc doc(path.c_str());
    doc.LocateEntry(0);
    const char* expected[] = {"\xBDrun", "\xBD\xB3seven", "\xBDzebra"};
    for (const char* headword : expected) {
        CDictionaryWordListLine* line = doc.BuildWordListLines();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->m_line.GetSize(), 1);
        EXPECT_EQ(std::string(line->m_line.GetAt(0).GetString()), headword);
    }
    EXPECT_FALSE(doc.m_endOfDictionary);
    doc.BuildWordListLines();
    EXPECT_TRUE(doc.m_endOfDictionary);
}

TEST_F(DictionaryReaderTest, ARecordThatCannotBeMadeIsReportedAndTheEntryIsReadOnceItCanBe)
{
    Write({{"run, ran", {"to move fast"}}, {"zebra", {}}});
    struct Case {
        const char* message;
        std::size_t recordSize;
        // Reads an entry; the first line of its record, or null without one.
        std::function<const CString*(CDictionaryDoc&)> read;
    };
    const Case cases[] = {
        {"Unable to create the Dictionary Word Line.", sizeof(CDictionaryDefnLine),
         [](CDictionaryDoc& doc) -> const CString* {
             CDictionaryDefnLine* lines = doc.BuildDefnLines();
             return lines && lines->m_entryLines.GetSize() > 0 ? &lines->m_entryLines.ElementAt(0) : nullptr;
         }},
        {"Unable to create the Dictionary Word List Line.", sizeof(CDictionaryWordListLine),
         [](CDictionaryDoc& doc) -> const CString* {
             CDictionaryWordListLine* line = doc.BuildWordListLines();
             return line && line->m_line.GetSize() > 0 ? &line->m_line.ElementAt(0) : nullptr;
         }},
    };
    for (const Case& c : cases) {
        CDictionaryDoc doc(path.c_str());
        doc.LocateEntry(0);
        {
            uitest::MessageBoxScript boxes;
            const FailingAllocation shortage(c.recordSize);
            EXPECT_EQ(c.read(doc), nullptr) << c.message;
            ASSERT_TRUE(shortage.Refused()) << c.message;
            ASSERT_EQ(boxes.Calls().size(), 1U) << c.message;
            EXPECT_EQ(boxes.Calls()[0].text, c.message);
            EXPECT_EQ(boxes.Calls()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION) << c.message;
        }
        EXPECT_EQ(doc.CursorOffset(), 0U) << "nothing was read: " << c.message;
        const CString* first = c.read(doc);
        ASSERT_NE(first, nullptr) << c.message;
        EXPECT_EQ(first->Left(4), "\xBDrun") << c.message;
    }
}

TEST_F(DictionaryReaderTest, DamagedTextNeitherOverrunsNorHangs)
{
    std::string text = "\xBDlong\n" + std::string(5000, 'x') + "\n\xCA\n\xBDnext\n";  // no end code
    path = folder.Write("DICTDEFS.ROM", text);
    CDictionaryDoc doc(path.c_str());
    doc.LocateEntry(0);
    CDictionaryDefnLine* lines = doc.BuildDefnLines();
    ASSERT_EQ(lines->m_entryLines.GetSize(), 2);
    EXPECT_EQ(lines->m_entryLines.GetAt(1).GetLength(), CDictionaryDoc::kLongestLine);
    EXPECT_EQ(FirstLine(doc.BuildDefnLines()), "\xBDnext");
    EXPECT_TRUE(doc.m_endOfDictionary);
    doc.BuildDefnLines();
    EXPECT_TRUE(doc.IsStopped());
}

TEST_F(DictionaryReaderTest, AMissingFileIsReportedAndReadsNothing)
{
    uitest::MessageBoxScript boxes;
    CDictionaryDoc doc(folder.File("DICTDEFS.ROM").c_str());
    EXPECT_FALSE(doc.IsFileOpen());
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls()[0].text, ">>> Error opening dict_definition_file");
    doc.LocateEntry(100);
    CDictionaryDefnLine* lines = doc.BuildDefnLines();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->m_entryLines.GetSize(), 0);
    EXPECT_TRUE(doc.m_endOfDictionary);
    EXPECT_EQ(doc.BuildWordListLines()->m_line.GetSize(), 0);
    // Reading backwards from far into the missing file reports nothing more.
    const std::size_t reported = boxes.Calls().size();
    doc.m_currentEntryOffset = 5000000;
    doc.BuildDefnLines(true);
    EXPECT_EQ(boxes.Calls().size(), reported);
}

// One unit per character, a limit of 20.
DictionaryLayoutMetrics Units(bool definition = true)
{
    DictionaryLayoutMetrics metrics;
    metrics.width = [](std::string_view text, int) { return static_cast<int>(text.size()); };
    metrics.left = 0;
    metrics.limit = 20;
    metrics.definitionStyle = definition;
    return metrics;
}

std::vector<std::string> Lay(std::initializer_list<const char*> lines, bool definition = true)
{
    CStringArray entry;
    for (const char* line : lines)
        entry.Add(line);
    std::vector<std::string> out;
    for (const CString& line : LayOutDictionaryEntry(entry, Units(definition)))
        out.emplace_back(line.GetString());
    return out;
}

TEST(DictionaryLayout, WrapsWordsAndKeepsTheCodesThatMatter)
{
    using Lines = std::vector<std::string>;
    // Headword line: the entry and style codes stay, the headword end goes.
    EXPECT_EQ(Lay({"\xBD\xB3\x61pple\xBF\xB4\r"}), Lines{"\xBD\xB3\x61pple\xB4"});
    // A wrapped line continues after seven blanks.
    EXPECT_EQ(Lay({"alpha beta gamma delta epsilon"}),
              (Lines{"alpha beta gamma ", "       delta ", "       epsilon"}));
    // TAB is seven blanks, the word-break byte a blank.
    EXPECT_EQ(Lay({"\tone\xFFtwo"}), Lines{"       one two"});
    // An empty line inside an entry stays, at its end it goes.
    EXPECT_EQ(Lay({"first", "", "last", ""}), (Lines{"first", "", "last"}));
    // A word longer than the line is not left alone on an empty line.
    EXPECT_EQ(Lay({"abcdefghijklmnopqrstuvwxyz"}), Lines{"abcdefghijklmnopqrstuvwxyz"});
    // The word list keeps the entry code only and wraps without blanks.
    EXPECT_EQ(Lay({"\xBD\xB3long headword of many words"}, false), (Lines{"\xBDlong headword of ", "many words"}));
}

TEST(DictionaryLayout, TheHeadwordComesFromTheFirstEntryLineFromTheTop)
{
    const std::vector<CString> lines = {"       tail of an entry", "\xBD\xB3run, ran\xB4", "text",
                                        "\xBD\xB3set (noun)\xBF"};
    EXPECT_EQ(DictionaryHeadwordOf(lines, 0, false), "run");
    EXPECT_EQ(DictionaryHeadwordOf(lines, 2, false), "set (noun)");
    EXPECT_EQ(DictionaryHeadwordOf(lines, 2, true), "set ");
    EXPECT_EQ(DictionaryHeadwordOf(lines, 9, false), "run");  // nothing below: from the first line
    EXPECT_EQ(DictionaryHeadwordOf({"no entry here"}, 0, false), "");
    EXPECT_EQ(DictionaryPlainText("\xBD\xB3run\xB4 fast"), "run fast");
}

} // namespace
