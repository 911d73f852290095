/*
 * Checks the buffered CStdioFile: lines, block reads, seeks and writes, in text and binary mode.
 * The reading cases pass bytes to OpenWith, which stores them in lines.txt and reopens the
 * fixture's file on it, then compare both the text returned and GetPosition. The rule behind most
 * checks is that positions count bytes in the file, including a CR that the text leaves out, and
 * not how far the buffer has read ahead. The writing cases compare the bytes on disk once the file
 * is closed or destroyed.
 */
#include "platform/core/CStdioFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class CStdioFileTest : public ::testing::Test {
protected:
    // Opens a file holding exactly these bytes.
    void OpenWith(const std::string& bytes, UINT flags = CFile::modeRead | CFile::typeText)
    {
        // Lets go of the file from a previous call, since several tests call this in a loop on the
        // same object.
        file.Abort();
        // A failed assertion here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(file.Open(dir.Write("lines.txt", bytes).c_str(), flags));
    }

    // Declared before file, so it is destroyed after it and the file is closed while the folder
    // object still exists.
    TempFolder dir;
    CStdioFile file;
};

struct LineCase {
    const char* name;
    std::string bytes;
    UINT type;
    // Each line and the position after reading it.
    std::vector<std::pair<std::string, ULONGLONG>> lines;
};

TEST_F(CStdioFileTest, ReadsLinesWithExactOffsets)
{
    // In the first case "a" with CR LF takes 3 bytes, "b" with LF ends at 5, and "c" without a
    // line end stops at 6.
    const LineCase cases[] = {
        {"CR LF and lone LF", "a\r\nb\nc", CFile::typeText, {{"a", 3}, {"b", 5}, {"c", 6}}},
        {"empty lines", "\r\n\n\r\n", CFile::typeText, {{"", 2}, {"", 3}, {"", 5}}},
        {"a lone CR is data", "a\rb\r\n", CFile::typeText, {{"a\rb", 5}}},
        {"a CR at the very end", "x\r", CFile::typeText, {{"x\r", 2}}},
        {"only the CR before LF goes", "a\r\r\n", CFile::typeText, {{"a\r", 4}}},
        {"empty file", "", CFile::typeText, {}},
        {"default is text", "t\r\n", 0, {{"t", 3}}},
        {"binary keeps CR", "a\r\nb", CFile::typeBinary, {{"a\r", 3}, {"b", 4}}},
    };
    for (const LineCase& c : cases) {
        OpenWith(c.bytes, CFile::modeRead | c.type);
        CString line;
        for (const auto& [text, position] : c.lines) {
            EXPECT_TRUE(file.ReadString(line)) << c.name;
            EXPECT_EQ(line.str(), text) << c.name;
            EXPECT_EQ(file.GetPosition(), position) << c.name;
        }
        // The old text shows that a read at the end empties the line instead of leaving it alone.
        line = "stale";
        EXPECT_FALSE(file.ReadString(line)) << c.name;
        EXPECT_TRUE(line.IsEmpty()) << c.name;
        EXPECT_EQ(file.GetPosition(), c.bytes.size()) << c.name;
        EXPECT_FALSE(file.ReadString(line)) << c.name << ": the end stays the end";
    }
}

TEST_F(CStdioFileTest, CrLfSplitAcrossBufferRefillsEndsOneLine)
{
    // Every position around the first two block boundaries, whatever the block size.
    for (size_t prefix : {4090u, 4094u, 4095u, 4096u, 4097u, 8190u, 8191u, 8192u}) {
        const std::string first(prefix, 'x');
        // With blocks of 4096 bytes, a prefix of 4095 puts the CR last in one block and the LF
        // first in the next.
        OpenWith(first + "\r\nnext\r\n");
        CString line;
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_EQ(line.GetLength(), static_cast<int>(prefix)) << prefix;
        EXPECT_EQ(file.GetPosition(), prefix + 2) << prefix;
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_EQ(line, "next") << prefix << ": no empty line from the split pair";

        // The same through block reads, where the CR LF becomes '\n'.
        file.SeekToBegin();
        // The buffer has room for more than the file's prefix + 8 bytes. Two of those are CRs that
        // the text drops, so prefix + 6 characters come back while the position still advances by
        // prefix + 8.
        std::string text(prefix + 10, '?');
        EXPECT_EQ(file.Read(text.data(), static_cast<UINT>(text.size())), prefix + 6) << prefix;
        EXPECT_EQ(text.substr(prefix, 6), "\nnext\n") << prefix;
        EXPECT_EQ(file.GetPosition(), prefix + 8) << prefix;
    }
}

TEST_F(CStdioFileTest, LongLinesComeBackWhole)
{
    const std::string longLine(10000, 'L');
    OpenWith(longLine + "\n" + longLine);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    // Whole strings are compared, so a piece lost or repeated between two buffer fills would show.
    EXPECT_EQ(line.str(), longLine);
    ASSERT_TRUE(file.ReadString(line)) << "a last line without a line end is a line";
    EXPECT_EQ(line.str(), longLine);
    EXPECT_FALSE(file.ReadString(line));
}

TEST_F(CStdioFileTest, BufferReadsKeepTheLineEndAndStopAtTheLimit)
{
    OpenWith("abcdef\r\nxy");
    // Four bytes hold three characters and the closing zero, so "abcdef" comes in two pieces. The
    // line end then comes alone as "\n", yet moves the position by two, from 6 to 8.
    char buffer[4];
    const struct {
        const char* text;
        ULONGLONG position;
    } pieces[] = {{"abc", 3}, {"def", 6}, {"\n", 8}, {"xy", 10}};
    for (const auto& piece : pieces) {
        ASSERT_EQ(file.ReadString(buffer, sizeof buffer), buffer);
        EXPECT_STREQ(buffer, piece.text);
        EXPECT_EQ(file.GetPosition(), piece.position);
    }
    // At the end the result is null rather than the buffer, and the buffer is emptied.
    EXPECT_EQ(file.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "");
}

TEST_F(CStdioFileTest, SeeksInsideAndOutsideTheBuffer)
{
    OpenWith("first\r\nsecond\r\nthird\r\n");
    CString line;
    file.ReadString(line);
    // The first line ends at 7, so five back is 2, inside "first", whatever the buffer has already
    // read beyond it.
    EXPECT_EQ(file.Seek(-5, CFile::current), 2u);
    file.ReadString(line);
    EXPECT_EQ(line, "rst");
    // The file has 22 bytes, 7 + 8 + 7, so seven before the end is 15, the start of "third".
    EXPECT_EQ(file.Seek(-7, CFile::end), 15u);
    file.ReadString(line);
    EXPECT_EQ(line, "third");
    file.Seek(7, CFile::begin);
    file.ReadString(line);
    EXPECT_EQ(line, "second");
    try {
        file.Seek(-1, CFile::begin);
        ADD_FAILURE() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::badSeek);
        e->Delete();
    }
    EXPECT_EQ(file.GetPosition(), 15u) << "a failed seek leaves the position";
}

TEST_F(CStdioFileTest, BinaryReadsOfEverySizeKeepTheBytesAndThePosition)
{
    constexpr UINT kBuffer = CStdioFile::kBufferSize;
    std::string bytes(3 * kBuffer + 123, '\0');
    // The product alone would repeat every 256 bytes; the added quotient shifts the pattern, so
    // data from a wrong block does not pass unnoticed.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    // Read through the buffer, and from a view of the file, which every
    // binary read bypasses the buffer for.
    for (const UINT access : {0u, UINT{CFile::osRandomAccess}}) {
        OpenWith(bytes, CFile::modeRead | CFile::typeBinary | access);
        ASSERT_EQ(file.IsMapped(), access != 0);
        // Small reads, reads of a buffer or more from inside one and from its
        // end, each followed by a seek back into what was read, then a read
        // past the end of the file.
        std::string got;
        // The first read takes 3 bytes and steps back to 1; the next reaches kBuffer + 11 and
        // steps back to kBuffer + 9. The later sizes run on from there to the end of the file.
        for (const UINT size : {3u, kBuffer + 10, kBuffer - 13, 2 * kBuffer, 50u}) {
            std::string block(size, '\0');
            // Read fills block before append copies from it, and its result limits the copy to the
            // bytes really read.
            got.append(block, 0, file.Read(block.data(), size));
            ASSERT_EQ(file.GetPosition(), got.size()) << size << " mapped " << access;
            ASSERT_TRUE(got == bytes.substr(0, got.size())) << "the bytes after a read of " << size;
            file.Seek(-2, CFile::current);
            // Drops the same two bytes that the seek went back over, since the next read delivers
            // them again.
            got.resize(got.size() - 2);
        }
        EXPECT_EQ(got.size(), bytes.size() - 2);
        std::string tail(kBuffer, '\0');
        // The last round also stepped back by two, so two bytes remain, and after them nothing.
        EXPECT_EQ(file.Read(tail.data(), kBuffer), 2u);
        EXPECT_EQ(file.Read(tail.data(), kBuffer), 0u);
    }
}

TEST_F(CStdioFileTest, WritesCrLfInTextModeOnly)
{
    const std::string path = dir.File("out.txt");
    for (const auto& [type, expected] : {std::pair<UINT, std::string>{CFile::typeText, "one\r\ntwo\r\n"},
                                         std::pair<UINT, std::string>{CFile::typeBinary, "one\ntwo\n"}}) {
        CStdioFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite | type);
        out.WriteString("one\ntwo\n");
        // Position and length are asked before Close, so they must include written data not yet on
        // disk. The same text counts 10 bytes in text mode and 8 in binary.
        EXPECT_EQ(out.GetPosition(), expected.size()) << "positions count the bytes in the file";
        EXPECT_EQ(out.GetLength(), expected.size());
        out.Close();
        EXPECT_EQ(dir.Read("out.txt"), expected);
    }
}

TEST_F(CStdioFileTest, ManyWritesAcrossBlocksAndTheDestructorFlushes)
{
    std::string expected;
    {
        // No type flag is given, so text mode applies and the expected bytes below use CR LF.
        CStdioFile out(dir.File("big.txt").c_str(), CFile::modeCreate | CFile::modeWrite);
        // Lines of differing length put their ends at many different offsets within the blocks.
        for (int i = 0; i < 3000; ++i) {
            CString line;
            line.Format("%ld|%d\n", 4096L * i, i % 7);
            out.WriteString(line);
            expected += std::string(line.GetString(), static_cast<size_t>(line.GetLength() - 1)) + "\r\n";
        }
        out.WriteString(std::string(4095, 'x').c_str());
        out.WriteString("\n");
        expected += std::string(4095, 'x') + "\r\n";
    }
    // Nothing called Close; the bytes are there because the destructor wrote out the rest.
    EXPECT_EQ(dir.Read("big.txt"), expected);
}

TEST_F(CStdioFileTest, ReadingAndWritingShareOnePosition)
{
    OpenWith("hello\r\nworld\r\n", CFile::modeReadWrite);
    CString line;
    file.ReadString(line);
    EXPECT_EQ(file.GetPosition(), 7u);
    // The line read may have filled the buffer far past offset 7; the write must still land at 7,
    // where reading stopped, and replace the "w".
    file.Write("W", 1);
    EXPECT_EQ(file.GetPosition(), 8u);
    // Reading resumes right behind the written byte, without a seek in between.
    file.ReadString(line);
    EXPECT_EQ(line, "orld");
    file.Seek(0, CFile::end);
    file.WriteString("!\n");
    file.SeekToBegin();
    file.ReadString(line);
    EXPECT_EQ(line, "hello");
    file.Close();
    // The "W" replaced a byte in place, and "!\n" was appended as three bytes, so 14 bytes became
    // 17.
    EXPECT_EQ(dir.Read("lines.txt"), "hello\r\nWorld\r\n!\r\n");
}

} // namespace
