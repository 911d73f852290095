// The subject index: opening, normalising a query, finding and reading
// the blocks, the direct and the inverted match, ranking.

#include "search/rules/subject.h"

#include "search/rules/IndexFileReading.h"
#include "search/rules/KeywordMessages.h"
#include "search/rules/SearchLinks.h"

#include "content/CHITLST.h"
#include "content/CRomFile.h"
#include "content/ContentServices.h"
#include "content/chit.h"
#include "content/creflst.h"
#include "content/csubjref.h"
#include "content/mediakind.h"
#include "platform/core/CodePage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr DWORD kKeyBytes = indexfile::kMasterKeyBytes;
constexpr char kFirstRecordMarker[] = "%FIRST-REC%";
constexpr std::size_t kMarkerLength = sizeof kFirstRecordMarker - 1;
// The ten bytes before a record's first text: a 16-bit size, two bytes that are not read, the
// flags at 4, the number of sub-entries at 5 and a 32-bit value at 6.
constexpr std::size_t kRecordHeader = 10;
// A sub-entry begins with a 32-bit link, a 32-bit hit at offset 4 and an extra byte at 9; its
// NUL-ended text follows.
constexpr std::size_t kSubEntryHeader = 10;

struct Result {
    SubjRecord record;
    WORD rank = 0;
};

// The state all the functions here work on. subj_open fills the master table, the key count and
// the open index file; subj_search then replaces the results, which the subj_result functions and
// the reference builders read by position. Searching needs an open engine with at least one key.
struct SubjectEngine {
    bool open = false;
    std::vector<BYTE> master;
    DWORD keys = 0;
    std::unique_ptr<CRomFile> file;
    std::vector<Result> results;
    // Set once a class 1 match without kSubjNotPreferred has been stored; TopicSearch clears it at
    // the start and reads it after both passes.
    bool exactSeen = false;
    // Goes up with every call of subj_search and is not reset by subj_close, so a reference made
    // from an earlier search can be told from a current one.
    DWORD serial = 0;
};

SubjectEngine& S()
{
    static SubjectEngine engine;
    return engine;
}

// A rank packs the class in bits 0 to 2, the plural level in bits 3 and 4 and the score above
// them. Class 1, plural 1 and score 24 give 1 + 8 + 768 = 777, and 777 >> 5 is 24 again.
int RankClass(WORD rank) { return rank & 7; }
int RankPlural(WORD rank) { return (rank >> 3) & 3; }
int RankScore(WORD rank) { return rank >> 5; }

WORD MakeRank(int matchClass, int plural, int score)
{
    // Eleven bits are left for the score in a WORD, so kSubjMaxScore must not pass 2047 or the
    // cast would cut off the top of the score.
    score = std::clamp(score, 0, kSubjMaxScore);
    return static_cast<WORD>((matchClass & 7) | ((plural & 3) << 3) | (score << 5));
}

using indexfile::ReadAt;

bool IsLetter(char c) { return codepage::IsAlpha(static_cast<unsigned char>(c)); }
// strchr also finds the terminating NUL of the list, so a zero character has to be ruled out
// separately.
bool IsRoman(char c) { return std::strchr("IVXLCDM", c) != nullptr && c != 0; }
bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
bool WordEnd(const std::string& t, std::size_t at) { return at >= t.size() || t[at] == ' ' || t[at] == ','; }

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(codepage::ToUpper(static_cast<unsigned char>(c)));
    return text;
}

// ---- finding the blocks ----

std::string RebuildKey(DWORD i) { return indexfile::RebuildMasterKey(S().master.data(), i); }

// Equal when the text ends where the key goes on with a word break, or
// when every character of the key is matched.
int subj_compare_key(const std::string& text, DWORD i)
{
    // The result is -1 when the text sorts before key i, 1 when after, 0 when equal. COLOR equals
    // the key COLOR BAR, because the key goes on with a blank, but sorts before COLORADO.
    const std::string key = RebuildKey(i);
    for (std::size_t k = 0;; ++k) {
        if (k == key.size())
            return k >= text.size() || key.size() == std::size_t{S().master[i * kKeyBytes]} + 5 ? 0 : 1;
        if (k == text.size()) {
            const char c = key[k];
            return c == ' ' || c == '-' || c == ',' ? 0 : -1;
        }
        // Compared as unsigned bytes, so characters above 0x7F sort after the ASCII letters
        // instead of before them.
        const int a = static_cast<unsigned char>(text[k]);
        const int b = static_cast<unsigned char>(key[k]);
        if (a != b)
            return a < b ? -1 : 1;
    }
}

struct BlockRange {
    DWORD first = 0;
    DWORD last = 0;
};

// Gives the range from the first key equal to the text up to the first key after it. With the keys
// A, COLOR, COLOR BAR and DOG, the text COLOR gives 1 to 3, and topic mode widens that by one
// block each way to 0 to 3. At least one key must be loaded, since keys - 1 would wrap at zero.
BlockRange subj_find_blocks(const std::string& text, bool topicMode)
{
    const DWORD keys = S().keys;
    DWORD low = 0;
    DWORD high = keys;
    // A binary search for the first key that does not sort before the text; it relies on the
    // master keys being in ascending order.
    while (low < high) {
        const DWORD mid = (low + high) / 2;
        if (subj_compare_key(text, mid) <= 0)
            high = mid;
        else
            low = mid + 1;
    }
    DWORD last = low;
    // Steps over the run of equal keys, so that last rests on the first greater key, or past the
    // table, which the next line pulls back to the last key.
    while (last < keys && subj_compare_key(text, last) >= 0)
        ++last;
    last = std::min(last, keys - 1);
    DWORD first = last;
    // Walks back over the equal keys from last; without any equal key, first and last stay the
    // same block.
    while (first > 0 && subj_compare_key(text, first - 1) <= 0)
        --first;
    if (topicMode) {
        first = first > 0 ? first - 1 : 0;
        last = std::min(last + 1, keys - 1);
    }
    return {first, last};
}

// The length of a plural ending at `at` ("SES", "ES", "S" before a word
// break, not at a word's first letter), 0 when there is none.
int PluralAt(const std::string& t, std::size_t at)
{
    // The check on the blank before keeps a word that is just "S" from being taken for an ending.
    // In CLASSES, position 4 gives 3 (SES), position 5 gives 2 (ES) and position 6 gives 1 (S).
    if (at == 0 || at >= t.size() || t[at - 1] == ' ')
        return 0;
    for (const char* ending : {"SES", "ES", "S"}) {
        const std::size_t n = std::strlen(ending);
        if (t.compare(at, n, ending) == 0 && WordEnd(t, at + n))
            return static_cast<int>(n);
    }
    return 0;
}

bool FitsOnePass(const BlockRange& range) { return (range.last - range.first + 1) * kSubjBlockBytes <= kSubjMaxReadBytes; }

// A first word typed with a plural ending ("COLORS") sorts past the blocks
// where its singular's headings begin, and many headings can lie between
// them (COLOR BAR ... COLORADO ... COLORS), more than the widening reaches.
// The range reaches down to the blocks of the text without each ending the
// first word may carry ("S", "ES", "SES"), as far as one pass can read.
BlockRange WithSingularBlocks(const std::string& text, BlockRange range, bool topicMode)
{
    const std::size_t wordEnd = std::min(text.find(' '), text.size());
    // CLASSES is looked up as CLASSE, CLASS and CLAS in turn. Asking for ending < wordEnd leaves
    // at least one letter of the word.
    for (std::size_t ending = 1; ending <= 3 && ending < wordEnd; ++ending) {
        const std::size_t at = wordEnd - ending;
        if (PluralAt(text, at) != static_cast<int>(ending))
            continue;
        const std::string singular = text.substr(0, at) + text.substr(wordEnd);
        // Only the lower end moves; the upper end keeps covering the text as it was typed.
        const BlockRange wider{std::min(range.first, subj_find_blocks(singular, topicMode).first), range.last};
        // The last range that could be read whole is kept, because a larger one would be cut at
        // its end, where the typed word's own headings lie.
        if (!FitsOnePass(wider))
            break;
        range = wider;
    }
    return range;
}

// Looks up the first word alone at first, so NEW YORK gets all the blocks for NEW. Only when these
// are too many for one read is the whole text used, which narrows the range.
BlockRange FindBlocksFor(const std::string& text, bool topicMode)
{
    std::size_t cut = text.find_first_of(" -");
    std::string searched = text.substr(0, cut);
    BlockRange range = subj_find_blocks(searched, topicMode);
    if (cut != std::string::npos && !FitsOnePass(range)) {
        // The match skips hyphens, so the blocks are found with the words
        // as blanks separate them: a hyphen would sort past every heading
        // that has a blank in its place.
        searched = text;
        std::replace(searched.begin(), searched.end(), '-', ' ');
        range = subj_find_blocks(searched, topicMode);
    }
    return WithSingularBlocks(searched, range, topicMode);
}

// ---- reading the records ----

// The records of the blocks that lie wholly within the bytes read.
std::vector<SubjRecord> subj_read_blocks(const BlockRange& range)
{
    std::vector<SubjRecord> records;
    // A range larger than one pass is read from its start only, and the records beyond the limit
    // are not seen.
    const DWORD want = std::min<DWORD>((range.last - range.first + 1) * kSubjBlockBytes, kSubjMaxReadBytes);
    std::vector<BYTE> buffer;
    try {
        buffer.assign(want, 0);
    } catch (const std::bad_alloc&) {
        ShowKeywordMessage(">>> Insufficient memory for subject index buffer");
        return records;
    }
    const ULONGLONG start = static_cast<ULONGLONG>(range.first) * kSubjBlockBytes;
    // A short read does not stop the work: the records within the bytes that did arrive are still
    // returned.
    const DWORD got = ReadAt(*S().file, start, buffer.data(), want);
    if (got < want) {
        // The last block of the file may be short; anything else is an error.
        try {
            if (start + got < S().file->GetLength())
                ShowKeywordMessage(">>> Error reading subject index file");
        } catch (CException* error) {
            // GetLength can throw an MFC exception, which is caught by pointer and has to be freed
            // with Delete.
            error->Delete();
            ShowKeywordMessage(">>> Error reading subject index file");
        }
    }
    const BYTE* end = buffer.data() + got;
    // Records are walked from just after the first marker in the buffer; whatever lies before it
    // is passed over. Without a marker there is no known record boundary, so nothing is returned.
    const BYTE* marker = std::search(static_cast<const BYTE*>(buffer.data()), end,
                                     reinterpret_cast<const BYTE*>(kFirstRecordMarker),
                                     reinterpret_cast<const BYTE*>(kFirstRecordMarker) + kMarkerLength);
    if (marker == end) {
        ShowKeywordMessage(">>> First record indicator not found in subject index");
        return records;
    }
    for (const BYTE* at = marker + kMarkerLength; at + 2 <= end;) {
        // The size is signed and counts the whole record from its size field on. Zero or a
        // negative size ends the walk, which would otherwise stand still or run backwards; so does
        // a record that reaches past the bytes read.
        const int size = static_cast<short>(ReadLE16(at));
        if (size <= 0 || at + size > end)
            break;
        SubjRecord record;
        // A record that cannot be parsed is left out, but its size still leads to the next one.
        if (subj_parse_record(at, static_cast<std::size_t>(size), record))
            records.push_back(std::move(record));
        at += size;
    }
    return records;
}

// ---- matching ----

struct Match {
    int matchClass = 1;
    int plural = 0;
    bool hyphen = false;
    bool lowered = false;
};

// Stops on the first letter of the next word, or at the end of the text.
std::size_t SkipWord(const std::string& t, std::size_t at)
{
    while (at < t.size() && t[at] != ' ')
        ++at;
    return at < t.size() ? at + 1 : at;
}

// Walks the query and the key side by side and forgives hyphens, plural endings, missing blanks
// and extra key words. COLOR against COLORS, PRIMARY skips the S as a plural and then meets the
// comma, so it matches in class 1 with plural level 1.
bool subj_match_title(const std::string& q, const std::string& k, BYTE flags, Match& m)
{
    m = {};
    std::size_t i = 0;
    std::size_t j = 0;
    bool pluralSkipped = false;
    // A record flagged kSubjNoPlural refuses a plural difference where the two texts end together;
    // a key that goes on with further words is accepted without this test.
    auto accept = [&] { return !(pluralSkipped && (flags & kSubjNoPlural)); };
    // Every step moves on in one text or ends the match.
    while (true) {
        // A zero stands for the end of either text, so the tests below need no separate bounds
        // checks.
        const char a = i < q.size() ? q[i] : '\0';
        const char b = j < k.size() ? k[j] : '\0';
        if (a != '\0' && a == b) {
            ++i;
            ++j;
            continue;
        }
        // The query has to be used up, but the key may go on after a comma: that part is not
        // compared.
        if (a == '\0' && (b == '\0' || b == ','))
            return accept();
        if (a == '-') {
            ++i;
            m.hyphen = true;
            continue;
        }
        // With the query used up, a hyphen in the key is not skipped but left for the step below,
        // which counts the key as going on. So X matches X-RAY in class 2, not class 1.
        if (b == '-' && a != '\0') {
            ++j;
            m.hyphen = true;
            continue;
        }
        if (const int n = PluralAt(q, i)) {
            i += static_cast<std::size_t>(n);
            m.plural = n;  // the level is the ending's length: S 1, ES 2, SES 3
            pluralSkipped = true;
            continue;
        }
        if (const int n = PluralAt(k, j)) {
            j += static_cast<std::size_t>(n);
            m.plural = n;  // the level is the ending's length: S 1, ES 2, SES 3
            pluralSkipped = true;
            continue;
        }
        if (a == '\0') {
            if (b == ' ' || b == '-') {
                m.hyphen = m.hyphen || b == '-';
                m.matchClass = std::max(m.matchClass, 2);
                return true;
            }
            return false;
        }
        // A blank in only one of the texts is passed over when the other has a letter there: FOOT
        // BALL matches FOOTBALL and stays in class 1. X-RAY against X RAY skips the hyphen first
        // and then the key's blank.
        if (a == ' ' && IsLetter(b)) {
            ++i;
            continue;
        }
        if (b == ' ' && IsLetter(a)) {
            ++j;
            continue;
        }
        // Both texts stand at the start of a word after a blank and differ, so the key's word is
        // skipped as an extra one. HISTORY ART thus finds HISTORY OF ART in class 2. A difference
        // inside a word is no match.
        if (i > 0 && j > 0 && q[i - 1] == ' ' && k[j - 1] == ' ' && b != '\0' && b != ',') {
            j = SkipWord(k, j);
            m.matchClass = std::max(m.matchClass, 2);
            continue;
        }
        return false;
    }
}

// Words of a text up to `stop` (a comma or the end), from `at`.
std::vector<std::string> WordsBetween(const std::string& t, std::size_t at, std::size_t stop)
{
    std::vector<std::string> words;
    while (at < stop) {
        while (at < stop && t[at] == ' ')
            ++at;
        std::size_t end = at;
        while (end < stop && t[end] != ' ')
            ++end;
        if (end > at)
            words.push_back(t.substr(at, end - at));
        at = end;
    }
    return words;
}

// 1 whole word equal (plural endings and hyphens aside), 2 the query word
// is the key word's initial, 3 the query word begins the key word, 0 none.
int subj_match_word(const std::string& q, const std::string& k, bool& plural)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        const char a = i < q.size() ? q[i] : '\0';
        const char b = j < k.size() ? k[j] : '\0';
        if (a == '\0' && b == '\0')
            return 1;
        if (a != '\0' && a == b) {
            ++i;
            ++j;
            continue;
        }
        if (a == '-') {
            ++i;
            continue;
        }
        if (b == '-') {
            ++j;
            continue;
        }
        // The ending must reach the end of the word; the rest of the word is then skipped, and
        // what remains of the other word decides the result.
        if (i > 0 && i < q.size() && PluralAt(q, i) == static_cast<int>(q.size() - i)) {
            plural = true;
            i = q.size();
            continue;
        }
        if (j > 0 && j < k.size() && PluralAt(k, j) == static_cast<int>(k.size() - j)) {
            plural = true;
            j = k.size();
            continue;
        }
        if (a == '\0') {
            if (q.size() == 1)
                return 2;
            return q.size() >= 2 ? 3 : 0;
        }
        return 0;
    }
}

// An empty list gives false, so having no words does not count as having only numerals.
bool AllOf(const std::vector<std::string>& words, bool (*test)(char))
{
    for (const std::string& w : words)
        for (char c : w)
            if (!test(c))
                return false;
    return !words.empty();
}

// Compares texts in the form "SURNAME, GIVEN NAMES". The surname words have to agree in full and
// in order, while the given names only move the class and the score. A key with the same surname
// but other given names is therefore kept, in class 3.
bool subj_match_inverted(const std::string& inv, const std::string& k, BYTE flags, Match& m)
{
    m = {};
    const std::size_t invComma = inv.find(',');
    const std::vector<std::string> surname = WordsBetween(inv, 0, invComma == std::string::npos ? inv.size() : invComma);
    const std::vector<std::string> given =
        invComma == std::string::npos ? std::vector<std::string>{} : WordsBetween(inv, invComma + 1, inv.size());
    const std::size_t keyComma = k.find(',');
    const std::vector<std::string> keySurname = WordsBetween(k, 0, keyComma == std::string::npos ? k.size() : keyComma);
    const std::vector<std::string> keyGiven =
        keyComma == std::string::npos ? std::vector<std::string>{} : WordsBetween(k, keyComma + 1, k.size());
    if (surname.empty() || keySurname.size() < surname.size())
        return false;
    for (std::size_t w = 0; w < surname.size(); ++w) {
        bool plural = false;
        if (subj_match_word(surname[w], keySurname[w], plural) != 1)
            return false;
        if (plural) {
            if (flags & kSubjNoPlural)
                return false;
            // Any plural ending in the surname gives level 1 here, whatever its length; plurals in
            // given names are not recorded.
            m.plural = 1;
        }
    }
    // Further surname words in the key are allowed only when they are all Roman numerals or all
    // digits: HENRY finds HENRY VIII in class 2 but not HENRY STREET.
    if (keySurname.size() > surname.size()) {
        const std::vector<std::string> rest(keySurname.begin() + static_cast<std::ptrdiff_t>(surname.size()),
                                            keySurname.end());
        if (!AllOf(rest, IsRoman) && !AllOf(rest, IsDigitChar))
            return false;
        m.matchClass = std::max(m.matchClass, 2);
    }
    if (given.empty())
        return true;
    std::size_t kw = 0;
    bool skipped = false;
    bool firstComparisonMatched = false;
    // The key's given names are used up from left to right, so the names asked for must appear in
    // the same order, with others allowed between them.
    for (std::size_t g = 0; g < given.size(); ++g) {
        bool first = true;
        while (true) {
            // The key has no given names left for this one, as with JOHN PAUL against JOHN, or
            // with a key that has no given names at all.
            if (kw == keyGiven.size()) {
                m.matchClass = std::max(m.matchClass, 3);
                return true;
            }
            bool plural = false;
            const int r = subj_match_word(given[g], keyGiven[kw++], plural);
            if (first && g == 0)
                firstComparisonMatched = r != 0;
            first = false;
            // The beginning of a name, JO for JOHN, costs score, while a single initial does not.
            if (r == 3)
                m.lowered = true;
            if (r != 0)
                break;
            skipped = true;
        }
    }
    // Names the query left out cost score only when its first given name is not the key's first.
    // KENNEDY, JOHN fits KENNEDY, JOHN FITZGERALD at full score; KENNEDY, FITZGERALD is lowered.
    if ((skipped || kw < keyGiven.size()) && !firstComparisonMatched)
        m.lowered = true;
    return true;
}

// Has to run before subj_insert_result, which packs the class into the rank. It can only raise the
// class number, never improve a match.
void subj_adjust_class(const SubjNormalized& query, BYTE flags, Match& m)
{
    if ((query.juniorRemoved && (flags & kSubjJuniorHeading)) || (query.seniorRemoved && (flags & kSubjSeniorHeading)))
        m.matchClass = std::max(m.matchClass, 3);
}

// Sorts by class, then by plural level, then by higher score, and last by key, so results with the
// same rank come in alphabetical order.
bool RanksBefore(const Result& a, const Result& b)
{
    if (RankClass(a.rank) != RankClass(b.rank))
        return RankClass(a.rank) < RankClass(b.rank);
    if (RankPlural(a.rank) != RankPlural(b.rank))
        return RankPlural(a.rank) < RankPlural(b.rank);
    if (RankScore(a.rank) != RankScore(b.rank))
        return RankScore(a.rank) > RankScore(b.rank);
    return a.record.key < b.record.key;
}

// Five sub-entries on a kSubjRaise record that is not flagged kSubjNotPreferred score 50, then 55,
// then 66; a lowered match makes that 46 and a hyphen 32, each step dropping the fraction. The
// number of sub-entries thus weighs most.
void subj_insert_result(const SubjRecord& record, const Match& m)
{
    int score = static_cast<int>(record.subEntries.size()) * 10;
    if (record.flags & kSubjRaise)
        score = score * 110 / 100;
    if (!(record.flags & kSubjNotPreferred))
        score = score * 120 / 100;
    if (m.lowered)
        score = score * 70 / 100;
    if (m.hyphen)
        score = score * 70 / 100;
    Result result{record, MakeRank(m.matchClass, m.plural, score)};
    std::vector<Result>& results = S().results;
    // upper_bound places a result after those equal to it, so the one found first stays ahead.
    const auto at = std::upper_bound(results.begin(), results.end(), result, RanksBefore);
    // The table holds a bounded number of candidates: a full table takes a
    // better one in place of its last.
    if (results.size() >= static_cast<std::size_t>(kSubjMaxCandidates)) {
        if (at == results.end())
            return;
        results.pop_back();
    }
    try {
        results.insert(at, std::move(result));
    } catch (const std::bad_alloc&) {
        ShowKeywordMessage("Out of Memory");
        return;
    }
    if (m.matchClass == 1 && !(record.flags & kSubjNotPreferred))
        S().exactSeen = true;
}

// Only links and hits are compared, in order; key, heading and entry texts may differ. Two records
// without entries count as the same.
bool SameEntries(const SubjRecord& a, const SubjRecord& b)
{
    if (a.subEntries.size() != b.subEntries.size())
        return false;
    for (std::size_t k = 0; k < a.subEntries.size(); ++k)
        if (a.subEntries[k].link != b.subEntries[k].link || a.subEntries[k].hit != b.subEntries[k].hit)
            return false;
    return true;
}

// Only the first five results are looked at, as they stand at the moment of the call. The inverted
// pass uses this to leave out records that the direct pass has already placed near the top.
bool DuplicatesLeading(const SubjRecord& record)
{
    const std::vector<Result>& results = S().results;
    for (std::size_t k = 0; k < std::min<std::size_t>(5, results.size()); ++k)
        if (SameEntries(results[k].record, record))
            return true;
    return false;
}

// The text after the first "[", up to "]" or the end, in upper case to match the upper-cased
// qualifier: Mercury [planet] gives PLANET.
std::string BracketedPart(const std::string& heading)
{
    const std::size_t open = heading.find('[');
    if (open == std::string::npos)
        return {};
    const std::size_t close = heading.find(']', open);
    return Upper(heading.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
}

// The results ahead of the chosen one each move down a place and keep their order; index must be a
// valid position.
void MoveToFront(std::size_t index)
{
    std::vector<Result>& results = S().results;
    std::rotate(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(index),
                results.begin() + static_cast<std::ptrdiff_t>(index) + 1);
}

// Counts from the front, so it relies on the results being sorted by class.
std::size_t LeadingClassOne()
{
    const std::vector<Result>& results = S().results;
    std::size_t n = 0;
    while (n < results.size() && RankClass(results[n].rank) == 1)
        ++n;
    return n;
}

// Looks for the title as typed and then as an inverted name, collects both into the shared
// results, and finally reorders and trims them.
void TopicSearch(const std::string& typed)
{
    SubjectEngine& s = S();
    s.results.clear();
    s.exactSeen = false;
    std::string title = typed;
    std::string qualifier;
    // MERCURY[PLANET] is split into the title MERCURY and the qualifier PLANET, without its
    // closing bracket. The qualifier takes no part in the search and only decides later which
    // result leads.
    if (const std::size_t open = title.find('['); open != std::string::npos) {
        qualifier = title.substr(open + 1);
        if (!qualifier.empty())
            qualifier.pop_back();
        qualifier = Upper(qualifier);
        title.resize(open);
    }
    const SubjNormalized query = subj_normalize_title(title);
    if (query.text.empty())
        return;
    // A query with a comma already has the surname first, so it skips the direct pass. A single
    // word has no inverted form and skips the second pass.
    const std::string inverted = query.hasComma ? query.text : subj_invert_name(query.text);

    if (!query.hasComma) {
        for (const SubjRecord& record : subj_read_blocks(FindBlocksFor(query.text, true))) {
            Match m;
            if (subj_match_title(query.text, record.key, record.flags, m)) {
                subj_adjust_class(query, record.flags, m);
                subj_insert_result(record, m);
            }
        }
    }
    if (!inverted.empty()) {
        // The comma is kept in the lookup text, so the blocks are sought where the surname ends:
        // KENNEDY, JOHN is looked up as KENNEDY, with its comma.
        const std::string surname = inverted.substr(0, inverted.find(',')) + ",";
        for (const SubjRecord& record : subj_read_blocks(FindBlocksFor(surname, true))) {
            Match m;
            if (subj_match_inverted(inverted, record.key, record.flags, m) && !DuplicatesLeading(record)) {
                subj_adjust_class(query, record.flags, m);
                subj_insert_result(record, m);
            }
        }
    }
    // The class 1 matches here, if any, are all kSubjNotPreferred records. They drop to class 2
    // and are sorted again with the other class 2 results by score, this time without regard to
    // the plural level.
    if (!s.exactSeen) {
        for (Result& r : s.results)
            if (RankClass(r.rank) == 1)
                r.rank = static_cast<WORD>((r.rank & ~7) | 2);
        std::stable_sort(s.results.begin(), s.results.end(), [](const Result& a, const Result& b) {
            if (RankClass(a.rank) != RankClass(b.rank))
                return RankClass(a.rank) < RankClass(b.rank);
            return RankScore(a.rank) > RankScore(b.rank);
        });
    }
    // Moving results within this leading group leaves its size unchanged, so the count still holds
    // for the qualifier step below.
    const std::size_t leading = LeadingClassOne();
    for (std::size_t k = 0; k < leading; ++k) {
        const SubjRecord& r = s.results[k].record;
        if ((r.flags & kSubjMayLead) && (r.key == query.text || (r.flags & kSubjNoPlural))) {
            MoveToFront(k);
            break;
        }
    }
    // Runs after the kSubjMayLead step and so overrides it. The longest common beginning wins and
    // a tie keeps the earlier result: for PLAN, the parts GOD and PLANET share 0 and 4 characters,
    // so the second goes to the front.
    if (!qualifier.empty() && leading > 0) {
        std::size_t best = 0;
        std::size_t bestLength = 0;
        for (std::size_t k = 0; k < leading; ++k) {
            const std::string part = BracketedPart(s.results[k].record.heading);
            std::size_t n = 0;
            while (n < part.size() && n < qualifier.size() && part[n] == qualifier[n])
                ++n;
            if (n > bestLength) {
                best = k;
                bestLength = n;
            }
        }
        if (best != 0)
            MoveToFront(best);
    }
    if (s.results.size() > static_cast<std::size_t>(kSubjMaxResults))
        s.results.resize(kSubjMaxResults);
    // A class 1 result at the front makes the weak ones unnecessary, so everything beyond class 2
    // is cut; otherwise class 3 stays as the best there is.
    if (!s.results.empty() && RankClass(s.results.front().rank) == 1) {
        std::size_t keep = 0;
        while (keep < s.results.size() && RankClass(s.results[keep].rank) <= 2)
            ++keep;
        s.results.resize(keep);
    }
}

}  // namespace

// Reads one record: the header, the key and heading, then the sub-entries. On false the record may
// be partly filled and must not be used.
bool subj_parse_record(const BYTE* bytes, std::size_t available, SubjRecord& record)
{
    record = {};
    // The least a record can hold is its header and two empty texts, each with its NUL.
    if (available < kRecordHeader + 2)
        return false;
    const int declared = static_cast<short>(ReadLE16(bytes));
    // The size is limited to both the declared length and the bytes at hand, and a negative
    // declared length becomes 0, so the text and sub-entry reads below stay within the buffer.
    const std::size_t size = std::min(static_cast<std::size_t>(std::max(declared, 0)), available);
    record.flags = bytes[4];
    const std::size_t count = bytes[5];
    record.value = ReadLE32(bytes + 6);
    std::size_t at = kRecordHeader;
    // Reads a NUL-ended text at `at` and moves past the NUL; fails when no NUL is found before the
    // end of the record.
    auto text = [&](std::string& out) {
        const void* nul = at < size ? std::memchr(bytes + at, 0, size - at) : nullptr;
        if (!nul)
            return false;
        const std::size_t end = static_cast<const BYTE*>(nul) - bytes;
        out.assign(reinterpret_cast<const char*>(bytes + at), end - at);
        at = end + 1;
        return true;
    };
    if (!text(record.key) || !text(record.heading))
        return false;
    for (std::size_t n = 0; n < count; ++n) {
        if (at + kSubEntryHeader > size)
            return false;
        SubjSubEntry entry;
        entry.link = static_cast<LONG>(ReadLE32(bytes + at));
        entry.hit = ReadLE32(bytes + at + 4);
        entry.extra = bytes[at + 9];
        at += kSubEntryHeader;
        if (!text(entry.text))
            return false;
        record.subEntries.push_back(std::move(entry));
    }
    return true;
}

namespace {

// Possessive endings and other apostrophes go.
std::string WithoutApostrophes(const std::string& t)
{
    std::string step;
    for (std::size_t k = 0; k < t.size(); ++k) {
        // KING'S becomes KING, while O'BRIEN only loses the apostrophe and becomes OBRIEN. The
        // text must already be in upper case.
        if (k > 0 && t.compare(k, 2, "'S") == 0 && WordEnd(t, k + 2)) {
            ++k;
            continue;
        }
        if (t[k] != '\'')
            step += t[k];
    }
    return step;
}

// Plural "IES" at the end of a word becomes "Y".
std::string WithPluralIesAsY(const std::string& step)
{
    std::string t;
    for (std::size_t k = 0; k < step.size(); ++k) {
        // CITIES becomes CITY; a word that is just IES stays as it is.
        if (k > 0 && step[k - 1] != ' ' && step.compare(k, 3, "IES") == 0 && WordEnd(step, k + 3)) {
            t += 'Y';
            k += 2;
            continue;
        }
        t += step[k];
    }
    return t;
}

// "JR" or "SR" as a word of its own after the first word goes, with the
// blanks and commas before it and a full stop after it; the first one only.
void RemoveJuniorOrSenior(std::string& t, SubjNormalized& out)
{
    const std::size_t firstBreak = t.find_first_of(" ,");
    // Starting no earlier than position 1 keeps t[k - 1] within the text and leaves the first word
    // alone.
    for (std::size_t k = firstBreak == std::string::npos ? t.size() : std::max<std::size_t>(firstBreak, 1);
         k + 2 <= t.size(); ++k) {
        const bool wordStart = t[k - 1] == ' ' || t[k - 1] == ',' || t[k - 1] == '.';
        if (!wordStart || (t.compare(k, 2, "JR") != 0 && t.compare(k, 2, "SR") != 0))
            continue;
        if (k + 2 < t.size() && t[k + 2] != ' ' && t[k + 2] != '.')
            continue;
        (t[k] == 'J' ? out.juniorRemoved : out.seniorRemoved) = true;
        std::size_t from = k;
        // Takes the blanks and commas in front along, so KING, MARTIN LUTHER, JR. becomes KING,
        // MARTIN LUTHER and keeps its first comma.
        while (from > 0 && (t[from - 1] == ' ' || t[from - 1] == ','))
            --from;
        std::size_t to = k + 2;
        if (to < t.size() && t[to] == '.')
            ++to;
        t.erase(from, to - from);
        return;
    }
}

// Punctuation becomes blanks: letters, digits, hyphens, blanks and bytes
// past ASCII stay, the first comma that is not the last character stays
// (followed by a blank), and a full stop at the end or after a single
// letter goes.
std::string WithoutPunctuation(const std::string& t, SubjNormalized& out)
{
    std::string step;
    bool commaKept = false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const char c = t[k];
        if (c == '-' || IsLetter(c) || IsDigitChar(c) || c == ' ' || static_cast<unsigned char>(c) >= 0x80) {
            step += c == '\t' ? ' ' : c;
            continue;
        }
        if (c == ',') {
            if (!commaKept && k + 1 < t.size()) {
                commaKept = true;
                out.hasComma = true;
                step += ',';
                // SMITH,J becomes SMITH, J, the same spacing that subj_invert_name produces.
                if (t[k + 1] != ' ')
                    step += ' ';
            } else {
                step += ' ';
            }
            continue;
        }
        if (c == '.') {
            if (k + 1 == t.size())
                continue;
            // A full stop directly before a single letter goes without leaving a blank, so U.S.A.
            // becomes USA; in U.S. ARMY the second stop turns into a blank.
            if (IsLetter(t[k + 1]) && (k + 2 >= t.size() || !IsLetter(t[k + 2])))
                continue;
        }
        step += ' ';
    }
    return step;
}

// Runs of blanks become one, and none lead or trail.
std::string WithSingleBlanks(const std::string& step)
{
    std::string t;
    for (char c : step) {
        if (c == ' ' && (t.empty() || t.back() == ' '))
            continue;
        t += c;
    }
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// A leading "A", "AN" or "THE" goes.
void RemoveLeadingArticle(std::string& t)
{
    // The blank in each pattern keeps words such as ANT whole. Only one article goes: THE A TEAM
    // becomes A TEAM.
    for (const char* article : {"A ", "AN ", "THE "})
        if (t.rfind(article, 0) == 0) {
            t.erase(0, std::strlen(article));
            return;
        }
}

} // namespace

SubjNormalized subj_normalize_title(const std::string& title)
{
    SubjNormalized out;
    // So "Humanities's" is HUMANITY.
    std::string t = WithPluralIesAsY(WithoutApostrophes(Upper(title.substr(0, title.find('[')))));
    // Comes before the punctuation step, so the comma in front of JR goes with it. MARTIN KING, JR
    // then has no comma left and can still be inverted as a name.
    RemoveJuniorOrSenior(t, out);
    t = WithSingleBlanks(WithoutPunctuation(t, out));
    if (out.hasComma && t.find(',') == std::string::npos)
        out.hasComma = false;
    // Needs the leading blanks gone already, since the article is looked for at the very start.
    RemoveLeadingArticle(t);
    out.text = t;
    return out;
}

// Turns JOHN KENNEDY into KENNEDY, JOHN. The words must be separated by single blanks, as
// subj_normalize_title leaves them. The result is empty for a single word or where no part would
// be left on one side.
std::string subj_invert_name(const std::string& q)
{
    if (q.find(',') != std::string::npos)
        return q;
    std::vector<std::size_t> starts;
    for (std::size_t k = 0; k < q.size(); ++k)
        if (k == 0 || q[k - 1] == ' ')
            starts.push_back(k);
    if (starts.size() < 2)
        return {};
    auto word = [&](std::size_t w) {
        const std::size_t end = w + 1 < starts.size() ? starts[w + 1] - 1 : q.size();
        return q.substr(starts[w], end - starts[w]);
    };
    std::size_t split = starts.size() - 1;  // the word the part after the split begins with
    // The last particle after the first word decides the split: UNIVERSITY OF CHICAGO becomes
    // CHICAGO, UNIVERSITY OF. Without one, the last word alone goes to the front.
    for (std::size_t w = starts.size() - 1; w >= 1; --w) {
        const std::string particle = word(w);
        if (particle == "OF" || particle == "ON" || particle == "THE" || particle == "FOR" || particle == "DE") {
            split = w + 1;
            break;
        }
    }
    auto romanOnly = [&](std::size_t from) {
        for (std::size_t w = from; w < starts.size(); ++w)
            for (char c : word(w))
                if (!IsRoman(c))
                    return false;
        return from < starts.size();
    };
    // A numeral stays with the name before it: JOHN SMITH III becomes SMITH III, JOHN. LOUIS XIV
    // has nothing left to put after the comma, so it gives no inverted form.
    if (romanOnly(split))
        --split;
    if (split == 0 || split >= starts.size())
        return {};
    const std::string before = q.substr(0, starts[split] - 1);
    const std::string after = q.substr(starts[split]);
    return after + ", " + before;
}

// Loads the whole master index into memory and keeps the subject index file open for reading
// blocks. Returns 1 when open, also when it already was, and 0 after showing a message; open is
// set last, so a failed call can be repeated.
int subj_open()
{
    SubjectEngine& s = S();
    if (s.open)
        return 1;
    const CString folder = ContentServices().GetCDPath(1);
    CFile master;
    if (!master.Open(AppendFileName(folder, "MASTER.NDX"), CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) {
        ShowKeywordMessage(">>> Error opening master index file");
        return 0;
    }
    auto file = std::make_unique<CRomFile>();
    if (!file->Open(AppendFileName(folder, "SSUBJECT.NDX"), CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) {
        ShowKeywordMessage(">>> Error opening sorted subject index file");
        return 0;
    }
    try {
        const ULONGLONG length = master.GetLength();
        s.master.assign(static_cast<std::size_t>(length), 0);
        DWORD done = 0;
        // Read may return fewer bytes than asked for, so it goes on until the file is complete or
        // nothing more comes.
        while (done < length) {
            const UINT got = master.Read(s.master.data() + done, static_cast<UINT>(length - done));
            if (got == 0)
                break;
            done += got;
        }
        if (done < length) {
            ShowKeywordMessage(">>> Error reading master index file");
            s.master.clear();
            return 0;
        }
    } catch (const std::bad_alloc&) {
        ShowKeywordMessage(">>> Insufficient memory for master index");
        return 0;
    } catch (CException* error) {
        error->Delete();
        ShowKeywordMessage(">>> Error reading master index file");
        s.master.clear();
        return 0;
    }
    // The division drops an incomplete entry at the end of the file.
    s.keys = static_cast<DWORD>(s.master.size() / kKeyBytes);
    // An index without a key is refused here because subj_find_blocks counts back from the last
    // key.
    if (s.keys == 0) {
        ShowKeywordMessage(">>> Error reading master index file");
        return 0;
    }
    s.file = std::move(file);
    s.results.reserve(kSubjMaxResults);
    s.open = true;
    return 1;
}

void subj_close()
{
    SubjectEngine& s = S();
    s.file.reset();
    s.master.clear();
    s.results.clear();
    s.keys = 0;
    s.open = false;
}

// Mode 0 runs a topic search: the return value is always 0 and the findings are read through the
// subj_result functions. Any other mode returns the value of the first record whose key is not
// before the title, or 0 when there is none, and leaves the results empty.
DWORD subj_search(const char* title, int mode)
{
    SubjectEngine& s = S();
    // Counted up before anything can fail, so references from the previous search are out of date
    // in every case.
    ++s.serial;
    s.results.clear();
    if (!s.open || !title)
        return 0;
    if (mode == 0) {
        TopicSearch(title);
        return 0;
    }
    const std::string key = subj_normalize_title(title).text;
    for (const SubjRecord& record : subj_read_blocks(subj_find_blocks(key, false)))
        if (record.key >= key)
            return record.value;
    return 0;
}

int subj_result_count() { return static_cast<int>(S().results.size()); }

// The pointer leads into the shared results and holds only until the next search or subj_close; a
// position out of range gives null.
const SubjRecord* subj_result(int n)
{
    return n >= 0 && n < subj_result_count() ? &S().results[static_cast<std::size_t>(n)].record : nullptr;
}

// 0 means there is no such result, since a stored rank has a class of at least 1.
WORD subj_result_rank(int n) { return n >= 0 && n < subj_result_count() ? S().results[static_cast<std::size_t>(n)].rank : 0; }

BOOL subj_get_entry(int n, CSubjectIndexReference& reference)
{
    const SubjRecord* record = subj_result(n);
    if (!record)
        return FALSE;
    reference.SetEntryText(CString(record->heading.c_str()));
    reference.SetTitle(CString(record->heading.c_str()));
    // Value 0 holds the position of the result and value 1 the search it came from;
    // subj_make_references needs both to find the record again.
    reference.SetValue(0, static_cast<DWORD>(n));
    reference.SetValue(1, S().serial);
    return TRUE;
}

// Adds one reference to the list for each sub-entry of the result that the owner stands for. An
// owner from an earlier search adds nothing, because its position may now belong to another
// record.
void subj_make_references(const CSubjectIndexReference& owner, CReferenceList& list)
{
    if (owner.GetValue(1) != S().serial)
        return;
    const SubjRecord* record = subj_result(static_cast<int>(owner.GetValue(0)));
    if (!record)
        return;
    for (std::size_t k = 0; k < record->subEntries.size(); ++k) {
        const SubjSubEntry& entry = record->subEntries[k];
        auto reference = std::make_unique<CSubjectIndexReference>();
        reference->SetType(MEDIA_ARTICLE);
        reference->SetLevel(3);
        reference->SetValue(0, owner.GetValue(0));
        // Here value 1 is the sub-entry's position, not the search serial as in subj_get_entry.
        reference->SetValue(1, static_cast<DWORD>(k));
        reference->SetMediaNoteCode(entry.extra);
        LinkRecord link;
        // Four link values are reserved marks; every other value is taken for an article, whose
        // number is in the low 24 bits.
        const bool isArticle = entry.link != kSubjNoLink && entry.link != kSubjSeeAlso && entry.link != kSubjSee
                               && entry.link != kSubjCrossReference;
        if (isArticle && FindKnownLinkRecord(static_cast<DWORD>(entry.link) & 0xFFFFFF, link))
            ApplyLinkRecord(*reference, link);
        else if (entry.link == kSubjNoLink || isArticle)
            reference->SetLevel(2);
        reference->AddHit(CHit(entry.hit));
        const char* prefix = entry.link == kSubjSeeAlso ? "See also " : entry.link == kSubjSee ? "See " : "";
        std::string title = prefix + entry.text;
        // The limit applies to the prefix and the entry text together.
        if (title.size() > 255)
            title.resize(255);
        reference->SetTitle(CString(title.c_str()));
        reference->SetEntryText(CString(title.c_str()));
        list.AddReference(std::move(reference));
    }
}
