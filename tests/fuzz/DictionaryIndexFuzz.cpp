// The dictionary's word index: an input is the entry index DICMAIN.NDX,
// the master key table DICMSTR.NDX and a word, cut at the separator. The
// word is looked up in memory and through the engine over the two files;
// both must give the same offset, and an offset other than 0 must be one
// that an entry of the index holds.

#include "FuzzSupport.h"

#include "dictionary/rules/DictionaryIndex.h"
#include "dictionary/rules/cdcsreng.h"
#include "platform/ui/ScriptHooks.h"
#include "platform/ui/WinStyles.h"

#include <string>

namespace {

bool IndexHoldsOffset(const std::string& index, DWORD offset)
{
    for (std::size_t i = 0; i + 4 <= index.size(); ++i) {
        DWORD value = 0;
        for (int k = 3; k >= 0; --k)
            value = (value << 8) | static_cast<unsigned char>(index[i + static_cast<std::size_t>(k)]);
        if (value == offset)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MessageBoxHook() = [](const MessageBoxRequest&) { return IDOK; };
    const auto parts = fuzz::SplitInput(fuzz::AsText(data, size), 3);
    const std::string index(parts[0]);
    const std::string master(parts[1]);
    // The engine keeps the first 59 characters of a word, as its store holds.
    const std::string word(parts[2].substr(0, kDictionaryWordLength));

    const DictionaryMasterKeys keys(master);
    for (int i = 0; i <= keys.HighestRecord(); ++i)
        if (keys.Key(i).size() > 200)
            fuzz::Fail("a master key longer than the work area");
    if (keys.HighestRecord() >= 0) {
        const DictionaryBlockRange range = FindDictionaryBlockRange(keys, NormalizeDictionaryWord(word));
        if (range.first < 0 || range.first > range.last || range.last > keys.HighestRecord())
            fuzz::Fail("a block range outside the table");
    }
    const DictionaryBlockReader reader = [&index](int first, int count) {
        const std::size_t start = static_cast<std::size_t>(first) * 512;
        if (first < 0 || count < 1 || start >= index.size())
            return std::string();
        return index.substr(start, std::min<std::size_t>(static_cast<std::size_t>(count) * 512, 65500));
    };
    const DWORD inMemory = DictionaryIndexLookUp(keys, reader, word);
    if (inMemory != 0 && !IndexHoldsOffset(index, inMemory))
        fuzz::Fail("an offset that no entry holds");

    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    folder.Write("dictionary/DICMAIN.NDX", index);
    folder.Write("dictionary/DICMSTR.NDX", master);
    CDictionarySearchEngine engine([&folder] { return CString(folder.Path("dictionary").c_str()); });
    if (engine.LookUpWord(CString(word)) != inMemory)
        fuzz::Fail("the engine and the look-up in memory disagree");
    engine.CloseIndex();
    return 0;
}
