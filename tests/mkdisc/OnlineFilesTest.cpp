// The sample's online files: the updates index names 27 files the folder
// holds, every online extra of the extras index names an article file the
// folder holds, and the months are the twelve that end with the month the
// files are dated by (SOURCE_DATE_EPOCH when it is set).

#include "mkdisc/OnlineFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The file is opened as binary and the CR taken off here, so the lines compare the same on any
// platform. Empty lines are kept because they divide the sections of the extras index. A file that
// cannot be opened gives no lines, which the callers' size checks catch.
std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// An empty field between two bars is kept, but one after the last bar is lost: "a||b" gives three
// fields and "a|b|" only two.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '|');)
        fields.push_back(field);
    return fields;
}

TEST(OnlineFilesTest, TheIndexesNameFilesTheFolderHolds)
{
    TempFolder folder;
    const std::filesystem::path online = std::filesystem::path(folder.Path()) / "online";
    mkdisc::WriteOnlineFiles(online, {{20, "Albania"}, {21, "Algeria"}}, mkdisc::OnlineFilesTime());

    const std::vector<std::string> index = Lines((online / "online.upd").string());
    ASSERT_EQ(index.size(), 28u);
    EXPECT_EQ(index[27].rfind("CHECKSUM:", 0), 0u);
    // A sample of the lines: the first, and the ends of the two runs of twelve months, 3 to 14 and
    // 15 to 26.
    for (int line : {0, 3, 14, 15, 26}) {
        const std::vector<std::string> fields = Fields(index[static_cast<size_t>(line)]);
        ASSERT_EQ(fields.size(), 2u) << index[static_cast<size_t>(line)];
        ASSERT_EQ(fields[0].rfind("{BASE}", 0), 0u);
        // The marker {BASE} is six characters long; what follows it is the name within the folder.
        // The second field is a stamp of 14 digits, such as 20261219000000.
        EXPECT_TRUE(std::filesystem::exists(online / fields[0].substr(6))) << fields[0];
        EXPECT_EQ(fields[1].size(), 14u);
    }

    const std::vector<std::string> extras = Lines((online / "flag.upd").string());
    std::vector<std::string> records;
    int empties = 0;
    // The records start after the second empty line. Lines before it are passed over, and so are
    // the checksum and whatever follows a third empty line.
    for (const std::string& line : extras) {
        if (line.empty())
            ++empties;
        else if (empties == 2 && line.rfind("CHECKSUM", 0) != 0)
            records.push_back(line);
    }
    // Two countries with one record in each of the groups OC, OL and WS make six.
    ASSERT_EQ(records.size(), 6u);
    std::vector<std::string> groups;
    for (const std::string& record : records) {
        const std::vector<std::string> fields = Fields(record);
        ASSERT_GE(fields.size(), 8u) << record;
        groups.push_back(fields[1]);
        // A WS record holds a web address where the other groups name a file in the folder.
        if (fields[1] != "WS") {
            EXPECT_TRUE(std::filesystem::exists(online / fields[2])) << record;
        } else {
            EXPECT_EQ(fields[2].rfind("https://", 0), 0u);
        }
    }
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "OC"), 2);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "OL"), 2);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), "WS"), 2);
}

// 2026-12-19 and 2027-03-05, universal time.
constexpr std::time_t kDecember2026 = 1797638400;
// Both times are whole multiples of 86400 seconds, so they fall on midnight, and the latest stamp
// allowed below ends in six zeros.
constexpr std::time_t kMarch2027 = 1804204800;

TEST(OnlineFilesTest, TheMonthsAreTheTwelveThatEndWithTheBuildsMonth)
{
    // The index lists January to December whatever the build's month; only the years shift. A
    // build in March 2027 gives January to March the year 2027, and April to December, which lie
    // after the build's month, the year 2026.
    struct Case {
        std::time_t when;
        const char* january;
        const char* march;
        const char* april;
        const char* december;
    };
    for (const Case& c : {Case{kDecember2026, "jan2026", "mar2026", "apr2026", "dec2026"},
                          Case{kMarch2027, "jan2027", "mar2027", "apr2026", "dec2026"}}) {
        SCOPED_TRACE(c.january);
        TempFolder folder;
        const std::filesystem::path online = std::filesystem::path(folder.Path()) / "online";
        mkdisc::WriteOnlineFiles(online, {{20, "Albania"}}, c.when);
        const std::vector<std::string> index = Lines((online / "online.upd").string());
        ASSERT_EQ(index.size(), 28u);
        // Characters 3 to 6 of the stem are the year, so "jan2026" and ".wum" give
        // "{BASE}jan2026.wum|2026". Only the start of the index line is compared, which leaves the
        // rest of the stamp open.
        const auto line = [](const char* stem, const char* kind) {
            return std::string("{BASE}") + stem + kind + "|" + stem[3] + stem[4] + stem[5] + stem[6];
        };
        EXPECT_EQ(index[3].rfind(line(c.january, ".wum"), 0), 0u) << index[3];
        EXPECT_EQ(index[5].rfind(line(c.march, ".wum"), 0), 0u) << index[5];
        EXPECT_EQ(index[6].rfind(line(c.april, ".wum"), 0), 0u) << index[6];
        EXPECT_EQ(index[26].rfind(line(c.december, ".wuc"), 0), 0u) << index[26];
        EXPECT_TRUE(std::filesystem::exists(online / (std::string(c.march) + ".gif")));
        // No stamp lies after the time the files were made.
        for (int n = 3; n < 27; ++n) {
            const std::string stamp = Fields(index[static_cast<size_t>(n)])[1];
            // The stamps are digits of equal length with the year first, so comparing them as text
            // compares them as times.
            EXPECT_LE(stamp, c.when == kDecember2026 ? "20261219000000" : "20270305000000") << index[static_cast<size_t>(n)];
        }
    }
}

TEST(OnlineFilesTest, TheDateComesFromSourceDateEpochWhenItIsSet)
{
    const char* saved = std::getenv("SOURCE_DATE_EPOCH");
    // The text is copied because setenv may invalidate the pointer that getenv gave. From here on
    // the pointer only tells whether the variable was set.
    const std::string kept = saved ? saved : "";
    setenv("SOURCE_DATE_EPOCH", std::to_string(kMarch2027).c_str(), 1);
    EXPECT_EQ(mkdisc::OnlineFilesTime(), kMarch2027);
    setenv("SOURCE_DATE_EPOCH", "not a number", 1);
    // The clock is read before the call, so a fallback to the present time can only be equal or
    // later.
    const std::time_t now = std::time(nullptr);
    EXPECT_GE(mkdisc::OnlineFilesTime(), now);
    // An unset variable is removed again rather than set to an empty text, so later tests find the
    // environment as it was. The checks above are EXPECTs, which do not return early, so a failed
    // one still gets here.
    if (saved)
        setenv("SOURCE_DATE_EPOCH", kept.c_str(), 1);
    else
        unsetenv("SOURCE_DATE_EPOCH");
}

} // namespace
