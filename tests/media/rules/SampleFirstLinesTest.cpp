/*
 * Runs the first-line index over the real sample data. The data base is copied into a temporary
 * folder, the index file is built beside the copy, and the test then walks the raw bytes line by
 * line and asks the index for each number it meets. The text after the bar must come back without
 * its trailing blanks.
 */
#include "media/rules/FirstLineIndex.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The sample's first-line data base indexes and finds every one of its
// article lines, the last ones of the file included.
TEST(SampleFirstLinesTest, EveryArticleHasItsFirstLine)
{
    const char* sample = std::getenv("VT_SAMPLE_DIR");
    ASSERT_NE(sample, nullptr) << "VT_SAMPLE_DIR names the small sample";
    std::ifstream in(std::filesystem::path(sample) / "program" / "firstln.dat", std::ios::binary);
    ASSERT_TRUE(in) << "the sample ships firstln.dat beside the program";
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string data = buffer.str();
    // Two chunks or more make the lookups reach lines beyond the first chunk, and lines cut by a
    // chunk's edge.
    ASSERT_GE(data.size(), 2 * FirstLineIndex::kChunkBytes) << "the sample's data base spans several chunks";

    TempFolder folder;
    FirstLineIndex index(folder.Write("firstln.dat", data).c_str(), folder.File("firstln.ndx").c_str());
    ASSERT_TRUE(index.CheckFirstLineIndex());
    ASSERT_TRUE(index.OpenFirstLineFiles());
    std::size_t start = 0;
    int found = 0;
    while (start < data.size()) {
        const std::size_t end = data.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = data.substr(start, end - start);
        const std::size_t bar = line.find('|');
        ASSERT_NE(bar, std::string::npos) << line;
        const CString* text = index.GetFirstLine(static_cast<DWORD>(std::stoul(line.substr(0, bar))));
        ASSERT_NE(text, nullptr);
        // Only the first bar separates number from text, so a later bar stays in the expected
        // text.
        CString expected(line.substr(bar + 1));
        expected.TrimRight();
        EXPECT_EQ(std::string(*text), std::string(expected)) << line;
        EXPECT_FALSE(text->IsEmpty()) << line;
        ++found;
        start = end + 2;
    }
    EXPECT_GT(found, 0);
}

} // namespace
