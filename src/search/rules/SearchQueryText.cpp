/*
 * Builds the word query from the boxes, cuts a query before its first later operator word and
 * tests for wildcards. The functions keep no state and work on plain strings.
 */
#include "search/rules/SearchQueryText.h"

#include <cctype>
#include <cstddef>

namespace {

constexpr const char* kOperatorStarts[] = {"and", "near", "or", "without", "not", "&", "|", "!", "/"};
constexpr std::size_t kLongestRemembered = 255;

bool BeginsWithOperator(const std::string& word)
{
    // Only the start of the word is compared, in any case: "And8" with its distance attached
    // matches "and", and "Orchid" matches "or".
    for (const char* start : kOperatorStarts) {
        std::size_t i = 0;
        while (start[i] && i < word.size()
               && std::tolower(static_cast<unsigned char>(word[i])) == static_cast<unsigned char>(start[i]))
            ++i;
        if (!start[i])
            return true;
    }
    return false;
}

bool IsBlank(char c) { return c == ' ' || c == '\n'; }

} // namespace

std::string BuildWordQuery(const WordQueryBoxes& boxes)
{
    std::string query;
    // Without a first word there is no query, whatever the other boxes hold.
    if (boxes.words[0].empty())
        return query;
    query = boxes.words[0];
    for (std::size_t i = 1; i < boxes.words.size(); ++i) {
        if (boxes.words[i].empty())
            continue;
        // The connector belongs to the box after it, so with box 2 empty, boxes 1 and 3 are joined
        // by the second connector.
        query += " " + boxes.connectors[i - 1];
        if (boxes.byDistance)
            query += boxes.distance;
        query += " " + boxes.words[i];
    }
    return query;
}

std::string CutAtOperator(const std::string& query)
{
    const std::string text = query.substr(0, kLongestRemembered);
    bool firstWord = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
        if (pos >= text.size())
            break;
        std::size_t end = pos;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        // An operator in first place does not cut. For a later word at least one blank precedes
        // pos, so pos - 1 cannot wrap: in "cat and dog" pos is 4 and three characters are kept.
        if (!firstWord && BeginsWithOperator(text.substr(pos, end - pos)))
            return text.substr(0, pos - 1);
        firstWord = false;
        pos = end;
    }
    return query;
}

bool HoldsWildcard(const std::string& query)
{
    return query.find_first_of("*?#") != std::string::npos;
}
