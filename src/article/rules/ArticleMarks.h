#pragma once
// Highlighter marks and note places of the article text, without a window:
// the marks a finished marking stores (one per section it covers), the
// next free note number of an element, the line beside which a note's
// icon stands, and the note whose icon a press hits.

#include "article/rules/ArticleLine.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <functional>
#include <vector>

class ArticleSelection;

struct MarkSpan {
    int section = 0;
    LONG start = 0;
    LONG length = 0; // the mark covers start .. start + length
};

// One mark per section from the marking's first to its last: from the
// marking start (0 after the first section) to the marking end (the whole
// section before the last). None without a marking.
std::vector<MarkSpan> MarksFromMarking(const ArticleSelection& marking, const std::function<DWORD(int)>& textLength);

struct NotePlace {
    int section = 0;
    int element = 0;
    int number = 0; // the note's line within its element
};

// The next free note number of an element, -1 when its lines all carry
// notes already.
int NextNoteNumber(const std::vector<NotePlace>& notes, int section, int element, int elementLines);
// The line beside which the note's icon stands: the first line of its
// element plus its number; -1 when the element is not laid out.
int NoteIconLine(const std::vector<ArticleLine>& lines, const NotePlace& note);
// The note whose icon column a press at `point` hits: notes from the last,
// the lines on screen from the bottom; -1 for none.
int FindPressedNote(const std::vector<NotePlace>& notes, const std::vector<ArticleLine>& lines, int topLine,
                    int pageLines, int lineHeight, CSize icon, CPoint point);
