#pragma once
// Word-wise selection in the table grid, without a window: the character
// of a display line under a cell, the growth of a selection's two ends to
// whole words, whether a click selects anything, and the word a selection
// hands to the dictionary. Positions are offsets into the table's text
// stream. A word ends at white space, at its display line's ends and where
// two characters are not drawn side by side (cells apart, with a blank run
// between them).

#include "article/rules/TableRows.h"

#include <string>
#include <vector>

enum TableSelectionState { kTableNoSelection = 0, kTablePressed = 1, kTableDragging = 2, kTableSelected = 3 };

// One end of a selection: a display line and a character in it.
struct TableTextEnd {
    int line = 0;
    DWORD lineStart = 0;      // the line's start text offset
    DWORD offset = 0;         // the character's offset in the line
    bool onCharacter = false; // the point lies on the drawn character
    DWORD Position() const { return lineStart + offset; }
};

// The character under cell `column` of display line `line` drawn with
// `scroll` cells scrolled away. A line beyond the last is the last line;
// a point beside or between the drawn characters takes the character
// before it (the line's first when there is none) and is not on it.
TableTextEnd PointToTableText(const TableStreams& table, const std::vector<TableLine>& lines, int line, int column,
                              int scroll);

// Inclusive ends.
struct TableTextRange {
    DWORD start = 0;
    DWORD end = 0;
};
// The two ends ordered and grown to whole words.
TableTextRange ExtendToWords(const TableStreams& table, const std::vector<TableLine>& lines, DWORD first,
                             DWORD second);

// The state a button release leaves: a click (both ends at one place)
// selects its word only when it lies on a character that is not white
// space and not the first of its line; a drag always selects.
TableSelectionState GetReleasedSelectionState(const TableStreams& table, const TableTextEnd& anchor,
                                              const TableTextEnd& end);

// The selected text with everything but letters and digits cut from its
// end, then from its front.
std::string GetTableLookUpWord(const TableStreams& table, TableTextRange range);
