// Evaluation of a normalised query: operators split at the rightmost
// top-level symbol, the Boolean and proximity merges over lists sorted by
// article and position, and the terms (word sequences, exact phrases and
// best-article terms) word by word.

#include "search/rules/KeywordInternals.h"
#include "search/rules/KeywordMessages.h"
#include "search/rules/query.h"

#include <algorithm>
#include <cstdio>

namespace {

struct Scope {
    bool exclude = false;
    bool article = false;
    int shift = 0;
    DWORD distance = 0;
};

bool Less(const KwEntry& a, const KwEntry& b)
{
    return a.article != b.article ? a.article < b.article : a.position < b.position;
}

bool Within(const KwEntry& a, const KwEntry& b, const Scope& scope)
{
    if (a.article != b.article || a.article == 0)
        return false;
    if (scope.article)
        return true;
    const DWORD ua = a.position >> scope.shift;
    const DWORD ub = b.position >> scope.shift;
    return (ua > ub ? ua - ub : ub - ua) < scope.distance;
}

bool Missing(const KwList* list) { return !list || list->state == kwEmpty || (list->state != kwEverything && list->count == 0); }

std::string Key(const std::string& text) { return text + '\x01' + kw_choice_key(); }

// The first index in [low, high) whose entry is of the target article or
// a later one (high when none is), by halving.
DWORD LowerBound(KwCursor& cursor, KwList* list, DWORD low, DWORD high, DWORD target)
{
    while (low < high) {
        const DWORD mid = low + (high - low) / 2;
        if (cursor.Get(list, mid).article >= target)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

// LowerBound for a target that is often close to `low`: steps that double
// from `low` bound it first, so that the next article costs a read or two.
DWORD GallopTo(KwCursor& cursor, KwList* list, DWORD low, DWORD high, DWORD target)
{
    for (DWORD step = 1; low < high; step *= 2) {
        const DWORD probe = std::min(high - 1, low + step - 1);
        if (cursor.Get(list, probe).article >= target)
            return LowerBound(cursor, list, low, probe, target);
        low = probe + 1;
    }
    return high;
}

// The article of the last entry of page `page` of a finished list, read by
// a look ahead the first time it is asked for.
WORD LastArticleOfPage(KwList* list, DWORD page)
{
    WORD& known = list->pageLastArticle[page];
    if (known == 0)
        known = kw_peek_entry(list, std::min(list->count, (page + 1) * kKwPageEntries) - 1).article;
    return known;
}

// The first index after `from` (whose article is below the target) whose
// entry is of the target article or a later one; the count when none is.
// The pages that follow are judged by their last entries, found by steps
// that double and then by halving, so that a long run of articles the other
// side does not hold costs a few look aheads and its pages are never read.
DWORD SkipToArticle(KwCursor& cursor, KwList* list, DWORD from, DWORD target)
{
    const DWORD page = from / kKwPageEntries;
    const DWORD end = std::min(list->count, (page + 1) * kKwPageEntries);
    if (from + 1 < end && LastArticleOfPage(list, page) >= target)
        return GallopTo(cursor, list, from + 1, end, target);
    const DWORD lastPage = (list->count - 1) / kKwPageEntries;
    // Every page up to `below` ends before the target; `atOrAfter` is the
    // first page known to reach it (one past the last page when none does).
    DWORD below = page;
    DWORD atOrAfter = lastPage + 1;
    for (DWORD step = 1; below < lastPage; step *= 2) {
        const DWORD probe = std::min(page + step, lastPage);
        if (LastArticleOfPage(list, probe) >= target) {
            atOrAfter = probe;
            break;
        }
        below = probe;
    }
    while (atOrAfter - below > 1) {
        const DWORD mid = below + (atOrAfter - below) / 2;
        (LastArticleOfPage(list, mid) >= target ? atOrAfter : below) = mid;
    }
    if (atOrAfter > lastPage)
        return list->count;
    const DWORD first = atOrAfter * kKwPageEntries;
    return GallopTo(cursor, list, first, std::min(list->count, first + kKwPageEntries), target);
}

// The end of a merge of two lists: both cursors let go, the result
// finished, and what either side dropped noted on it.
KwList* FinishPairResult(KwList* result, const KwList* left, const KwList* right)
{
    kw_release_entry();
    kw_release_entry2();
    kw_finish_list(result);
    kw_inherit_dropped(result, left);
    kw_inherit_dropped(result, right);
    return result;
}

KwList* kw_intersect_within(KwList* left, KwList* right, const Scope& scope, const std::string& key)
{
    if (!left || !right || left->state == kwEmpty || right->state == kwEmpty)
        return nullptr;
    if (left->state == kwEverything)
        return right;
    if (right->state == kwEverything)
        return left;
    if (left->count == 0 || right->count == 0)
        return nullptr;
    KwList* result = kw_alloc_list(key);
    KwCursor& first = kw_first_cursor();
    KwCursor& second = kw_second_cursor();
    DWORD i = 0;
    DWORD j = 0;
    KwEntry lastLeft{};
    KwEntry lastRight{};
    KwEntry lastEmitted{};
    KwEntry a = first.Get(left, i);
    KwEntry b = second.Get(right, j);
    while (i < left->count || j < right->count) {
        // By article, both sides standing in one article mark every entry
        // of it on either side: the two runs are merged without the test.
        if (scope.article && i < left->count && j < right->count && a.article == b.article) {
            const WORD article = a.article;
            for (;;) {
                const bool leftIn = i < left->count && a.article == article;
                const bool rightIn = j < right->count && b.article == article;
                if (!leftIn && !rightIn)
                    break;
                const bool takeLeft = leftIn && (!rightIn || Less(a, b));
                const KwEntry& e = takeLeft ? a : b;
                if (!(e.article == lastEmitted.article && e.hit == lastEmitted.hit)) {
                    kw_append(result, e);
                    lastEmitted = e;
                    (takeLeft ? lastLeft : lastRight) = e;
                }
                if (takeLeft)
                    a = first.Get(left, ++i);
                else
                    b = second.Get(right, ++j);
            }
            continue;
        }
        const bool takeLeft = j >= right->count || (i < left->count && Less(a, b));
        const KwEntry& e = takeLeft ? a : b;
        const KwEntry& other = takeLeft ? b : a;
        const KwEntry& otherLast = takeLeft ? lastRight : lastLeft;
        const bool marked = Within(e, other, scope) || Within(e, otherLast, scope);
        if (marked && !(e.article == lastEmitted.article && e.hit == lastEmitted.hit)) {
            kw_append(result, e);
            lastEmitted = e;
            (takeLeft ? lastLeft : lastRight) = e;
        }
        // An entry that nothing marks, in an article after the other side's
        // last emitted one, leaves every entry of its side before the other
        // side's article unmarked: only entries of one article are within
        // any distance.
        const bool passOver = !marked && otherLast.article < e.article;
        const DWORD target = (takeLeft ? j >= right->count : i >= left->count) ? 0x10000u : other.article;
        if (takeLeft) {
            i = passOver && e.article < target ? SkipToArticle(first, left, i, target) : i + 1;
            a = first.Get(left, i);
        } else {
            j = passOver && e.article < target ? SkipToArticle(second, right, j, target) : j + 1;
            b = second.Get(right, j);
        }
    }
    return FinishPairResult(result, left, right);
}

KwList* kw_exclude_within(KwList* left, KwList* right, const Scope& scope, const std::string& key)
{
    if (Missing(left) || left->state == kwEverything)
        return left && left->state == kwEverything ? left : nullptr;
    if (Missing(right) || right->state == kwEverything)
        return left;
    KwList* result = kw_alloc_list(key);
    KwCursor& first = kw_first_cursor();
    KwCursor& second = kw_second_cursor();
    DWORD j = 0;
    KwEntry b = second.Get(right, j);
    for (DWORD i = 0; i < left->count; ++i) {
        const KwEntry a = first.Get(left, i);
        if (j < right->count && b.article < a.article) {
            j = SkipToArticle(second, right, j, a.article);
            b = second.Get(right, j);
        }
        bool keep = true;
        while (j < right->count && b.article == a.article) {
            if (Within(a, b, scope)) {
                keep = false;
                break;
            }
            if ((a.position >> scope.shift) < (b.position >> scope.shift))
                break;
            b = second.Get(right, ++j);
        }
        if (keep)
            kw_append(result, a);
    }
    return FinishPairResult(result, left, right);
}

KwList* kw_merge_lists(KwList* left, KwList* right, const std::string& key)
{
    if (Missing(left) && Missing(right))
        return nullptr;
    if (!left || left->state == kwEverything)
        return right;
    if (!right || right->state == kwEverything)
        return left;
    KwList* result = kw_alloc_list(key);
    KwCursor& first = kw_first_cursor();
    KwCursor& second = kw_second_cursor();
    DWORD i = 0;
    DWORD j = 0;
    KwEntry a = first.Get(left, i);
    KwEntry b = second.Get(right, j);
    while (i < left->count || j < right->count) {
        if (j >= right->count || (i < left->count && Less(a, b))) {
            kw_append(result, a);
            a = first.Get(left, ++i);
        } else if (i >= left->count || Less(b, a)) {
            kw_append(result, b);
            b = second.Get(right, ++j);
        } else {
            kw_append(result, a);
            a = first.Get(left, ++i);
            b = second.Get(right, ++j);
        }
    }
    return FinishPairResult(result, left, right);
}

KwList* kw_restrict_domain(KwList* left, KwList* right, const std::string& key)
{
    if (Missing(left) || Missing(right) || left->state == kwEverything || right->state == kwEverything)
        return nullptr;
    KwList* result = kw_alloc_list(key);
    KwCursor& first = kw_first_cursor();
    KwCursor& second = kw_second_cursor();
    DWORD j = 0;
    KwEntry last{};
    KwEntry b = second.Get(right, j);
    for (DWORD i = 0; i < left->count; ++i) {
        const KwEntry a = first.Get(left, i);
        while (j < right->count && b.article < a.article)
            b = second.Get(right, ++j);
        if (j < right->count && b.article == a.article && !(a.article == last.article && a.hit == last.hit)) {
            kw_append(result, a);
            last = a;
        }
    }
    return FinishPairResult(result, left, right);
}

KwList* kw_tables_only(KwList* list, const std::string& key)
{
    if (Missing(list) || list->state == kwEverything)
        return list;
    KwList* result = kw_alloc_list(key);
    KwCursor& first = kw_first_cursor();
    for (DWORD i = 0; i < list->count; ++i) {
        const KwEntry a = first.Get(list, i);
        if ((a.position >> 24) >= 220)
            kw_append(result, a);
    }
    kw_release_entry();
    kw_finish_list(result);
    kw_inherit_dropped(result, list);
    return result;
}

KwList* kw_apply_operator(int code, int count, KwList* left, KwList* right, const std::string& key)
{
    const DWORD a = count == 0 ? 1 : static_cast<DWORD>(count);
    Scope scope;
    switch (code) {
    case 0: case 10: scope = {false, false, 8, a}; break;
    case 1: scope = {false, false, 14, a}; break;
    case 2: scope = {false, false, 0, a + 1}; break;
    case 3: scope = {false, false, 24, a}; break;
    case 4: scope = {false, true, 0, 0}; break;
    case 5: case 11: scope = {true, false, 8, a}; break;
    case 6: scope = {true, false, 14, a}; break;
    case 7: scope = {true, false, 0, a + 1}; break;
    case 8: scope = {true, false, 24, a}; break;
    case 9: scope = {true, true, 0, 0}; break;
    case 12: return kw_merge_lists(left, right, key);
    case 13: return kw_restrict_domain(left, right, key);
    default: return nullptr;
    }
    return scope.exclude ? kw_exclude_within(left, right, scope, key) : kw_intersect_within(left, right, scope, key);
}

KwList* kw_evaluate_expression(const std::string& text);

KwList* EvaluateGroup(const std::string& group)
{
    std::string normalised;
    if (!query_normalize(group, normalised))
        throw KwAbort{};
    return kw_evaluate_expression(normalised);
}

KwList* kw_evaluate_word(const std::string& word)
{
    if (kw_only_wildcards(word) || dropword_find(word.c_str()))
        return kw_everything_list();
    const std::string key = Key(word);
    if (KwList* cached = kw_find_cached_list(key))
        return cached;
    if (kw_has_wildcard(word)) {
        if (KwList* chosen = kw_search_wildcard_list(word)) {
            if (chosen->state == kwChosen)
                kw_union_matches(chosen);
            return chosen;
        }
        KwList* expansion = kw_expand_wildcard(word, key);
        if (!expansion)
            return nullptr;
        std::vector<int> flags;
        kw_list_matches(expansion, &flags);
        // The 32-bit little-endian chosen flags, written byte by byte: the
        // block need not be aligned.
        BYTE* chosenFlags = static_cast<BYTE*>(VM_addr(expansion->matchBlock, 1, 0));
        if (!chosenFlags)
            kw_out_of_memory();
        for (DWORD k = 0; k < expansion->matches; ++k) {
            chosenFlags[k * 4] = 1;
            chosenFlags[k * 4 + 1] = chosenFlags[k * 4 + 2] = chosenFlags[k * 4 + 3] = 0;
        }
        kw_union_matches(expansion);
        return expansion;
    }
    KwRecord record;
    if (!kw_find_keyword(word.c_str(), &record) || record.count == 0)
        return nullptr;
    KwList* list = kw_alloc_list(key);
    list->first = record.first;
    list->count = record.count;
    try {
        kw_read_occurrences(list);
    } catch (const KwAbort&) {
        kw_free_list(list);
        throw;
    }
    return list;
}

// The scan shared by near phrases, exact phrases and best-article terms:
// cursors on K lists, the window test deciding when all current entries
// take part.
template <typename Window>
KwList* ScanWindows(std::vector<KwList*>& lists, const std::string& key, Window window)
{
    const std::size_t k = lists.size();
    std::vector<DWORD> cursor(k, 0);
    std::vector<bool> marked(k, false);
    std::vector<KwEntry> current(k);
    // The first list reads through the first cursor, the others share the
    // second, so that a term of two words reads both inline.
    KwCursor& first = kw_first_cursor();
    KwCursor& second = kw_second_cursor();
    auto load = [&](std::size_t n) {
        current[n] = cursor[n] < lists[n]->count ? (n == 0 ? first : second).Get(lists[n], cursor[n]) : KwEntry{};
    };
    for (std::size_t n = 0; n < k; ++n)
        load(n);
    KwList* result = kw_alloc_list(key);
    auto emit = [&](std::size_t n) {
        if (marked[n])
            kw_append(result, current[n]);
        marked[n] = false;
        ++cursor[n];
        load(n);
        return cursor[n] < lists[n]->count;
    };
    bool running = true;
    while (running) {
        // Cursors standing on the same occurrence: the later one moves on.
        bool again = true;
        while (again && running) {
            again = false;
            for (std::size_t q = k; q-- > 1 && !again;) {
                for (std::size_t p = q; p-- > 0;) {
                    if (current[p].article == current[q].article && current[p].position == current[q].position) {
                        running = emit(q);
                        again = running;
                        break;
                    }
                }
            }
        }
        if (!running)
            break;
        std::size_t low = 0;
        std::size_t high = 0;
        for (std::size_t n = 1; n < k; ++n) {
            if (Less(current[n], current[low]))
                low = n;
            if (Less(current[high], current[n]))
                high = n;
        }
        if (window(current, low, high))
            std::fill(marked.begin(), marked.end(), true);
        running = emit(low);
    }
    // The marked entries still standing, in order of position.
    std::vector<std::size_t> rest;
    for (std::size_t n = 0; n < k; ++n) {
        if (marked[n] && cursor[n] < lists[n]->count)
            rest.push_back(n);
    }
    std::sort(rest.begin(), rest.end(), [&](std::size_t a, std::size_t b) { return Less(current[a], current[b]); });
    for (std::size_t n : rest)
        kw_append(result, current[n]);
    kw_release_entry();
    kw_release_entry2();
    kw_finish_list(result);
    for (const KwList* list : lists)
        kw_inherit_dropped(result, list);
    return result;
}

// The words of a term, evaluated: every list pinned while the others are
// read. Returns false when one word has no result.
bool EvaluateWords(const std::vector<std::string>& words, bool groups, std::vector<KwList*>& lists,
                   std::vector<std::unique_ptr<KwPin>>& pins)
{
    for (const std::string& word : words) {
        KwList* list = groups && word[0] == '(' ? EvaluateGroup(word) : kw_evaluate_word(word);
        if (!list)
            return false;
        pins.push_back(std::make_unique<KwPin>(list));
        lists.push_back(list);
    }
    return true;
}

// The words evaluated as EvaluateWords does; false also when one of them
// finds no article, as then no place of the words together can match.
bool EvaluateWordsAllFound(const std::vector<std::string>& words, std::vector<KwList*>& lists,
                           std::vector<std::unique_ptr<KwPin>>& pins)
{
    if (!EvaluateWords(words, false, lists, pins))
        return false;
    return std::none_of(lists.begin(), lists.end(),
                        [](const KwList* list) { return list->state == kwEmpty || list->count == 0; });
}

KwList* kw_evaluate_quoted(const std::string& text, const std::string& key)
{
    std::vector<std::string> words;
    if (!kw_term_words(text, true, words))
        kw_error("A word of the query is too long.");
    std::vector<bool> stop(words.size());
    for (std::size_t n = 0; n < words.size(); ++n)
        stop[n] = kw_only_wildcards(words[n]) || dropword_find(words[n].c_str());
    std::size_t begin = 0;
    std::size_t end = words.size();
    while (begin < end && stop[begin])
        ++begin;
    while (end > begin && stop[end - 1])
        --end;
    if (begin == end)
        return kw_everything_list();
    end = std::min(end, begin + kKwMaxTermWords);
    std::vector<std::string> real;
    std::vector<DWORD> place;
    for (std::size_t n = begin; n < end; ++n) {
        if (!stop[n]) {
            real.push_back(words[n]);
            place.push_back(static_cast<DWORD>(n - begin));
        }
    }
    std::vector<KwList*> lists;
    std::vector<std::unique_ptr<KwPin>> pins;
    if (!EvaluateWordsAllFound(real, lists, pins))
        return nullptr;
    if (lists.size() == 1)
        return lists[0];
    return ScanWindows(lists, key, [&](const std::vector<KwEntry>& current, std::size_t, std::size_t) {
        const KwEntry& first = current[0];
        for (std::size_t n = 1; n < current.size(); ++n) {
            if (current[n].article != first.article || current[n].position != first.position + place[n] - place[0])
                return false;
        }
        return true;
    });
}

KwList* kw_evaluate_at_quoted(const std::string& text, const std::string& key)
{
    std::vector<std::string> words;
    if (!kw_term_words(text, true, words))
        kw_error("A word of the query is too long.");
    std::vector<std::string> real;
    for (const std::string& word : words) {
        if (!kw_only_wildcards(word) && !dropword_find(word.c_str()) && real.size() < kKwMaxTermWords)
            real.push_back(word);
    }
    if (real.empty())
        return kw_everything_list();
    std::vector<KwList*> lists;
    std::vector<std::unique_ptr<KwPin>> pins;
    if (!EvaluateWordsAllFound(real, lists, pins))
        return nullptr;
    DWORD article = 0;
    DWORD count = 0;
    DWORD best = 0;
    DWORD bestCount = 0;
    KwList* result = ScanWindows(lists, key, [&](const std::vector<KwEntry>& current, std::size_t, std::size_t) {
        const KwEntry& first = current[0];
        for (const KwEntry& e : current) {
            if (e.article != first.article || (e.position >> 8) != (first.position >> 8))
                return false;
        }
        if (first.article != article) {
            if (count > bestCount) {
                best = article;
                bestCount = count;
            }
            article = first.article;
            count = 1;
            return true;
        }
        ++count;
        return false;
    });
    if (count > bestCount)
        best = article;
    if (result)
        result->best = best;
    return result;
}

KwList* kw_evaluate_term(const std::string& text)
{
    const std::string key = Key(text);
    if (text.size() >= 2 && text[0] == '"' && text[1] == '@')
        return kw_evaluate_at_quoted(text, key);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return kw_evaluate_quoted(text, key);
    std::vector<std::string> words;
    if (!kw_term_words(text, false, words))
        kw_error("A word of the query is too long.");
    std::vector<std::string> taken;
    DWORD window = 0;
    std::size_t real = 0;
    for (const std::string& word : words) {
        const bool stop = word[0] != '(' && (kw_only_wildcards(word) || dropword_find(word.c_str()));
        if (!stop && real == kKwMaxTermWords)
            break;
        taken.push_back(word);
        ++window;
        real += !stop;
    }
    std::vector<KwList*> lists;
    std::vector<std::unique_ptr<KwPin>> pins;
    if (!EvaluateWords(taken, true, lists, pins))
        return nullptr;
    std::vector<KwList*> left;
    for (KwList* list : lists) {
        if (list->state == kwEverything)
            continue;
        if (list->state == kwEmpty || list->count == 0)
            return nullptr;
        left.push_back(list);
    }
    if (left.empty())
        return kw_everything_list();
    if (left.size() == 1)
        return left[0];
    return ScanWindows(left, key, [&](const std::vector<KwEntry>& current, std::size_t low, std::size_t high) {
        return current[low].article == current[high].article && current[high].position - current[low].position < window;
    });
}

KwList* kw_evaluate_expression(const std::string& text)
{
    const std::string key = Key(text);
    if (KwList* cached = kw_find_cached_list(key))
        return cached;
    QuerySplit split;
    const SplitResult how = query_split_symbol(text, split);
    if (how == SplitResult::Error)
        kw_error(split.error);
    if (how == SplitResult::Term)
        return kw_evaluate_term(query_trim(text));
    KwList* left = kw_evaluate_expression(split.left);
    KwPin leftPin(left);
    std::string right = split.right;
    if (split.code == 13) {
        const unsigned char letter = right.empty() ? ' ' : static_cast<unsigned char>(right[0]);
        if (letter == 'T' || letter == 't')
            return kw_tables_only(left, key);
        if (letter != 'D' && letter != 'd') {
            char message[160];
            const char shown = letter >= 0x20 && letter < 0x7F ? static_cast<char>(letter | 0x20) : ' ';
            std::snprintf(message, sizeof message,
                          "Illegal switch \"/%c\".  Use \"/t\"\nfor tables only searching, or\n"
                          "\"/d{search number}\" for domain\nsearching.",
                          shown);
            kw_error(message);
        }
        right[0] = '#';
    }
    KwList* rightList = kw_evaluate_expression(right);
    KwPin rightPin(rightList);
    return kw_apply_operator(split.code, split.count, left, rightList, key);
}

DWORD g_indexReads = 0;

} // namespace

void kw_count_index_read() { ++g_indexReads; }
DWORD kw_reads_from_index() { return g_indexReads; }

// Runs one evaluation of normalised text: a failure anywhere (a message has
// been shown) or a swap-file error gives no result, and every cursor and
// unfinished list is dropped.
KwList* kw_run_evaluation(const std::string& normalised)
{
    VM_clear_io_failure();
    KwList* result = nullptr;
    try {
        result = kw_evaluate_expression(normalised);
        kw_read_all_pages(result);
    } catch (const KwAbort&) {
        result = nullptr;
        kw_release_all_cursors();
        kw_clear_lists();
        return nullptr;
    }
    kw_release_all_cursors();
    if (VM_io_failed()) {
        kw_clear_lists();
        return nullptr;
    }
    if (result && (result->state == kwEverything || result->state == kwEmpty || result->count == 0))
        return result->state == kwEverything ? result : nullptr;
    return result;
}
