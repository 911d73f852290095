/*
 * Turns a typed query into a normalised form built from operator symbols, and cuts search terms
 * into words for later look-up. query_normalize upper-cases and trims the text, then runs three
 * passes: the first replaces operator words with "&", "|" and scopes such as "w[3](...)", the
 * second spreads negations and scopes inward and lifts "|" above "&", and the third folds each
 * scope into the operator before it. The second and third passes repeat until the text stands
 * still. The passes share the error flags that query_normalize resets, and the default scope has
 * to be set before it runs.
 */
#include "search/rules/query.h"

#include "search/rules/KeywordMessages.h"

#include "platform/core/CodePage.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// Codes 0 to 4 are "and" within the scopes s, p, w, h and a, and 5 to 9 are "without" in the same
// order. 10 and 11 are the plain forms that take the default scope, 12 is "or" and 13 is "/". Both
// kSymbols and PrefixOfCode depend on this numbering.
struct OperatorWord {
    const char* word;
    int code;
};

// Tried in this order at each position.
constexpr OperatorWord kOperatorWords[] = {
    {"andw", 2}, {"nearw", 2}, {"&w", 2},   {"ands", 0}, {"nears", 0}, {"&s", 0},
    {"andp", 1}, {"nearp", 1}, {"&p", 1},   {"andh", 3}, {"nearh", 3}, {"&h", 3},
    {"anda", 4}, {"neara", 4}, {"&a", 4},   {"and", 10}, {"near", 10}, {"&", 10},
    {"or", 12},  {"|", 12},    {"withoutw", 7}, {"notw", 7}, {"!w", 7},
    {"withouts", 5}, {"nots", 5}, {"!s", 5}, {"withoutp", 6}, {"notp", 6}, {"!p", 6},
    {"withouth", 8}, {"noth", 8}, {"!h", 8}, {"withouta", 9}, {"nota", 9}, {"!a", 9},
    {"without", 11}, {"not", 11}, {"!", 11}, {"/", 13},
};

// Which characters begin one of the operator words above.
constexpr std::array<bool, 256> kOperatorStarts = [] {
    // Derived from the table itself, so a new operator row needs no second edit here. The table
    // words are lower case, so a character must be lowered before it is looked up.
    std::array<bool, 256> starts{};
    for (const OperatorWord& row : kOperatorWords)
        starts[static_cast<unsigned char>(row.word[0])] = true;
    return starts;
}();

// Indexed by operator code. The letters are lower case on purpose: query_normalize upper-cases the
// query first, so a "&w" in the working text was written by a pass, whereas a typed "&W" no longer
// matches it.
constexpr const char* kSymbols[16] = {"&s", "&p", "&w", "&h", "&a", "!s", "!p", "!w",
                                      "!h", "!a", "&",  "!",  "|",  "\xED", "", ""};

// Indexed by scope type: 0 is negation, 1 to 5 are the scopes w, s, p, h and a. This order differs
// from that of the operator codes, so PrefixOfCode has to translate between them.
constexpr const char* kPrefixes[6] = {"n[", "w[", "s[", "p[", "h[", "a["};

// An index into kPrefixes, so 2 makes a plain "and" mean "&s".
int g_defaultScope = 2;
bool g_errorShown = false;
bool g_failed = false;

// Only the first error of a query reaches the user, but each one sets g_failed, which makes
// query_pass1 return at once and ends query_settle. The flags stay set until the next
// query_normalize.
void query_error(const char* message)
{
    if (!g_errorShown) {
        char text[256];
        std::snprintf(text, sizeof text, "%s", message);
        ShowKeywordMessage(text);
        g_errorShown = true;
    }
    g_failed = true;
}

bool IsOperatorChar(unsigned char c) { return c == '&' || c == '!' || c == '|' || c == 0xEC || c == 0xED; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The word must already be lower case, as only the text is lowered. `at` must not pass the end of
// the text, because the unsigned subtraction would wrap.
bool StartsWithNoCase(const std::string& text, std::size_t at, const char* word)
{
    const std::size_t n = std::strlen(word);
    if (text.size() - at < n)
        return false;
    for (std::size_t k = 0; k < n; ++k) {
        if (codepage::ToLower(static_cast<unsigned char>(text[at + k])) != static_cast<unsigned char>(word[k]))
            return false;
    }
    return true;
}

// The count after an operator: its digits as an 8-bit number.
int ReadCount(const std::string& text, std::size_t& at)
{
    // Only the low eight bits survive, so 300 becomes 44. Without digits the count is 0 and `at`
    // does not move.
    unsigned value = 0;
    while (at < text.size() && IsDigit(static_cast<unsigned char>(text[at])))
        value = value * 10 + static_cast<unsigned>(text[at++] - '0');
    return static_cast<int>(value & 0xFF);
}

const char* CountError(const std::string& text)
{
    int open = 0;
    int close = 0;
    int quotes = 0;
    for (char c : text) {
        open += c == '(';
        close += c == ')';
        quotes += c == '"';
    }
    if (close > open)
        return "Missing left parenthesis";
    if (open > close)
        return "Missing right parenthesis";
    if (quotes % 2)
        return "Missing quotation mark";
    return nullptr;
}

// Inserted parts are not scanned again, so a "%" typed in the query comes through unchanged, which
// printf-style nesting of the results would not guarantee.
std::string Format(const char* format, std::initializer_list<std::string> parts)
{
    // Every placeholder of the formats below is "%s"; counts come as text.
    std::string out;
    auto part = parts.begin();
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && p[1] == 's' && part != parts.end()) {
            out += *part++;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string N(int count) { return std::to_string(count); }

const char* PrefixOfCode(int code)
{
    switch (code) {
    case 0: case 5: return "s[";
    case 1: case 6: return "p[";
    case 2: case 7: return "w[";
    case 3: case 8: return "h[";
    case 4: case 9: return "a[";
    default: return kPrefixes[g_defaultScope];
    }
}

// Rewrites operator words as symbols and scopes: "CAT ANDW3 DOG" becomes "CAT & w[3](DOG)", and
// "CAT NOTP2 DOG" becomes "CAT & n[0](p[2](DOG))". Expressing "without" as a negated scope lets
// the second pass treat it with the same rules as the others.
std::string query_pass1(const std::string& text)
{
    if (g_failed)
        return {};
    int type = 0;
    int count = 0;
    std::string body;
    if (query_parse_scope(text, type, count, body))
        return Format("%s%s](%s)", {kPrefixes[type], N(count), query_pass1(body)});
    QuerySplit split;
    const SplitResult result = query_split_word(text, split);
    if (result == SplitResult::Error) {
        query_error(split.error);
        return {};
    }
    if (result == SplitResult::Term)
        return text;
    // The split is at the last operator, so all operators rank equally and group from the left: "A
    // OR B AND C" is read as (A OR B) AND C.
    const std::string left = query_pass1(split.left);
    const std::string right = query_pass1(split.right);
    const int c = split.code;
    if (c <= 4 || c == 10)
        return Format("%s %s %s%s](%s)", {left, "&", PrefixOfCode(c), N(split.count), right});
    if ((c >= 5 && c <= 9) || c == 11)
        return Format("%s %s %s0](%s%s](%s))", {left, "&", "n[", PrefixOfCode(c), N(split.count), right});
    return Format("%s %s (%s)", {left, kSymbols[c], right});
}

bool SplitsAtSymbol(const std::string& text, QuerySplit& split)
{
    return query_split_symbol(text, split) == SplitResult::Split;
}

// Pushes a scope one level down, onto both sides of the operator in its body, so that scopes end
// up around single terms: "s[0](A|B)" becomes "s[0](A)| s[0](B)". A body without an operator keeps
// its scope.
std::string query_distribute_scope(int type, int count, const std::string& body)
{
    int innerType = 0;
    int innerCount = 0;
    std::string innerBody;
    // Two negations cancel, so "n[0](n[0](X))" gives X.
    if (type == 0 && query_parse_scope(body, innerType, innerCount, innerBody) && innerType == 0)
        return innerBody;
    QuerySplit split;
    if (SplitsAtSymbol(body, split)) {
        // De Morgan's rule: negating both sides turns "&" into "|" and any other operator into
        // "&". Thus "n[0](A|B)" becomes "n[0](A)& n[0](B)".
        if (type == 0) {
            const char* op = split.code == 10 ? "|" : "&";
            return Format("%s%s](%s)%s %s%s](%s)", {"n[", N(count), split.left, op, "n[", N(count), split.right});
        }
        return Format("%s%s](%s)%s %s%s](%s)", {kPrefixes[type], N(count), split.left, query_symbol(split.code),
                                                 kPrefixes[type], N(count), split.right});
    }
    return Format("%s%s](%s)", {kPrefixes[type], N(count), body});
}

// Lifts "|" above "&" and flattens nested chains so that they lean left. The right side is written
// in brackets while the left may stand bare, because the text is later split at its last operator
// and the left side falls together again by itself.
std::string query_distribute_and(int c, int count, const std::string& l, const std::string& r)
{
    QuerySplit ls;
    QuerySplit rs;
    const bool lSplits = SplitsAtSymbol(l, ls);
    const bool rSplits = SplitsAtSymbol(r, rs);
    // "A|B" joined by "&" with C becomes "(A&0(C))|(B&0(C))". The right side is copied here, which
    // is how a short query can outgrow the limit that query_settle checks.
    if (c == 10 && lSplits && ls.code == 12)
        return Format("(%s%s%s(%s))%s(%s%s%s(%s))", {ls.left, "&", N(count), r, "|", ls.right, "&", N(count), r});
    if (rSplits) {
        if (c == 10 && rs.code == 12)
            return Format("(%s%s%s(%s))%s(%s%s%s(%s))", {l, "&", N(count), rs.left, "|", l, "&", N(count), rs.right});
        // A bracketed chain on the right is opened, so A with "B&0(C)" becomes "A&0(B)&0(C)". The
        // inner operator keeps its own count.
        if (c == 10 && rs.code == 10)
            return Format("%s%s%s(%s)%s%s(%s)", {l, "&", N(count), rs.left, "&", N(rs.count), rs.right});
        if (c == 12 && rs.code == 12)
            return Format("%s%s(%s)%s(%s)", {l, "|", rs.left, "|", rs.right});
    }
    if (lSplits) {
        if (c == 10 && ls.code == 10)
            return Format("%s%s%s(%s)%s%s(%s)", {ls.left, "&", N(ls.count), ls.right, "&", N(count), r});
        if (c == 12 && ls.code == 12)
            return Format("%s%s(%s)%s(%s)", {ls.left, "|", ls.right, "|", r});
    }
    if (c == 12 || c == 13)
        return Format("%s%s(%s)", {l, query_symbol(c), r});
    return Format("%s%s%s(%s)", {l, query_symbol(c), N(count), r});
}

// One step of a pass over the symbol form: a scope's body is stepped and
// handed to `scoped`; else the text is split at its last operator and both
// sides, stepped, are handed to `joined`. A term stays as it is; a count
// error is shown and leaves the text as it is.
template <class Scoped, class Joined>
std::string StepOverSymbols(const std::string& text, std::string (*step)(const std::string&), Scoped scoped,
                            Joined joined)
{
    // The scope test comes first because the operators inside a scope are bracketed: the splitter
    // would see a plain term and the body would never be stepped.
    int type = 0;
    int count = 0;
    std::string body;
    if (query_parse_scope(text, type, count, body))
        return scoped(type, count, step(body));
    QuerySplit split;
    const SplitResult result = query_split_symbol(text, split);
    if (result == SplitResult::Error) {
        query_error(split.error);
        return text;
    }
    if (result == SplitResult::Term)
        return text;
    return joined(split.code, split.count, step(split.left), step(split.right));
}

std::string query_pass2_step(const std::string& text)
{
    return StepOverSymbols(text, query_pass2_step, query_distribute_scope, query_distribute_and);
}

// Folds a scope on the right into the operator before it, so "CAT&0(w[3](DOG))" becomes
// "CAT&w3(DOG)". The scope's count replaces that of the operator.
std::string query_make_operator(int c, int count, const std::string& l, const std::string& r)
{
    int type = 0;
    int scopeCount = 0;
    std::string body;
    if (query_parse_scope(r, type, scopeCount, body)) {
        // Both tables are indexed by scope type. Entry 0 flips the sense: "&" before a negation
        // becomes "!", and "!" before a negation becomes "&".
        static constexpr const char* kWithout[6] = {"&", "!w", "!s", "!p", "!h", "!a"};
        static constexpr const char* kWith[6] = {"!", "&w", "&s", "&p", "&h", "&a"};
        const bool without = (c >= 5 && c <= 9) || c == 11;
        return Format("%s%s%s(%s)", {l, without ? kWithout[type] : kWith[type], N(scopeCount), body});
    }
    if (c == 12 || c == 13)
        return Format("%s%s(%s)", {l, query_symbol(c), r});
    return Format("%s%s%s(%s)", {l, query_symbol(c), N(count), r});
}

// One step may leave a scope for the next: "CAT&0(n[0](p[2](DOG)))" first becomes
// "CAT!0(p[2](DOG))" and only in the following round "CAT!p2(DOG)". A scope with no operator
// before it is written back unchanged.
std::string query_pass3_step(const std::string& text)
{
    return StepOverSymbols(
        text, query_pass3_step,
        [](int type, int count, const std::string& body) {
            return Format("%s%s](%s)", {kPrefixes[type], N(count), body});
        },
        query_make_operator);
}

// Applies a step until the text no longer changes; false when it grows past
// the normalised form's room or does not settle.
template <typename Step>
bool query_settle(std::string& text, Step step)
{
    // The length is tested before each step, so an oversized text is not expanded further. A
    // failed step also returns true, so the caller has to test g_failed as well.
    for (int round = 0; round < 64; ++round) {
        if (text.size() > kQueryMaxNormalised)
            return false;
        std::string next = step(text);
        if (g_failed)
            return true;
        if (next == text)
            return true;
        text = std::move(next);
    }
    return false;
}

bool IsSeparator(unsigned char c, bool quoted)
{
    static constexpr const char kSeparators[] = " ,:;!\"'[]{}/@%^<=>_`";
    // strchr would find the terminating zero of the list, so a zero character has to be turned
    // away first.
    if (c == 0)
        return false;
    if (quoted && (c == '(' || c == ')'))
        return true;
    return std::strchr(kSeparators, c) != nullptr || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool kw_is_query_separator(unsigned char c)
{
    return IsSeparator(c, true) || c == '|' || c == '&';
}

// Type 0 is refused because it is the negation prefix and would turn every plain "and" into a
// "without". A value out of range leaves the current scope in place.
void query_set_default_scope(int scope)
{
    if (scope >= 1 && scope <= 5)
        g_defaultScope = scope;
}

const char* query_symbol(int code) { return code >= 0 && code < 16 ? kSymbols[code] : ""; }

// Removes blanks and enclosing bracket pairs until neither is left: " ( (A) ) " gives "A", and
// "()" gives an empty string. "(A)&(B)" stays whole, since its first bracket closes before the
// end.
std::string query_trim(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    for (;;) {
        while (begin < end && IsSpace(static_cast<unsigned char>(text[begin])))
            ++begin;
        while (end > begin && IsSpace(static_cast<unsigned char>(text[end - 1])))
            --end;
        if (end - begin < 2 || text[begin] != '(' || text[end - 1] != ')')
            break;
        // The first "(" must stay open until the last character.
        int depth = 0;
        bool closedEarly = false;
        for (std::size_t k = begin; k < end - 1; ++k) {
            depth += text[k] == '(';
            depth -= text[k] == ')';
            if (depth == 0) {
                closedEarly = true;
                break;
            }
        }
        if (closedEarly)
            break;
        ++begin;
        --end;
    }
    return text.substr(begin, end - begin);
}

namespace {

// The scope whose prefix stands at `at` in the text, -1 when none does.
int ScopePrefixAt(const std::string& text, std::size_t at)
{
    // `at` may equal the text's length, which matches nothing, but must not exceed it, or compare
    // throws.
    for (int k = 0; k < 6; ++k)
        if (text.compare(at, 2, kPrefixes[k]) == 0)
            return k;
    return -1;
}

// Whether a scope's prefix can begin the text once trimmed: the first
// character that is neither a blank nor a "(" begins it.
bool MayOpenScope(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && (IsSpace(static_cast<unsigned char>(text[at])) || text[at] == '('))
        ++at;
    return ScopePrefixAt(text, at) >= 0;
}

} // namespace

// Accepts a text only if one scope covers all of it, and leaves the outputs untouched otherwise.
// "w[3](DOG)" gives type 1, count 3 and body "DOG"; "w[3](A)&0(B)" is refused and left to the
// operator split.
bool query_parse_scope(const std::string& text, int& type, int& count, std::string& body)
{
    // A cheap look at the first characters that spares most texts the copy made by query_trim.
    if (!MayOpenScope(text))
        return false;
    const std::string t = query_trim(text);
    const int found = ScopePrefixAt(t, 0);
    if (found < 0)
        return false;
    const std::size_t close = t.find(']');
    if (close == std::string::npos || close + 1 >= t.size() || t[close + 1] != '(' || t.back() != ')')
        return false;
    std::size_t at = 2;
    const int value = ReadCount(t, at);
    // Only digits may stand between the square brackets; none at all reads as count 0.
    if (at != close)
        return false;
    int depth = 0;
    // The bracket opened after "]" must close at the very last character, otherwise something
    // follows the scope.
    for (std::size_t k = close + 1; k < t.size(); ++k) {
        depth += t[k] == '(';
        depth -= t[k] == ')';
        if (depth == 0 && k != t.size() - 1)
            return false;
    }
    type = found;
    count = value;
    body = query_trim(t.substr(close + 2, t.size() - close - 3));
    return true;
}

namespace {

// An operator found in a query: its code, its count and where its word
// (with the count) ends.
struct OperatorAt {
    int code = 0;
    int count = 0;
    std::size_t after = 0;
};

enum class OperatorStep { Next, Found, Stop };

// Splits the trimmed text at the last operator outside brackets and quotes:
// `find` is offered each such place from the end and says whether an
// operator stands there (filling it in), or that the search stops. Without
// one the text is a term, or the count error it holds.
template <class Find>
SplitResult SplitAtLastOperator(const std::string& text, QuerySplit& split, Find find)
{
    const std::string t = query_trim(text);
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = t.size(); i-- > 0;) {
        const char c = t[i];
        // The scan runs backwards, so ")" opens a level and "(" closes it. An unmatched "(" makes
        // the depth negative, which also bars splitting to its left.
        if (c == ')')
            ++depth;
        else if (c == '(')
            --depth;
        else if (c == '"')
            quoted = !quoted;
        if (depth != 0 || quoted)
            continue;
        OperatorAt found;
        const OperatorStep step = find(t, i, found);
        if (step == OperatorStep::Stop)
            break;
        if (step == OperatorStep::Next)
            continue;
        split.code = found.code;
        split.count = found.count;
        split.left = query_trim(t.substr(0, i));
        split.right = query_trim(t.substr(std::min(found.after, t.size())));
        return SplitResult::Split;
    }
    // Brackets and quotes are counted only once no operator is found. In "(A & B" the split
    // succeeds first, and the error appears when the left side "(A" is split in its turn.
    split.error = CountError(t);
    return split.error ? SplitResult::Error : SplitResult::Term;
}

} // namespace

SplitResult query_split_word(const std::string& text, QuerySplit& split)
{
    return SplitAtLastOperator(text, split, [](const std::string& t, std::size_t i, OperatorAt& found) {
        // Most characters begin no operator word: they are passed at once.
        if (!kOperatorStarts[codepage::ToLower(static_cast<unsigned char>(t[i]))])
            return OperatorStep::Next;
        for (const OperatorWord& row : kOperatorWords) {
            // An operator spelled with letters, and "/", needs a blank or ")" before it, so the
            // "and" in "HAND" is passed over. The symbols "&", "!" and "|" may touch the word
            // before them.
            const char first = row.word[0];
            const bool symbolForm = first == '&' || first == '!' || first == '|';
            if (!symbolForm && !(i > 0 && (t[i - 1] == ' ' || t[i - 1] == ')')))
                continue;
            const std::size_t length = std::strlen(row.word);
            // At least one character must follow the operator, so "CAT &" remains a term.
            if (length >= t.size() - i || !StartsWithNoCase(t, i, row.word))
                continue;
            std::size_t after = i + length;
            const int count = ReadCount(t, after);
            const char last = row.word[length - 1];
            const bool endsInSymbol = last == '/' || last == '&' || last == '!' || last == '|';
            // A form ending in a letter needs a blank after its count, which keeps "ANDES" whole.
            // It also makes "&WALK" fail as "&w" and go on to match the plain "&" further down the
            // table.
            if (!endsInSymbol && !(after < t.size() && IsSpace(static_cast<unsigned char>(t[after]))))
                continue;
            found = OperatorAt{row.code, count, after};
            return OperatorStep::Found;
        }
        return OperatorStep::Next;
    });
}

SplitResult query_split_symbol(const std::string& text, QuerySplit& split)
{
    return SplitAtLastOperator(text, split, [](const std::string& t, std::size_t i, OperatorAt& found) {
        if (!IsOperatorChar(static_cast<unsigned char>(t[i])))
            return OperatorStep::Next;
        // An operator needs a left side, so a symbol at the very start leaves the text a term.
        if (i == 0)
            return OperatorStep::Stop;
        int code = 14;
        std::size_t length = 1;
        // The two-character symbols come before the bare "&" and "!" in the table; otherwise "&w3"
        // would match "&" and lose both its scope and its count.
        for (int k = 0; k < 16; ++k) {
            const std::size_t n = std::strlen(kSymbols[k]);
            if (n == 0 || t.compare(i, n, kSymbols[k]) == 0) {
                code = k;
                length = n ? n : 1;
                break;
            }
        }
        found.code = code;
        found.after = i + length;
        found.count = ReadCount(t, found.after);
        return OperatorStep::Found;
    });
}

// Answers 1 with the normalised text, or 0 with an empty one after a message. An empty query is no
// error: it gives 1 and an empty text.
int query_normalize(const std::string& query, std::string& normalised)
{
    g_errorShown = false;
    g_failed = false;
    normalised.clear();
    if (query.size() > kQueryMaxNormalised) {
        query_error("The query is too long.");
        return 0;
    }
    // Upper-casing has to come before the first pass, because lower-case prefixes and symbols then
    // mark what the passes themselves wrote.
    std::string text = query;
    for (char& c : text)
        c = static_cast<char>(codepage::ToUpper(static_cast<unsigned char>(c)));
    text = query_trim(text);
    text = query_pass1(text);
    if (g_failed)
        return 0;
    // Scopes must have settled around their terms before the third pass folds them into operators.
    // If a pass has already shown an error, query_error adds no second message.
    if (!query_settle(text, query_pass2_step) || g_failed || !query_settle(text, query_pass3_step) || g_failed || text.size() > kQueryMaxNormalised) {
        query_error("The query is too long.");
        return 0;
    }
    normalised = text;
    return 1;
}

bool kw_is_letter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c > 0x7F && codepage::IsAlpha(c));
}

bool kw_is_wildcard(unsigned char c) { return c == '*' || c == '?' || c == '#'; }

// Gives the length of the token that starts exactly at `pos`, or 0 when none can start there.
// Reading past the end yields 0, so the looks ahead need no bounds checks.
std::size_t kw_next_token(const std::string& term, std::size_t pos, bool quoted)
{
    auto at = [&](std::size_t k) -> unsigned char { return k < term.size() ? static_cast<unsigned char>(term[k]) : 0; };
    const unsigned char c = at(pos);
    const unsigned char before = pos == 0 ? ' ' : at(pos - 1);
    if (c == 0)
        return 0;
    // Outside quotes a bracketed group is one token up to its matching ")", or up to the end of
    // the term when it is not closed.
    if (c == '(' && !quoted) {
        int depth = 0;
        std::size_t k = pos;
        for (; k < term.size(); ++k) {
            depth += term[k] == '(';
            depth -= term[k] == ')';
            if (depth == 0)
                return k - pos + 1;
        }
        return term.size() - pos;
    }
    std::size_t k = pos;
    if (kw_is_letter(c) || kw_is_wildcard(c)) {
        while (k < term.size()) {
            const unsigned char d = at(k);
            if (!(kw_is_letter(d) || IsDigit(d) || kw_is_wildcard(d) || d == '&' || d == '.' || d == '\''))
                break;
            ++k;
        }
        return k - pos;
    }
    // "$" and "+" belong to a number when a digit follows; "-" must also stand at the start or
    // after a blank, so the hyphen in "1990-95" is no minus sign.
    const bool number = IsDigit(c) || ((c == '$' || c == '+') && IsDigit(at(pos + 1)))
                        || (c == '-' && IsSpace(before) && IsDigit(at(pos + 1)));
    if (!number)
        return 0;
    ++k;
    while (k < term.size()) {
        const unsigned char d = at(k);
        if (kw_is_letter(d) || IsDigit(d) || d == '#' || d == '*' || d == '?' || d == '%' || d == '\'') {
            // Punctuation stays in a number only before another digit: "1,000." gives "1,000" and
            // leaves the last dot.
            ++k;
        } else if ((d == ',' || d == '.' || d == ':' || d == '/') && IsDigit(at(k + 1))) {
            ++k;
        } else {
            break;
        }
    }
    return k - pos;
}

// Collects the words of a term in order. It answers false as soon as a word exceeds kQueryMaxWord,
// with the earlier words still in the list; a character that can start no token ends the term
// quietly with true.
bool kw_term_words(const std::string& term, bool quoted, std::vector<std::string>& words)
{
    words.clear();
    auto at = [&](std::size_t k) -> unsigned char { return k < term.size() ? static_cast<unsigned char>(term[k]) : 0; };
    auto endsTerm = [&](std::size_t k) { return at(k) == '.' && (at(k + 1) == 0 || IsSpace(at(k + 1))); };
    std::size_t pos = 0;
    bool first = true;
    while (pos < term.size()) {
        // Skip to the next word.
        while (pos < term.size()) {
            const unsigned char c = at(pos);
            if (IsSeparator(c, quoted) || endsTerm(pos)) {
                ++pos;
                continue;
            }
            const bool plusLike = c == '-' || c == '+' || c == '$';
            if (first) {
                if (plusLike && !IsDigit(at(pos + 1))) {
                    ++pos;
                    continue;
                }
                break;
            }
            const unsigned char before = pos == 0 ? ' ' : at(pos - 1);
            // A sign after a blank and before a digit starts a number and must not be skipped.
            // Elsewhere it only separates: "WELL-KNOWN" gives two words, and "1990-95" gives 1990
            // and 95.
            if (IsDigit(at(pos + 1)) && IsSpace(before))
                break;
            if (plusLike) {
                ++pos;
                continue;
            }
            break;
        }
        if (pos >= term.size())
            break;
        const std::size_t length = kw_next_token(term, pos, quoted);
        if (length == 0)
            break;
        if (length > kQueryMaxWord)
            return false;
        words.push_back(term.substr(pos, length));
        pos += length;
        first = false;
    }
    return true;
}

// Finds the next word holding a wildcard as the half-open range from `start` to `end`: in
// "CAT|DO*S&0(X)" searched from 0 it gives 4 and 8, which is "DO*S". `start` never goes before
// `from`, so passing the last `end` as `from` moves on without overlap.
bool kw_next_wildcard_term(const std::string& query, std::size_t from, std::size_t& start, std::size_t& end)
{
    auto separator = [](unsigned char c) { return kw_is_query_separator(c); };
    std::size_t wild = from;
    while (wild < query.size() && !kw_is_wildcard(static_cast<unsigned char>(query[wild])))
        ++wild;
    if (wild >= query.size())
        return false;
    start = wild;
    while (start > from && !separator(static_cast<unsigned char>(query[start - 1])))
        --start;
    end = wild;
    while (end < query.size() && !separator(static_cast<unsigned char>(query[end])))
        ++end;
    return true;
}

// A "#" marks a date term; a term without one passes unchanged with 1. "19##" is completed to
// "A19##D" and "B4#" to "B4#C". On failure a message is shown, the answer is 0 and `completed`
// still holds the term as given.
int kw_parse_date_term(const std::string& term, std::string& completed)
{
    completed = term;
    const bool hash = term.find('#') != std::string::npos;
    const bool other = term.find_first_of("*?") != std::string::npos;
    if (!hash)
        return 1;
    auto fail = [&]() {
        char text[320];
        // Cutting the term to 280 characters leaves room in the buffer for the message text and
        // its closing line break.
        std::snprintf(text, sizeof text, "Incorrect date search term, %s\n", term.substr(0, 280).c_str());
        ShowKeywordMessage(text);
        return 0;
    };
    if (other)
        return fail();
    std::string out;
    std::size_t k = 0;
    char era = 'A';
    if (!term.empty() && (term[0] == 'A' || term[0] == 'a' || term[0] == 'B' || term[0] == 'b')) {
        era = static_cast<char>(codepage::ToUpper(static_cast<unsigned char>(term[0])));
        out += term[0];
        k = 1;
    } else {
        out += 'A';
    }
    // Whatever follows the digits and "#" may only be a single closing C or D; anything else is
    // refused.
    while (k < term.size() && (IsDigit(static_cast<unsigned char>(term[k])) || term[k] == '#'))
        out += term[k++];
    if (k == term.size()) {
        out += era == 'A' ? 'D' : 'C';
    } else if (k + 1 == term.size() && (term[k] == 'C' || term[k] == 'c' || term[k] == 'D' || term[k] == 'd')) {
        out += static_cast<char>(codepage::ToUpper(static_cast<unsigned char>(term[k])));
    } else {
        return fail();
    }
    completed = out;
    return 1;
}
