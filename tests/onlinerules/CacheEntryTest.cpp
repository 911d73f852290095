// What stands in a cache file's place: a readable file, nothing, or
// something no reader can use, which is set aside (a folder renamed with
// its contents, anything else removed, a link without what it names) and
// never waited on.

#include "onlinerules/CacheEntry.h"
#include "onlinerules/cupdfile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(CacheEntryTest, WhatIsNoReadableFileIsSetAsideAndFetchedAgain)
{
    TempFolder folder;
    folder.Write("target.txt", "the link's target");
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
        CacheEntry entry;
        bool stays = false;
    } cases[] = {
        {"nothing", [](const std::string&) {}, CacheEntry::Missing},
        {"a file", [&](const std::string&) { folder.Write("flag.upd", "rcv|x\r\n"); }, CacheEntry::Readable, true},
        {"an empty file", [&](const std::string&) { folder.Write("flag.upd"); }, CacheEntry::Readable, true},
        // A download's rename replaces the link itself.
        {"a link to nothing", [](const std::string& p) { fs::create_symlink("gone", p); }, CacheEntry::Missing, true},
        {"a folder", [&](const std::string&) { folder.Write("flag.upd/inside.txt", "kept"); }, CacheEntry::Unreadable},
        {"a pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, CacheEntry::Unreadable},
        {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         CacheEntry::Unreadable},
        {"a link to a folder", [&](const std::string& p) { fs::create_symlink(folder.File(""), p); },
         CacheEntry::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.File("flag.upd");
        c.make(path);
        EXPECT_EQ(ExamineCacheEntry(path.c_str()), c.entry);
        // A cache entry that cannot be read needs a download, whatever its age.
        COnlineUpdateEntry named;
        ASSERT_TRUE(named.Parse("http://127.0.0.1/x/flag.upd|19700102000000|"));
        EXPECT_EQ(named.NeedsDownload(folder.File("").c_str()) != FALSE, c.entry != CacheEntry::Readable);

        EXPECT_TRUE(SetAsideUnreadableEntry(path.c_str()));
        std::error_code ec;
        EXPECT_EQ(fs::exists(fs::symlink_status(path, ec)), c.stays);
        fs::remove(path, ec);
    }
    // The folder went aside with its contents; the link's target stayed.
    EXPECT_EQ(folder.Read("flag.upd.set-aside/inside.txt"), "kept");
    EXPECT_EQ(folder.Read("target.txt"), "the link's target");
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));

    // A second folder takes the next free name.
    folder.Write("flag.upd/second.txt", "kept too");
    EXPECT_TRUE(SetAsideUnreadableEntry(folder.File("flag.upd").c_str()));
    EXPECT_EQ(folder.Read("flag.upd.set-aside-2/second.txt"), "kept too");
}

TEST(CacheEntryTest, AFileThisUserMayNotReadIsSetAside)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "every file is readable to the superuser";
    TempFolder folder;
    const std::string path = folder.Write("online.upd", "an index");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_EQ(ExamineCacheEntry(path.c_str()), CacheEntry::Unreadable);
    EXPECT_TRUE(SetAsideUnreadableEntry(path.c_str()));
    EXPECT_FALSE(fs::exists(path));
}

// A download does not replace a file nobody may write: its place is cleared
// of a read-only copy first (readable or not: to the superuser a file of
// mode 0 still reads), and a writable one is left for the download to
// replace.
TEST(CacheEntryTest, AReadOnlyCopyLeavesThePlaceOfItsDownload)
{
    TempFolder folder;
    for (const mode_t mode : {0444, 0400, 0}) {
        SCOPED_TRACE(mode);
        const std::string path = folder.Write("online.upd", "an index");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        EXPECT_TRUE(ClearPlaceForDownload(path.c_str()));
        EXPECT_FALSE(fs::exists(path));
    }
    const std::string writable = folder.Write("online.upd", "an index");
    EXPECT_TRUE(ClearPlaceForDownload(writable.c_str()));
    EXPECT_EQ(folder.Read("online.upd"), "an index");
    folder.Write("flag.upd/inside.txt", "kept");
    EXPECT_TRUE(ClearPlaceForDownload(folder.File("flag.upd").c_str()));
    EXPECT_EQ(folder.Read("flag.upd.set-aside/inside.txt"), "kept");
}

} // namespace
