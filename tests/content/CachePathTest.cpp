// Names from downloaded data become cache paths only in the forms each kind
// of file has, and only inside the cache folder.

#include "content/CachePath.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Names are matched without regard to case, but the whole form must fit the kind: a month file
// needs a real month abbreviation, four digits of year and the ending of its own kind. So
// jan97.wum, xyz1997.wum and jan1997.wuc all fail as mini articles.
TEST(CachePathTest, EachKindAcceptsOnlyItsOwnNames)
{
    // The widest kind still accepts only endings that belong to downloads, which is why vt97.ini
    // and notes.txt are refused. An ending with nothing before it is no name either.
    const struct {
        const char* name;
        CacheFileKind kind;
        bool accepted;
    } cases[] = {
        {"online.upd", CacheFileKind::UpdatesIndex, true},
        {"ONLINE.UPD", CacheFileKind::UpdatesIndex, true},
        {"flag.upd", CacheFileKind::UpdatesIndex, false},
        {"flag.upd", CacheFileKind::ExtrasIndex, true},
        {"jan1997.wum", CacheFileKind::MiniArticles, true},
        {"Dec2001.WUM", CacheFileKind::MiniArticles, true},
        {"jan97.wum", CacheFileKind::MiniArticles, false},
        {"xyz1997.wum", CacheFileKind::MiniArticles, false},
        {"jan1997.wuc", CacheFileKind::MiniArticles, false},
        {"feb1997.wuc", CacheFileKind::Chronology, true},
        {"feb1997.gif", CacheFileKind::MonthPicture, true},
        {"000123.rcv", CacheFileKind::Article, true},
        {"000123.grf", CacheFileKind::Article, false},
        {"pc001234.grf", CacheFileKind::Picture, true},
        {".rcv", CacheFileKind::Article, false},
        {"..", CacheFileKind::AnyDownload, false},
        {"a b.rcv", CacheFileKind::AnyDownload, false},
        {"C:x.rcv", CacheFileKind::AnyDownload, false},
        {"notes.txt", CacheFileKind::AnyDownload, false},
        {"mar1998.wuc", CacheFileKind::AnyDownload, true},
        {"vt97.ini", CacheFileKind::AnyDownload, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCacheFileName(c.name, c.kind), c.accepted) << c.name;
}

TEST(CachePathTest, AddressesMapIntoTheCacheFolderOrNowhere)
{
    TempFolder folder;
    // The folder ends in a separator because the file name is appended to it directly.
    const CString cache = CString(folder.Path().c_str()) + "\\";
    // Only what follows the last slash is used, and folders in the address never enter the path. A
    // backslash in that part is refused even when the ending is right, since it would act as a
    // separator; "passwd" and "x" fail for want of a known ending.
    const struct {
        const char* nameOrAddress;
        const char* file; // empty: refused
    } cases[] = {
        {"http://127.0.0.1:8080/vt-tokens/jan1997.wum", "jan1997.wum"},
        {"jan1997.wum", "jan1997.wum"},
        {"http://host/../x", ""},
        {"..\\..\\etc\\passwd.rcv", ""},
        {"http://host/a\\..\\..\\x.rcv", ""},
        {"http://host/sub/", ""},
        {"/etc/passwd", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nameOrAddress);
        const CString expected = *c.file ? cache + c.file : CString();
        EXPECT_EQ(CacheFilePath(cache, c.nameOrAddress, CacheFileKind::AnyDownload), expected);
    }
    // Without a cache folder there is no path, so the bare name cannot end up in the current
    // directory.
    EXPECT_EQ(CacheFilePath("", "jan1997.wum", CacheFileKind::AnyDownload), CString());
}

// A name that passes the cache test is not enough, because the server may be asked for something
// else. In "/vt-tokens/../../../tmp/evilflag.rcv" the dot segments cancel the folder, so the
// request would be for /tmp/evilflag.rcv.
TEST(CachePathTest, OnlyAddressesThatAskForTheFileTheyNameArePlain)
{
    // Escapes are refused because they decode to the same things: %2E is a dot, %2f a slash and
    // %5C a backslash. In "/vt/online/..?/pic.grf" the text after the last slash is pic.grf, but
    // the path ends at the question mark and leads to /vt/. Even an empty query is refused, while
    // a bare file name counts as plain.
    const struct {
        const char* address;
        bool plain;
    } cases[] = {
        {"http://127.0.0.1:8080/vt-tokens/000123.rcv", true},
        {"https://host/a/b/jan1997.wum", true},
        {"000123.rcv", true},
        {"http://127.0.0.1:8080/vt-tokens/../../../tmp/evilflag.rcv", false},
        {"http://host/vt-tokens/./000123.rcv", false},
        {"http://host/vt-tokens/sub/..", false},
        {"http://host/vt-tokens//tmp/evil.rcv", false},          // an absolute name after the prefix
        {"http://host/vt-tokens/http://elsewhere/x.rcv", false}, // an address after the prefix
        {"http://host/vt-tokens/C:/windows/x.rcv", false},       // a drive letter
        {"http://host/vt-tokens/..\\x.rcv", false},
        {"http://host/vt-tokens/%2E%2e/x.rcv", false},
        {"http://host/vt-tokens/a%2fb.rcv", false},
        {"http://host/vt-tokens/a%5Cb.rcv", false},
        {"http://host", false},
        // A query or fragment is split off before the dot segments go, so
        // what would be asked for is not what the address seems to name.
        {"http://host/vt/online/..?/pic.grf", false},
        {"http://host/..?x=/pic.grf", false},
        {"http://host/vt/.#/pic.grf", false},
        {"http://host?/vt/pic.grf", false},
        {"http://host/vt/pic.grf?", false},
        {"http://host/vt/pic.grf#part", false},
        {"../x.rcv", false},
        {"/tmp/x.rcv", false},
        {"C:x.rcv", false},
    };
    // The address is added to the failure message, as there is no trace to tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainServiceAddress(c.address), c.plain) << c.address;
}

} // namespace
