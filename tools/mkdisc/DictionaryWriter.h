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

// An irregular form of a word ("geese" of "goose", "went" of "go"), which
// suffix stripping cannot bring back to its base word.
struct IrregularForm {
    std::string key;                    // the form's look-up key
    std::vector<std::string> baseKeys;  // its base words' keys, in the lexicon's order
};

// The three files' bytes for entries already sorted by key. Each irregular
// form becomes an entry of the index only, with the offset of the first of
// its base words that has an entry, so that a look-up of the form finds
// that word's definition; a form that is a headword itself, or whose base
// words have no entry, is left out.
struct DictionaryFiles {
    std::string definitions;
    std::string entryIndex;
    std::string masterIndex;
    std::size_t irregularForms = 0;  // index entries made for them
};
DictionaryFiles FormatDictionary(const std::vector<DictionaryEntry>& sortedEntries,
                                 const std::vector<IrregularForm>& forms = {});

// Every noun, verb, adjective and adverb of the WordNet database with its
// senses, examples and synonyms, sorted by key.
std::vector<DictionaryEntry> ReadWordNetDictionary(const std::filesystem::path& wordnetDir);

// The forms of the database's exception lists (noun.exc, verb.exc,
// adj.exc, adv.exc, in this order; a missing list gives none): a form
// listed more than once keeps the base words of its first line.
std::vector<IrregularForm> ReadIrregularForms(const std::filesystem::path& wordnetDir);

// Writes DICTDEFS.ROM, DICMAIN.NDX and DICMSTR.NDX into the folder.
void WriteDictionary(const std::filesystem::path& wordnetDir, const std::filesystem::path& discOne,
                     std::ostream& log);

}  // namespace mkdisc
