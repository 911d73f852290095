/*
 * Turns markings and notes into section numbers, line numbers and indexes. The functions keep no
 * state and do not call each other; the caller passes in the notes and the laid-out lines. A note
 * holds only its section, element and number, so its icon's place is worked out from the current
 * lines on each call.
 */
#include "article/rules/ArticleMarks.h"

#include "article/rules/ArticleSelection.h"

#include <algorithm>

std::vector<MarkSpan> MarksFromMarking(const ArticleSelection& marking, const std::function<DWORD(int)>& textLength)
{
    std::vector<MarkSpan> marks;
    if (!marking.Exists())
        return marks;
    const int first = marking.GetFirstSection();
    const int last = marking.GetLastSection();
    for (int s = first; s <= last; ++s) {
        MarkSpan mark;
        mark.section = s;
        mark.start = s == first ? static_cast<LONG>(marking.GetStartOffset()) : 0;
        // Both ends count: a marking from 5 to 9 within one section gives 9 - 5 + 1 = 5.
        mark.length = s == last ? static_cast<LONG>(marking.GetEndOffset()) - mark.start + 1
                                : static_cast<LONG>(textLength(s));
        marks.push_back(mark);
    }
    return marks;
}

int NextNoteNumber(const std::vector<NotePlace>& notes, int section, int element, int elementLines)
{
    int next = 0;
    for (const NotePlace& note : notes)
        if (note.section == section && note.element == element)
            next = std::max(next + 1, note.number + 1);
    return next < elementLines ? next : -1;
}

int NoteIconLine(const std::vector<ArticleLine>& lines, const NotePlace& note)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].section == note.section && lines[i].element == note.element)
            return static_cast<int>(i) + note.number;
    return -1;
}

int FindPressedNote(const std::vector<NotePlace>& notes, const std::vector<ArticleLine>& lines, int topLine,
                    int pageLines, int lineHeight, CSize icon, CPoint point)
{
    const int lineCount = static_cast<int>(lines.size());
    // Going backwards lets the later note win where icons overlap.
    for (int n = static_cast<int>(notes.size()) - 1; n >= 0; --n) {
        const NotePlace& note = notes[static_cast<std::size_t>(n)];
        for (int line = std::min(topLine + pageLines - 1, lineCount - 1); line >= topLine && line >= 0; --line) {
            const ArticleLine& at = lines[static_cast<std::size_t>(line)];
            if (at.section != note.section || at.element != note.element)
                continue;
            const int top = (note.number + line - topLine) * lineHeight;
            // The comparisons are strict, so a press exactly on the icon's edge misses.
            if (point.x > 0 && point.x < icon.cx && point.y > top && point.y < top + icon.cy)
                return n;
        }
    }
    return -1;
}
