// The word index look-up: normal forms, each suffix rule, misses landing on
// the nearer neighbour, the ends of the dictionary, block boundaries, a run
// longer than one read, and the engine over the files.

#include "DictionaryFiles.h"
#include "dictionary/rules/DictionaryIndex.h"
#include "dictionary/rules/cdcsreng.h"
#include "support/MessageCapture.h"
#include "support/SampleDiscs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

const std::vector<FixtureEntry> kEntries = {
    {"a", {"the first letter"}},  {"box", {}},      {"cat", {}},     {"catalog", {}},  {"catsup", {}},
    {"church", {}},               {"doe", {}},      {"dont", {}},    {"doze", {}},     {"fast", {}},
    {"fly", {}},                  {"home", {}},     {"jump", {}},    {"rich", {}},     {"run", {}},
    {"wish", {}},                 {"zymurgy", {}},
};

// The blocks a look-up asks for, read from the index bytes.
DictionaryBlockReader ReaderOver(const std::string& index, std::vector<int>* asked = nullptr)
{
    return [&index, asked](int first, int count) {
        if (asked)
            asked->push_back(count);
        const std::size_t start = static_cast<std::size_t>(first) * 512;
        if (start >= index.size())
            return std::string();
        const std::size_t bytes = std::min<std::size_t>(static_cast<std::size_t>(count) * 512, 65500);
        return index.substr(start, bytes);
    };
}

class LookUpTable : public ::testing::TestWithParam<int> {};

TEST_P(LookUpTable, EveryWordFindsItsEntry)
{
    const int perBlock = GetParam();
    const DictionaryFixture fixture = BuildDictionaryFixture(kEntries, perBlock);
    const DictionaryMasterKeys keys(fixture.masterIndex);
    std::map<std::string, DWORD> offsetOf;
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        offsetOf[kEntries[i].headword] = fixture.offsets[i];

    const struct {
        const char* word;
        const char* entry;
    } cases[] = {
        {"Home", "home"},        {"DON'T", "dont"},      {"  b-o-x ", "box"},  // case and punctuation
        {"flies", "fly"},                                                   // IES: FLIE, then FLY
        {"boxes", "box"},        {"churches", "church"}, {"wishes", "wish"},  // ES after S, X, Z, CH, SH
        {"homes", "home"},                                                  // other ES: drop the S
        {"cats", "cat"},         {"jumped", "jump"},     {"jumping", "jump"}, {"faster", "fast"},
        {"fastest", "fast"},     {"runs", "run"},
        {"a", "a"},              {"", "a"},       {"!!!", "a"},  // the first headword; nothing left
        {"zymurgy", "zymurgy"},  {"zzz", "zymurgy"},            // the last headword; above every key
    };
    for (const auto& c : cases)
        EXPECT_EQ(DictionaryIndexLookUp(keys, ReaderOver(fixture.entryIndex), c.word), offsetOf.at(c.entry))
            << c.word << " with " << perBlock << " entries a block";
}

// One entry a block puts every word at a block edge; two and three put
// neighbours on either side of one; 0 fills a single block.
INSTANTIATE_TEST_SUITE_P(BlockSizes, LookUpTable, ::testing::Values(0, 1, 2, 3));

TEST(DictionaryLookUp, AMissInsideABlockTakesTheNeighbourSharingMore)
{
    const DictionaryFixture fixture = BuildDictionaryFixture(kEntries);
    const DictionaryMasterKeys keys(fixture.masterIndex);
    const struct {
        const char* word;
        std::size_t entry;
    } cases[] = {
        {"doex", 6},       // DOE shares three characters, DONT two
        {"dog", 7},        // a tie: the entry after the word wins
        {"catalogue", 3},  // longer than its entry, no suffix to strip
    };
    for (const auto& c : cases)
        EXPECT_EQ(DictionaryIndexLookUp(keys, ReaderOver(fixture.entryIndex), c.word), fixture.offsets[c.entry])
            << c.word;
}

TEST(DictionaryLookUp, PluralWithoutSingularTakesTheNeighbourOfThePlural)
{
    // No CAT: CATS is tried as CAT (nearest CATALOG), then as CATS again,
    // whose nearer neighbour is CATSUP.
    const DictionaryFixture fixture =
        BuildDictionaryFixture({{"catalog", {}}, {"catsup", {}}, {"dog", {}}}, 1);
    const DictionaryMasterKeys keys(fixture.masterIndex);
    EXPECT_EQ(DictionaryIndexLookUp(keys, ReaderOver(fixture.entryIndex), "cats"), fixture.offsets[1]);
}

TEST(DictionaryLookUp, StrippableWordAboveEveryKeyLandsOnTheFirstEntryOfTheLastBlock)
{
    const DictionaryFixture fixture =
        BuildDictionaryFixture({{"apple", {}}, {"melon", {}}, {"pear", {}}, {"plum", {}}}, 2);
    const DictionaryMasterKeys keys(fixture.masterIndex);
    EXPECT_EQ(DictionaryIndexLookUp(keys, ReaderOver(fixture.entryIndex), "zzzzs"), fixture.offsets[2]);
    EXPECT_EQ(DictionaryIndexLookUp(keys, ReaderOver(fixture.entryIndex), "zzzz"), fixture.offsets[3]);
}

TEST(DictionaryLookUp, SuffixRulesApplyInOrder)
{
    const struct {
        const char* word;
        const char* stripped;
        SuffixKind kind;
    } cases[] = {
        {"FLIES", "FLIE", SuffixKind::Ies},    {"BOXES", "BOX", SuffixKind::Other},
        {"BUZZES", "BUZZ", SuffixKind::Other}, {"GASES", "GAS", SuffixKind::Other},
        {"MATCHES", "MATCH", SuffixKind::Other}, {"DISHES", "DISH", SuffixKind::Other},
        {"HOMES", "HOME", SuffixKind::Other},  {"ES", "E", SuffixKind::Other},
        {"CATS", "CAT", SuffixKind::LoneS},    {"S", "", SuffixKind::LoneS},
        {"HOPED", "HOP", SuffixKind::Other},   {"RUNNING", "RUNN", SuffixKind::Other},
        {"FASTER", "FAST", SuffixKind::Other}, {"BIGGEST", "BIGG", SuffixKind::Other},
    };
    for (const auto& c : cases) {
        std::string word = c.word;
        SuffixKind kind = SuffixKind::Other;
        EXPECT_TRUE(StripDictionarySuffix(word, kind)) << c.word;
        EXPECT_EQ(word, c.stripped) << c.word;
        EXPECT_EQ(kind, c.kind) << c.word;
    }
    std::string word = "CAT";
    SuffixKind kind = SuffixKind::LoneS;
    EXPECT_FALSE(StripDictionarySuffix(word, kind));
    EXPECT_EQ(word, "CAT");
    EXPECT_EQ(kind, SuffixKind::Other);
}

TEST(DictionaryLookUp, MasterKeyPrefixesCompareByWhatFollows)
{
    const std::string table = MasterRecord(0, "ICE C") + MasterRecord(0, "RUN") + MasterRecord(0, "SET-U");
    const DictionaryMasterKeys keys(table);
    EXPECT_EQ(keys.Compare("ICE", 0), 0);    // followed by a blank
    EXPECT_EQ(keys.Compare("RUN", 1), 0);    // the key's end
    EXPECT_EQ(keys.Compare("SET", 2), 0);    // a hyphen
    EXPECT_EQ(keys.Compare("RU", 1), -1);    // followed by a letter
    EXPECT_EQ(keys.Compare("RUNNING", 1), 1);
    EXPECT_EQ(keys.Compare("ICE CREAM", 0), 0);  // the whole key matched a longer word
    EXPECT_EQ(keys.Compare("", 1), -1);
}

TEST(DictionaryLookUp, SharedPrefixesRebuildWithinTheWorkArea)
{
    // RUNNI, then RUNNY (4 shared), then a damaged record whose shared part
    // runs past the 200-byte work area.
    const std::string table = MasterRecord(0, "RUNNI") + MasterRecord(4, "Y") + MasterRecord(255, "XXXXX");
    const DictionaryMasterKeys keys(table + "\x01");  // and a partial record, ignored
    ASSERT_EQ(keys.HighestRecord(), 2);
    EXPECT_EQ(keys.Key(1), std::string("RUNNY\0\0\0\0", 9));
    EXPECT_EQ(keys.Key(2).size(), 200U);
}

TEST(DictionaryLookUp, ARunLongerThanOneReadTakesOnlyWholeEntries)
{
    // 201 blocks whose master keys all match AAAAAC: the run is cut at
    // 65,500 bytes, inside block 127, where an entry lies across the cut.
    std::string index;
    std::string master;
    constexpr int kBlocks = 200;
    constexpr int kPerBlock = 42;  // 12-byte entries
    for (int b = 0; b < kBlocks; ++b) {
        std::string block;
        for (int e = 0; e < kPerBlock; ++e)
            block += IndexEntry(static_cast<DWORD>(b * kPerBlock + e), "AAAAAB");
        block.resize(512, '\0');
        index += block;
        master += MasterRecord(0, "AAAAA");
    }
    std::string last = IndexEntry(999999, "ZZZ");
    last.resize(512, '\0');
    index += last;
    master += MasterRecord(0, "ZZZ");
    const DictionaryMasterKeys keys(master);
    std::vector<int> asked;
    const DWORD offset = DictionaryIndexLookUp(keys, ReaderOver(index, &asked), "AAAAAC");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), kBlocks + 1);
    // Block 127 holds 476 bytes of the read: entries 0 to 38 whole.
    EXPECT_EQ(offset, static_cast<DWORD>(127 * kPerBlock + 38));
}

TEST(DictionaryLookUp, DamagedIndexBytesStillGiveAnOffset)
{
    const DictionaryFixture fixture = BuildDictionaryFixture(kEntries, 3);
    const DictionaryMasterKeys keys(fixture.masterIndex);
    std::string damaged = fixture.entryIndex;
    damaged[4] = static_cast<char>(0x7F);  // a length running past its block
    damaged[512 + 4] = 0;                  // an empty second block
    for (const char* word : {"a", "box", "church", "zzz"})
        (void)DictionaryIndexLookUp(keys, ReaderOver(damaged), word);
    EXPECT_EQ(DictionaryIndexLookUp(DictionaryMasterKeys(""), ReaderOver(damaged), "box"), 0U);
    EXPECT_EQ(DictionaryIndexLookUp(keys, ReaderOver(std::string()), "box"), 0U);
}

TEST(DictionarySearchEngine, LooksUpThroughTheFilesAndReportsMissingOnes)
{
    TempFolder folder;
    const DictionaryFixture fixture = BuildDictionaryFixture(kEntries, 2);
    folder.Write("DICMAIN.NDX", fixture.entryIndex);
    folder.Write("DICMSTR.NDX", fixture.masterIndex);
    CDictionarySearchEngine engine([&] { return CString(folder.Path().c_str()); });
    EXPECT_EQ(engine.LookUpWord("Flies"), fixture.offsets[10]);
    EXPECT_TRUE(engine.IsIndexOpen());
    engine.CloseIndex();
    EXPECT_FALSE(engine.IsIndexOpen());
    engine.ReopenIndex();
    EXPECT_TRUE(engine.IsIndexOpen());
    EXPECT_EQ(engine.LookUpWord("zymurgy"), fixture.offsets[16]);

    engine.CloseIndex();
    std::filesystem::remove(folder.Dir() / "DICMSTR.NDX");
    MessageCapture boxes;
    EXPECT_EQ(engine.LookUpWord("box"), 0U);
    ASSERT_EQ(boxes.messages.size(), 1U);
    EXPECT_EQ(boxes.messages[0], ">>> Error:ENOENT, opening master dictionary index file");

    CDictionarySearchEngine nowhere([&] { return CString((folder.Path() + "/none").c_str()); });
    EXPECT_EQ(nowhere.LookUpWord("box"), 0U);
    ASSERT_EQ(boxes.messages.size(), 2U);
    EXPECT_EQ(boxes.messages[1], "Error opening dictionary_ndx_file");
}

// Over the sample's dictionary: irregular forms find their base word's
// entry rather than the nearest spelling ("geese" once gave "geezer").
TEST(DictionarySearchEngine, IrregularFormsFindTheirBaseWordOverTheSample)
{
    const std::string data = SampleDir().empty() ? std::string() : SampleDir() + "/discs/VTDS400/info_dat/";
    if (data.empty() || !std::filesystem::exists(data + "DICTDEFS.ROM"))
        GTEST_SKIP() << "the small sample is not built";
    std::ifstream in(data + "DICTDEFS.ROM", std::ios::binary);
    const std::string definitions((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CDictionarySearchEngine engine([&] { return CString(data.c_str()); });
    const auto headwordOf = [&](const char* word) {
        const DWORD offset = engine.LookUpWord(word);
        if (offset >= definitions.size() || definitions[offset] != '\xBD')
            return std::string("<no entry>");
        const std::size_t end = definitions.find_first_of("\xBF\n", offset);
        std::string headword;
        for (std::size_t i = offset + 1; i < end; ++i)
            if (static_cast<unsigned char>(definitions[i]) < 0xB3 || static_cast<unsigned char>(definitions[i]) > 0xDA)
                headword += definitions[i];
        return headword;
    };
    const struct {
        const char* word;
        const char* headword;
    } cases[] = {
        {"geese", "goose"}, {"Mice", "mouse"}, {"children", "child"}, {"feet", "foot"}, {"went", "go"},
        {"goose", "goose"}, {"better", "better"},  // a headword of its own keeps its entry
        {"churches", "church"}, {"walked", "walk"},  // suffixes are still stripped
    };
    for (const auto& c : cases)
        EXPECT_EQ(headwordOf(c.word), c.headword) << c.word;
    engine.CloseIndex();
}

} // namespace
