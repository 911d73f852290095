// The sample's online files: the updates index names 27 files the folder
// holds, and every online extra of the extras index names an article file
// the folder holds.

#include "mkdisc/OnlineFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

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
    mkdisc::WriteOnlineFiles(online, {{20, "Albania"}, {21, "Algeria"}});

    const std::vector<std::string> index = Lines((online / "online.upd").string());
    ASSERT_EQ(index.size(), 28u);
    EXPECT_EQ(index[27].rfind("CHECKSUM:", 0), 0u);
    for (int line : {0, 3, 14, 15, 26}) {
        const std::vector<std::string> fields = Fields(index[static_cast<size_t>(line)]);
        ASSERT_EQ(fields.size(), 2u) << index[static_cast<size_t>(line)];
        ASSERT_EQ(fields[0].rfind("{BASE}", 0), 0u);
        EXPECT_TRUE(std::filesystem::exists(online / fields[0].substr(6))) << fields[0];
        EXPECT_EQ(fields[1].size(), 14u);
    }

    const std::vector<std::string> extras = Lines((online / "flag.upd").string());
    std::vector<std::string> records;
    int empties = 0;
    for (const std::string& line : extras) {
        if (line.empty())
            ++empties;
        else if (empties == 2 && line.rfind("CHECKSUM", 0) != 0)
            records.push_back(line);
    }
    ASSERT_EQ(records.size(), 6u);
    std::vector<std::string> groups;
    for (const std::string& record : records) {
        const std::vector<std::string> fields = Fields(record);
        ASSERT_GE(fields.size(), 8u) << record;
        groups.push_back(fields[1]);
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

} // namespace
