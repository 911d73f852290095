/*
 * Checks that files on a disc can be let go together and taken up again, as when the disc is
 * changed. Suspending closes the open files but remembers their positions; resuming looks each one
 * up under the current folder of its disc, reopens it and moves it back. A file closed in between
 * is left alone, and one that cannot be found makes the resume report failure without holding up
 * the others.
 */
#include "content/CRomFile.h"

#include "DiscFixture.h"

#include <cstdlib>
#include <memory>

namespace {

// Puts the same 20,000 bytes into two files on disc 1 and keeps them in memory, so that a byte
// read at some position proves where the file stands. The bytes repeat from a to z: position
// 10,000 holds 'q' and 2,048 holds 'u'.
class CRomFileTest : public DiscFixture {
protected:
    void SetUp() override
    {
        DiscFixture::SetUp();
        std::string bytes;
        for (int i = 0; i < 20'000; ++i)
            bytes += static_cast<char>('a' + i % 26);
        data = bytes;
        dir.Write("disc1/INDEX.NDX", bytes);
        dir.Write("disc1/sub/ERA.DAT", bytes);
    }
    // Reads at the current position and moves it on by one, so positions must be checked before
    // this call. On a file that is not open the read throws.
    char ByteAt(CRomFile& file)
    {
        char c = 0;
        file.Read(&c, 1);
        return c;
    }
    std::string data;
};

TEST_F(CRomFileTest, SuspendedFilesComeBackAtTheirPositions)
{
    CRomFile first, second;
    ASSERT_TRUE(first.Open(dir.File("disc1/INDEX.NDX").c_str(), CFile::modeRead));
    ASSERT_TRUE(second.Open(dir.File("disc1/sub/ERA.DAT").c_str(), CFile::modeRead | CFile::shareDenyNone));
    first.Seek(10'000, CFile::begin);
    second.Seek(2'048, CFile::begin);

    CRomFile::SuspendAll();
    EXPECT_TRUE(CRomFile::IsSuspended());
    EXPECT_FALSE(first.IsOpen());
    // The position can still be asked for while the file is closed.
    EXPECT_EQ(first.GetPosition(), 10'000u);
    EXPECT_EQ(second.GetPosition(), 2'048u);
    EXPECT_EQ(Thrown([&] { ByteAt(first); }), "CFileException");

    EXPECT_TRUE(CRomFile::ResumeAll());
    EXPECT_FALSE(CRomFile::IsSuspended());
    EXPECT_EQ(first.GetPosition(), 10'000u);
    EXPECT_EQ(second.GetPosition(), 2'048u);
    EXPECT_EQ(ByteAt(first), data[10'000]);
    EXPECT_EQ(ByteAt(second), data[2'048]);
}

TEST_F(CRomFileTest, AFileClosedDuringTheSuspensionStaysClosed)
{
    CRomFile file;
    ASSERT_TRUE(file.Open(dir.File("disc1/INDEX.NDX").c_str(), CFile::modeRead));
    CRomFile::SuspendAll();
    file.Close();
    // Closing also takes away the mark that resuming goes by, so the file is skipped and the
    // resume still succeeds.
    EXPECT_FALSE(file.IsMarkedOpen());
    EXPECT_TRUE(CRomFile::ResumeAll());
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(CRomFileTest, ADiscBackUnderAnotherFolderIsFoundThere)
{
    CRomFile file;
    // The path is asked for with backslashes and in lower case, but the file is stored as
    // sub/ERA.DAT.
    ASSERT_TRUE(file.Open((CString(dir.File("disc1").c_str()) + "\\sub\\era.dat"), CFile::modeRead));
    file.Seek(777, CFile::begin);
    CRomFile::SuspendAll();
    std::filesystem::rename(dir.File("disc1"), dir.File("mounted-again"));
    // The new folder must be known before resuming, because the file is looked up below it and no
    // longer below the old one.
    services.SetCDPath(1, dir.File("mounted-again").c_str());
    EXPECT_TRUE(CRomFile::ResumeAll());
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.GetFilePath(), CString(dir.File("mounted-again/sub/ERA.DAT").c_str()));
    EXPECT_EQ(ByteAt(file), data[777]);
}

TEST_F(CRomFileTest, AfterADiscSwapNamesAreLookedUpOnTheNewDisc)
{
    const CString asked = CString(dir.File("disc1").c_str()) + "\\index.ndx";
    CRomFile file;
    ASSERT_TRUE(file.Open(asked, CFile::modeRead));
    // The name reported is the one found on the disc, not the one asked for.
    EXPECT_EQ(file.GetFileName(), "INDEX.NDX");
    file.Close();
    // The new disc in the same place holds the file under another case as
    // well; the kept answer for the old disc must not be used.
    CRomFile::SuspendAll();
    // Now the exact name exists too and must win. This needs a file system that tells case apart;
    // otherwise the write would land in INDEX.NDX.
    dir.Write("disc1/index.ndx", "new disc");
    EXPECT_TRUE(CRomFile::ResumeAll());
    ASSERT_TRUE(file.Open(asked, CFile::modeRead));
    EXPECT_EQ(file.GetFileName(), "index.ndx");
}

TEST_F(CRomFileTest, AFileThatCannotBeReopenedStaysClosedAndFailsItsReads)
{
    CRomFile lost, kept;
    ASSERT_TRUE(lost.Open(dir.File("disc1/INDEX.NDX").c_str(), CFile::modeRead));
    ASSERT_TRUE(kept.Open(dir.File("disc1/sub/ERA.DAT").c_str(), CFile::modeRead));
    kept.Seek(5, CFile::begin);
    CRomFile::SuspendAll();
    std::filesystem::remove(dir.File("disc1/INDEX.NDX"));
    // One missing file is enough for FALSE, yet the other is open again at position 5.
    EXPECT_FALSE(CRomFile::ResumeAll());
    EXPECT_FALSE(lost.IsOpen());
    EXPECT_EQ(Thrown([&] { ByteAt(lost); }), "CFileException");
    EXPECT_EQ(ByteAt(kept), data[5]);
}

TEST_F(CRomFileTest, FilesOpenInBinaryUnlessTextIsAsked)
{
    dir.Write("disc1/lines.txt", "a\r\nb");
    CRomFile binary, text;
    ASSERT_TRUE(binary.Open(dir.File("disc1/lines.txt").c_str(), CFile::modeRead));
    ASSERT_TRUE(text.Open(dir.File("disc1/lines.txt").c_str(), CFile::modeRead | CFile::typeText));
    char bytes[8] = {};
    // In binary the carriage return and line feed are both delivered, making four bytes; the text
    // file gives the line without its ending.
    EXPECT_EQ(binary.Read(bytes, sizeof bytes), 4u);
    EXPECT_EQ(std::string(bytes, 4), "a\r\nb");
    CString line;
    ASSERT_TRUE(text.ReadString(line));
    EXPECT_EQ(line, "a");
    CRomFile missing;
    EXPECT_FALSE(missing.Open(dir.File("disc1/none").c_str(), CFile::modeRead));
    EXPECT_TRUE(missing.IsMarkedOpen()); // marked even when the open fails
}

// Made before any disc file, so static destruction ends it after the list
// of open files, as it ends the engines of the application object when the
// program exits with them still open.
std::unique_ptr<CRomFile> fileEndedLast;

TEST(CRomFileExitTest, AFileEndedAfterTheOtherStaticsLeavesTheListOfOpenFilesSafely)
{
    // A child process of its own, whose list of open files is made by the
    // file below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Leaving through std::exit runs the static destructors in the child. A crash in them would
    // end it with something other than code 0 and fail the test.
    EXPECT_EXIT(
        {
            fileEndedLast = std::make_unique<CRomFile>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
