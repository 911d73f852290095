// The entry points of a query: evaluation with every wildcard match, the
// search that first lets the user choose among the matches of each
// wildcard term, and the spelling suggestions.

#include "search/rules/KeywordInternals.h"
#include "search/rules/query.h"

#include "platform/core/CodePage.h"

#include <algorithm>

namespace {

struct SearchState {
    std::vector<KwList*> wildcardLists;  // pinned until the next search
    // One pin for each list above, so that expanding a later term cannot evict the list of an
    // earlier one.
    std::vector<std::unique_ptr<KwPin>> pins;
    // One "pattern=bits;" part for each wildcard list the user has answered, in the order of the
    // dialogs.
    std::string choiceKey;
    DWORD serial = 0;
};

SearchState& Search()
{
    static SearchState state;
    return state;
}

KwWildcardChooser g_chooser;
std::function<void(int)> g_hook;

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(codepage::ToUpper(static_cast<unsigned char>(c)));
    return text;
}

void DropWildcardLists()
{
    SearchState& s = Search();
    // The pins go first: a pin destroyed after its list was freed would lower the count of a slot
    // already reset.
    s.pins.clear();
    for (KwList* list : s.wildcardLists)
        kw_free_list(list);
    s.wildcardLists.clear();
    s.choiceKey.clear();
}

// Offers the last wildcard list of the search; false on Cancel.
bool kw_choose_wildcard_terms(const std::string& term)
{
    SearchState& s = Search();
    if (s.wildcardLists.empty())
        return true;
    KwList* list = s.wildcardLists.back();
    // For a term with "#" the chooser sees each text without its first and last character, so a
    // six-character text is offered as its middle four. The records themselves keep the full text.
    const bool dateTerm = term.find('#') != std::string::npos;
    std::string words;
    const std::vector<KwRecord> records = kw_list_matches(list);
    for (const KwRecord& record : records) {
        if (!words.empty())
            words += '|';
        if (dateTerm && record.text.size() >= 2)
            words += record.text.substr(1, record.text.size() - 2);
        else
            words += record.text;
    }
    std::vector<int> selection(records.size(), 0);
    if (g_hook)
        g_hook(1);
    const int answer = kw_run_wildcard_dialog(words, selection);
    if (g_hook)
        g_hook(0);
    // Any answer but 1 counts as Cancel, and kw_search then drops all lists of the search and
    // gives no result.
    if (answer != 1)
        return false;
    // 32-bit little-endian flags, written byte by byte (the block need not
    // be aligned).
    auto* flags = static_cast<BYTE*>(VM_addr(list->matchBlock, 1, 0));
    if (!flags)
        kw_out_of_memory();
    std::string bits;
    for (std::size_t k = 0; k < records.size(); ++k) {
        // The chooser may have resized the vector; a match without an entry in it counts as not
        // chosen.
        const bool chosen = k < selection.size() && selection[k];
        // The flags fill the start of the match block, four bytes for each match in record order,
        // where kw_list_matches reads them back.
        flags[k * 4] = chosen ? 1 : 0;
        flags[k * 4 + 1] = flags[k * 4 + 2] = flags[k * 4 + 3] = 0;
        bits += chosen ? '1' : '0';
    }
    list->state = kwChosen;
    // With the pattern CAT* and the first and third of three matches chosen, this adds
    // "CAT*=101;".
    s.choiceKey += kw_list_text(list) + '=' + bits + ';';
    return true;
}

// Expands the wildcard words of a term into new lists of the search.
void kw_expand_terms(const std::string& term)
{
    SearchState& s = Search();
    std::vector<std::string> words;
    // kw_error throws KwAbort, which kw_search catches to clean up.
    if (!kw_term_words(term, false, words))
        kw_error("A word of the query is too long.");
    for (const std::string& word : words) {
        // Plain words, words made of wildcards alone and words that begin with a bracket get no
        // list of their own.
        if (!kw_has_wildcard(word) || word[0] == '(')
            continue;
        const std::string pattern = Upper(word);
        // The pattern is also the key of the list, and kw_search_wildcard_list finds the list
        // again by comparing that text.
        KwList* list = kw_expand_wildcard(pattern, pattern);
        if (!list)
            continue;
        s.pins.push_back(std::make_unique<KwPin>(list));
        s.wildcardLists.push_back(list);
    }
}

KwList* Evaluate(const std::string& query)
{
    std::string normalised;
    if (!query_normalize(query, normalised))
        return nullptr;
    return kw_run_evaluation(normalised);
}

} // namespace

const std::string& kw_choice_key() { return Search().choiceKey; }

KwList* kw_search_wildcard_list(const std::string& pattern)
{
    for (KwList* list : Search().wildcardLists) {
        // A list is chosen before its union is built and built or empty afterwards. A list fresh
        // from expansion is also in the built state but has no occurrences yet, so its pattern
        // must appear in the choice key as well.
        if ((list->state == kwChosen || list->state == kwBuilt || list->state == kwEmpty) && list->matches > 0
            && kw_list_text(list) == pattern && Search().choiceKey.find(pattern + '=') != std::string::npos)
            return list;
    }
    return nullptr;
}

KwList* kw_evaluate_query(const char* query)
{
    if (!kw_is_open() || !query)
        return nullptr;
    // Without lists and choice key, kw_search_wildcard_list finds nothing, so no choice from an
    // earlier kw_search affects this evaluation.
    DropWildcardLists();
    return Evaluate(query);
}

KwList* kw_search(const char* typed)
{
    if (!kw_is_open() || !typed)
        return nullptr;
    DropWildcardLists();
    std::string query = Upper(typed);
    if (query.find_first_of("*?#") == std::string::npos)
        return Evaluate(query);
    try {
        // Each round takes one wildcard term: complete it, expand its words, let the user choose,
        // then go on behind it. Nothing is evaluated until all rounds are done.
        std::size_t from = 0;
        std::size_t start = 0;
        std::size_t end = 0;
        while (kw_next_wildcard_term(query, from, start, end)) {
            const std::string term = query.substr(start, end - start);
            std::string completed;
            if (!kw_parse_date_term(term, completed)) {
                DropWildcardLists();
                return nullptr;
            }
            // The completed date term goes into the query, so that the
            // evaluation meets the term the user chose from.
            if (completed != term) {
                query.replace(start, end - start, completed);
                // The end moves with the new length: a term at 4 to 7 completed to eight
                // characters ends at 12. The search for the next term starts from here.
                end = start + completed.size();
            }
            const std::size_t before = Search().wildcardLists.size();
            kw_expand_terms(completed);
            if (Search().wildcardLists.size() == before && Search().wildcardLists.empty())
                break;
            // The dialog opens only if this term added a list; otherwise it would offer the list
            // of an earlier term again.
            if (Search().wildcardLists.size() > before && !kw_choose_wildcard_terms(completed)) {
                DropWildcardLists();
                return nullptr;
            }
            from = end;
            if (query.find_first_of("*?#", from) == std::string::npos)
                break;
            // The next round starts after the next blank, so the rest of the current word is not
            // taken for a new term.
            const std::size_t blank = query.find(' ', from);
            if (blank == std::string::npos)
                break;
            from = blank + 1;
        }
    } catch (const KwAbort&) {
        // The cursors keep pages of lists locked, so they let go before the lists are freed.
        kw_release_all_cursors();
        DropWildcardLists();
        return nullptr;
    }
    // The wildcard lists stay pinned during the evaluation and after it, until the next query
    // drops them.
    return Evaluate(query);
}

void kw_set_wildcard_chooser(KwWildcardChooser chooser) { g_chooser = std::move(chooser); }
void kw_set_keyword_hook(std::function<void(int)> hook) { g_hook = std::move(hook); }

// Returns 1 when the selection is to be used. The selection runs parallel to the words, which are
// separated by "|".
int kw_run_wildcard_dialog(const std::string& words, std::vector<int>& selection)
{
    if (g_chooser)
        return g_chooser(words, selection);
    // Until the word list dialog exists every match is taken.
    std::fill(selection.begin(), selection.end(), 1);
    return 1;
}

KwList* kw_spell_check(const char* typed)
{
    if (!kw_is_open() || !typed)
        return nullptr;
    const std::string word = Upper(typed);
    std::vector<KwRecord> collected;
    try {
        for (std::size_t j = 0; j < word.size() && collected.size() < 25; ++j) {
            for (const char* replacement : {"?", "??"}) {
                std::string pattern = word;
                pattern.replace(j, 1, replacement);
                std::size_t front = pattern.find_first_of("*?");
                std::size_t back = pattern.size() - 1 - pattern.find_last_of("*?");
                // The longer fixed end decides the file, since it narrows the pages more. H?USE
                // has one fixed character in front and three behind, so it is looked up backwards
                // as ESU?H.
                const bool reverse = front < back;
                const std::string worked = reverse ? std::string(pattern.rbegin(), pattern.rend()) : pattern;
                const std::size_t fixed = reverse ? back : front;
                // A one-letter word turns into wildcards alone and leaves no fixed part to find
                // pages by.
                if (fixed == 0)
                    continue;
                std::vector<KwRecord> records;
                if (!kw_load_pages(kw_find_pattern_pages(worked.substr(0, fixed), reverse), reverse, records))
                    continue;
                for (KwRecord& record : records) {
                    if (collected.size() == 25)
                        break;
                    if (!kw_match_pattern(worked.c_str(), record.text.c_str()))
                        continue;
                    // Different patterns can match the same word, and an indexed word typed
                    // correctly fits all its own "?" patterns; the first occurrence number tells
                    // such repeats.
                    const bool known = std::any_of(collected.begin(), collected.end(),
                                                   [&](const KwRecord& r) { return r.first == record.first; });
                    if (known)
                        continue;
                    // Turned back only after matching, because the worked pattern is reversed too.
                    if (reverse)
                        record.text = std::string(record.text.rbegin(), record.text.rend());
                    collected.push_back(record);
                }
            }
        }
        if (collected.empty())
            return nullptr;
        // The most frequent words come first; equal counts keep the order in which they were
        // found.
        std::stable_sort(collected.begin(), collected.end(),
                         [](const KwRecord& a, const KwRecord& b) { return a.count > b.count; });
        // The suffix keeps the suggestions apart from a cached result under the plain word.
        return kw_make_match_list(collected, word + "\x03spell");
    } catch (const KwAbort&) {
        kw_release_all_cursors();
        return nullptr;
    }
}
