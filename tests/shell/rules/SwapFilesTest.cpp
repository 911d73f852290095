/*
 * Checks which entries the swap clean-up deletes, which folder it is given and which names count
 * as swap files. The clean-up runs on real files in a fresh folder, the folder lookup on
 * environment variables that scopes set and put back.
 */
#include "shell/rules/SwapFiles.h"

#include "ProfileAndDiscFakes.h"
#include "support/EnvironmentScope.h"

#include <cstdlib>
#include <filesystem>

TEST(SwapFilesTest, OnlyTheProgramsOwnSwapFilesGo)
{
    TempFolder folder;
    struct Case {
        const char* name;
        bool goes;
    };
    const Case cases[] = {
        {"vm123456", true},      {"vmAbC9zZ", true},      {"VM123456", false},  {"Vm123456", false},
        {"vm12345", false},      {"vm1234567", false},    {"vm12345.", false},  {"vm12_456", false},
        {"xvm123456", false},    {"vm123456.tmp", false}, {"vmware.log", false}, {"vm", false},
    };
    for (const Case& c : cases)
        folder.Write(c.name, "x");
    // Both names fit the pattern, so only the kind of entry can spare them.
    std::filesystem::create_directory(folder.File("vm654321"));
    std::filesystem::create_symlink(folder.File("vmAbC9zZ"), folder.File("vm111111"));

    EXPECT_EQ(CleanUpSwapFiles(CString(folder.Path().c_str()) + "\\"), 2);
    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(folder.File(c.name)), !c.goes) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("vm654321")));
    // The link's target, vmAbC9zZ, is deleted by now, so a check that follows links would report
    // nothing here.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("vm111111")));
    EXPECT_EQ(CleanUpSwapFiles(folder.Path().c_str()), 0);
}

TEST(SwapFilesTest, FolderComesFromTheProfileThenTheEnvironment)
{
    EnvironmentScope vmPath("VMPATH", "/var/vm/");
    EnvironmentScope temp("TEMP", "/var/temp");
    EnvironmentScope tmpDir("TMPDIR", "/var/tmpdir");
    EXPECT_EQ(GetSwapFileFolder("/data/swap\\"), "/data/swap");
    EXPECT_EQ(GetSwapFileFolder("/data/swap"), "/data/swap");
    EXPECT_EQ(GetSwapFileFolder(""), "/var/vm");
    {
        // Each scope lasts to the end of the block, so the removals add up and the lookup falls
        // from TEMP to TMPDIR to /tmp.
        EnvironmentScope noVmPath("VMPATH", nullptr);
        EXPECT_EQ(GetSwapFileFolder(""), "/var/temp");
        EnvironmentScope noTemp("TEMP", nullptr);
        EXPECT_EQ(GetSwapFileFolder(""), "/var/tmpdir");
        EnvironmentScope noTmpDir("TMPDIR", nullptr);
        EXPECT_EQ(GetSwapFileFolder(""), "/tmp");
    }
    // A lone separator is the root and stays, unlike a trailing one.
    EXPECT_EQ(GetSwapFileFolder("/"), "/");
}

TEST(SwapFilesTest, NamesAreVmAndSixLettersOrDigits)
{
    EXPECT_TRUE(IsSwapFileName("vm0aZ9bY"));
    // The length is right, so only the last byte, outside ASCII, can make this fail.
    EXPECT_FALSE(IsSwapFileName("vm0aZ9b\xE9"));
    EXPECT_FALSE(IsSwapFileName(nullptr));
}
