/*
 * Counts highlighter marks, over all records or for one topic, and puts the counts into the
 * confirmation questions. The functions only read the set; nothing is cleared here.
 */
#include "article/rules/HighlightClearing.h"

#include "annotationrules/chilst.h"
#include "annotationrules/chltrcst.h"
#include "annotationrules/chltrec.h"

namespace {

constexpr const char* kNoUndo = "\nThis cannot be undone.";

// Only a count of 1 takes the singular, so 0 gives "0 highlights".
CString Counted(int count, const char* one, const char* many)
{
    CString text;
    text.Format("%d %s", count, count == 1 ? one : many);
    return text;
}

} // namespace

HighlightTally TallyHighlights(const CHiliteRecordSet& set)
{
    HighlightTally tally;
    for (int i = 0; i < set.GetSize(); ++i) {
        const CHiliteRecord* record = set.GetRecord(i);
        const int marks = record ? record->GetMarks().GetCount() : 0;
        tally.marks += marks;
        // A record whose marks are all gone does not count as an article.
        tally.articles += marks > 0 ? 1 : 0;
    }
    return tally;
}

int CountArticleHighlights(const CHiliteRecordSet& set, DWORD topic)
{
    const CHiliteRecord* record = set.FindRecord(topic);
    return record ? record->GetMarks().GetCount() : 0;
}

// Five marks in two articles give "Clear all 5 highlights in 2 articles?", with the warning on a
// line of its own.
CString ClearAllHighlightsQuestion(const HighlightTally& tally)
{
    // "all" fits many marks, not a single one.
    return (tally.marks == 1 ? "Clear the " : "Clear all ") + Counted(tally.marks, "highlight", "highlights") + " in " +
           Counted(tally.articles, "article", "articles") + "?" + kNoUndo;
}

CString ClearArticleHighlightsQuestion(int marks)
{
    return "Clear the " + Counted(marks, "highlight", "highlights") + " of this article?" + kNoUndo;
}
