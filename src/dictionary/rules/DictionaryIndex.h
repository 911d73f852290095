#pragma once
// The look-up rules of the dictionary's two index files, over bytes in
// memory: the master key table (one 6-byte record per index block, each key
// sharing a prefix with the one before), the scan of a run of 512-byte
// index blocks, the word's normal form and the English suffix stripping.
// DictionaryIndexLookUp runs the whole look-up; it reads the blocks it
// needs through the reader the caller hands it and always yields an entry
// offset (0 when the index has none). Nothing here opens a file or shows a
// message.

#include "platform/core/Types.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kDictionaryIndexBlockSize = 512;
inline constexpr int kDictionaryMasterRecordSize = 6;
// A word handed in, the last word and the work buffer hold this many.
inline constexpr int kDictionaryWordLength = 59;
// The most one look-up reads of the entry index.
inline constexpr int kDictionaryMostBytesRead = 65500;

// The master keys, rebuilt once from the table's bytes.
class DictionaryMasterKeys {
public:
    // A trailing partial record is ignored. A record whose shared part
    // would reach beyond the 200-byte work area is damaged: its key is cut
    // at the work area's end.
    explicit DictionaryMasterKeys(std::string_view table);

    int HighestRecord() const { return static_cast<int>(m_keys.size()) - 1; }
    // -1 when the word sorts below key `record`, 0 when it matches it, 1
    // when it sorts above.
    int Compare(std::string_view word, int record) const;
    // The key of a record (its p + 5 bytes, 0 bytes included).
    const std::string& Key(int record) const { return m_keys[static_cast<std::size_t>(record)]; }

private:
    std::vector<std::string> m_keys;
};

// Upper case, letters and digits only, at most kDictionaryWordLength.
std::string NormalizeDictionaryWord(std::string_view word);

// Suffix kinds StripDictionarySuffix reports.
enum class SuffixKind { LoneS = 0, Ies = 1, Other = 2 };
// Removes the first English suffix that matches; false (word unchanged)
// when none does.
bool StripDictionarySuffix(std::string& word, SuffixKind& kind);

struct DictionaryBlockRange {
    int first = 0;
    int last = 0;
};
// The first block whose key the word does not exceed to the first block
// whose key is above it. The table must hold a record.
DictionaryBlockRange FindDictionaryBlockRange(const DictionaryMasterKeys& keys, std::string_view word);

// Reads `count` blocks from block `first`, at most kDictionaryMostBytesRead
// bytes; fewer when the file ends or a read fails.
using DictionaryBlockReader = std::function<std::string(int first, int count)>;

// The offset in the definitions file of the word's entry, or of its nearer
// neighbour when no entry matches; 0 when the table holds no record or the
// blocks read hold no entry.
DWORD DictionaryIndexLookUp(const DictionaryMasterKeys& keys, const DictionaryBlockReader& readBlocks,
                            std::string_view word);
