#pragma once
// What the files of the keyword engine share among themselves: the abort
// that ends an evaluation (thrown after its message has been shown and
// caught at the engine's entry points, where the cursors are released), the
// page look-ups, the occurrence-list builder and the result-list pool.

#include "search/rules/keyword.h"

#include <string>
#include <vector>

// Ends the running evaluation; the message has been shown.
struct KwAbort {};
// Shows the message and throws KwAbort.
[[noreturn]] void kw_error(const char* message);
[[noreturn]] void kw_out_of_memory();

// ---- keyword pages ----
struct KwPageRange {
    int first = 0;
    int last = -1;
};
KwPageRange kw_find_pages(const std::string& word);
// Pages whose keys begin at or around the fixed part (its first n characters).
KwPageRange kw_find_pattern_pages(const std::string& fixedPart, bool reverse);
// The records of the loaded pages of KEYWORD.LST or KEYWORD.REV, in order;
// false when the pages could not be read (the message has been shown).
bool kw_load_pages(const KwPageRange& range, bool reverse, std::vector<KwRecord>& records);

// ---- occurrence lists ----
// Makes the list one of the keyword's occurrences (state 1); its pages are
// read from OCCURENC.LST as the cursors first need them, and again when
// the memory manager dropped them.
void kw_read_occurrences(KwList* list);
// Reads every page of a keyword list not read yet: a result's pages are
// read within its evaluation, so that an index that cannot be read gives
// no result.
void kw_read_all_pages(KwList* list);
// Occurrence records first .. first + count - 1 of OCCURENC.LST; false (after
// the message) when they cannot all be read.
bool kw_read_records(DWORD first, DWORD count, std::vector<KwEntry>& entries);
void kw_release_entry2();

// A read cursor: it keeps one page of one list locked, so that a read
// within the entries of that page read so far is answered inline; another
// page, another window, another list or an index at or beyond the count
// goes through Load.
struct KwCursor {
    KwList* list = nullptr;
    int page = -1;
    const BYTE* pageData = nullptr;  // the locked page's block
    const BYTE* data = nullptr;      // entry `first` in it
    DWORD first = 0;  // the first entry answered inline
    DWORD end = 0;    // one past the last

    KwEntry Get(KwList* of, DWORD index)
    {
        if (of == list && index - first < end - first) {
            const BYTE* p = data + (index - first) * kKwEntryBytes;
            return {ReadLE16(p), ReadLE32(p + 2), ReadLE32(p + 6)};
        }
        return Load(of, index);
    }
    KwEntry Load(KwList* of, DWORD index);
    void Release();
};
// Entry i (below the count) of a list for a look ahead, leaving both
// cursors as they are: a word's page that is not in memory is not read for
// it, the one record comes from OCCURENC.LST alone.
KwEntry kw_peek_entry(KwList* list, DWORD index);
// The first read cursor (kw_get_entry) and the second, which the evaluation
// reads through.
KwCursor& kw_first_cursor();
KwCursor& kw_second_cursor();
void kw_append_entry(KwList* list, const KwEntry& entry);

// The append cursor: the last page of the list under construction, locked.
struct KwAppender {
    KwList* list = nullptr;
    BYTE* data = nullptr;
    void Release();
};
KwAppender& kw_appender();

inline void kw_store_entry(BYTE* p, const KwEntry& entry)
{
    p[0] = entry.article & 0xFF;
    p[1] = entry.article >> 8;
    for (int k = 0; k < 4; ++k) {
        p[2 + k] = (entry.hit >> (8 * k)) & 0xFF;
        p[6 + k] = (entry.position >> (8 * k)) & 0xFF;
    }
}

// kw_append_entry, inline while the entry goes into the page the append
// cursor holds and no thinning is due.
inline void kw_append(KwList* list, const KwEntry& entry)
{
    KwAppender& appender = kw_appender();
    const DWORD slot = list->count % kKwPageEntries;
    const bool sameRun = list->count > 0 && entry.article == list->runArticle;
    if (appender.list != list || slot == 0 || (list->level != 0 && sameRun && list->runLength >= list->level)) {
        kw_append_entry(list, entry);
        return;
    }
    kw_store_entry(appender.data + slot * kKwEntryBytes, entry);
    ++list->count;
    list->runLength = sameRun ? list->runLength + 1 : 1;
    list->runArticle = entry.article;
}
void kw_finish_list(KwList* list);
// Makes room in a full list under construction by lowering the number of
// occurrences every article keeps, so that about half of the list is free;
// false when every entry is already the only one of its article.
bool kw_thin_list(KwList* list);
// Adds the hits that the lists a result was made from had left out.
void kw_inherit_dropped(KwList* result, const KwList* from);
// Drops the pages and the append cursor of a list.
void kw_free_pages(KwList* list);
// Releases both read cursors and any list under construction.
void kw_release_all_cursors();

// ---- the pool of result lists ----
// A fresh list under the key (state 2); evicts the oldest unpinned slot.
KwList* kw_alloc_list(const std::string& key);
KwList* kw_find_cached_list(const std::string& key);
void kw_free_list(KwList* list);
void kw_clear_lists();
std::string kw_list_text(const KwList* list);
KwList* kw_everything_list();

// Keeps a list from being evicted while the evaluation still needs it.
class KwPin {
public:
    explicit KwPin(KwList* list) : m_list(list) { if (m_list) ++m_list->pins; }
    ~KwPin() { if (m_list) --m_list->pins; }
    KwPin(const KwPin&) = delete;
    KwPin& operator=(const KwPin&) = delete;
private:
    KwList* m_list;
};

// ---- wildcards ----
bool kw_is_wildcard_char(char c);
bool kw_has_wildcard(const std::string& word);
// A new list under the key whose match block holds the records, unchosen.
KwList* kw_make_match_list(const std::vector<KwRecord>& matches, const std::string& key);
bool kw_only_wildcards(const std::string& word);
int kw_match_pattern(const char* pattern, const char* word);
// The expansion of a pattern under the key (every match unchosen), or none.
KwList* kw_expand_wildcard(const std::string& pattern, const std::string& key);
// Builds the union of the chosen matches into the list (state 2 or 3).
void kw_union_matches(KwList* list);
void kw_count_index_read();

// The wildcard lists of the running search, found by their pattern text.
KwList* kw_search_wildcard_list(const std::string& pattern);
// The text that the cache keys of the running search end with: it names
// each wildcard choice, so that results under another choice are not reused.
const std::string& kw_choice_key();
// Evaluates normalised text; none on any failure.
KwList* kw_run_evaluation(const std::string& normalised);
