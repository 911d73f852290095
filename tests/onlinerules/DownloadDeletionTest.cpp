// Deleting downloaded files and moving the cache without their dialogs:
// which files "all" names, what a deletion counts and says, and the copy
// of the cache into another folder.

#include "onlinerules/CacheFolderCopy.h"
#include "onlinerules/DownloadDeletion.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Lets a test compare the names alone where the order of a listing is not its concern.
std::vector<std::string> Sorted(const std::vector<CString>& names)
{
    std::vector<std::string> sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Gives the folder with a closing slash; without a name it is the temporary folder itself.
CString Folder(const TempFolder& folder, const char* name = "")
{
    return CString(folder.File(name).c_str()) + "/";
}

TEST(DownloadDeletionTest, AllNamesEveryDownloadButPicturesAndTheMonthPicturesOfItsChronologies)
{
    TempFolder folder;
    // Left out of the expected list are pc000123.grf, keep.txt, feb1997.gif, which no chronology
    // here names, and 000778.rcv, because subfolders are not searched.
    for (const char* name : {"000777.rcv", "pc000123.grf", "keep.txt", "jan1997.wum", "flag.upd", "online.upd",
                             "jan1997.gif", "feb1997.gif", "sub/000778.rcv"})
        folder.Write(name, "x");
    // The first line of this file is what brings jan1997.gif into the list; the extension alone
    // would not.
    folder.Write("jan1997.wuc", "http://host/vt-tokens/jan1997.gif\r\nCHECKSUM\r\n");
    // A chronology whose picture the cache may not hold names none.
    folder.Write("mar1997.wuc", "http://host/vt-tokens/../mar1997.exe\r\nCHECKSUM\r\n");

    const std::vector<CString> all = DownloadedFilesIn(Folder(folder));
    EXPECT_EQ(Sorted(all), (std::vector<std::string>{"000777.rcv", "flag.upd", "jan1997.gif", "jan1997.wuc",
                                                     "jan1997.wum", "mar1997.wuc", "online.upd"}));
    // Checked on the unsorted list, since Sorted loses the order.
    EXPECT_EQ(std::string(all.back()), "jan1997.gif"); // the pictures come last
    // An empty folder name lists nothing, rather than files from some other place.
    EXPECT_TRUE(DownloadedFilesIn("").empty());
}

TEST(DownloadDeletionTest, OnlyNamesTheCacheHoldsAreDeletedAndCounted)
{
    TempFolder folder;
    folder.Write("000777.rcv", "x");
    folder.Write("jan1997.wum", "x");
    folder.Write("outside.rcv", "x");
    const CString cache = Folder(folder, "cache");
    folder.Write("cache/000777.rcv", "x");
    folder.Write("cache/jan1997.wum", "x");

    // Of four names two are deleted. The missing file and the one reached through ".." are passed
    // over and do not count as failed, so the counts are 2 and 0.
    const DeletionResult some = DeleteCacheFiles(cache, {"000777.rcv", "missing.rcv", "../outside.rcv", "jan1997.wum"});
    EXPECT_EQ(some.deleted, 2);
    EXPECT_EQ(some.failed, 0);
    EXPECT_FALSE(some.extrasIndexDeleted);
    EXPECT_TRUE(folder.Names("cache").empty());
    EXPECT_EQ(folder.Read("outside.rcv"), "x");

    folder.Write("cache/flag.upd", "x");
    // Names match without regard to case: FLAG.UPD removes flag.upd. The result tells of a
    // deletion that took place, not of one asked for, so the next call gives false.
    EXPECT_TRUE(DeleteCacheFiles(cache, {"FLAG.UPD"}).extrasIndexDeleted);
    EXPECT_FALSE(DeleteCacheFiles(cache, {"flag.upd"}).extrasIndexDeleted); // gone already
}

TEST(DownloadDeletionTest, TheSummarySaysHowManyWentAndHowManyStayed)
{
    // The first text needs both counts to be 0; with 0 deleted and 1 failed the usual sentence is
    // used. Only exactly 1 takes the singular, so 21 is plural, and each count chooses its own
    // form.
    const struct {
        int deleted;
        int failed;
        const char* text;
    } cases[] = {
        {0, 0, "There were no downloaded files to delete."},
        {1, 0, "1 downloaded file was deleted."},
        {21, 0, "21 downloaded files were deleted."},
        {0, 1, "0 downloaded files were deleted.  1 file could not be deleted."},
        {3, 2, "3 downloaded files were deleted.  2 files could not be deleted."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(DeletionResult{c.deleted, c.failed, false}.Summary()), c.text);
}

TEST(CacheFolderCopyTest, EveryFileIsCopiedOverItsNamesakeAndTheOldFolderKeepsItsFiles)
{
    TempFolder folder;
    folder.Write("old/000777.rcv", "new article");
    folder.Write("old/flag.upd", "index");
    folder.Write("old/inner/000778.rcv", "not copied");
    // The target already holds an older file of the same name, whose text must be replaced.
    folder.Write("new/000777.rcv", "old article");
    EXPECT_EQ(CopyCacheFolder(Folder(folder, "old"), Folder(folder, "new")), CacheCopyOutcome::Copied);
    EXPECT_EQ(folder.Read("new/000777.rcv"), "new article");
    EXPECT_EQ(folder.Read("new/flag.upd"), "index");
    // The list is exact, so 000778.rcv from the inner folder was not brought up into the new one
    // either.
    EXPECT_EQ(folder.Names("new"), (std::vector<std::string>{"000777.rcv", "flag.upd"}));
    EXPECT_EQ(folder.Read("old/000777.rcv"), "new article");

    // The outcome tells which side was at fault: a missing source gives OldUnreadable, while a
    // missing target gives Failed, so the new folder has to exist before the copy.
    EXPECT_EQ(CopyCacheFolder(Folder(folder, "none"), Folder(folder, "new")), CacheCopyOutcome::OldUnreadable);
    EXPECT_EQ(CopyCacheFolder(Folder(folder, "old"), Folder(folder, "missing")), CacheCopyOutcome::Failed);
}

} // namespace
