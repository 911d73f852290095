#pragma once
// The full-text keyword engine: a plain module with file-level state over
// the read-only index files of disc 1 (KWMST.NDX, REVKWMST.NDX, KEYWORD.LST,
// KEYWORD.REV, OCCURENC.LST, DROPWORD.LST), with all of its working memory
// in the virtual memory of vmem.h.
//
// A query gives a result list (`KwList`): occurrences of 10 bytes (article,
// hit locator, position) in article and position order, held in pages of
// 2,048 entries. A list the engine builds holds 30 pages; the list of one
// keyword as the index gives it may hold more: a word with more
// occurrences than one keyword record counts takes several records of the
// same text, one after the other, and is read as one keyword of their
// joined occurrences. A result never loses an article: when its occurrences
// would pass what a list holds, every article keeps its first occurrences
// up to a common number (at least one) and the list counts the hits it
// left out. Lists live in a pool of 45 slots that doubles as a cache of
// earlier results under their text; a list returned to a caller stays valid
// until the next query. The caller reads its entries with kw_get_entry and
// releases the cursor with kw_release_entry.
//
// Failures are shown through ShowKeywordMessage and give no result; the
// engine never throws at its caller. One thread only.

#include "platform/core/Types.h"
#include "search/rules/vmem.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr DWORD kKwPageBytes = 1024;
inline constexpr DWORD kKwPageEnd = 1016;     // no record starts at or after this byte
inline constexpr DWORD kKwRecordBlock = 88;   // a record copied out of a page
inline constexpr DWORD kKwMaxWord = 80;       // longest keyword text
inline constexpr DWORD kKwLoadPages = 61;     // pages loaded for one look-up
inline constexpr DWORD kKwEntryBytes = 10;
inline constexpr DWORD kKwPageEntries = 2048;
inline constexpr int kKwListPages = 30;           // of a list the engine builds
inline constexpr int kKwKeywordPages = 256;       // of one keyword's list
inline constexpr DWORD kKwWindowEntries = 256;
inline constexpr DWORD kKwPageWindows = kKwPageEntries / kKwWindowEntries;
inline constexpr DWORD kKwMaxEntries = kKwPageEntries * kKwListPages;
inline constexpr DWORD kKwMaxKeywordEntries = kKwPageEntries * kKwKeywordPages;
inline constexpr int kKwSlots = 45;
inline constexpr DWORD kKwMaxMatches = 1000;
inline constexpr int kKwMaxTermWords = 10;

// One occurrence: the article number (1..65535; 0 ends a list), the hit
// locator (part bits 0-7, character offset 8-24, word length 25-31) and the
// position (word 0-7, sentence 8-13, paragraph 14-23, section 24-31).
struct KwEntry {
    WORD article = 0;
    DWORD hit = 0;
    DWORD position = 0;
};

enum KwState : int {
    kwFree = 0,
    kwKeyword = 1,     // the occurrences of one keyword read from the file
    kwBuilt = 2,
    kwEmpty = 3,
    kwEverything = 4,  // a stop word or a word of wildcard characters only
    kwChosen = 5,      // a wildcard expansion chosen, its union not yet built
};

struct KwList {
    DWORD first = 0;
    DWORD count = 0;
    DWORD hits = 0;
    DWORD articles = 0;
    DWORD best = 0;
    DWORD spare = 0;
    DWORD age = 0;
    VMHANDLE text = 0;
    VMHANDLE pages[kKwKeywordPages] = {};
    DWORD matches = 0;
    DWORD matchBytes = 0;
    VMHANDLE matchBlock = 0;  // a 32-bit chosen flag per match, then the records
    int state = kwFree;
    int pins = 0;             // > 0 while an evaluation still needs the list
    DWORD textHash = 0;       // of the text, to pass over other slots quickly
    // Thinning: the most occurrences an article keeps (0: all), the hits
    // left out here or in the lists the result was made from, and the
    // article and length of the run being appended.
    DWORD level = 0;
    DWORD dropped = 0;
    WORD runArticle = 0;
    DWORD runLength = 0;
    // The article of each page's last entry once a look ahead has read it
    // (0: not read yet), so that skipping over pages reads it only once.
    WORD pageLastArticle[kKwKeywordPages] = {};
    // For a keyword list: which windows of kKwWindowEntries entries of each
    // page's block hold their entries (bit w for window w). The others are
    // read from OCCURENC.LST when a cursor first needs them, so that a merge
    // that looks at a few entries of a page copies only their windows.
    BYTE pageWindows[kKwKeywordPages] = {};
    static_assert(kKwPageWindows <= 8, "the windows of a page are one bit each of a byte");
};

// A keyword record as found in KEYWORD.LST or KEYWORD.REV, the records of
// a word that took several joined into one.
struct KwRecord {
    DWORD first = 0;
    DWORD count = 0;
    std::string text;
};

// ---- start and stop ----
// Opens the swap file, fills the pool and opens the index files under the
// data path of disc 1. 1 when everything could be opened.
int kw_init();
void kw_close();
bool kw_is_open();

// ---- look-up (file level) ----
// Normalises the word (dots not after a digit go, a final "'" or "'s" goes).
std::string kw_normalize_word(const std::string& word);
// 1 with the record when the (normalised) word is a keyword, else 0.
int kw_find_keyword(const char* word, KwRecord* record = nullptr);
// Stop words.
bool dropword_find(const char* word);
DWORD dropword_count();

// ---- queries ----
// Evaluates the query with every match of its wildcard words; none when it
// fails or matches nothing.
KwList* kw_evaluate_query(const char* query);
// The same, after the user has chosen, for each wildcard term in turn, the
// matching words to use; none when the user cancels or a date term is wrong.
KwList* kw_search(const char* query);
// Up to 25 index words like the word, most frequent first, as the records
// of the list's match block; none when there are none.
KwList* kw_spell_check(const char* word);
// The records of a list's match block and their chosen flags.
std::vector<KwRecord> kw_list_matches(const KwList* list, std::vector<int>* chosen = nullptr);

// ---- reading a result ----
// Entry i of the list (the end entry, all zero, at or beyond its count).
KwEntry kw_get_entry(KwList* list, DWORD index);
void kw_release_entry();

// ---- the wildcard choice ----
// Offers the words (joined with "|") for multiple choice; the selection has
// one flag per word, all 0 on entry. Answers 1 for OK, anything else cancels.
using KwWildcardChooser = std::function<int(const std::string& words, std::vector<int>& selection)>;
// Replaces the chooser (an empty function: the default, which chooses every
// word); tests script the choice through it.
void kw_set_wildcard_chooser(KwWildcardChooser chooser);
int kw_run_wildcard_dialog(const std::string& words, std::vector<int>& selection);
// Told 1 before the choice is offered and 0 after it.
void kw_set_keyword_hook(std::function<void(int)> hook);

// How many lists the evaluation has read from the index since the engine
// started (a cached result reads none).
DWORD kw_reads_from_index();
