#pragma once
// The texts the search tab makes from its boxes, without a window: the word
// query of up to three word boxes with their connectors, the query carried
// over when the mode switches (cut before its first operator word), and the
// test for wildcard characters that stops a carry-over.

#include <array>
#include <string>

struct WordQueryBoxes {
    std::array<std::string, 3> words;
    std::array<std::string, 2> connectors{"and", "and"};
    bool byDistance = false;   // the WORDS option: the connectors take the distance
    std::string distance = "8";
};

// "cat and8 dog" for cat and dog joined by "and" within 8 words.
std::string BuildWordQuery(const WordQueryBoxes& boxes);
// The query up to the separator before its first operator word after the
// first word ("cat and dog" gives "cat"); the query itself when none.
std::string CutAtOperator(const std::string& query);
// Whether the query holds "*", "?" or "#".
bool HoldsWildcard(const std::string& query);
