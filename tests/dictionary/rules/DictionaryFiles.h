#pragma once
// Small hand-made dictionaries for the tests: the definitions text with its
// entry codes, the entry index in 512-byte blocks and the master key table,
// written the way the disc builder writes them, with a chosen number of
// entries per index block.

#include "platform/core/Types.h"

#include <string>
#include <vector>

struct FixtureEntry {
    std::string headword;            // the key is its letters and digits, upper case
    std::vector<std::string> lines;  // the text lines after the headword line
};

struct DictionaryFixture {
    std::string definitions;
    std::string entryIndex;
    std::string masterIndex;
    std::vector<DWORD> offsets;  // of each entry, in the order given
};

// The entries must be given in key order. entriesPerBlock 0 fills blocks.
DictionaryFixture BuildDictionaryFixture(const std::vector<FixtureEntry>& entries, int entriesPerBlock = 0);

// One master key record: shared length and up to five tail characters.
std::string MasterRecord(int shared, const std::string& tail);
// One index entry.
std::string IndexEntry(DWORD offset, const std::string& key);
