/*
 * Covers environment lookups, the program's own path, the configuration folder, folder creation
 * and file searches with wildcards. Several tests change state that outlives them, such as
 * environment variables, or folder permissions that later steps depend on, and put it back before
 * going on. File searches run in two steps: FindFile starts a search, and FindNextFile makes a
 * match current before it can be asked about.
 */
#include "platform/core/CFileFind.h"
#include "platform/core/Environment.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>

namespace {

// Collects into a set because the order in which a folder lists its files is not fixed.
std::set<std::string> FindNames(const std::string& pattern)
{
    std::set<std::string> names;
    CFileFind find;
    BOOL more = find.FindFile(pattern.c_str());
    // FindNextFile makes a match current and tells whether another follows. The name is therefore
    // taken even when it answers false; testing the answer first would lose the last match.
    while (more) {
        more = find.FindNextFile();
        names.insert(find.GetFileName().GetString());
    }
    return names;
}

} // namespace

TEST(EnvironmentTest, AVariableReadsAsSetAndEmptyOnceUnset)
{
    ::setenv("VT_ENV_TEST", "abc", 1);
    EXPECT_EQ(GetEnvironmentString("VT_ENV_TEST"), "abc");
    ::unsetenv("VT_ENV_TEST");
    EXPECT_TRUE(GetEnvironmentString("VT_ENV_TEST").IsEmpty());
}

TEST(EnvironmentTest, ModulePathNamesThisProgram)
{
    char buffer[4096];
    const DWORD length = GetModuleFileName(nullptr, buffer, sizeof buffer);
    ASSERT_GT(length, 0u);
    EXPECT_NE(std::string(buffer).find("vt_platform_core_tests"), std::string::npos);
    // Four bytes hold three characters and the terminator. A path that does not fit is cut, and
    // the returned length leaves the terminator out.
    char tiny[4];
    EXPECT_EQ(GetModuleFileName(nullptr, tiny, sizeof tiny), 3u);
    EXPECT_EQ(tiny[3], '\0');
}

TEST(EnvironmentTest, ConfigFolderPrefersXdgAndEndsInSlash)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // The values are copied because later setenv calls may invalidate what getenv returned.
    // Afterwards the saved pointer serves only to tell an unset variable from an empty one.
    const std::string keep = saved ? saved : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/vt-config", 1);
    EXPECT_EQ(GetUserConfigFolder(), "/tmp/vt-config/");
    ::setenv("XDG_CONFIG_HOME", "relative", 1); // not absolute: ignored
    ::setenv("HOME", "/home/reader", 1);
    EXPECT_EQ(GetUserConfigFolder(), "/home/reader/.config/");
    ::setenv("HOME", home.c_str(), 1);
    if (saved)
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST(EnvironmentTest, WritableFoldersAndCreation)
{
    TempFolder dir;
    EXPECT_TRUE(IsFolderWritable(dir.Path().c_str()));
    EXPECT_FALSE(IsFolderWritable(dir.File("missing").c_str()));
    const std::string file = dir.Write("plain.txt", "x");
    EXPECT_FALSE(IsFolderWritable(file.c_str()));
    ::chmod(dir.Path().c_str(), 0500);
    // Root may write regardless of permission bits, so the expectation holds only for other users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(IsFolderWritable(dir.Path().c_str()));
    }
    ::chmod(dir.Path().c_str(), 0700);

    // Three missing levels are made in one call, and a trailing slash does no harm.
    EXPECT_TRUE(CreateFolderPath(dir.File("a/b/c/").c_str()));
    EXPECT_TRUE(IsFolderWritable(dir.File("a/b/c").c_str()));
    EXPECT_FALSE(CreateFolderPath(dir.File("plain.txt/sub").c_str()));
}

TEST(CFileFindTest, PatternsMatchWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A closing ".*" also matches a name without a dot, but ".bin" needs a real one. Patterns
    // cover the whole name, so "vm*" does not find "avm1", and "?" needs one character.
    const Case cases[] = {
        {"vmAB12cd", "VM*.*", true}, {"VM.TXT", "vm*.*", true},  {"avm1", "vm*", false},
        {"data.bin", "*.bin", true}, {"data.bin", "d?ta.*", true}, {"data", "d?ta.bin", false},
        {"x", "*", true},            {"", "?", false},             {"abc", "a*c*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileFind::MatchesPattern(c.name, c.pattern) != FALSE, c.matches) << c.name << " ~ " << c.pattern;
}

TEST(CFileFindTest, WalksMatchesAndTellsKinds)
{
    TempFolder dir;
    dir.Write("vm123456", "");
    dir.Write("VMabcdef.tmp", "");
    dir.Write("other", "");
    std::filesystem::create_directories(dir.File("vmfolder"));

    // A backslash separates the folder from the pattern as well, and folders count as matches.
    EXPECT_EQ(FindNames(dir.Path() + "\\vm*.*"), (std::set<std::string>{"VMabcdef.tmp", "vm123456", "vmfolder"}));
    EXPECT_TRUE(FindNames(dir.File("none/*")).empty());

    CFileFind find;
    ASSERT_TRUE(find.FindFile((dir.Path() + "/vmfolder").c_str()));
    EXPECT_FALSE(find.FindNextFile()); // the only match is also the last
    // These questions concern the match made current by the FindNextFile call above, although that
    // call answered false.
    EXPECT_TRUE(find.IsDirectory());
    EXPECT_FALSE(find.IsRegularFile());
    EXPECT_EQ(find.GetFilePath(), CString((dir.Path() + "/vmfolder").c_str()));

    // The same object can start a new search, which replaces the earlier one.
    ASSERT_TRUE(find.FindFile((dir.Path() + "/other").c_str()));
    find.FindNextFile();
    EXPECT_TRUE(find.IsRegularFile());
    EXPECT_TRUE(find.IsOwnedByCurrentUser());
}
