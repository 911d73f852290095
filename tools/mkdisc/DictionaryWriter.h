// The dictionary of disc 1, made from the WordNet lexicon: the entry text
// DICTDEFS.ROM with its entry and style codes, the entry index DICMAIN.NDX
// (sorted keys with their offsets in 512-byte blocks) and the master key
// table DICMSTR.NDX (one 6-byte key per index block).
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace mkdisc {

// One headword with its text lines (codes included, without line ends).
struct DictionaryEntry {
    std::string key;                 // upper-case letters and digits
    std::vector<std::string> lines;  // the first begins with the entry code
};

// The look-up key of a headword: its letters and digits, upper case.
std::string DictionaryKey(const std::string& headword);

// The three files' bytes for entries already sorted by key.
struct DictionaryFiles {
    std::string definitions;
    std::string entryIndex;
    std::string masterIndex;
};
DictionaryFiles FormatDictionary(const std::vector<DictionaryEntry>& sortedEntries);

// Every noun, verb, adjective and adverb of the WordNet database with its
// senses, examples and synonyms, sorted by key.
std::vector<DictionaryEntry> ReadWordNetDictionary(const std::filesystem::path& wordnetDir);

// Writes DICTDEFS.ROM, DICMAIN.NDX and DICMSTR.NDX into the folder.
void WriteDictionary(const std::filesystem::path& wordnetDir, const std::filesystem::path& discOne,
                     std::ostream& log);

}  // namespace mkdisc
