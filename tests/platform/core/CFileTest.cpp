/*
 * Checks CFile against real files, folders, pipes and devices, and CMemFile against blocks of
 * memory. The file cases set up their state in the fixture's TempFolder, act on it through CFile,
 * and often confirm the outcome with dir.Read or stat rather than trusting the object under test.
 * Failures arrive in two ways: Open returns false and fills the exception object handed to it,
 * while constructors and other operations throw a pointer, which CauseOf turns into a number to
 * compare. The CMemFile cases need no folder and look instead at growth, gaps and who owns the
 * block.
 */
#include "platform/core/CFile.h"
#include "platform/core/CMemFile.h"

#include "support/PipeGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs action and returns the cause of the CFileException it throws, or -1.
int CauseOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (CFileException* e) {
        // The cause is copied out first because the exception, thrown by pointer, is gone after
        // Delete.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    // Comparing the result with -1 thus asserts that nothing was thrown. An exception of another
    // type is not caught here and fails the test by itself.
    return -1;
}

// The test framework builds a new fixture object for each test, so no test shares a TempFolder
// object with another.
class CFileTest : public ::testing::Test {
protected:
    TempFolder dir;
};

TEST_F(CFileTest, OpenFailuresCarryTheFrameworksCauses)
{
    // The table below needs VT.DAT as a plain file, so that a path running through it fails, and a
    // real folder to be refused as a file.
    dir.Write("data/VT.DAT", "x");
    std::filesystem::create_directories(dir.File("folder"));
    // Which part of the path is at fault picks the cause. With data/ present, a missing last name
    // gives fileNotFound; a missing folder (nowhere/) or a plain file used as a folder (VT.DAT/x)
    // gives badPath, also when the open would create the file.
    const struct {
        std::string path;
        UINT flags;
        int cause;
    } cases[] = {
        {dir.File("data/missing.dat"), CFile::modeRead, CFileException::fileNotFound},
        {dir.File("nowhere/sticky.nte"), CFile::modeRead, CFileException::badPath},
        {dir.File("nowhere/sticky.nte"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {dir.File("data/VT.DAT/x"), CFile::modeRead, CFileException::badPath},
        {dir.File("folder"), CFile::modeRead, CFileException::accessDenied},
        {"D:\\notes\\sticky.nte", CFile::modeRead, CFileException::badPath},
    };
    for (const auto& c : cases) {
        // Both objects are new in each round, so a cause or name left by the previous case cannot
        // satisfy the checks.
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
        // The exception carries the path as the caller spelled it, also for the drive path with
        // backslashes.
        EXPECT_EQ(error.m_strFileName, c.path.c_str());
        EXPECT_FALSE(file.IsOpen());
    }
    // A constructor has no result to return, so the same failure must come out of it as an
    // exception.
    EXPECT_EQ(CauseOf([&] { CFile file(dir.File("data/missing.dat").c_str(), CFile::modeRead); }),
              CFileException::fileNotFound);
}

TEST_F(CFileTest, ReadOnlyFilesAreMarkedAndRefuseWriting)
{
    const std::string path = dir.Write("locked.dat", "x");
    ::chmod(path.c_str(), 0444);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    // The mask leaves just the bit in question, since other attribute bits are of no interest
    // here.
    EXPECT_EQ(status.m_attribute & CFile::readOnly, CFile::readOnly);
    // The skip comes after the attribute check, so that part still runs for the super-user, who
    // could open the file for writing despite mode 0444.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeReadWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

TEST_F(CFileTest, CreateTruncatesUnlessToldNotTo)
{
    const std::string path = dir.Write("notes.dat", "0123456789");
    {
        // modeCreate on an existing file would empty it; modeNoTruncate keeps the ten bytes, and
        // the seek to the end makes "AB" follow them.
        CFile keep(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(keep.GetLength(), 10u);
        keep.Seek(0, CFile::end);
        keep.Write("AB", 2);
    }
    // The inner scope has ended, so keep is already destroyed when the bytes on disk are compared.
    EXPECT_EQ(dir.Read("notes.dat"), "0123456789AB");
    {
        CFile fresh(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
        // The length is taken before the first write: it is the open itself that drops the twelve
        // old bytes.
        EXPECT_EQ(fresh.GetLength(), 0u);
        fresh.Write("new", 3);
        fresh.Close();
        fresh.Close(); // closing twice does nothing
    }
    EXPECT_EQ(dir.Read("notes.dat"), "new");
}

TEST_F(CFileTest, ReadsWritesAndSeeksByExactOffsets)
{
    const std::string path = dir.Write("block.dat", "");
    CFile file(path.c_str(), CFile::modeReadWrite);
    // Eight letters and CR LF make ten bytes; CFile writes them unchanged, with no line end
    // translation.
    file.Write("Veltrane\r\n", 10);
    EXPECT_EQ(file.GetPosition(), 10u);
    // From position 10, four back is 6, which leaves exactly "ne\r\n" before the end.
    EXPECT_EQ(file.Seek(-4, CFile::current), 6u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 4u) << "a read past the end is short, not an error";
    EXPECT_EQ(std::string(buffer, 4), "ne\r\n");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);

    EXPECT_EQ(file.Seek(20, CFile::begin), 20u) << "seeking beyond the end is allowed";
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(CauseOf([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);

    // Cutting the file also moves the position to the new end, wherever the seeks above had left
    // it.
    file.SetLength(4);
    EXPECT_EQ(file.GetLength(), 4u);
    EXPECT_EQ(file.GetPosition(), 4u);
    // Growing again must give zeros, not the "ra" that stood at offsets 4 and 5 before the cut.
    file.SetLength(6);
    file.SeekToBegin();
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 6u);
    // The length is passed explicitly because a plain C string would end at the first zero byte.
    EXPECT_EQ(std::string(buffer, 6), std::string("Velt\0\0", 6));
    file.Flush();
}

// A file read at scattered offsets is read from a view of it: reads give
// the file's bytes, a part added after the open comes through the ordinary
// reads, and a file cut short under the view reads short instead of ending
// the program.
TEST_F(CFileTest, ARandomAccessFileReadsFromItsViewAndOutlivesChangesUnderIt)
{
    // The size is 12388 bytes, three blocks of 4096 and a partial one. The letters repeat every 23
    // bytes, which does not divide 4096, so a read from the wrong block gives different text.
    std::string bytes(3 * 4096 + 100, '\0');
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<char>('a' + k % 23);
    const std::string path = dir.Write("OCCURENC.LST", bytes);
    CFile file(path.c_str(), CFile::modeRead | CFile::osRandomAccess);
    // Without a mapping the rest would pass through ordinary reads and prove nothing about the
    // view, so the test stops here.
    ASSERT_TRUE(file.IsMapped());
    char buffer[300] = {};
    // The offsets cover the start, a read across the block edge at 4096, one just behind the edge
    // at 8192, and the last 50 bytes, where a request for 300 returns 50.
    for (std::size_t offset : {std::size_t{0}, std::size_t{4090}, std::size_t{8200}, bytes.size() - 50}) {
        file.Seek(static_cast<LONGLONG>(offset), CFile::begin);
        const UINT got = file.Read(buffer, sizeof buffer);
        ASSERT_EQ(got, std::min<std::size_t>(sizeof buffer, bytes.size() - offset)) << offset;
        EXPECT_EQ(std::string(buffer, got), bytes.substr(offset, got)) << offset;
        EXPECT_EQ(file.GetPosition(), offset + got);
    }

    {
        // The writer appends while file stays open with its view of the old length; modeNoTruncate
        // is needed or the open would empty the file.
        CFile writer(path.c_str(), CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate);
        writer.SeekToEnd();
        writer.Write("tail", 4);
    }
    // The file now has 12392 bytes, so the read starts at 12382 and straddles the old end: six
    // bytes from before the append and the four of "tail".
    file.Seek(-10, CFile::end);
    ASSERT_EQ(file.Read(buffer, sizeof buffer), 10u);
    EXPECT_EQ(std::string(buffer, 10), bytes.substr(bytes.size() - 6) + "tail");

    // The cut happens under the open view. Offset 5000 lies in a page wholly past the new end, and
    // touching such a mapped page raises SIGBUS.
    ASSERT_EQ(::truncate(path.c_str(), 100), 0);
    file.Seek(5000, CFile::begin);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u) << "past the new end, as an ordinary read";
    file.SeekToBegin();
    // The first page is still backed by the file, but what follows byte 100 in it is no longer
    // content, so the count must be 100 and not 300.
    ASSERT_EQ(file.Read(buffer, sizeof buffer), 100u);
    EXPECT_EQ(std::string(buffer, 100), bytes.substr(0, 100));

    CFile written(path.c_str(), CFile::modeReadWrite | CFile::osRandomAccess);
    EXPECT_FALSE(written.IsMapped()) << "only a file opened for reading is mapped";
}

// The guard of the mapped reads takes only the bus errors of their own
// copies: one that comes from elsewhere ends the program as before.
TEST_F(CFileTest, ABusErrorOutsideAMappedReadStillEndsTheProgram)
{
    const std::string path = dir.Write("OCCURENC.LST", std::string(100, 'x'));
    // The block runs in a child process. The mapped read comes first, so whatever it sets up for
    // SIGBUS is in place when the signal is raised outside a read. If the signal were swallowed,
    // exit(0) would be reached and the check for death by signal would fail.
    EXPECT_EXIT(
        {
            CFile file(path.c_str(), CFile::modeRead | CFile::osRandomAccess);
            char buffer[10];
            file.Read(buffer, sizeof buffer);
            std::raise(SIGBUS);
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGBUS), "");
}

// A pipe has no offsets: it is read and written in order.
TEST_F(CFileTest, APipeIsReadAndWrittenInOrder)
{
    const std::string path = dir.File("pipe");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opened for both directions, one object holds both ends of the pipe, so on Linux the open
    // does not wait for a partner and what is written can be read back.
    CFile pipe(path.c_str(), CFile::modeReadWrite | CFile::osRandomAccess | CFile::osPipeOrDevice);
    EXPECT_FALSE(pipe.IsMapped());
    pipe.Write("first", 5);
    pipe.Write("second", 6);
    char buffer[11] = {};
    // Two writes of 5 and 6 bytes come back joined in a single read of 11, because a pipe keeps no
    // boundary between them.
    EXPECT_EQ(pipe.Read(buffer, sizeof buffer), 11u);
    EXPECT_EQ(std::string(buffer, 11), "firstsecond");
    EXPECT_EQ(CauseOf([&] { pipe.Seek(0, CFile::begin); }), CFileException::badSeek);
}

// A pipe, a device or a folder where a file is expected (a profile or a
// note file replaced by one) is refused at once, in every mode, rather than
// waited on until the pipe's other end comes; what stood there stays.
TEST_F(CFileTest, APipeADeviceOrAFolderInPlaceOfAFileIsRefusedAtOnce)
{
    const std::string pipe = dir.File("sticky.nte");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directories(dir.File("hilite.dat"));
    const std::string paths[] = {pipe, "/dev/null", dir.File("hilite.dat")};
    // None of these modes carries osPipeOrDevice, the flag with which the tests before and after
    // this one do get a pipe or device open. Three paths by five modes give fifteen opens.
    const UINT modes[] = {
        CFile::modeRead | CFile::shareDenyWrite,
        CFile::modeRead | CFile::osRandomAccess,
        CFile::modeCreate | CFile::modeWrite,
        CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite,
        CFile::modeReadWrite,
    };
    // Opening a pipe in one direction normally blocks until the other end is opened, which would
    // hang the whole run, so the loop goes through a helper that is told which pipe is involved.
    const bool finished = FinishesWithoutWaitingOnPipes(
        [&] {
            for (const std::string& path : paths) {
                for (const UINT mode : modes) {
                    CFile file;
                    CFileException error;
                    EXPECT_FALSE(file.Open(path.c_str(), mode, &error)) << path << " mode " << mode;
                    EXPECT_EQ(error.m_cause, CFileException::accessDenied) << path << " mode " << mode;
                    EXPECT_FALSE(file.IsOpen());
                }
            }
        },
        {pipe});
    EXPECT_TRUE(finished) << "an open waited on the pipe";
    // The modes with modeCreate must not have put a regular file in the pipe's place.
    struct stat st {};
    ASSERT_EQ(::stat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(CFileTest, ADeviceOpensWhereTheCallerAsksForOne)
{
    CFile device("/dev/null", CFile::modeReadWrite | CFile::osPipeOrDevice);
    device.Write("gone", 4);
    char byte = 0;
    // Reading the null device yields end of file at once, reported as 0 bytes and not as an error.
    EXPECT_EQ(device.Read(&byte, 1), 0u);
}

TEST_F(CFileTest, ClosedFilesThrowInvalidFile)
{
    CFile file;
    char byte;
    EXPECT_EQ(CauseOf([&] { file.Read(&byte, 1); }), CFileException::invalidFile);
    EXPECT_EQ(CauseOf([&] { file.Write("x", 1); }), CFileException::invalidFile);
    EXPECT_EQ(CauseOf([&] { file.GetLength(); }), CFileException::invalidFile);
    EXPECT_EQ(CauseOf([&] { file.Seek(0, CFile::begin); }), CFileException::invalidFile);
    CFileStatus status;
    // Unlike the calls above, GetStatus reports a closed file through its result and does not
    // throw.
    EXPECT_FALSE(file.GetStatus(status));
}

TEST_F(CFileTest, ReadOnlyOpenCannotWriteOrCut)
{
    const std::string path = dir.Write("VT.DAT", "data");
    CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    // Any CFileException will do for the write; the exact cause is pinned down just for SetLength.
    EXPECT_NE(CauseOf([&] { file.Write("x", 1); }), -1);
    EXPECT_EQ(CauseOf([&] { file.SetLength(0); }), CFileException::accessDenied);
    EXPECT_EQ(dir.Read("VT.DAT"), "data");
}

TEST_F(CFileTest, StatusAndNamesComeFromTheResolvedPath)
{
    const std::string path = dir.Write("Info_Dat/ROM_LINK.DAT", "123456");
    // The request differs from the name on disk in its separators and in the case of both folder
    // and file, yet must lead to Info_Dat/ROM_LINK.DAT.
    const std::string asked = dir.Path() + "\\INFO_DAT\\rom_link.dat";
    CFile file(asked.c_str(), CFile::modeRead);
    EXPECT_EQ(file.GetFilePath(), path.c_str());
    EXPECT_EQ(file.GetFileName(), "ROM_LINK.DAT");

    CFileStatus status;
    ASSERT_TRUE(file.GetStatus(status));
    EXPECT_EQ(status.m_size, 6u);
    EXPECT_STREQ(status.m_szFullName, path.c_str());
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(status.m_mtime.GetTime(), st.st_mtime);
    EXPECT_EQ(status.m_attribute & (CFile::directory | CFile::readOnly), 0);

    // The static form resolves case as well, here for a folder.
    ASSERT_TRUE(CFile::GetStatus((dir.Path() + "/info_dat").c_str(), status));
    EXPECT_EQ(status.m_attribute & CFile::directory, CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(dir.File("none").c_str(), status));
}

// The contents of the file a path opens for reading, or "<none>".
std::string ContentsOf(const std::string& path)
{
    // Opening with modeRead alone matters to the next test, where creating a file would drop the
    // kept answers. At most 16 bytes are returned, enough for the short marks used there.
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead))
        return "<none>";
    char bytes[16] = {};
    const UINT got = file.Read(bytes, sizeof bytes);
    return std::string(bytes, got);
}

TEST_F(CFileTest, AFileOnlyReadKeepsItsResolvedPathUntilItIsGoneOrFilesChange)
{
    // The contents tell which file was opened: "upper" for the name in capitals, "exact" for the
    // one spelled as asked.
    dir.Write("disc/VT.DAT", "upper");
    const std::string asked = dir.Path() + "\\disc\\vt.dat";
    EXPECT_EQ(ContentsOf(asked), "upper");
    // A name written beside it by someone else is not looked for: the answer
    // of the first open is kept.
    dir.Write("disc/vt.dat", "exact");
    EXPECT_EQ(ContentsOf(asked), "upper");
    // The kept file is gone: the path is looked up again.
    std::filesystem::remove(dir.File("disc/VT.DAT"));
    EXPECT_EQ(ContentsOf(asked), "exact");

    // Creating, removing or renaming a file forgets every kept answer.
    dir.Write("disc/INDEX.TXT", "upper");
    const std::string index = dir.Path() + "/disc/index.txt";
    EXPECT_EQ(ContentsOf(index), "upper");
    dir.Write("disc/index.txt", "exact");
    // The order matters: new.txt is created, renamed to old.txt, then removed. None of the three
    // touches the index files, so a changed answer can come just from the forgetting.
    const std::function<void()> changes[] = {
        [&] { CFile(dir.File("disc/new.txt").c_str(), CFile::modeCreate | CFile::modeWrite); },
        [&] { CFile::Rename(dir.File("disc/new.txt").c_str(), dir.File("disc/old.txt").c_str()); },
        [&] { CFile::Remove(dir.File("disc/old.txt").c_str()); },
    };
    for (const auto& change : changes) {
        // From the second round on the kept answer is index.txt. Renaming it away makes that
        // answer fail, and the new lookup finds no exact name and settles on INDEX.TXT.
        std::filesystem::rename(dir.File("disc/index.txt"), dir.File("disc/Index.txt"));
        EXPECT_EQ(ContentsOf(index), "upper"); // kept again: INDEX.TXT sorts first
        // This rename bypasses CFile, so the kept answer survives although the exact name exists
        // again.
        std::filesystem::rename(dir.File("disc/Index.txt"), dir.File("disc/index.txt"));
        EXPECT_EQ(ContentsOf(index), "upper");
        change();
        EXPECT_EQ(ContentsOf(index), "exact");
    }
}

TEST_F(CFileTest, RemoveAndRenameReportFailures)
{
    dir.Write("old.dat", "old");
    dir.Write("taken.dat", "taken");
    // accessDenied, and not fileNotFound, shows that OLD.DAT was resolved to old.dat and that the
    // existing target was the obstacle.
    EXPECT_EQ(CauseOf([&] { CFile::Rename(dir.File("OLD.DAT").c_str(), dir.File("taken.dat").c_str()); }),
              CFileException::accessDenied)
        << "an existing file is not replaced";
    EXPECT_EQ(dir.Read("taken.dat"), "taken");
    EXPECT_EQ(CauseOf([&] { CFile::Rename(dir.File("old.dat").c_str(), dir.File("new.dat").c_str()); }), -1);
    EXPECT_EQ(dir.Read("new.dat"), "old");
    EXPECT_EQ(CauseOf([&] { CFile::Rename(dir.File("new.dat").c_str(), dir.File("none/x.dat").c_str()); }),
              CFileException::badPath);

    // Removal resolves case too: NEW.DAT takes new.dat away, so the second attempt finds nothing.
    EXPECT_EQ(CauseOf([&] { CFile::Remove(dir.File("NEW.DAT").c_str()); }), -1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.dat")));
    EXPECT_EQ(CauseOf([&] { CFile::Remove(dir.File("new.dat").c_str()); }), CFileException::fileNotFound);
    EXPECT_EQ(CauseOf([&] { CFile::Remove("C:\\TEMP\\VM0001"); }), CFileException::badPath);
}

TEST_F(CFileTest, ReplaceMovesAFileOverAnotherOrReportsAndLeavesItAlone)
{
    dir.Write("new.tmp", "new");
    dir.Write("data.dat", "old");
    // Where Rename refuses an existing target, Replace overwrites it, and the source name
    // disappears.
    EXPECT_EQ(CauseOf([&] { CFile::Replace(dir.File("NEW.TMP").c_str(), dir.File("data.dat").c_str()); }), -1);
    EXPECT_EQ(dir.Read("data.dat"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.tmp")));

    // The source is gone after the first call; the failure must leave the target's contents as
    // they were.
    EXPECT_EQ(CauseOf([&] { CFile::Replace(dir.File("new.tmp").c_str(), dir.File("data.dat").c_str()); }),
              CFileException::fileNotFound);
    EXPECT_EQ(dir.Read("data.dat"), "new");
    dir.Write("other.tmp", "other");
    EXPECT_EQ(CauseOf([&] { CFile::Replace(dir.File("other.tmp").c_str(), dir.File("none/x.dat").c_str()); }),
              CFileException::badPath);
    EXPECT_EQ(dir.Read("other.tmp"), "other");
}

TEST(CMemFile, GrowsSeeksBeyondTheEndAndFillsGapsWithZeros)
{
    CMemFile file(16);
    std::string text(100, 'a');
    // One write far larger than the 16 given to the constructor must still be stored whole.
    file.Write(text.data(), 100);
    EXPECT_EQ(file.GetLength(), 100u);
    EXPECT_EQ(file.Seek(10, CFile::end), 110u);
    EXPECT_EQ(file.GetLength(), 100u) << "a seek alone does not grow the file";
    // The byte lands at offset 110, so the length becomes 111 and offsets 100 to 109 become the
    // gap.
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 111u);

    file.SeekToBegin();
    std::string back(200, '?');
    EXPECT_EQ(file.Read(back.data(), 200), 111u);
    // From offset 98 come the last two letters, ten zeros for the gap and the "z": 13 bytes.
    EXPECT_EQ(back.substr(98, 13), std::string("aa\0\0\0\0\0\0\0\0\0\0z", 13));
    EXPECT_EQ(file.Read(back.data(), 1), 0u);
    // The position is 111, so 200 back would be -89, before the start.
    EXPECT_EQ(CauseOf([&] { file.Seek(-200, CFile::current); }), CFileException::badSeek);

    file.SetLength(50);
    EXPECT_EQ(file.GetPosition(), 50u) << "the position follows a shorter end";
    // Offset 55 held an 'a' before the cut to 50; after growing again it must read as zero. The
    // byte starts as 'x' to show that the read really set it.
    file.SetLength(60);
    file.Seek(55, CFile::begin);
    char byte = 'x';
    file.Read(&byte, 1);
    EXPECT_EQ(byte, '\0');
}

TEST(CMemFile, AttachedBuffersStayTheirOwners)
{
    BYTE fixed[4] = {'d', 'a', 't', 'a'};
    {
        CMemFile file(fixed, sizeof fixed);
        EXPECT_EQ(file.GetLength(), 4u) << "without grow bytes the buffer is the contents";
        char text[4];
        EXPECT_EQ(file.Read(text, 4), 4u);
        file.SeekToBegin();
        file.Write("DA", 2);
        // With the position at the end of a full block, a single byte is enough to require growth.
        file.Seek(0, CFile::end);
        try {
            file.Write("!", 1);
            ADD_FAILURE() << "a fixed buffer cannot grow";
        } catch (CMemoryException* e) {
            e->Delete();
        }
        // Detach returns the caller's own block and leaves the file empty, so the file no longer
        // refers to the array when it is destroyed.
        EXPECT_EQ(file.Detach(), fixed);
        EXPECT_EQ(file.GetLength(), 0u);
    }
    // Compared after the file is gone: "DA" was written straight into the caller's array, and the
    // failed write changed nothing.
    EXPECT_EQ(std::memcmp(fixed, "DAta", 4), 0);

    BYTE room[4] = {'o', 'l', 'd', '!'};
    CMemFile growing;
    growing.Attach(room, sizeof room, 8);
    EXPECT_EQ(growing.GetLength(), 0u) << "with grow bytes the buffer is only room";
    // Ten bytes do not fit the four of room, so the contents must go to a new block.
    growing.Write("0123456789", 10);
    EXPECT_EQ(std::memcmp(room, "old!", 4), 0) << "a block too small is left alone, not reallocated";
    BYTE* moved = growing.Detach();
    // This must stop the test on failure, because the block is passed to free below and room is an
    // array on the stack.
    ASSERT_NE(moved, room) << "growing moved the contents to memory of the file's own";
    EXPECT_EQ(std::memcmp(moved, "0123456789", 10), 0);
    // Detach hands the block over to the caller, who releases it with free, not delete.
    std::free(moved);
}

TEST(CMemFile, CannotBeOpenedByName)
{
    CMemFile file;
    // CauseOf catches CFileException alone, so this other type needs its own handler.
    try {
        file.Open("VT.DAT", CFile::modeRead);
        ADD_FAILURE() << "no exception";
    } catch (CNotSupportedException* e) {
        e->Delete();
    }
}

} // namespace
