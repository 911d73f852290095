#include "SearchTestSupport.h"

#include <cstring>
#include <set>

namespace {

using KeywordFilesTest = SearchTest;

std::string Record(std::uint32_t first, std::uint16_t count, const std::string& text)
{
    std::string r;
    for (int k = 0; k < 4; ++k)
        r += static_cast<char>((first >> (8 * k)) & 0xFF);
    r += static_cast<char>(count & 0xFF);
    r += static_cast<char>(count >> 8);
    r += static_cast<char>(text.size());
    r += text;
    r += '\0';
    return r;
}

TEST_F(KeywordFilesTest, EveryWordIsFoundAcrossManyPagesAndRestarts)
{
    TestIndex index;
    std::vector<std::string> words;
    for (int k = 0; k < 400; ++k) {
        // Long shared beginnings make the five-character keys ambiguous.
        char word[40];
        std::snprintf(word, sizeof word, "%sLONGSHAREDSTEM%03d", k % 2 ? "B" : "A", k);
        words.push_back(word);
        index.Add(word, {static_cast<std::uint16_t>(k + 1), Hit(0, 0, 5), Position(0, 0, 0, 0)});
    }
    index.restartEvery = 4;
    Open(index);
    ASSERT_GT(std::filesystem::file_size(folder / "KWMST.NDX") / 6, 8u);
    for (const std::string& word : words) {
        KwRecord record;
        ASSERT_EQ(kw_find_keyword(word.c_str(), &record), 1) << word;
        EXPECT_EQ(record.text, word);
        EXPECT_EQ(record.count, 1);
    }
    for (const char* absent : {"A", "ALONGSHAREDSTEM001", "ZZZZ", "0", "BLONGSHAREDSTEM4000"})
        EXPECT_EQ(kw_find_keyword(absent), 0) << absent;
    EXPECT_TRUE(services.messages.empty());
}

// A page's key is its last word cut to five characters where the key chain
// restarts: "ELECT" for a page ending in ELECTROMAGNETISM. A pattern whose
// fixed part runs past the key ("ELECTRI?ITY") must still look in that page.
TEST_F(KeywordFilesTest, PatternsLookInPagesWhoseKeyIsCutShorterThanTheirFixedPart)
{
    TestIndex index;
    const char* words[] = {"ACORN", "ELAND", "ELECTRICITY", "ELECTROMAGNETISM", "ELSE", "EMBER", "ZEBRA"};
    std::uint16_t article = 1;
    for (const char* word : words)
        index.Add(word, {article++, Hit(0, 0, 4), Position(0, 0, 0, 0)});
    index.pageLimit = 40;
    index.restartEvery = 1;
    Open(index);
    for (const char* typed : {"ELECTRISITY", "ELECTRICTY", "ELECTRIKITY"}) {
        std::vector<std::string> offered;
        for (const KwRecord& record : kw_list_matches(kw_spell_check(typed)))
            offered.push_back(record.text);
        EXPECT_EQ(offered, std::vector<std::string>{"ELECTRICITY"}) << typed;
    }
    EXPECT_EQ(Hits(kw_evaluate_query("electri*")), std::vector<std::string>{"3:0"});
    EXPECT_EQ(Hits(kw_evaluate_query("*magnetism")), std::vector<std::string>{"4:0"});
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(KeywordFilesTest, WordsAreNormalisedBeforeLookUp)
{
    const struct {
        const char* typed;
        const char* looked;
    } cases[] = {
        {"O'NEIL'S", "O'NEIL"}, {"A.B.C.", "ABC"}, {"U.S.", "US"}, {"3.5", "3.5"},
        {"DOGS'", "DOGS"},      {"CAT'S", "CAT"},  {"IT'S'", "IT'S"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kw_normalize_word(c.typed), c.looked) << c.typed;
    TestIndex index;
    index.Add("O'NEIL", {1, Hit(0, 0, 6), 0});
    Open(index);
    EXPECT_EQ(kw_find_keyword("O'NEIL'S"), 1);
}

// A page that ends early at a zero length byte, and a record that would run
// past the page's end, are not read.
TEST_F(KeywordFilesTest, RecordsPastTheEndOfAPageAreNotSeen)
{
    std::string page = Record(0, 1, "ALPHA") + '\0' + Record(1, 1, "BETA");
    page.resize(1024, '\0');
    std::string second;
    for (int k = 0; k < 9; ++k)
        second += Record(0, 1, std::string(104, 'C'));  // nine records of 112 bytes end at 1008
    second += Record(0, 1, "DELTADELTADELTADELTA").substr(0, 16);
    second.resize(1024, 'D');
    WriteBytes(folder / "KEYWORD.LST", page + second);
    WriteBytes(folder / "KEYWORD.REV", page + second);
    const std::string keys = std::string(1, '\0') + "BZZZZ" + std::string(1, '\0') + "ZZZZZ";
    WriteBytes(folder / "KWMST.NDX", keys);
    WriteBytes(folder / "REVKWMST.NDX", keys);
    WriteBytes(folder / "OCCURENC.LST", std::string(20, '\1'));
    WriteBytes(folder / "DROPWORD.LST", "THE\r\n");
    ASSERT_EQ(kw_init(), 1);
    EXPECT_EQ(kw_find_keyword("ALPHA"), 1);
    EXPECT_EQ(kw_find_keyword("BETA"), 0);
    EXPECT_EQ(kw_find_keyword("DELTADELTADELTADELTA"), 0);
}

TEST_F(KeywordFilesTest, StopWordTableTakesTheWholeFile)
{
    TestIndex index;
    index.Add("CAT", {1, Hit(0, 0, 3), 0});
    for (int k = 0; k < 202; ++k)
        index.stopWords.push_back("STOP" + std::to_string(1000 + k));
    index.stopWords.push_back("OF THE");
    Open(index);
    EXPECT_EQ(dropword_count(), 203u);
    EXPECT_TRUE(dropword_find("STOP1000"));
    EXPECT_TRUE(dropword_find("STOP1201"));
    EXPECT_TRUE(dropword_find("OF THE"));
    EXPECT_FALSE(dropword_find("CAT"));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(KeywordFilesTest, AFullOccurrencePageStoresNoEndEntry)
{
    TestIndex index;
    for (unsigned k = 0; k < 2048; ++k)
        index.Add("MANY", {static_cast<std::uint16_t>(1 + k / 100), Hit(0, k, 4), Position(0, 0, 0, k % 100)});
    index.Add("ONE", {7, Hit(0, 0, 3), 0});
    Open(index);
    KwList* list = kw_evaluate_query("many");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 2048u);
    EXPECT_NE(list->pages[0], 0);
    EXPECT_EQ(list->pages[1], 0);
    EXPECT_EQ(kw_get_entry(list, 2047).article, 21);
    EXPECT_EQ(kw_get_entry(list, 2048).article, 0);
    kw_release_entry();
}

TEST_F(KeywordFilesTest, DamagedFilesGiveAMessageAndNoResult)
{
    TestIndex index;
    index.AddText(1, 0, "cats and dogs. dogs bark");
    index.AddText(2, 0, "zebra");
    const struct {
        const char* name;
        const char* file;
        std::function<std::string(std::string)> damage;
        bool opens;
        const char* message;
    } cases[] = {
        {"missing master index", "KWMST.NDX", nullptr, false, ">>> Error opening keyword master index file"},
        {"empty master index", "KWMST.NDX", [](std::string) { return std::string(); }, false,
         "Error reading keyword master index file"},
        {"missing stop words", "DROPWORD.LST", nullptr, false, ">>> Error opening stop word file."},
        {"missing occurrences", "OCCURENC.LST", nullptr, false, ">>> Error opening keyword occurrence file"},
        {"occurrences cut short", "OCCURENC.LST", [](std::string s) { return s.substr(0, s.size() - 15); }, true,
         ">>> Error reading occurrence list file"},
        {"keyword pages cut short", "KEYWORD.LST", [](std::string s) { return s.substr(0, 10); }, true,
         "Error on Seek/Read from KEYWORD.LST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kw_close();
        services.messages.clear();
        index.Write(folder);
        const std::filesystem::path path = folder / c.file;
        if (c.damage)
            WriteBytes(path, c.damage(ReadBytes(path)));
        else
            std::filesystem::remove(path);
        EXPECT_EQ(kw_init(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(kw_evaluate_query("zebra"), nullptr);
        }
        ASSERT_FALSE(services.messages.empty());
        EXPECT_NE(services.messages.front().find(c.message), std::string::npos) << services.messages.front();
    }
}

// A keyword record that claims more occurrences than the file holds.
TEST_F(KeywordFilesTest, ALyingCountGivesAMessageAndNoResult)
{
    TestIndex index;
    index.AddText(1, 0, "zebra");
    index.Write(folder);
    std::string pages = ReadBytes(folder / "KEYWORD.LST");
    pages[4] = static_cast<char>(0xFF);
    pages[5] = static_cast<char>(0x7F);
    WriteBytes(folder / "KEYWORD.LST", pages);
    ASSERT_EQ(kw_init(), 1);
    EXPECT_EQ(kw_evaluate_query("zebra"), nullptr);
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.back(), ">>> Error reading occurrence list file");
}

} // namespace

namespace {

// Index files with random bytes changed or cut short: every start and
// query ends with a result or a message, never a crash or a hang.
TEST_F(KeywordFilesTest, RandomlyDamagedFilesAreSurvived)
{
    TestIndex index;
    for (std::uint16_t article = 1; article <= 40; ++article)
        index.AddText(article, 0, "red green blue. alpha beta gamma.\nkindness and happiness in 1990");
    index.stopWords = {"IN"};
    const char* files[] = {"KWMST.NDX", "REVKWMST.NDX", "KEYWORD.LST", "KEYWORD.REV", "OCCURENC.LST", "DROPWORD.LST"};
    const char* queries[] = {"red and gamma", "*ness", "\"alpha beta\"", "gr?en or blu*", "kindness notw2 happiness"};
    std::uint32_t seed = 20;
    auto next = [&seed]() { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 120; ++round) {
        kw_close();
        index.Write(folder);
        const std::filesystem::path path = folder / files[next() % std::size(files)];
        std::string bytes = ReadBytes(path);
        if (bytes.empty())
            continue;
        if (next() % 4 == 0) {
            bytes.resize(next() % bytes.size());
        } else {
            for (int k = 0; k < 8; ++k)
                bytes[next() % bytes.size()] = static_cast<char>(next() & 0xFF);
        }
        WriteBytes(path, bytes);
        services.messages.clear();
        if (kw_init() != 1) {
            EXPECT_FALSE(services.messages.empty()) << "a failed start says why";
            continue;
        }
        for (const char* query : queries) {
            KwList* list = kw_evaluate_query(query);
            for (DWORD k = 0; list && k < list->count; ++k)
                kw_get_entry(list, k);
            kw_release_entry();
        }
    }
}

} // namespace

namespace {

// A word's occurrence pages hold what the index holds: the memory manager
// drops them without writing them to the swap file, and a cursor reads a
// dropped page again from OCCURENC.LST.
TEST_F(KeywordFilesTest, OccurrencePagesAreDroppedUnwrittenAndReadAgain)
{
    TestIndex index;
    for (unsigned k = 0; k < 6000; ++k) {
        const auto article = static_cast<std::uint16_t>(1 + k / 2);
        index.Add("ALPHA", {article, Hit(0, 10 * (k % 2), 5), Position(0, 0, 0, k % 2)});
        index.Add("BETA", {article, Hit(0, 40 + 10 * (k % 2), 4), Position(0, 1, 0, k % 2)});
    }
    VM_settings(64000, 8000, -1);  // room for about two pages
    Open(index);
    KwList* alpha = kw_evaluate_query("alpha");
    ASSERT_NE(alpha, nullptr);
    ASSERT_EQ(alpha->count, 6000u);
    ASSERT_NE(kw_evaluate_query("beta"), nullptr);
    // Every page of ALPHA has gone out by now; the cached list reads them
    // back.
    const DWORD reads = kw_reads_from_index();
    ASSERT_EQ(kw_evaluate_query("alpha"), alpha);
    EXPECT_EQ(kw_reads_from_index(), reads);
    const std::vector<KwEntry> entries = Entries(alpha);
    ASSERT_EQ(entries.size(), 6000u);
    for (unsigned k = 0; k < 6000; k += 999) {
        EXPECT_EQ(entries[k].article, 1 + k / 2) << k;
        EXPECT_EQ((entries[k].hit >> 8) & 0x1FFFF, 10 * (k % 2)) << k;
    }
    EXPECT_EQ(swap.writes, 0) << "a page of the index is never written to the swap file";
    EXPECT_TRUE(services.messages.empty());
}

} // namespace

namespace {

// A merge reads a word's pages only in the windows it looks at: a rare word
// pins a few articles of a long list (inside a page, at a window's edge, in
// a last page that is not full), and the long list then serves as a result
// of its own, read whole, also after the pool dropped its pages. Every entry
// must read as the index holds it.
TEST_F(KeywordFilesTest, PagesReadInWindowsHoldWhatTheIndexHolds)
{
    TestIndex index;
    const unsigned total = 6000;  // pages of 2048, 2048 and 1904 entries
    auto articleOf = [](unsigned k) { return static_cast<std::uint16_t>(1 + k / 2); };
    for (unsigned k = 0; k < total; ++k) {
        index.Add("ALPHA", {articleOf(k), Hit(0, 10 * (k % 2), 5), Position(0, 0, 0, k % 2)});
        index.Add("BETA", {articleOf(k), Hit(0, 40, 4), Position(0, 1, 0, 0)});
    }
    const unsigned pinned[] = {300, 1023, 2047, 2048, 4351, 5999};
    for (unsigned k : pinned)
        index.Add("RARE", {articleOf(k), Hit(0, 90, 4), Position(0, 2, 0, 0)});
    VM_settings(64000, 8000, -1);  // room for about two pages
    Open(index);
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> expected;
        for (unsigned k : pinned) {
            const unsigned a = articleOf(k);
            expected.push_back(std::to_string(a) + ":0");
            expected.push_back(std::to_string(a) + ":10");
            expected.push_back(std::to_string(a) + ":90");
        }
        EXPECT_EQ(Hits(kw_evaluate_query("alpha anda rare")), expected) << round;
        const std::vector<KwEntry> entries = Entries(kw_evaluate_query("alpha"));
        ASSERT_EQ(entries.size(), total);
        for (unsigned k = 0; k < total; ++k) {
            ASSERT_EQ(entries[k].article, articleOf(k)) << k;
            ASSERT_EQ((entries[k].hit >> 8) & 0x1FFFF, 10 * (k % 2)) << k;
        }
        // Another long word takes the pool: ALPHA's pages go and come back.
        ASSERT_EQ(Entries(kw_evaluate_query("beta")).size(), total);
    }
    EXPECT_TRUE(services.messages.empty());
}

// A word with more occurrences than one record counts and one built list
// holds: KIND occurs 70 times in each of 1,000 articles, ONE right before
// its last occurrence in each; KINDLY and KINDS are neighbours in the pages.
// Its records are read as one keyword, so that a phrase or a NEAR finds the
// places at the end of every article, and the word is offered once.
TEST_F(KeywordFilesTest, AWordOfSeveralRecordsIsReadAsOne)
{
    TestIndex index;
    for (std::uint16_t a = 1; a <= 1000; ++a) {
        for (unsigned k = 0; k < 70; ++k)
            index.Add("KIND", {a, Hit(0, 10 * k + 4, 4), Position(0, k, 0, 1)});
        index.Add("ONE", {a, Hit(0, 10 * 69, 3), Position(0, 69, 0, 0)});
    }
    index.Add("KINDLY", {7, Hit(1, 0, 6), Position(1, 0, 0, 0)});
    index.Add("KINDS", {8, Hit(1, 0, 5), Position(1, 0, 0, 0)});
    index.recordLimit = 30000;
    Open(index);

    KwRecord record;
    ASSERT_EQ(kw_find_keyword("KIND", &record), 1);
    EXPECT_EQ(record.count, 70000u) << "three records joined";
    KwList* kind = kw_evaluate_query("kind");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->count, 70000u);
    EXPECT_EQ(kw_get_entry(kind, 69999).article, 1000);
    kw_release_entry();

    for (const char* query : {"\"one kind\"", "one nearw1 kind", "one &w kind"}) {
        KwList* found = kw_evaluate_query(query);
        ASSERT_NE(found, nullptr) << query;
        std::set<unsigned> articles;
        for (const KwEntry& e : Entries(found))
            articles.insert(e.article);
        EXPECT_EQ(articles.size(), 1000u) << query;
        EXPECT_EQ(found->dropped, 0u) << query;
    }

    std::vector<std::string> offered;
    for (const KwRecord& match : kw_list_matches(kw_spell_check("KINE")))
        offered.push_back(match.text + "/" + std::to_string(match.count));
    EXPECT_EQ(offered, (std::vector<std::string>{"KIND/70000", "KINDS/1"})) << "KIND once, with every occurrence";
    std::vector<std::string> words;
    kw_set_wildcard_chooser([&](const std::string& joined, std::vector<int>&) {
        words.push_back(joined);
        return 0;
    });
    kw_search("kin*");
    EXPECT_EQ(words, (std::vector<std::string>{"KIND|KINDLY|KINDS"}));
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

} // namespace
