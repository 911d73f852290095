/*
 * Turns the engine's match text into list lines, and chosen line numbers into flags.
 */
#include "search/rules/WildcardWords.h"

std::vector<std::string> SplitWildcardWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string piece;
    for (const char c : text) {
        if (c == '|' || c == '\r' || c == '\n') {
            if (!piece.empty())
                words.push_back(std::move(piece));
            // A moved-from string has no guaranteed content, so it is cleared before reuse.
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty())
        words.push_back(std::move(piece));
    return words;
}

int ReportWildcardSelection(const std::vector<int>& selectedLines, std::vector<int>& selection)
{
    int reported = 0;
    for (const int line : selectedLines) {
        if (line < 0 || static_cast<std::size_t>(line) >= selection.size() || selection[static_cast<std::size_t>(line)])
            continue;
        selection[static_cast<std::size_t>(line)] = 1;
        ++reported;
    }
    return reported;
}
