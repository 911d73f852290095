/*
 * Checks how CLineReadFile cuts a file into lines, and that its buffer stays invisible to callers
 * apart from saving reads. The fixture writes the bytes to a temporary file and reads until
 * ReadLine reports the end. Line ends at the edge of a load and seeks inside the buffer are the
 * delicate cases.
 */
#include "content/clinerd.h"

#include "ContentTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class CLineReadFileTest : public ::testing::Test {
protected:
    std::vector<std::string> Lines(const std::string& bytes, int extraReads = 2)
    {
        const std::string path = dir.Write("lines.dat", bytes);
        CLineReadFile file(path.c_str(), CFile::modeRead | CFile::typeText);
        std::vector<std::string> lines;
        // Starts non-empty so that a file without lines proves that a failed ReadLine clears the
        // string.
        CString line("stale");
        while (file.ReadLine(line))
            lines.push_back(line.str());
        for (int i = 0; i < extraReads; ++i) {
            EXPECT_TRUE(line.IsEmpty());
            EXPECT_FALSE(file.ReadLine(line));
        }
        EXPECT_TRUE(line.IsEmpty());
        return lines;
    }
    TempFolder dir;
};

TEST_F(CLineReadFileTest, CrLfAndCrLfEachEndOneLineAndTheEndIsReported)
{
    using Lines_ = std::vector<std::string>;
    const std::string longLine(5000, 'x');
    // Expected lines carry no terminators. In the first row LF ends b and the CR after it ends an
    // empty line, since only CR followed by LF counts as one end. In the last row the first load
    // ends in CR and the next begins with another CR, which must not be swallowed as if it were
    // LF.
    const struct {
        std::string bytes;
        Lines_ lines;
    } cases[] = {
        {"a\r\nb\n\rc", {"a", "b", "", "c"}},
        {"", {}},
        {"\n", {""}},
        {"last\r", {"last"}},
        {longLine, {longLine}},
        {std::string(2047, 'x') + "\r\ny", {std::string(2047, 'x'), "y"}}, // CR LF split across two loads
        {std::string(2048, 'x') + "\r\ny\r\n", {std::string(2048, 'x'), "y"}},
        {std::string(2047, 'x') + "\r\r\n", {std::string(2047, 'x'), ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 12));
        EXPECT_EQ(Lines(c.bytes), c.lines);
    }
}

TEST_F(CLineReadFileTest, ASeekInsideTheBufferReadsNothingFromTheFile)
{
    const std::string path = dir.Write("lines.dat", "line1\nline2\nline3\n");
    CLineReadFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    CString line;
    ASSERT_TRUE(file.ReadLine(line));
    // The position counts what the caller has consumed, five characters and the LF, not how far
    // the buffer has been filled.
    EXPECT_EQ(file.GetPosition(), 6u);
    dir.Write("lines.dat", "XXXXXXXXXXXXXXXXXX"); // the same file, overwritten

    EXPECT_EQ(file.Seek(0, CFile::begin), 0u);
    EXPECT_EQ(file.GetPosition(), 0u);
    ASSERT_TRUE(file.ReadLine(line));
    EXPECT_EQ(line, "line1"); // from the buffer
    // Counts from the logical position: 6 after line1, plus 6, is 12, the start of line3.
    EXPECT_EQ(file.Seek(6, CFile::current), 12u);
    ASSERT_TRUE(file.ReadLine(line));
    EXPECT_EQ(line, "line3");

    // Outside the buffer the file itself is read again.
    EXPECT_EQ(file.Seek(-6, CFile::end), 12u);
    ASSERT_TRUE(file.ReadLine(line));
    EXPECT_EQ(line, "XXXXXX");
    EXPECT_FALSE(file.ReadLine(line));
}

TEST_F(CLineReadFileTest, BlockReadsAndWritesAreNotSupported)
{
    const std::string path = dir.Write("lines.dat", "abc");
    CLineReadFile file(path.c_str(), CFile::modeRead);
    char buffer[4];
    EXPECT_EQ(Thrown([&] { file.Read(buffer, sizeof buffer); }), "CNotSupportedException");
    EXPECT_EQ(Thrown([&] { file.Write("x", 1); }), "CNotSupportedException");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetPosition(), 0u);
}

TEST_F(CLineReadFileTest, AMissingFileFailsToOpen)
{
    // The constructor can only throw, while Open returns FALSE and puts the cause into the
    // caller's exception object.
    EXPECT_EQ(Thrown([&] { CLineReadFile file(dir.File("none").c_str(), CFile::modeRead); }), "CFileException");
    CLineReadFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(dir.File("none").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

} // namespace
