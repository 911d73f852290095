// The dictionary's master key table DICMSTR.NDX: an input is the table and
// a word, cut at the separator. Every key is rebuilt within the 200-byte
// work area, comparing the word with each key gives -1, 0 or 1, and the
// block range of the word lies inside the table.

#include "FuzzSupport.h"

#include "dictionary/rules/DictionaryIndex.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto parts = fuzz::SplitInput(fuzz::AsText(data, size), 2);
    const DictionaryMasterKeys keys{std::string(parts[0])};
    const std::string word = NormalizeDictionaryWord(parts[1]);
    if (keys.HighestRecord() != static_cast<int>(parts[0].size() / 6) - 1)
        fuzz::Fail("a record count other than the whole records");
    for (int i = 0; i <= keys.HighestRecord(); ++i) {
        if (keys.Key(i).size() > 200)
            fuzz::Fail("a master key longer than the work area");
        const int c = keys.Compare(word, i);
        if (c < -1 || c > 1)
            fuzz::Fail("a comparison outside -1 to 1");
    }
    if (keys.HighestRecord() >= 0) {
        const DictionaryBlockRange range = FindDictionaryBlockRange(keys, word);
        if (range.first < 0 || range.first > range.last || range.last > keys.HighestRecord())
            fuzz::Fail("a block range outside the table");
    }
    std::string stripped = word;
    SuffixKind kind = SuffixKind::Other;
    if (StripDictionarySuffix(stripped, kind) && stripped.size() >= word.size())
        fuzz::Fail("a suffix stripped without shortening the word");
    return 0;
}
