#pragma once
// A fixture with two disc folders, a download folder and a link manager in
// a fresh temporary folder, all handed to the content code through fake
// services.

#include "ContentTestSupport.h"
#include "support/TempFolder.h"

#include "content/cgrfdoc.h"
#include "content/clinkmgr.h"

#include <gtest/gtest.h>

#include <filesystem>

class DiscFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : {"disc1", "disc2", "download"})
            std::filesystem::create_directories(dir.File(folder));
        services.SetCDPath(1, dir.File("disc1").c_str());
        services.SetCDPath(2, dir.File("disc2").c_str());
        services.SetDownloadDir(dir.File("download").c_str());
        services.SetLinkManager(&links);
    }
    // The shared VT.DAT stays open between reads; each test has its own.
    void TearDown() override { CGrfDocument::CloseSharedDataFile(); }

    void OpenLinks(const std::string& table)
    {
        dir.Write("disc1/ROM_LINK.DAT", table);
        ASSERT_TRUE(links.Open());
    }

    TempFolder dir;
    FakeServices services;
    CLinkManager links;
};

// Records for the defaults of every range and a few items.
inline const char* const kSampleLinkTable =
    "20|1|0|0|1|10|2\r\n"
    "123|4|0|0|1|200|3\r\n"
    "1001234|3|3|1|1|300|1\r\n"
    "2000461|2|3|0|1|12|1\r\n"
    "3000258|1|6|0|1|100|3\r\n"
    "4010010|0|1|0|2|0|1\r\n"
    "4020019|0|2|1|2|0|1\r\n"
    "4040006|0|7|0|2|0|1\r\n";
