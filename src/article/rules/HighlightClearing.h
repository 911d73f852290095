#pragma once
// What clearing highlighter marks takes away, and the question asked
// before it goes: Clear All Highlights empties the marks of every article
// at once and Clear Article Highlights those of the article on show, and
// neither can be undone, so the user is told how many marks go first.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CHiliteRecordSet;

struct HighlightTally {
    int marks = 0;
    int articles = 0; // the articles with at least one mark
};

// Every mark of the set (all of them go with Clear All Highlights).
HighlightTally TallyHighlights(const CHiliteRecordSet& set);
// The marks of the article's record, the one Clear Article Highlights
// removes; 0 when it has none.
int CountArticleHighlights(const CHiliteRecordSet& set, DWORD topic);

CString ClearAllHighlightsQuestion(const HighlightTally& tally);
CString ClearArticleHighlightsQuestion(int marks);
