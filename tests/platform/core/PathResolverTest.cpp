/*
 * Resolves paths written with either separator and in any letter case to the names that exist on
 * disk. Each test lays out files in a temporary folder, asks in a different spelling and compares
 * the native path that comes back. Parts that do not exist are kept as given, so the result also
 * serves for files about to be created. ResolveDataPath adds limits on the relative part, and a
 * refused path yields a result that tests false.
 */
#include "platform/core/PathResolver.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PathResolverTest : public ::testing::Test {
protected:
    TempFolder dir;
};

TEST_F(PathResolverTest, MatchesEachComponentIgnoringCaseAcrossBothSeparators)
{
    const std::string movie = dir.Write("disc2/info_dat/Movies/am000123.mov", "x");
    dir.Write("disc2/info_dat/VT.DAT", "x");
    // Repeated separators and "." components vanish from the result, and so does a trailing slash.
    const struct {
        std::string asked;
        std::string expected;
    } cases[] = {
        {dir.Path() + "\\DISC2\\INFO_DAT\\Movies\\AM000123.MOV", movie},
        {dir.Path() + "/Disc2\\info_dat/movies\\am000123.mov", movie},
        {dir.Path() + "//disc2\\\\.\\INFO_dat/./MOVIES/Am000123.Mov", movie},
        {dir.Path() + "\\disc2\\info_dat\\vt.dat", dir.File("disc2/info_dat/VT.DAT")},
        {dir.Path() + "/disc2/info_dat/", dir.File("disc2/info_dat")},
    };
    for (const auto& c : cases) {
        const ResolvedPath resolved = ResolvePath(c.asked.c_str());
        ASSERT_TRUE(resolved) << c.asked;
        EXPECT_EQ(resolved.native, c.expected) << c.asked;
        EXPECT_EQ(resolved.path, c.expected.c_str()) << c.asked;
    }
}

TEST_F(PathResolverTest, PrefersTheExactNameAndPicksStablyAmongCaseVariants)
{
    dir.Write("data/readme.txt", "lower");
    dir.Write("data/ReadMe.txt", "mixed");
    dir.Write("data/README.TXT", "upper");
    EXPECT_EQ(ResolvePath(dir.File("data/ReadMe.txt").c_str()).native, dir.File("data/ReadMe.txt"));
    EXPECT_EQ(ResolvePath(dir.File("data/readme.txt").c_str()).native, dir.File("data/readme.txt"));
    // No exact match: the smallest name by bytes, whatever order the folder lists.
    EXPECT_EQ(ResolvePath(dir.File("DATA/readme.TXT").c_str()).native, dir.File("data/README.TXT"));
}

TEST_F(PathResolverTest, KeepsMissingComponentsAsGivenForFilesToCreate)
{
    dir.Write("Notes/keep.txt", "x");
    // The existing folder takes its spelling from disk, NOTES becoming Notes, while the missing
    // file name stays as asked.
    EXPECT_EQ(ResolvePath((dir.Path() + "\\NOTES\\sticky.nte").c_str()).native, dir.File("Notes/sticky.nte"));
    EXPECT_EQ(ResolvePath((dir.Path() + "\\notes\\New Folder\\Hilite.DAT").c_str()).native,
              dir.File("Notes/New Folder/Hilite.DAT"));
    // A component below a plain file cannot exist; it is kept as well.
    EXPECT_EQ(ResolvePath((dir.Path() + "/notes/KEEP.TXT/x").c_str()).native, dir.File("Notes/keep.txt/x"));
}

TEST_F(PathResolverTest, MatchesWesternLettersAndConvertsNamesToTheFileSystemEncoding)
{
    dir.Write("\xC3\x89t\xC3\xA9.txt", "x"); // "Été.txt" in UTF-8
    // The request is in code page bytes and the name on disk in UTF-8, so matching has to convert
    // as well as fold case.
    const ResolvedPath resolved = ResolvePath((dir.Path() + "\\\xE9T\xC9.TXT").c_str()); // "éTÉ.TXT" in the code page
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved.native, dir.File("\xC3\x89t\xC3\xA9.txt"));
    EXPECT_EQ(resolved.path, resolved.native.c_str()) << "a resolved path keeps the system's bytes";
}

TEST_F(PathResolverTest, ResolvesRelativePathsAgainstTheCurrentDirectory)
{
    dir.Write("Sample/File.txt", "x");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const ResolvedPath resolved = ResolvePath("sample\\file.TXT");
    const ResolvedPath parent = ResolvePath("SAMPLE\\..\\Sample\\FILE.txt");
    // The current directory belongs to the whole process and is put back before the results are
    // checked. The results must therefore be absolute; a relative one would now be looked up in
    // the wrong folder. Comparing canonical paths evens out links and "..".
    std::filesystem::current_path(previous);
    const std::string real = std::filesystem::canonical(dir.File("Sample/File.txt")).string();
    EXPECT_EQ(std::filesystem::canonical(resolved.native).string(), real);
    EXPECT_EQ(std::filesystem::canonical(parent.native).string(), real) << "'..' is allowed outside data paths";
}

TEST_F(PathResolverTest, RefusesDriveLettersAndEmptyPaths)
{
    // The cast gives the list a single element type, which a bare nullptr would prevent. A drive
    // letter is refused with or without a separator after it.
    for (const char* path : {static_cast<const char*>(nullptr), "", "C:\\VT\\vt.ini", "d:", "e:info_dat\\VT.DAT", "Z:/x"})
        EXPECT_FALSE(ResolvePath(path)) << (path ? path : "(null)");
}

TEST_F(PathResolverTest, DataPathsStayInsideTheirBase)
{
    dir.Write("base/Movies/AM000001.mov", "x");
    const std::string base = dir.File("base");
    const ResolvedPath movie = ResolveDataPath(base.c_str(), "movies\\am000001.MOV");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie.native, dir.File("base/Movies/AM000001.mov"));
    // The file need not exist, and a leading "." is accepted.
    EXPECT_TRUE(ResolveDataPath(base.c_str(), ".\\Movies\\new.mov"));

    // Any ".." is refused, even in "Movies/../x", which would end up inside the base again. A
    // leading separator and a colon in a later component are refused too.
    for (const char* relative : {"", "..\\secret", "Movies\\..\\..\\x", "Movies/../x", "..", "\\etc\\passwd",
                                 "/etc/passwd", "C:\\x", "c:x", "Movies\\a:stream"})
        EXPECT_FALSE(ResolveDataPath(base.c_str(), relative)) << relative;
    EXPECT_FALSE(ResolveDataPath(base.c_str(), nullptr));
    EXPECT_FALSE(ResolveDataPath("C:\\info_dat", "VT.DAT")) << "the base goes through the same refusals";
}

} // namespace
