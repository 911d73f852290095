// Wildcard words: matching ("?" any one character, "#" one digit, "*" any
// run), expansion against the keyword pages (forwards, or backwards through
// KEYWORD.REV when the fixed part is at the end) and the union of the chosen
// matches' occurrences.

#include "search/rules/KeywordInternals.h"

#include "platform/core/Types.h"

#include <algorithm>
#include <cstring>
#include <queue>

namespace {

// Entries that each stream of a union holds at a time: 40 chosen matches keep at most 10240 in
// memory, however many occurrences they have.
constexpr DWORD kMergeChunk = 256;
// A record in a match block: the first occurrence and the count (32 bits
// each, the count of a word's joined records), the length, the text and a
// NUL.
constexpr DWORD kMatchRecordBytes = 10;

std::string Reversed(const std::string& text) { return std::string(text.rbegin(), text.rend()); }

// Length of the part before the first wildcard, 3 for CAT*, or the whole length if there is none.
// Applied to the reversed pattern it gives the fixed part at the end.
std::size_t FixedFront(const std::string& pattern)
{
    std::size_t n = 0;
    while (n < pattern.size() && !kw_is_wildcard_char(pattern[n]))
        ++n;
    return n;
}

// Walks pattern and word side by side and calls itself only after a "*", to try the rest of the
// pattern at each later place of the word.
bool Match(const char* p, const char* w)
{
    for (;; ++p, ++w) {
        if (*p == '*') {
            while (*p == '*')
                ++p;
            if (!*p)
                return true;
            // C*T against CATS tries T at ATS, TS and S; at TS the pattern ends with S left over,
            // so all fail. The empty rest needs no try, because what follows the stars needs at
            // least one character.
            for (; *w; ++w) {
                if (Match(p, w))
                    return true;
            }
            return false;
        }
        if (!*p)
            return !*w;
        if (!*w)
            return false;
        if (*p == '?')
            continue;
        if (*p == '#') {
            if (*w < '0' || *w > '9')
                return false;
            continue;
        }
        if (*p != *w)
            return false;
    }
}

// One chosen match's occurrences, read from the file a chunk at a time.
struct Stream {
    // Number of the next record to read from the file; `end` is one past the match's last.
    DWORD next = 0;
    DWORD end = 0;
    // The current entry within the chunk, which the heap compares by.
    std::size_t at = 0;
    // Place among the chosen matches, which decides between equal entries.
    std::size_t order = 0;
    std::vector<KwEntry> chunk;

    // Makes sure that chunk[at] is a valid entry, reading the next chunk when the last is used up;
    // false once the stream has ended.
    bool Fill()
    {
        if (at < chunk.size())
            return true;
        if (next >= end)
            return false;
        const DWORD n = std::min(kMergeChunk, end - next);
        // The message has already been shown by kw_read_records, so the abort is thrown without
        // another.
        if (!kw_read_records(next, n, chunk))
            throw KwAbort{};
        next += n;
        at = 0;
        return true;
    }
};

} // namespace

bool kw_is_wildcard_char(char c) { return c == '*' || c == '?' || c == '#'; }

bool kw_has_wildcard(const std::string& word)
{
    // A word of wildcards alone does not count, as it has no fixed character to look up.
    return word.find_first_of("*?#") != std::string::npos && !kw_only_wildcards(word);
}

bool kw_only_wildcards(const std::string& word)
{
    return !word.empty() && word.find_first_not_of("*?#") == std::string::npos;
}

int kw_match_pattern(const char* pattern, const char* word)
{
    if (!pattern || !word)
        return 0;
    // Equal texts match before wildcards are considered, so a keyword that itself contains "#" is
    // found by its own spelling, although "#" would otherwise demand a digit.
    if (std::strcmp(pattern, word) == 0)
        return 1;
    if (!std::strpbrk(pattern, "*?#"))
        return 0;
    return Match(pattern, word) ? 1 : 0;
}

// The block holds four flag bytes for each match, then the records one after another. For CAT and
// CATS the records start at 8 and 21 and the block is 35 bytes long. A missing or unreadable block
// gives no records.
std::vector<KwRecord> kw_list_matches(const KwList* list, std::vector<int>* chosen)
{
    std::vector<KwRecord> records;
    if (chosen)
        chosen->clear();
    if (!list || !list->matchBlock || list->matches == 0)
        return records;
    const auto* block = static_cast<const BYTE*>(VM_addr(list->matchBlock, 0, 0));
    if (!block)
        return records;
    const DWORD size = list->matchBytes;
    DWORD at = list->matches * 4;
    for (DWORD k = 0; k < list->matches && at + kMatchRecordBytes <= size; ++k) {
        if (chosen)
            chosen->push_back(static_cast<int>(ReadLE32(block + k * 4)));
        KwRecord record;
        record.first = ReadLE32(block + at);
        record.count = ReadLE32(block + at + 4);
        const DWORD length = block[at + 8];
        // The length byte comes from the block, so the whole record must fit before its text is
        // read; otherwise the records read so far are returned.
        if (at + length + kMatchRecordBytes > size)
            break;
        record.text.assign(reinterpret_cast<const char*>(block + at + 9), length);
        records.push_back(std::move(record));
        at += length + kMatchRecordBytes;
    }
    return records;
}

KwList* kw_make_match_list(const std::vector<KwRecord>& matches, const std::string& key)
{
    DWORD size = static_cast<DWORD>(matches.size()) * 4;
    for (const KwRecord& record : matches)
        size += static_cast<DWORD>(record.text.size()) + kMatchRecordBytes;
    KwList* list = kw_alloc_list(key);
    list->matchBlock = VM_alloc(size, 1);
    BYTE* block = list->matchBlock ? static_cast<BYTE*>(VM_addr(list->matchBlock, 1, 0)) : nullptr;
    if (!block) {
        // Freed before the throw, so that no list without matches stays in the cache under this
        // key.
        kw_free_list(list);
        kw_out_of_memory();
    }
    DWORD at = static_cast<DWORD>(matches.size()) * 4;
    for (const KwRecord& record : matches) {
        // Records follow each other without padding, so the numbers are written byte by byte,
        // lowest first, as ReadLE32 expects them.
        for (int k = 0; k < 4; ++k) {
            block[at + k] = (record.first >> (8 * k)) & 0xFF;
            block[at + 4 + k] = (record.count >> (8 * k)) & 0xFF;
        }
        block[at + 8] = static_cast<BYTE>(record.text.size());
        std::memcpy(block + at + 9, record.text.data(), record.text.size());
        block[at + 9 + record.text.size()] = 0;
        at += static_cast<DWORD>(record.text.size()) + kMatchRecordBytes;
    }
    list->matches = static_cast<DWORD>(matches.size());
    list->matchBytes = size;
    return list;
}

KwList* kw_expand_wildcard(const std::string& pattern, const std::string& key)
{
    const std::size_t front = FixedFront(pattern);
    const std::size_t back = FixedFront(Reversed(pattern));
    // *ING has nothing fixed in front and three characters behind, so it is worked as GNI* on the
    // reversed keywords. Equal lengths go forwards.
    const bool reverse = front < back;
    const std::string worked = reverse ? Reversed(pattern) : pattern;
    const std::size_t fixed = reverse ? back : front;
    if (fixed == 0)
        return nullptr;
    std::vector<KwRecord> records;
    if (!kw_load_pages(kw_find_pattern_pages(worked.substr(0, fixed), reverse), reverse, records))
        return nullptr;
    std::vector<KwRecord> matches;
    DWORD bytes = 0;
    for (KwRecord& record : records) {
        // Matches beyond the limit are left out without a message.
        if (matches.size() == kKwMaxMatches)
            break;
        if (!kw_match_pattern(worked.c_str(), record.text.c_str()))
            continue;
        // The match block is one block of the memory manager.
        const DWORD size = static_cast<DWORD>(record.text.size()) + 4 + kMatchRecordBytes;
        if (bytes + size > kVmMaxBlock)
            break;
        bytes += size;
        if (reverse)
            record.text = Reversed(record.text);
        matches.push_back(std::move(record));
    }
    if (matches.empty())
        return nullptr;
    // The reversed file yields words in the order of their endings; sorting puts them in order of
    // their text.
    if (reverse)
        std::sort(matches.begin(), matches.end(), [](const KwRecord& a, const KwRecord& b) { return a.text < b.text; });
    return kw_make_match_list(matches, key);
}

// Merges the chosen matches, each already a sorted run of records, through a heap with one place
// for each stream. The entries must come out grouped by article, because thinning counts runs of
// equal article numbers.
void kw_union_matches(KwList* list)
{
    std::vector<int> chosen;
    const std::vector<KwRecord> records = kw_list_matches(list, &chosen);
    // Pages from an earlier build go before entries are appended; the match block stays, so the
    // choice can still be read.
    kw_free_pages(list);
    std::vector<Stream> streams;
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (k < chosen.size() && chosen[k] && records[k].count > 0) {
            Stream stream;
            stream.next = records[k].first;
            stream.end = records[k].first + records[k].count;
            stream.order = streams.size();
            streams.push_back(std::move(stream));
        }
    }
    // The queue keeps its greatest element on top, so "comes later" as the comparison brings out
    // the lowest article, then position, then match.
    auto after = [&](std::size_t a, std::size_t b) {
        const KwEntry& x = streams[a].chunk[streams[a].at];
        const KwEntry& y = streams[b].chunk[streams[b].at];
        if (x.article != y.article)
            return x.article > y.article;
        if (x.position != y.position)
            return x.position > y.position;
        return streams[a].order > streams[b].order;
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(after)> heap(after);
    for (std::size_t k = 0; k < streams.size(); ++k) {
        // Filled before it is pushed, since the comparison reads the stream's current entry at
        // once; a stream without entries never enters the heap.
        if (streams[k].Fill())
            heap.push(k);
    }
    // Equal article and position from two matches: the earlier match's entry.
    KwEntry last{};
    bool any = false;
    while (!heap.empty()) {
        const std::size_t k = heap.top();
        // The stream leaves the heap before its position moves on, as changing the entry of a
        // queued stream would break the heap's order.
        heap.pop();
        const KwEntry entry = streams[k].chunk[streams[k].at++];
        if (!any || entry.article != last.article || entry.position != last.position)
            kw_append_entry(list, entry);
        last = entry;
        any = true;
        if (streams[k].Fill())
            heap.push(k);
    }
    kw_finish_list(list);
    // Leaving the chosen state keeps kw_find_cached_list from merging again on the next hit.
    list->state = list->count ? kwBuilt : kwEmpty;
    kw_count_index_read();
}
