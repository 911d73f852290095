// The updates index: its 27 lines, the "CHECKSUM:" end marker, the dates in
// universal time whatever the process's time zone, and which files need a
// download.

#include "onlinerules/cupdfile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The flag file's line, then entries - 1 month lines.
std::string IndexLines(int entries, const std::string& ending, const std::string& first = "flag.upd")
{
    // The name of the first file can be replaced, because the index is accepted or refused by it
    // as well as by the number of lines.
    std::string text = "http://host/vt-tokens/" + first + "|19970301120000|\r\n";
    for (int i = 1; i < entries; ++i)
        text += "http://host/vt-tokens/jan1997.wum|19970115000000|\r\n";
    return text + ending;
}

// Returns whether the constructor accepted the text. The cause is set only when the index's own
// exception is thrown; after any other failure it keeps the caller's value.
bool Reads(const TempFolder& folder, const std::string& text, int* cause)
{
    folder.Write("online.upd", text);
    try {
        // Building the object is the whole test, since the constructor does the reading and throws
        // on a bad index.
        COnlineUpdateFile file(folder.File("online.upd").c_str());
        return true;
    } catch (COnlineUpdateFileException* e) {
        *cause = e->m_cause;
        e->Delete();
    } catch (CException* e) {
        e->Delete();
    }
    return false;
}

TEST(OnlineUpdateFileTest, ExactlyTwentySevenLinesBeforeTheChecksum)
{
    TempFolder folder;
    int cause = -1;
    EXPECT_TRUE(Reads(folder, IndexLines(27, "CHECKSUM: 12\r\n"), &cause));
    EXPECT_FALSE(Reads(folder, IndexLines(26, "CHECKSUM: 12\r\n"), &cause));
    EXPECT_EQ(cause, COnlineUpdateFileException::badFormat);
    // Reset, or the badFormat of the previous check would still be there and hide a failure that
    // reported no cause.
    cause = -1;
    // The end marker, here in small letters, follows the third line. The 27 lines after it must
    // not be counted, so the index is still too short.
    EXPECT_FALSE(Reads(folder, IndexLines(3, "checksum:\r\n") + IndexLines(27, ""), &cause));
    EXPECT_EQ(cause, COnlineUpdateFileException::badFormat);
    // The first line must name the extras index by its own name.
    for (const char* first : {"jan1997.wum", "flag.upd.x", "x/flag.upd/", ""}) {
        cause = -1;
        EXPECT_FALSE(Reads(folder, IndexLines(27, "CHECKSUM: 12\r\n", first), &cause)) << first;
        EXPECT_EQ(cause, COnlineUpdateFileException::badFormat) << first;
    }
    // With all 27 lines present the end marker may be missing, and the name of the extras index is
    // accepted in capitals.
    EXPECT_TRUE(Reads(folder, IndexLines(27, "", "FLAG.UPD"), &cause));

    bool fileError = false;
    try {
        COnlineUpdateFile missing(folder.File("none.upd").c_str());
    } catch (CFileException* e) {
        // A missing file comes out as the file exception and not as a format error, so a caller
        // has to handle both kinds.
        fileError = e->m_cause == CFileException::fileNotFound;
        e->Delete();
    }
    EXPECT_TRUE(fileError);
}

TEST(OnlineUpdateFileTest, AnIndexRefusedAsDamagedLeavesTheCache)
{
    TempFolder folder;
    const std::string whole = IndexLines(27, "CHECKSUM: 12\r\n");
    struct Case {
        const char* what;
        std::string text;
        bool kept;
    };
    // One flag covers two results: an index that is refused must also be gone from the folder, and
    // one that is accepted must still be there.
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), false},
        {"ended early", IndexLines(3, "CHECKSUM: 1\r\n"), false},
        {"a hostile first name", IndexLines(27, "CHECKSUM: 12\r\n", "..%2fvt97.ini"), false},
        {"empty", "", false},
        {"whole", whole, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int cause = -1;
        EXPECT_EQ(Reads(folder, c.text, &cause), c.kept);
        EXPECT_EQ(std::filesystem::exists(folder.File("online.upd")), c.kept);
    }
}

TEST(OnlineUpdateFileTest, StampsAreUniversalTimeInTheirRange)
{
    // The process's time zone must not change what a stamp means, nor be
    // changed by reading one.
    ::setenv("TZ", "America/New_York", 1);
    ::tzset();
    // 853331400 is 12:30 in universal time; read as New York time, the stamp would come out 18000
    // seconds later. The range runs from 1970 to 4 February 2036, 23:59:59, and the very next
    // second is refused. Day 30 of February is carried over to 2 March.
    const struct {
        const char* stamp;
        bool accepted;
        std::time_t time;
    } cases[] = {
        {"19700101000000", true, 0},
        {"19970115123000", true, 853331400},
        {"20360204235959", true, 2085782399},
        {"19970230000000", true, 857260800}, // the day is not checked against the month
        {"20360205000000", false, 0},
        {"20361231000000", false, 0},
        {"19691231235959", false, 0},
        {"1997011512300", false, 0},
        {"1997011512300x", false, 0},
        {"19971315000000", false, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so that the 0 after a refused stamp is seen to
        // be set by ParseTime.
        CTime time(12345);
        EXPECT_EQ(COnlineUpdateEntry::ParseTime(time, c.stamp) != FALSE, c.accepted) << c.stamp;
        EXPECT_EQ(time.GetTime(), c.time) << c.stamp;
    }
    // Reading stamps must not be done by switching the process to another time zone and leaving it
    // there.
    EXPECT_STREQ(std::getenv("TZ"), "America/New_York");
    ::unsetenv("TZ");
    ::tzset();
}

TEST(OnlineUpdateFileTest, EntriesNeedADownloadOnlyForCacheFilesOlderThanTheirStamp)
{
    TempFolder folder;
    const CString cache = CString(folder.Path().c_str()) + "/";
    // Written just now, so its file time lies between the 1997 and 2035 stamps of the first two
    // cases.
    folder.Write("jan1997.wum", "old");
    // Parsing and needing a download are separate answers. A line without an address or without a
    // bar does not parse. One whose address gives no usable cache name does parse, but asks for no
    // download, so nothing is fetched under such a name.
    const struct {
        const char* line;
        bool parsed;
        bool needed;
    } cases[] = {
        {"http://host/vt-tokens/jan1997.wum|19970115000000|", true, false}, // the cache file is newer
        {"http://host/vt-tokens/jan1997.wum|20350101000000|", true, true},  // the stamp is newer
        {"http://host/vt-tokens/feb1997.wum|19970115000000|", true, true},  // not in the cache
        {"http://host/vt-tokens/feb1997.wum|bad|", true, true},             // no stamp
        {"feb1997.wum|19970115000000|", true, false},                        // no '/'
        {"http://host/vt-tokens/../../x|19970115000000|", true, false},      // not a cache name
        {"http://host/vt-tokens/|19970115000000|", true, false},
        {"|19970115000000|", false, false},
        {"no bar at all", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        COnlineUpdateEntry entry;
        ASSERT_EQ(entry.Parse(c.line) != FALSE, c.parsed);
        // A line that did not parse leaves no entry worth asking, so the second answer is checked
        // only for the others.
        if (c.parsed) {
            EXPECT_EQ(entry.NeedsDownload(cache) != FALSE, c.needed);
        }
    }
}

} // namespace
