/*
 * Finds the file offset of a word's entry through an index of two levels. DictionaryMasterKeys
 * unpacks the small master table into keys, FindDictionaryBlockRange uses them to choose the
 * blocks that may hold the word, and EntryCursor walks the entries in the bytes that the caller's
 * reader returns for those blocks. DictionaryIndexLookUp ties these together, tries other
 * spellings when the word has a known ending, and falls back on a neighbouring entry when no key
 * matches exactly. A result of 0 means that no entry could be read.
 */
#include "dictionary/rules/DictionaryIndex.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kWorkAreaSize = 200;
// Characters a master record adds after its leading count byte.
constexpr int kMasterTail = 5;

bool EndsWith(const std::string& word, std::string_view suffix)
{
    return word.size() >= suffix.size() && word.compare(word.size() - suffix.size(), suffix.size(), suffix) == 0;
}

char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// The byte comparison of the C library's strncmp, limited to `length`
// characters; both texts end at their first 0 byte or their end.
int CompareLimited(std::string_view word, std::string_view key, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        const auto a = static_cast<unsigned char>(At(word, i));
        const auto b = static_cast<unsigned char>(At(key, i));
        if (a != b)
            return a < b ? -1 : 1;
        if (a == 0)
            return 0;
    }
    return 0;
}

std::size_t SharedPrefix(std::string_view a, std::string_view b)
{
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// The scan cursor over the blocks read: an entry is taken only when it lies
// wholly inside the bytes read and inside its block.
class EntryCursor {
public:
    EntryCursor(const std::string& bytes, int blocks) : m_bytes(bytes), m_blocks(blocks) {}

    // Stands on the first entry of the run; false when there is none.
    bool First()
    {
        m_block = 0;
        m_offset = 0;
        return SettleOnEntry();
    }
    // Moves on to the next entry; false at the end of the run (the cursor
    // then stays where it was).
    bool Next()
    {
        const int saveBlock = m_block;
        const int saveOffset = m_offset;
        m_offset += EntryLength();
        // A block is done when no valid entry follows, for example at a zero length byte; the walk
        // then goes on at the next block that starts with an entry.
        if (!IsEntryAt(m_block, m_offset)) {
            ++m_block;
            m_offset = 0;
            if (!SettleOnEntry()) {
                m_block = saveBlock;
                m_offset = saveOffset;
                return false;
            }
        }
        return true;
    }

    std::string_view Key() const
    {
        // Four offset bytes and the length byte come before the key. The view points into the
        // bytes read and is valid only as long as they are.
        const std::size_t start = Position() + 5;
        return std::string_view(m_bytes).substr(start, static_cast<std::size_t>(LengthByte(Position())));
    }
    DWORD Offset() const { return ReadLE32(reinterpret_cast<const BYTE*>(m_bytes.data()) + Position()); }
    struct Mark {
        int block;
        int offset;
    };
    Mark Here() const { return {m_block, m_offset}; }
    void Restore(Mark mark)
    {
        m_block = mark.block;
        m_offset = mark.offset;
    }

private:
    std::size_t Position() const
    {
        return static_cast<std::size_t>(m_block) * kDictionaryIndexBlockSize + static_cast<std::size_t>(m_offset);
    }
    // A key of 3 characters takes 9 bytes: 4 for the offset, 1 for the length, 3 for the key and 1
    // after it.
    int EntryLength() const { return LengthByte(Position()) + 6; }
    // Signed, so a length byte of 128 or more turns negative and IsEntryAt rejects it.
    int LengthByte(std::size_t position) const { return static_cast<signed char>(m_bytes[position + 4]); }

    bool IsEntryAt(int block, int offset) const
    {
        if (block >= m_blocks || offset + 5 > kDictionaryIndexBlockSize)
            return false;
        const std::size_t position =
            static_cast<std::size_t>(block) * kDictionaryIndexBlockSize + static_cast<std::size_t>(offset);
        if (position + 5 > m_bytes.size())
            return false;
        const int length = LengthByte(position);
        return length > 0 && offset + length + 6 <= kDictionaryIndexBlockSize
            && position + static_cast<std::size_t>(length) + 6 <= m_bytes.size();
    }
    // From the start of the current block, the first block of the run that
    // begins with an entry.
    bool SettleOnEntry()
    {
        for (; m_block < m_blocks; ++m_block)
            if (IsEntryAt(m_block, 0))
                return true;
        return false;
    }

    const std::string& m_bytes;
    int m_blocks;
    int m_block = 0;
    int m_offset = 0;
};

} // namespace

DictionaryMasterKeys::DictionaryMasterKeys(std::string_view table)
{
    const std::size_t records = table.size() / kDictionaryMasterRecordSize;
    m_keys.reserve(records);
    char work[kWorkAreaSize] = {};
    for (std::size_t i = 0; i < records; ++i) {
        const std::string_view record = table.substr(i * kDictionaryMasterRecordSize, kDictionaryMasterRecordSize);
        // The first byte tells how many characters of the preceding key stay. After "ABACU", a
        // count of 3 with the tail "TE" gives "ABATE", padded with 0 bytes to 8 characters.
        const std::size_t shared = static_cast<unsigned char>(record[0]);
        // Each record continues the key rebuilt so far: the keys are built
        // in order, so that a run from a fresh key needs no second walk.
        if (shared == 0)
            std::memset(work, 0, sizeof work);
        bool ended = false;
        for (int k = 0; k < kMasterTail; ++k) {
            const std::size_t at = shared + static_cast<std::size_t>(k);
            if (at >= kWorkAreaSize)
                break;
            ended = ended || record[1 + static_cast<std::size_t>(k)] == '\0';
            work[at] = ended ? '\0' : record[1 + static_cast<std::size_t>(k)];
        }
        m_keys.emplace_back(work, std::min(shared + kMasterTail, kWorkAreaSize));
    }
}

// Gives 1 when the word sorts after the key, -1 when before it and 0 on a match. A word matches if
// it ends where the key has a space, hyphen, comma or 0 byte, or if it agrees with the whole
// stored key: "ICE" matches "ICE-CREAM" but comes before "ICED".
int DictionaryMasterKeys::Compare(std::string_view word, int record) const
{
    const std::string& key = Key(record);
    const std::size_t size = key.size();
    std::size_t pos = 0;
    while (pos < word.size() && pos < size && key[pos] == word[pos])
        ++pos;
    if (pos >= word.size()) {
        const char next = pos < size ? key[pos] : '\0';
        if (next == ' ' || next == '\0' || next == '-' || next == ',')
            return 0;
    }
    if (pos >= size)
        return 0;
    const auto keyChar = static_cast<unsigned char>(key[pos]);
    const auto wordChar = static_cast<unsigned char>(At(word, pos));
    return keyChar < wordChar ? 1 : -1;
}

// Keeps ASCII letters, as capitals, and digits: "ice-cream" becomes "ICECREAM". The length limit
// counts kept characters, so dropped ones take no room.
std::string NormalizeDictionaryWord(std::string_view word)
{
    std::string normal;
    for (const char c : word) {
        if (normal.size() >= static_cast<std::size_t>(kDictionaryWordLength))
            break;
        if (c >= 'a' && c <= 'z')
            normal += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            normal += c;
    }
    return normal;
}

// Longer endings are tested first, as a word in IES also ends in ES and in S. "BOXES" loses two
// letters and gives "BOX", "CAKES" loses one and gives "CAKE". The kind tells the caller whether a
// third spelling is to be tried.
bool StripDictionarySuffix(std::string& word, SuffixKind& kind)
{
    kind = SuffixKind::Other;
    const std::size_t n = word.size();
    auto before = [&](std::size_t back) { return n >= back ? word[n - back] : '\0'; };
    if (EndsWith(word, "IES")) {
        word.pop_back();
        kind = SuffixKind::Ies;
        return true;
    }
    if (EndsWith(word, "ES")) {
        const char c = before(3);
        const bool sibilant = c == 'S' || c == 'X' || c == 'Z'
            || (n >= 4 && (word.compare(n - 4, 2, "CH") == 0 || word.compare(n - 4, 2, "SH") == 0));
        word.resize(sibilant ? n - 2 : n - 1);
        return true;
    }
    if (EndsWith(word, "S")) {
        word.pop_back();
        kind = SuffixKind::LoneS;
        return true;
    }
    for (const std::string_view suffix : {std::string_view("ED"), std::string_view("ING"), std::string_view("ER"),
                                          std::string_view("EST")})
        if (EndsWith(word, suffix)) {
            word.resize(n - suffix.size());
            return true;
        }
    return false;
}

DictionaryBlockRange FindDictionaryBlockRange(const DictionaryMasterKeys& keys, std::string_view word)
{
    const int highest = keys.HighestRecord();
    int lo = 0;
    int hi = highest;
    int mid = 0;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        const int c = keys.Compare(word, mid);
        if (c < 0)
            hi = mid - 1;
        else if (c > 0)
            lo = mid + 1;
        else
            break;
    }
    // From here the range runs up to the first key above the word, then back over the keys that
    // match it. With the keys ACT, BED, CAT and DOG, "BAT" gives block 1 alone and "BED" gives
    // blocks 1 and 2.
    int last = mid;
    while (last <= highest && keys.Compare(word, last) >= 0)
        ++last;
    // A word that no key exceeds is sought in the last block alone.
    if (last > highest)
        return {highest, highest};
    int first = last;
    while (first >= 0 && keys.Compare(word, first) <= 0)
        --first;
    return {first + 1, last};
}

DWORD DictionaryIndexLookUp(const DictionaryMasterKeys& keys, const DictionaryBlockReader& readBlocks,
                            std::string_view handedIn)
{
    if (keys.HighestRecord() < 0)
        return 0;
    std::string word = NormalizeDictionaryWord(handedIn);
    std::string bytes;
    bool scanning = true;
    SuffixKind kind = SuffixKind::Other;
    std::string currentKey;
    std::string previousKey;
    DWORD currentOffset = 0;
    DWORD previousOffset = 0;
    bool anyEntry = false;
    // Pass 1 takes the word as normalized, pass 2 without its ending, pass 3 a respelled form.
    for (int pass = 1;; ++pass) {
        const DictionaryBlockRange range = FindDictionaryBlockRange(keys, word);
        const int blocks = range.last - range.first + 1;
        bytes = readBlocks(range.first, blocks);
        if (bytes.size() > static_cast<std::size_t>(kDictionaryMostBytesRead))
            bytes.resize(kDictionaryMostBytesRead);
        EntryCursor cursor(bytes, blocks);
        if (!cursor.First()) {
            anyEntry = false;
            break;
        }
        anyEntry = true;
        EntryCursor::Mark previous = cursor.Here();
        // Stops at the first key that isn't below the word within the word's length, so "CAT"
        // would also stop at "CATALOG".
        while (scanning && CompareLimited(word, cursor.Key(), word.size()) > 0) {
            previous = cursor.Here();
            if (!cursor.Next())
                scanning = false;
        }
        // Copied, because the next pass replaces the bytes the view points into.
        currentKey = std::string(cursor.Key());
        currentOffset = cursor.Offset();
        const EntryCursor::Mark current = cursor.Here();
        cursor.Restore(previous);
        previousKey = std::string(cursor.Key());
        previousOffset = cursor.Offset();
        cursor.Restore(current);
        if (word == currentKey)
            return currentOffset;
        if (pass == 1) {
            if (!StripDictionarySuffix(word, kind))
                break;
        } else if (pass == 2 && kind == SuffixKind::Ies) {
            // "BERRIES" was cut to "BERRIE", which now turns into "BERRY".
            word.resize(word.size() - 2);
            word += 'Y';
        } else if (pass == 2 && kind == SuffixKind::LoneS) {
            // Puts the S back: "GLASS" was cut to "GLAS".
            word += 'S';
        } else {
            break;
        }
    }
    if (!anyEntry)
        return 0;
    // Without an exact match the neighbour that shares more leading letters wins, and a tie goes
    // to the current one. For "BATZ" between "BATTLE" and "BAY", 3 shared letters beat 2, so the
    // offset of "BATTLE" is returned.
    const std::size_t j = std::min(SharedPrefix(word, currentKey), word.size());
    const std::size_t k = std::min(SharedPrefix(word, previousKey), word.size());
    return j < k ? previousOffset : currentOffset;
}
