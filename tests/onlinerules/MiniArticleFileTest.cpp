/*
 * Checks the reading of mini-article files and the order in which a folder's month files are
 * listed. Such a file has a list section that ties articles to keys, a blank line, and then text
 * records under those keys up to a checksum line. Reading takes the article's keys from the first
 * part and collects the matching records from the second. A malformed file must give its status
 * and no references at all, even if some records were already read.
 */
#include "onlinerules/MiniArticleFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The files write this number with leading zeros, as "000123".
constexpr DWORD kArticle = 123;

TEST(MiniArticleFileTest, ReadsTheArticlesMiniArticlesWithTheirWholeText)
{
    TempFolder folder;
    // Article 123 is tied to the keys 000901 and 000902. Going down the records, 901, 902 and 901
    // again match, which gives three references. 000903 belongs to another article, the line
    // without a separator is passed over, and the record after the checksum line does not count.
    const std::string path = folder.Write("updates.wum",
                                          "Apples|000123|000901\r\n"
                                          "Apples|000123|000902|extra\r\n"
                                          "Pears|000124|000903\r\n"
                                          "\r\n"
                                          "000901|New apples|<P>Red <B>and</B> green | more</P>\r\n"
                                          "000903|Pears|not wanted\r\n"
                                          "no separator here\r\n"
                                          "000902|Old apples|<P>Text</P>\r\n"
                                          "000901|Apples again|<P>Second</P>\r\n"
                                          "checksum 99\r\n"
                                          "000902|after the end|ignored\r\n");
    const MiniArticleListing listing = ReadMiniArticleFile(path.c_str(), kArticle);
    ASSERT_EQ(listing.status, MiniArticleListing::Read);
    ASSERT_EQ(listing.references.size(), 3u);
    EXPECT_EQ(std::string(listing.references[0]->GetTitle()), "New apples");
    // Only the first two separators divide a record, so a '|' inside the text remains part of it.
    EXPECT_EQ(std::string(listing.references[0]->GetUrl()), "<P>Red <B>and</B> green | more</P>");
    EXPECT_EQ(listing.references[0]->GetType(), MEDIA_MINIARTICLE);
    EXPECT_EQ(listing.references[0]->GetRin(), 901u);
    // A key that occurs twice gives two references, in the order of the file.
    EXPECT_EQ(std::string(listing.references[2]->GetTitle()), "Apples again");
}

TEST(MiniArticleFileTest, MalformedFilesAreRefusedWithTheirMessageAndNothingKept)
{
    // An empty message marks the files that are refused without a text to show: those with an
    // article number or a key that is not a number.
    const struct {
        const char* name;
        const char* content;
        const char* message;
    } cases[] = {
        {"checksum.wum", "Checksum 1\r\n", "Unexpected end-of-file in mini-article file: checksum.wum"},
        {"empty.wum", "", "Unexpected end-of-file in mini-article file: empty.wum"},
        {"one.wum", "Apples|000123\r\n\r\n", "Bad format in mini-article file, missing field separator: one.wum"},
        {"nolist.wum", "Apples|000123|000901\r\n", "Unexpected end-of-file in mini-article file: nolist.wum"},
        {"noend.wum", "Apples|000123|000901\r\n\r\n000901|T|text\r\n",
         "Unexpected end-of-file in mini-article file: noend.wum"},
        {"number.wum", "Apples|12x|000901\r\n\r\nChecksum\r\n", ""},
        {"key.wum", "Apples|000123|zz\r\n\r\nzz|T|text\r\nChecksum\r\n", ""},
    };
    TempFolder folder;
    for (const auto& row : cases) {
        const MiniArticleListing listing = ReadMiniArticleFile(folder.Write(row.name, row.content).c_str(), kArticle);
        EXPECT_EQ(listing.status, MiniArticleListing::Malformed) << row.name;
        // The messages end in the bare file name, although the reader was given the full path.
        EXPECT_EQ(std::string(listing.message), row.message) << row.name;
        EXPECT_TRUE(listing.references.empty()) << row.name;
    }
    EXPECT_EQ(ReadMiniArticleFile(folder.File("missing.wum").c_str(), kArticle).status,
              MiniArticleListing::CannotOpen);
}

TEST(MiniArticleFileTest, MonthFilesAreListedInDateOrderNotByName)
{
    TempFolder folder;
    // Alphabetical order of these names is neither the months' order nor
    // the years'; one name is in capitals, as the cache accepts it.
    for (const char* name : {"apr2026.wum", "aug2025.wum", "dec2025.wum", "FEB2026.wum", "jan2026.wum",
                             "may2025.wum", "sep2025.wum"})
        folder.Write(name, "Checksum 0\r\n");
    // A file with another extension lies beside the others and must not appear in the list.
    folder.Write("jan2026.wuc", "not a mini-article file\r\n");
    std::vector<std::string> names;
    // The folder is passed with its closing slash. The paths that come back are cut to the bare
    // names, since the temporary folder's own path is of no interest here.
    for (const CString& path : MiniArticleFilesIn(CString((folder.Path() + "/").c_str()))) {
        const std::string text(path.GetString());
        names.push_back(text.substr(text.find_last_of('/') + 1));
    }
    // The year counts before the month, so apr2026, first by name, comes last. The capitals of
    // FEB2026 change neither its place nor its spelling.
    const std::vector<std::string> dated = {"may2025.wum", "aug2025.wum", "sep2025.wum", "dec2025.wum",
                                            "jan2026.wum", "FEB2026.wum", "apr2026.wum"};
    EXPECT_EQ(names, dated);
}

} // namespace
