#include "platform/core/FileReplacement.h"

#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool Replace(const std::string& path, const std::string& bytes)
{
    return ReplaceFileContents(path.c_str(), bytes.data(), bytes.size()) != FALSE;
}

class FileReplacementTest : public ::testing::Test {
protected:
    TempFolder dir;
    TempFolder outside; // where planted links point
};

// Links planted in the folder, at the names a replacement could be
// expected to use: the file behind them is never written, created or
// emptied, and the replacement still succeeds.
TEST_F(FileReplacementTest, NoPlantedLinkIsFollowed)
{
    struct Case {
        const char* name;     // where the link is planted
        bool targetExists;    // whether the file it points to exists
    };
    const Case cases[] = {
        {"data.dat.tmp", true},     {"data.dat.tmp", false},  {"data.dat.AAAAAA.tmp", true},
        {"data.dat.AAAAAA.tmp", false}, {"data.dat.new", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const TempFolder victim;
        const std::string secret = victim.File("secret");
        if (c.targetExists)
            victim.Write("secret", "keep me");
        fs::create_symlink(secret, folder.File(c.name));
        folder.Write("data.dat", "old");
        EXPECT_TRUE(Replace(folder.File("data.dat"), "new contents"));
        EXPECT_EQ(folder.Read("data.dat"), "new contents");
        EXPECT_EQ(fs::exists(secret), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(victim.Read("secret"), "keep me");
        }
        EXPECT_TRUE(fs::is_symlink(folder.File(c.name))) << "the link itself stays";
        EXPECT_EQ(folder.Names().size(), 2u) << "no temporary file stays";
    }
}

// A link in the target's own place is replaced by the new file; the file
// it named is not touched.
TEST_F(FileReplacementTest, ALinkAtTheTargetIsReplacedNotFollowed)
{
    outside.Write("real", "somewhere else");
    fs::create_symlink(outside.File("real"), dir.File("data.dat"));
    EXPECT_TRUE(Replace(dir.File("data.dat"), "new"));
    EXPECT_FALSE(fs::is_symlink(dir.File("data.dat")));
    EXPECT_EQ(dir.Read("data.dat"), "new");
    EXPECT_EQ(outside.Read("real"), "somewhere else");
}

TEST_F(FileReplacementTest, TheNewFileKeepsTheOldOnesPermissions)
{
    dir.Write("data.dat", "old");
    ::chmod(dir.File("data.dat").c_str(), 0640);
    EXPECT_TRUE(Replace(dir.File("data.dat"), "new"));
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("data.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The temporary name grows the target's: a name at the file system's
// limit still gets a temporary file that fits.
TEST_F(FileReplacementTest, ANameAtTheLengthLimitIsReplacedToo)
{
    const std::string name(NAME_MAX, 'n');
    dir.Write(name, "old");
    EXPECT_TRUE(Replace(dir.File(name), "new"));
    EXPECT_EQ(dir.Read(name), "new");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{name});
}

TEST_F(FileReplacementTest, AFailedReplacementKeepsTheOldFileAndLeavesNothing)
{
    dir.Write("data.dat", "old");
    CFileException error;
    {
        const FileSizeLimit full;
        const std::string big(4096, 'b');
        EXPECT_FALSE(ReplaceFileContents(dir.File("data.dat").c_str(), big.data(), big.size(), &error));
    }
    EXPECT_EQ(error.m_cause, CFileException::diskFull);
    EXPECT_EQ(std::string(error.m_strFileName.GetString()), dir.File("data.dat")) << "the message names the target";
    EXPECT_EQ(dir.Read("data.dat"), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"data.dat"});

    EXPECT_FALSE(Replace(dir.File("missing/data.dat"), "new")) << "a folder that is not there takes no file";

    // Given up before the commit: the temporary file goes, the target stays.
    {
        CFileReplacement replacement(dir.File("data.dat").c_str());
        CStdioFile file;
        ASSERT_TRUE(replacement.Open(file, CFile::typeText));
        file.WriteString("half\n");
        EXPECT_EQ(dir.Names().size(), 2u);
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"data.dat"});
    EXPECT_EQ(dir.Read("data.dat"), "old");
}

// Two programs saving the same file at the same moment each finish, and
// the file is always one whole save: neither finds its temporary file
// taken or gone.
TEST_F(FileReplacementTest, TwoProcessesReplacingOneFileAtOnceBothSucceed)
{
    const std::string path = dir.File("shared.dat");
    constexpr int kRounds = 300;
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string contents(1000 + writer, static_cast<char>('a' + writer));
            for (int round = 0; round < kRounds; ++round) {
                CFileReplacement replacement(path.c_str());
                CStdioFile file;
                if (!replacement.Open(file, CFile::typeBinary))
                    ::_exit(1);
                try {
                    file.WriteString(contents.c_str());
                    replacement.Commit(file);
                } catch (CException* e) {
                    e->Delete();
                    ::_exit(2);
                }
                if (!Replace(path, contents))
                    ::_exit(3);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (int round = 0; round < kRounds; ++round) {
        const std::string seen = dir.Read("shared.dat");
        if (!seen.empty()) {
            ASSERT_TRUE(seen == std::string(1000, 'a') || seen == std::string(1001, 'b')) << seen.size();
        }
    }
    for (pid_t child : children) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a saver failed: " << status;
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"shared.dat"});
}

} // namespace
