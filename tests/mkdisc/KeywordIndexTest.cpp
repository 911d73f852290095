/*
 * Checks the keyword index from single words up to the files on disk. Paragraphs are split into
 * words with a key, a position and a sentence number, and some words also give a date word. Later
 * tests check how a frequent word is divided among records, then build an index of 70,000
 * occurrences and walk the written pages to find them again.
 */
#include "mkdisc/KeywordIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

// key@offset/length s<sentence> w<word>
std::vector<std::string> Describe(const std::string& text)
{
    std::vector<std::string> out;
    for (const mkdisc::IndexWord& w : mkdisc::TokeniseParagraph(text))
        out.push_back(w.key + "@" + std::to_string(w.offset) + "/" + std::to_string(w.length) + " s"
                      + std::to_string(w.sentence) + " w" + std::to_string(w.word));
    return out;
}

TEST(KeywordIndexTokens, WordsTakeTheFormsTheQueryGives)
{
    const struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"The cat sat.", {"THE@0/3 s0 w0", "CAT@4/3 s0 w1", "SAT@8/3 s0 w2"}},
        {"One. Two! Three? Four", {"ONE@0/3 s0 w0", "TWO@5/3 s1 w0", "THREE@10/5 s2 w0", "FOUR@17/4 s3 w0"}},
        {"O'Neil's U.S. army", {"O'NEIL@0/8 s0 w0", "US@9/3 s0 w1", "ARMY@14/4 s0 w2"}},
        {"1,000 of 3.14 at 12:30", {"1,000@0/5 s0 w0", "OF@6/2 s0 w1", "3.14@9/4 s0 w2", "AT@14/2 s0 w3",
                                     "12:30@17/5 s0 w4"}},
        {"1990-1995 well-known", {"1990@0/4 s0 w0", "1995@5/4 s0 w1", "WELL@10/4 s0 w2", "KNOWN@15/5 s0 w3"}},
        {"caf\xE9 \xE9t\xE9", {"CAF\xC9@0/4 s0 w0", "\xC9T\xC9@5/3 s0 w1"}},
        {"dogs' (bark)", {"DOGS@0/4 s0 w0", "BARK@7/4 s0 w1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(c.text), c.words) << c.text;
    // Takes the upper-case key. Stop words are still returned by the tokeniser, as THE is above,
    // so leaving them out is up to its caller.
    EXPECT_TRUE(mkdisc::IsStopWord("THE"));
    EXPECT_FALSE(mkdisc::IsStopWord("CAT"));
}

// The date words a text gives, in the order of its words.
std::vector<std::string> DateWords(const std::string& text)
{
    std::vector<std::string> out;
    for (const mkdisc::IndexWord& w : mkdisc::TokeniseParagraph(text)) {
        // The paragraph goes along with the word because the key is not enough: the key 500 gives
        // B500C only when BC follows it.
        const std::string date = mkdisc::DateWord(text, w);
        if (!date.empty())
            out.push_back(date);
    }
    return out;
}

TEST(KeywordIndexDates, OnlyAYearWrittenAsOneGivesADateWord)
{
    const struct {
        const char* text;
        std::vector<std::string> dates;
    } cases[] = {
        {"It was first described in 1994, in the 1990's.", {"A1994D"}},
        {"the 1990s and the 1980's", {}},
        {"In 1990.", {"A1990D"}},
        {"from 1990-1995", {"A1990D", "A1995D"}},
        {"about 500 BC or 44 B.C. and 50 AD", {"B500C", "B44C"}},
        {"0990 or 99 or 2100 or 12345", {}},
        {"1,990 and 19.90", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateWords(c.text), c.dates) << c.text;
}

// A word with more occurrences than one record counts takes records of
// the same text one after the other; none of its occurrences is left out.
TEST(KeywordIndexRecords, AWordBeyondOneRecordTakesSeveral)
{
    const struct {
        std::size_t occurrences;
        std::vector<std::uint16_t> counts;
    } cases[] = {
        {1, {1}},
        {61439, {61439}},
        {61440, {61439, 1}},
        {2 * 61439 + 5, {61439, 61439, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mkdisc::RecordCounts("KIND", c.occurrences), c.counts) << c.occurrences;
    EXPECT_THROW(mkdisc::RecordCounts("KIND", mkdisc::kMaxWordOccurrences + 1), std::invalid_argument);
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number by starting at its highest byte: 01 02 gives 2, then 2 * 256 + 1 =
// 513. The cast stops bytes from 0x80 up from being sign-extended. The caller must keep at + width
// within the string, as the index is not checked.
unsigned Le(const std::string& bytes, std::size_t at, int width)
{
    unsigned value = 0;
    for (int k = width; k-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    return value;
}

TEST(KeywordIndexRecords, EveryOccurrenceOfAFrequentWordIsWritten)
{
    // 70 articles of 1,000 occurrences of KIND each: 70,000 in all.
    mkdisc::KeywordIndexBuilder builder;
    for (std::uint32_t a = 0; a < 70; ++a) {
        mkdisc::Article article;
        article.rin = 1000 + a;
        article.title = "Article";
        mkdisc::Section section;
        section.heading = "Article";
        std::string text;
        for (int k = 0; k < 1000; ++k)
            text += "Kind. ";
        section.elements.push_back(mkdisc::Element{0, {{text, mkdisc::kUnstyled}}, 0});
        article.sections.push_back(section);
        builder.AddArticle(article);
    }
    // The process number keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vt-keyword-records-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ostringstream log;
    builder.Write(folder, folder, log);
    const std::string pages = ReadAll(folder / "KEYWORD.LST");
    const std::string occurrences = ReadAll(folder / "OCCURENC.LST");
    // Both files are in memory by now. Removing the folder before the checks means a failed
    // ASSERT_EQ, which leaves the test at once, does not leave it behind.
    std::filesystem::remove_all(folder);

    std::vector<std::pair<unsigned, unsigned>> records;  // first, count of each KIND record
    for (std::size_t page = 0; page < pages.size(); page += 1024) {
        // A record is a 4-byte first occurrence, a 2-byte count, a length byte, the text and one
        // more byte, hence length + 8; KIND takes 12. Records stop before the last 8 bytes of a
        // 1024-byte page, or earlier at a length of zero.
        for (std::size_t at = page; at < page + 1016;) {
            const unsigned length = static_cast<unsigned char>(pages[at + 6]);
            if (length == 0)
                break;
            if (pages.substr(at + 7, length) == "KIND")
                records.emplace_back(Le(pages, at, 4), Le(pages, at + 4, 2));
            at += length + 8;
        }
    }
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].second, 61439u);
    EXPECT_EQ(records[1].second, 70000u - 61439u);
    EXPECT_EQ(records[1].first, records[0].first + records[0].second) << "one run of occurrences";
    // At 10 bytes an occurrence this leaves no room for others, so the word in the titles and
    // headings adds none.
    EXPECT_EQ(occurrences.size(), 70000u * 10u);
    const std::size_t last = (records[1].first + records[1].second - 1) * 10u;
    // The article is stored as its place in the order of adding, counted from 1, and not as its
    // number 1069.
    EXPECT_EQ(Le(occurrences, last, 2), 70u) << "the last article keeps its last occurrence";
    // The last sentence is number 999 counted from 0. Its low six bits would be 39, so 63 shows
    // that the number is held at the field's maximum instead of wrapping.
    EXPECT_EQ(Le(occurrences, last + 6, 4) >> 8 & 0x3F, 63u) << "its last sentence";
}

} // namespace
