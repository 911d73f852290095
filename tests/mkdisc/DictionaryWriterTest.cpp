// The dictionary's irregular forms: read from the lexicon's exception
// lists and written as index entries that lead to their base word's entry,
// in key order among the headwords, across index blocks.

#include "mkdisc/DictionaryWriter.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

mkdisc::DictionaryEntry Entry(const std::string& headword)
{
    return {mkdisc::DictionaryKey(headword), {"\xBD" + headword + "\xBF", "a meaning of " + headword}};
}

// The index entries of DICMAIN.NDX in file order: key and offset.
std::vector<std::pair<std::string, std::uint32_t>> IndexEntries(const std::string& index)
{
    std::vector<std::pair<std::string, std::uint32_t>> entries;
    for (std::size_t block = 0; block < index.size(); block += 512)
        for (std::size_t at = block; at + 5 <= block + 512 && index[at + 4] != 0;) {
            const auto length = static_cast<std::size_t>(static_cast<unsigned char>(index[at + 4]));
            std::uint32_t offset = 0;
            for (int i = 3; i >= 0; --i)
                offset = offset << 8 | static_cast<unsigned char>(index[at + static_cast<std::size_t>(i)]);
            entries.emplace_back(index.substr(at + 5, length), offset);
            at += length + 6;
        }
    return entries;
}

// The headword of the entry at an offset of DICTDEFS.ROM.
std::string HeadwordAt(const std::string& definitions, std::uint32_t offset)
{
    const std::size_t end = definitions.find('\xBF', offset);
    return definitions.substr(offset + 1, end - offset - 1);
}

TEST(DictionaryWriterTest, ExceptionListsGiveEachFormItsBaseWords)
{
    TempFolder wordnet;
    wordnet.Write("noun.exc", "geese goose\naxes ax axis\nmice mouse\n");
    wordnet.Write("verb.exc", "went go\naxes axe\nbetter better\nput_up put_up\n");
    const std::vector<mkdisc::IrregularForm> forms = mkdisc::ReadIrregularForms(wordnet.Dir());
    std::map<std::string, std::vector<std::string>> byKey;
    for (const mkdisc::IrregularForm& form : forms)
        byKey[form.key] = form.baseKeys;
    EXPECT_EQ(byKey["GEESE"], std::vector<std::string>{"GOOSE"});
    EXPECT_EQ(byKey["AXES"], (std::vector<std::string>{"AX", "AXIS"})) << "the first list that names a form holds";
    EXPECT_EQ(byKey["WENT"], std::vector<std::string>{"GO"});
    EXPECT_EQ(byKey["PUTUP"], std::vector<std::string>{"PUTUP"});
    EXPECT_EQ(forms.size(), 6u);
    EXPECT_TRUE(mkdisc::ReadIrregularForms(wordnet.File("none")).empty());
}

TEST(DictionaryWriterTest, AnIrregularFormLeadsToItsBaseWordsEntry)
{
    // Enough headwords for several index blocks.
    std::vector<mkdisc::DictionaryEntry> entries;
    for (const char* word : {"axis", "better", "go", "goose", "mouse", "zebra"})
        entries.push_back(Entry(word));
    for (int i = 0; i < 120; ++i)
        entries.push_back(Entry("gab" + std::to_string(1000 + i)));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const mkdisc::DictionaryEntry& a, const mkdisc::DictionaryEntry& b) { return a.key < b.key; });
    const std::vector<mkdisc::IrregularForm> forms = {
        {"GEESE", {"GOOSE"}}, {"AXES", {"AX", "AXIS"}}, {"WENT", {"GO"}},
        {"BETTER", {"GOOD"}},  // a headword of its own keeps its entry
        {"OXEN", {"OX"}},      // no entry to lead to
        {"GEESE", {"GANDER"}}, // listed twice: the first holds
    };
    const mkdisc::DictionaryFiles files = mkdisc::FormatDictionary(entries, forms);
    EXPECT_EQ(files.irregularForms, 3u);

    const auto index = IndexEntries(files.entryIndex);
    ASSERT_GT(files.entryIndex.size(), 512u) << "the entries span several blocks";
    EXPECT_EQ(files.masterIndex.size(), files.entryIndex.size() / 512 * 6);
    std::map<std::string, std::vector<std::string>> headwordsOf;
    for (std::size_t i = 0; i < index.size(); ++i) {
        headwordsOf[index[i].first].push_back(HeadwordAt(files.definitions, index[i].second));
        if (i > 0) {
            EXPECT_LT(index[i - 1].first, index[i].first) << "keys ascend";
        }
    }
    EXPECT_EQ(index.size(), entries.size() + 3);
    EXPECT_EQ(headwordsOf["GEESE"], std::vector<std::string>{"goose"});
    EXPECT_EQ(headwordsOf["AXES"], std::vector<std::string>{"axis"});
    EXPECT_EQ(headwordsOf["WENT"], std::vector<std::string>{"go"});
    EXPECT_EQ(headwordsOf["BETTER"], std::vector<std::string>{"better"});
    EXPECT_EQ(headwordsOf.count("OXEN"), 0u);
    EXPECT_EQ(headwordsOf["GOOSE"], std::vector<std::string>{"goose"});
    // The forms add no text: the definitions hold each headword's entry once.
    EXPECT_EQ(files.definitions, mkdisc::FormatDictionary(entries).definitions);
}

} // namespace
