#pragma once
// The word query language: typed text with Boolean and proximity operator
// words ("and", "near5", "notw3", "or", "/t", ...) is upper-cased and
// rewritten by three passes into the normalised form, in which every
// operator is a binary symbol with a count and a bracketed right operand,
// for example CATS&s2(DOGS). The evaluator splits the normalised form at its
// rightmost top-level symbol and evaluates the leaves (terms) word by word.
//
// A query longer than the normalised form allows (2,047 characters) or a
// word or group longer than 255 characters is refused with a message. Bytes
// above 0x7F are classed and upper-cased by the Windows-1252 letter table,
// so typed letters never turn into the normalised form's operator bytes.
//
// Messages (the first parse error of a normalisation only) go through
// ShowKeywordMessage. One thread; one query is normalised at a time.

#include <cstddef>
#include <string>
#include <vector>

inline constexpr std::size_t kQueryMaxNormalised = 2047;
inline constexpr std::size_t kQueryMaxWord = 255;
inline constexpr char kQueryDomainChar = '\xED';

// Scope types: 0 negation, 1 words, 2 sentence, 3 paragraph, 4 section, 5 article.
void query_set_default_scope(int scope);

// 1 with the normalised form, or 0 after showing the error.
int query_normalize(const std::string& query, std::string& normalised);

enum class SplitResult { Term, Split, Error };
struct QuerySplit {
    int code = -1;
    int count = 0;
    std::string left;
    std::string right;
    const char* error = nullptr;  // the message when the counts are wrong
};
// Rightmost top-level operator word of user text.
SplitResult query_split_word(const std::string& text, QuerySplit& split);
// Rightmost top-level operator symbol of normalised text.
SplitResult query_split_symbol(const std::string& text, QuerySplit& split);
std::string query_trim(const std::string& text);
// A scope wrapper spanning the whole text: "s[3](body)".
bool query_parse_scope(const std::string& text, int& type, int& count, std::string& body);
// The symbol of a normalised-form operator code.
const char* query_symbol(int code);

// ---- words of a term ----
bool kw_is_letter(unsigned char c);
bool kw_is_wildcard(unsigned char c);
// The characters between the words of a query taken word by word: the
// separators of a quoted term, the bar and the ampersand.
bool kw_is_query_separator(unsigned char c);
// Length of the word starting at pos (0 when none starts there); quoted
// terms have no groups.
std::size_t kw_next_token(const std::string& term, std::size_t pos, bool quoted = false);
// The words of a term in order ("(...)" groups included whole, unless quoted).
// False (with tooLong) when a word or group passes 255 characters.
bool kw_term_words(const std::string& term, bool quoted, std::vector<std::string>& words);

// The first term after `from` that holds a wildcard character, a wildcard
// at the very start of the text included: its start and end; false when
// there is none.
bool kw_next_wildcard_term(const std::string& query, std::size_t from, std::size_t& start, std::size_t& end);
// Checks a date term and completes it (199# becomes A199#D); a term without
// "#" is left as it is. 0 after showing "Incorrect date search term, ...".
int kw_parse_date_term(const std::string& term, std::string& completed);
