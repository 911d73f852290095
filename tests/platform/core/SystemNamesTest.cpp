// Folders whose names the code page cannot hold (or can, or that hold
// quotes and blanks): every file call finds and makes files under the name
// the system gave, and messages show it in the code page.

#include "platform/core/CFile.h"
#include "platform/core/CFileFind.h"
#include "platform/core/Environment.h"
#include "platform/core/PathResolver.h"
#include "platform/core/PathText.h"
#include "platform/core/Profile.h"

#include "support/EnvironmentScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct FolderName {
    const char* name;  // UTF-8, as the system gives it
    const char* shown; // the same in the code page, '?' for letters it lacks
};

const FolderName kNames[] = {
    {"\xE6\x9D\x8E \xE4\xB8\xAD\xE6\x96\x87", "? ??"},                         // "李 中文"
    {"\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 \xD0\xB4\xD0\xBE\xD0\xBC", "???? ???"}, // "Ёлка дом"
    {"Jos\xC3\xA9 M\xC3\xBCller", "Jos\xE9 M\xFCller"},                        // "José Müller"
    {"a'b c", "a'b c"},
};

std::string Message(const CException& e)
{
    return e.GetErrorText().GetString();
}

class SystemNamesTest : public ::testing::Test {
protected:
    TempFolder dir;
};

TEST_F(SystemNamesTest, DiscFilesOpenUnderAFolderOfAnyName)
{
    for (const FolderName& n : kNames) {
        const std::string disc = dir.File(std::string(n.name) + "/disc");
        const std::string file = dir.Write(std::string(n.name) + "/disc/info_dat/VT.DAT", "data");
        // The disc's own names join the folder as the data spells them.
        const ResolvedPath resolved = ResolveDataPath(disc.c_str(), "INFO_DAT\\vt.dat");
        ASSERT_TRUE(resolved) << n.name;
        EXPECT_EQ(resolved.native, file) << n.name;
        EXPECT_EQ(resolved.path, file.c_str()) << "a path keeps the system's bytes: " << n.name;

        CFile in;
        ASSERT_TRUE(in.Open((disc + "\\info_dat\\VT.DAT").c_str(), CFile::modeRead)) << n.name;
        char bytes[4];
        EXPECT_EQ(in.Read(bytes, sizeof bytes), 4u) << n.name;
        EXPECT_EQ(in.GetFilePath(), file.c_str()) << n.name;
        in.Close();
        // The path a file reports opens that file again.
        EXPECT_TRUE(in.Open(resolved.path, CFile::modeRead)) << n.name;
    }
}

TEST_F(SystemNamesTest, FoldersAndFilesAreMadeUnderTheNameGiven)
{
    for (const FolderName& n : kNames) {
        const std::string cache = dir.File(std::string(n.name) + "/home/download/");
        ASSERT_TRUE(CreateFolderPath(cache.c_str())) << n.name;
        EXPECT_TRUE(std::filesystem::is_directory(cache)) << n.name;
        EXPECT_TRUE(IsFolderWritable(cache.c_str())) << n.name;

        CFile out;
        ASSERT_TRUE(out.Open((cache + "pic1.gif").c_str(), CFile::modeCreate | CFile::modeWrite)) << n.name;
        out.Write("GIF", 3);
        out.Close();
        EXPECT_EQ(dir.Read(std::string(n.name) + "/home/download/pic1.gif"), "GIF") << n.name;
    }
    // Nothing was made anywhere but under the names asked for.
    EXPECT_EQ(dir.Names().size(), std::size(kNames));
    for (const std::string& name : dir.Names())
        EXPECT_EQ(name.find('?'), std::string::npos) << name;
}

TEST_F(SystemNamesTest, ListingsAndTheEnvironmentGiveTheSystemsNames)
{
    for (const FolderName& n : kNames)
        dir.Write(std::string(n.name) + ".nte", "x");
    CFileFind find;
    BOOL more = find.FindFile((dir.Path() + "/*.NTE").c_str());
    int found = 0;
    while (more) {
        more = find.FindNextFile();
        ++found;
        CFile file;
        EXPECT_TRUE(file.Open(find.GetFilePath(), CFile::modeRead)) << find.GetFilePath().GetString();
    }
    EXPECT_EQ(found, static_cast<int>(std::size(kNames)));

    const EnvironmentScope noConfig("XDG_CONFIG_HOME", nullptr);
    for (const FolderName& n : kNames) {
        const std::string folder = dir.File(n.name);
        const EnvironmentScope temp("TEMP", folder.c_str());
        EXPECT_EQ(GetEnvironmentString("TEMP"), folder.c_str()) << n.name;
        const EnvironmentScope home("HOME", folder.c_str());
        EXPECT_EQ(GetUserConfigFolder(), (folder + "/.config/").c_str()) << n.name;
    }
}

TEST_F(SystemNamesTest, AProfileValueNamingAFolderOpensItAfterItIsReadBack)
{
    for (const FolderName& n : kNames) {
        const std::string folder = dir.File(n.name) + "/";
        const std::string profile = dir.Write(std::string(n.name) + "/vt97.ini", "[Files]\r\n");
        dir.Write(std::string(n.name) + "/TOP50.DAT", "x");
        ASSERT_TRUE(WritePrivateProfileString("Online", "Download", folder.c_str(), profile.c_str())) << n.name;
        char value[512];
        GetPrivateProfileString("Online", "Download", "", value, sizeof value, profile.c_str());
        EXPECT_EQ(std::string(value), folder) << n.name;
        CFile file;
        EXPECT_TRUE(file.Open((std::string(value) + "top50.dat").c_str(), CFile::modeRead)) << n.name;
    }
}

TEST_F(SystemNamesTest, MessagesShowThePathInTheCodePage)
{
    for (const FolderName& n : kNames) {
        dir.Write(std::string(n.name) + "/VT.NDX", "x");
        const std::string missing = dir.Path() + "/" + n.name + "/VT.DAT";
        CFile file;
        CFileException error;
        ASSERT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error)) << n.name;
        EXPECT_EQ(Message(error), dir.Path() + "/" + n.shown + "/VT.DAT was not found.") << n.name;
        EXPECT_EQ(PathForDisplay(missing), (dir.Path() + "/" + n.shown + "/VT.DAT").c_str()) << n.name;
    }
}

TEST_F(SystemNamesTest, CodePageNamesAndLetterCaseStillFindTheFolder)
{
    const std::string jose = dir.Write("Jos\xC3\xA9 M\xC3\xBCller/Notes/sticky.nte", "x");
    const std::string tree = dir.Write("\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0/Notes/sticky.nte", "x");
    const struct {
        std::string asked;
        std::string expected; // empty: not found, kept as asked
    } cases[] = {
        // A folder written in the code page (a profile from before) is found under its UTF-8 name.
        {dir.Path() + "/Jos\xE9 M\xFCller\\notes\\STICKY.NTE", jose},
        // Western letters match without regard to case in either form.
        {dir.Path() + "/JOS\xC3\x89 M\xC3\x9CLLER/NOTES/sticky.nte", jose},
        {dir.Path() + "/JOS\xC9 M\xDCLLER/notes/sticky.nte", jose},
        // Other scripts match by their own letters; ASCII around them still folds.
        {dir.Path() + "/\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0/NOTES/Sticky.Nte", tree},
        {dir.Path() + "/\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0/Notes/sticky.nte", ""}, // "ёлка"
    };
    for (const auto& c : cases) {
        const ResolvedPath resolved = ResolvePath(c.asked.c_str());
        ASSERT_TRUE(resolved) << c.asked;
        if (c.expected.empty())
            EXPECT_FALSE(std::filesystem::exists(resolved.native)) << c.asked;
        else
            EXPECT_EQ(resolved.native, c.expected) << c.asked;
    }
    // A file made under a code-page name lands in the UTF-8 folder, never beside it.
    EXPECT_EQ(ResolvePath((dir.Path() + "/Jos\xE9 M\xFCller/Hilite.DAT").c_str()).native,
              dir.File("Jos\xC3\xA9 M\xC3\xBCller/Hilite.DAT"));
    EXPECT_EQ(ResolvePath((dir.Path() + "/Jos\xE9/new.txt").c_str()).native, dir.File("Jos\xC3\xA9/new.txt"));
}

} // namespace
