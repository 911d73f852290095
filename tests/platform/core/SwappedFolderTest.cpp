// A folder of files replaced together: what a reader sees through the
// link's name before, during and after a new set is written, and what is
// left when the writer is stopped at each step.

#include "platform/core/SwappedFolder.h"

#include "platform/core/Exceptions.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Writes both files of a set.
void WriteSet(const CString& folder, const std::string& text)
{
    for (const char* name : {"a.dat", "b.ndx"}) {
        const std::string path = std::string(folder) + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr) << path;
        std::fputs((text + " " + name).c_str(), file);
        std::fclose(file);
    }
}

TEST(SwappedFolderTest, ANewSetIsSeenWholeOnceItIsPutInPlace)
{
    TempFolder dir;
    SwappedFolder place(dir.File("base/set").c_str());
    EXPECT_EQ(std::string(place.GetPath()), dir.File("base/set") + "/");

    const CString first = place.BeginSet();
    WriteSet(first, "one");
    EXPECT_FALSE(std::filesystem::exists(dir.File("base/set/a.dat"))) << "nothing is in place before the commit";
    place.CommitSet();
    EXPECT_EQ(dir.Read("base/set/a.dat"), "one a.dat");
    EXPECT_EQ(dir.Read("base/set/b.ndx"), "one b.ndx");

    const CString second = place.BeginSet();
    EXPECT_NE(std::string(second), std::string(first));
    WriteSet(second, "two");
    EXPECT_EQ(dir.Read("base/set/a.dat"), "one a.dat") << "a set being written is not seen";
    place.CommitSet();
    EXPECT_EQ(dir.Read("base/set/a.dat"), "two a.dat");
    EXPECT_EQ(dir.Read("base/set/b.ndx"), "two b.ndx");
    EXPECT_EQ(dir.Names("base"), (std::vector<std::string>{"set", "set.1"})) << "the earlier set is gone";
}

TEST(SwappedFolderTest, WhatAStoppedWriterLeftIsClearedAndNeverRead)
{
    TempFolder dir;
    SwappedFolder place(dir.File("set").c_str());
    WriteSet(place.BeginSet(), "old");
    place.CommitSet();

    ASSERT_EQ(std::filesystem::read_symlink(dir.File("set")).string(), "set.0");
    // Stopped before its commit: a set with one new file of the two.
    dir.Write("set.1/a.dat", "new a.dat");
    // Stopped after a commit, before the set it replaced went.
    dir.Write("set.9/a.dat", "older a.dat");
    // Stopped between making the new link and renaming it.
    std::filesystem::create_directory_symlink("set.1", dir.File("set.link"));
    EXPECT_EQ(dir.Read("set/a.dat"), "old a.dat");
    EXPECT_EQ(dir.Read("set/b.ndx"), "old b.ndx");

    SwappedFolder again(dir.File("set/").c_str());
    WriteSet(again.BeginSet(), "next");
    again.CommitSet();
    EXPECT_EQ(dir.Read("set/a.dat"), "next a.dat");
    EXPECT_EQ(dir.Read("set/b.ndx"), "next b.ndx");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"set", "set.1"}));
}

TEST(SwappedFolderTest, AnAbandonedSetLeavesTheOneInPlace)
{
    TempFolder dir;
    SwappedFolder place(dir.File("set").c_str());
    WriteSet(place.BeginSet(), "kept");
    place.CommitSet();
    WriteSet(place.BeginSet(), "dropped");
    place.AbandonSet();
    EXPECT_EQ(dir.Read("set/a.dat"), "kept a.dat");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"set", "set.0"}));
}

TEST(SwappedFolderTest, AFolderOfEarlierFilesUnderTheNameIsReplaced)
{
    TempFolder dir;
    dir.Write("set/a.dat", "plain a.dat");
    dir.Write("set/other", "x");
    SwappedFolder place(dir.File("set").c_str());
    WriteSet(place.BeginSet(), "linked");
    place.CommitSet();
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("set")));
    EXPECT_EQ(dir.Read("set/a.dat"), "linked a.dat");
    EXPECT_FALSE(std::filesystem::exists(dir.File("set/other")));
}

TEST(SwappedFolderTest, AFolderThatRefusesIsReportedAsAFileError)
{
    TempFolder dir;
    dir.Write("file", "not a folder");
    SwappedFolder place(dir.File("file/set").c_str());
    EXPECT_THROW(
        {
            try {
                place.BeginSet();
            } catch (CFileException* e) {
                e->Delete();
                throw 1;
            }
        },
        int);
}

} // namespace
