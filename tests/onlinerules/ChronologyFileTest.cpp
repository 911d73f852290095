/*
 * Checks how a month's chronology file is indexed by day, read back and asked for its picture.
 * Each test writes a small file into a temporary folder and opens it with CLineReadFile. Indexing
 * comes first: reading a day's text takes both an open file and that day's entries from the index.
 * The picture is looked up separately and needs no index.
 */
#include "onlinerules/ChronologyFile.h"

#include "content/clinerd.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The file object ends with this call, so a caller that wants a day's text has to open the file
// again. Each call writes the same mar1997.wuc, the name the messages are searched for.
ChronologyReading Read(const TempFolder& folder, const std::string& text)
{
    const std::string path = folder.Write("mar1997.wuc", text);
    CLineReadFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    return ReadChronologyIndex(file, path.c_str());
}

TEST(ChronologyFileTest, IndexesEachDaysLinesInFileOrderAndReadsThemBack)
{
    TempFolder folder;
    const std::string text = "http://host/vt/mar1997.gif\r\n"
                             "5|First of the fifth|more|fields\r\n"
                             "\r\n"
                             "0|day zero is ignored|\r\n"
                             "32|so is day thirty-two|\r\n"
                             "x1|not a day|\r\n"
                             "31|Last day|\r\n"
                             "5|Second of the fifth\r\n"
                             "CHECKSUM 1234\r\n"
                             "7|after the end|\r\n";
    const ChronologyReading reading = Read(folder, text);
    ASSERT_TRUE(reading.complete) << reading.message.GetString();
    // The blank line and the unusable days 0, 32 and x1 are dropped without a report. The address
    // line has no '|' either, yet it is not reported.
    EXPECT_TRUE(reading.skippedLines.IsEmpty());
    ASSERT_EQ(reading.days[5].size(), 2u);
    EXPECT_EQ(reading.days[31].size(), 1u);
    // Slot 0 exists but takes no entry, and slot 7 stays empty because its only line comes after
    // CHECKSUM, where indexing ends.
    for (size_t day : {0u, 1u, 7u})
        EXPECT_TRUE(reading.days[day].empty()) << day;

    CLineReadFile file(folder.File("mar1997.wuc").c_str(), CFile::modeRead);
    // A line without a second '|' gives an empty paragraph.
    EXPECT_EQ(std::string(ReadChronologyDay(file, reading.days[5])), "<p>First of the fifth</p><p></p>");
    // The same open file serves again, although the line for day 31 stands before the second line
    // of day 5: this call has to go back in the file.
    EXPECT_EQ(std::string(ReadChronologyDay(file, reading.days[31])), "<p>Last day</p>");
}

TEST(ChronologyFileTest, AFileWithoutItsChecksumLineIsRefusedWithNothingIndexed)
{
    TempFolder folder;
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "File format error: Unexpected end-of-file in "},
        {"http://host/mar1997.gif\r\n3|an event|\r\n", "File format error: unable to find checksum record in "},
        // The end line is matched in capitals only.
        {"http://host/mar1997.gif\r\n3|an event|\r\nChecksum\r\n",
         "File format error: unable to find checksum record in "},
    };
    for (const auto& c : cases) {
        const ChronologyReading reading = Read(folder, c.text);
        EXPECT_FALSE(reading.complete) << c.text;
        // rfind from position 0 matches only at the start, so this checks how the message begins;
        // the file's name is looked for apart.
        EXPECT_EQ(std::string(reading.message).rfind(c.message, 0), 0u) << reading.message.GetString();
        EXPECT_NE(std::string(reading.message).find("mar1997.wuc"), std::string::npos);
        // Two of the cases hold a valid line for day 3, which must not survive the refusal.
        for (const auto& day : reading.days)
            EXPECT_TRUE(day.empty());
    }
}

TEST(ChronologyFileTest, LinesWithoutASeparatorAreNamedOnceAndSkipped)
{
    TempFolder folder;
    const ChronologyReading reading =
        Read(folder, "http://host/mar1997.gif\r\nno bar\r\nnor here\r\n2|kept|\r\nCHECKSUM\r\n");
    // Lines without a separator do not fail the reading: it is complete, and the report stands in
    // skippedLines instead of message.
    ASSERT_TRUE(reading.complete);
    EXPECT_EQ(std::string(reading.skippedLines).rfind("Veltrane Chronology file format error: missing field separator in ", 0),
              0u);
    EXPECT_EQ(reading.days[2].size(), 1u);
}

TEST(ChronologyFileTest, ThePictureIsACacheFileNamedAfterTheLastSlash)
{
    TempFolder folder;
    const CString cache = (folder.Path() + "/cache/").c_str();
    const struct {
        const char* line;
        const char* name; // empty: refused
    } cases[] = {
        {"http://host/vt-tokens/mar1997.gif", "mar1997.gif"},
        {"http://host/vt-tokens/", ""},          // an empty name would match any file
        {"mar1997.gif", ""},                     // no '/'
        {"http://host/a/..", ""},                // not a picture name
        {"http://host/x/.hidden.gif", ""},       // not a plain name
        {"http://host/x/notes.txt", ""},         // not a picture
    };
    for (const auto& c : cases) {
        const std::string path = folder.Write("pic.wuc", std::string(c.line) + "\r\nCHECKSUM\r\n");
        CLineReadFile file(path.c_str(), CFile::modeRead);
        // The cache folder is not created here, so a picture's path comes from the name alone and
        // does not show that the picture exists.
        const ChronologyPicture picture = ReadChronologyPicture(file, path.c_str(), cache);
        // Path and message exclude each other: an accepted name fills the path only, a refused one
        // the message only.
        if (*c.name) {
            EXPECT_EQ(std::string(picture.path), std::string(cache) + c.name) << c.line;
            EXPECT_TRUE(picture.message.IsEmpty());
        } else {
            EXPECT_TRUE(picture.path.IsEmpty()) << c.line;
            EXPECT_EQ(std::string(picture.message)
                          .rfind("Veltrane Chronology file error: unable to determine graphic file name in ", 0),
                      0u)
                << c.line;
        }
    }
    // Months count from 1, so 3 gives "mar".
    EXPECT_EQ(std::string(ChronologyFileName(1997, 3)), "mar1997.wuc");
}

} // namespace
