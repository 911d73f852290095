#pragma once
// Small fixtures of the browser's input files: lines of the disc's category
// list and an online extras index with chosen records, a data base over a
// test folder whose messages are recorded, and one built over ten items.

#include "browser/rules/cjldbase.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace browsertest {

// "GEO|0001234|N|1|N|0|Title": the title at character 20.
inline std::string DiscLine(const std::string& code, int number, char letter, const std::string& title)
{
    char head[32];
    std::snprintf(head, sizeof head, "%s|%07d|%c|1|N|0|", code.c_str(), number, letter);
    return head + title + "\r\n";
}

// One record of flag.upd: id|category|file|||title|subject|description.
inline std::string OnlineRecord(const std::string& id, const std::string& category, const std::string& title,
                                const std::string& subject = "HIS")
{
    return id + "|" + category + "|" + id + ".rcv|||" + title + "|" + subject + "|About " + title + "\r\n";
}

// A whole flag.upd around the records.
inline std::string FlagFile(const std::string& records)
{
    return "rcv|http://x/\r\ngrf|http://x/\r\n\r\n000001|000001\r\n\r\n" + records + "CHECKSUM: 0\r\n";
}

struct DataBaseFixture {
    explicit DataBaseFixture(const std::string& categoryList, const std::string& flags = {})
    {
        files.categoryList = folder.Write("disc/jlcatmrg.dat", categoryList).c_str();
        files.flagFile = folder.File("download/flag.upd").c_str();
        if (!flags.empty())
            folder.Write("download/flag.upd", flags);
        files.folder = (folder.Path() + "/program/").c_str();
        base = std::make_unique<CZozuZavadavDataBase>(
            files, [this](const CString& text, UINT) { messages.push_back(text.GetString()); });
    }
    std::string Merged() const { return folder.Read("program/jlmerge.dat"); }
    std::vector<std::string> MergedLines() const
    {
        std::vector<std::string> lines;
        const std::string text = Merged();
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            lines.push_back(text.substr(at, end - at));
            at = end == std::string::npos ? text.size() : end + 2;
        }
        return lines;
    }

    TempFolder folder;
    ZozuZavadavFiles files;
    std::vector<std::string> messages;
    std::unique_ptr<CZozuZavadavDataBase> base;
};

// Ten items "Item 00" .. "Item 09" (odd ones pictures of History, even ones
// articles of Geography) and a long-titled online one, built and read.
struct ItemsFixture : DataBaseFixture {
    ItemsFixture() : DataBaseFixture(Lines(), FlagFile(OnlineRecord("123456", "OC", std::string(120, 'L'))))
    {
        EXPECT_TRUE(base->Rebuild());
        EXPECT_TRUE(base->ReadDirectory());
    }
    static std::string Lines()
    {
        std::string lines;
        for (int i = 0; i < 10; ++i)
            lines += DiscLine(i % 2 ? "HIS" : "GEO", 100 + i, i % 2 ? 'P' : 'N', "Item 0" + std::to_string(i));
        return lines;
    }
};

} // namespace browsertest
