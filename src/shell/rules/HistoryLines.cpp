/*
 * Pairs the display text of each history entry with a clone that the line owns.
 */
#include "shell/rules/HistoryLines.h"

#include "shell/rules/cwayback.h"

namespace {

constexpr int kLongestLine = 255;

} // namespace

CString HistoryLineText(const CString& title)
{
    CString text = title.IsEmpty() ? CString("No Title!") : title;
    text.TrimRight();
    return text.Left(kLongestLine);
}

std::vector<HistoryLine> MakeHistoryLines(const CHistoryList& history)
{
    std::vector<HistoryLine> lines;
    // The loop has no step of its own: GetEntry moves the position on, so skipping a null entry
    // still advances.
    for (POSITION position = history.GetHeadPosition(); position;) {
        const CHistoryItem* entry = history.GetEntry(position);
        if (!entry)
            continue;
        lines.push_back({HistoryLineText(entry->GetTitle()), entry->Clone()});
    }
    return lines;
}
