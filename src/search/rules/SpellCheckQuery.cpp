/*
 * Breaks a query into its words, drops those the stop words or keyword index already know, and
 * keeps the rest when the engine has suggestions for them. The constructor builds that list once.
 * ReplaceWord then rewrites m_query and finds each word again by its text, since stored positions
 * would shift with every correction. Go applies one correction at m_current and advances unless it
 * was refused.
 */
#include "search/rules/SpellCheckQuery.h"

#include "search/rules/keyword.h"
#include "search/rules/SearchQueryText.h"
#include "search/rules/query.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsSignBeforeText(const std::string& text, std::size_t pos)
{
    const char c = text[pos];
    if (c != '-' && c != '+' && c != '$')
        return false;
    // A sign directly before a digit stays with the number: "-5" keeps it, while "-cat" and a sign
    // that ends the text are passed over.
    return pos + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos + 1]));
}

std::size_t SkipBetweenWords(const std::string& text, std::size_t pos)
{
    while (pos < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (kw_is_query_separator(c) || c == '(' || c == ')' || IsSignBeforeText(text, pos))
            ++pos;
        else if (c == '.' && pos + 2 == text.size() && text[pos + 1] == ' ')
            pos += 2;
        else
            break;
    }
    return pos;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsLowerLetter(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }

bool IsWordEdge(const std::string& text, std::size_t pos)
{
    if (pos >= text.size())
        return true;
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    return kw_is_query_separator(c) || c == '(' || c == ')';
}

// The first two characters decide. For "GENE" as replacement, "gnee" gives "gene", "Gnee" gives
// "Gene", and "GNEE" leaves the replacement as it came.
std::string InCaseOf(const std::string& occurrence, const std::string& replacement)
{
    if (!occurrence.empty() && IsLowerLetter(occurrence[0]))
        return Lower(replacement);
    if (occurrence.size() > 1 && IsLowerLetter(occurrence[1]) && !replacement.empty())
        return replacement.substr(0, 1) + Lower(replacement.substr(1));
    return replacement;
}

bool EqualNoCase(const std::string& text, std::size_t pos, const std::string& word)
{
    if (pos + word.size() > text.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[pos + i])) != std::toupper(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

} // namespace

SpellCheckQuery::SpellCheckQuery(const std::string& query)
    : m_query(query)
{
    Collect(m_query);
}

// Splits at operators until no split is left; going left before right keeps m_words in query
// order.
void SpellCheckQuery::Collect(const std::string& text)
{
    QuerySplit split;
    if (query_split_word(text, split) == SplitResult::Split) {
        Collect(split.left);
        Collect(split.right);
        return;
    }
    CollectWords(text);
}

void SpellCheckQuery::CollectWords(const std::string& text)
{
    std::size_t pos = SkipBetweenWords(text, 0);
    // m_words is shared by all pieces, so the limit holds for the whole query.
    while (pos < text.size() && m_words.size() < kMaxUnknownWords) {
        const std::size_t length = kw_next_token(text, pos, true);
        if (length == 0)
            break;
        // Only the stored word is cut; pos moves on by the full length, so the tail of a long word
        // is not taken for another word.
        const std::string word = Upper(text.substr(pos, std::min(length, kMaxWordLength)));
        pos = SkipBetweenWords(text, pos + length);
        // Stop words are compared byte for byte, which is why the word is put in capitals first.
        if (HoldsWildcard(word) || dropword_find(word.c_str()) || kw_find_keyword(word.c_str()))
            continue;
        const KwList* list = kw_spell_check(word.c_str());
        if (!list)
            continue;
        UnknownWord unknown{word, {}};
        for (const KwRecord& record : kw_list_matches(list))
            unknown.suggestions.push_back(record.text);
        std::sort(unknown.suggestions.begin(), unknown.suggestions.end());
        if (!unknown.suggestions.empty())
            m_words.push_back(std::move(unknown));
    }
}

bool SpellCheckQuery::ReplaceWord(std::size_t index, const std::string& replacement)
{
    if (index >= m_words.size())
        return false;
    const std::string& word = m_words[index].word;
    const std::string typed = replacement.substr(0, kMaxWordLength);
    std::string result;
    bool replaced = false;
    std::size_t pos = 0;
    // Both ends must be word edges, so correcting CAT leaves "concatenate" alone. The scan resumes
    // after the old word and writes to a separate string, so inserted text is not matched again.
    while (pos < m_query.size()) {
        const bool atStart = pos == 0 || IsWordEdge(m_query, pos - 1);
        if (atStart && EqualNoCase(m_query, pos, word) && IsWordEdge(m_query, pos + word.size())) {
            result += InCaseOf(m_query.substr(pos, word.size()), typed);
            pos += word.size();
            replaced = true;
        } else {
            result += m_query[pos++];
        }
    }
    // Tested before m_query is touched, so a refusal leaves it as it was.
    if (result.size() > kMaxQueryLength)
        return false;
    // Finding no occurrence still succeeds: a word listed twice is replaced everywhere at its
    // first turn, and the second turn must still advance.
    if (replaced) {
        m_query = std::move(result);
        m_corrected = true;
    }
    return true;
}

const UnknownWord* SpellCheckQuery::CurrentWord() const
{
    // Null when the list is empty or the walk has passed its last word.
    return m_current < m_words.size() ? &m_words[m_current] : nullptr;
}

std::string SpellCheckQuery::CurrentTitle() const
{
    const UnknownWord* word = CurrentWord();
    return word ? "Words that match: " + word->word : std::string();
}

CorrectionStep SpellCheckQuery::Go(const std::string& replacement)
{
    if (!ReplaceWord(m_current, replacement))
        return CorrectionStep::refused;
    ++m_current;
    return m_current < m_words.size() ? CorrectionStep::nextWord : CorrectionStep::done;
}
