// The test folders: made fresh, removed with what was written, and a
// folder that cannot be made fails the test instead of writing elsewhere.

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

TEST(TempFolderTest, FilesAreWrittenInsideAndRemovedWithTheFolder)
{
    std::string root;
    {
        TempFolder folder;
        root = folder.Path();
        EXPECT_TRUE(fs::is_directory(root));
        const std::string path = folder.Write("a/b/c.dat", std::string("x\0y", 3));
        EXPECT_EQ(path, root + "/a/b/c.dat");
        EXPECT_EQ(folder.Read("a/b/c.dat"), std::string("x\0y", 3));
        fs::permissions(folder.File("a"), fs::perms::owner_read | fs::perms::owner_exec);
        TempFolder other;
        EXPECT_NE(other.Path(), root);
    }
    EXPECT_FALSE(fs::exists(root)) << "a locked subfolder is removed too";
}

TEST(TempFolderTest, AFolderThatCannotBeMadeThrows)
{
    TempFolder parent;
    for (const char* pattern : {"missing/t-XXXXXX", "no-pattern"})
        EXPECT_THROW(TempFolder::MakeUniqueFolder(parent.File(pattern)), std::runtime_error) << pattern;
}
