#pragma once
// The words of the definition view's display lines, without a window: the
// walk over a line's words with their styles (what painting, hit-testing
// and printing share), the word under a point, and the selection of words
// from an anchor to a focus with the text it holds.

#include "dictionary/rules/DictionaryCodes.h"
#include "platform/core/CString.h"

#include <functional>
#include <string_view>
#include <vector>

// Each word of a display line, from its first byte to the byte after its
// trailing blanks, with the style it is drawn in; a style code changes the
// style of what follows and is no word itself.
template <class Visit>
void ForEachDictionaryWord(const CString& line, int& style, Visit visit)
{
    const int length = line.GetLength();
    int i = 0;
    while (i < length) {
        const auto b = static_cast<BYTE>(line[i]);
        if (dictcode::IsCode(b)) {
            style = dictcode::StyleOf(b);
            ++i;
            continue;
        }
        int j = i;
        while (j < length && !dictcode::IsCode(static_cast<BYTE>(line[j])) && line[j] != ' ')
            ++j;
        while (j < length && line[j] == ' ')
            ++j;
        visit(i, j, style);
        i = j;
    }
}

// A word of the display lines: its line and its first and last byte.
struct DictionaryTextPoint {
    int line = -1;
    int start = 0;
    int end = 0;
};

// The width of a text in a style (0 plain, 1 bold, 2 italic).
using DictionaryTextWidth = std::function<int(std::string_view text, int style)>;

// The line under a height in the pane: its row (at most the page's last),
// counted from the top line, within the lines there are. `count` > 0.
int DictionaryLineAt(int y, int rowHeight, int pageRows, int top, int count);

// The word of `line` under x, the text starting at `textLeft`: left of the
// text the first word longer than two bytes, right of it the last word;
// its end without trailing blanks.
DictionaryTextPoint DictionaryWordAt(const CString& line, int x, int textLeft, const DictionaryTextWidth& width);

// The words selected with the mouse, from where the button went down
// (anchor) to where it is (focus), in either order.
class DictionaryTextSelection {
public:
    void Clear();
    // The button went down on a word.
    void Begin(const DictionaryTextPoint& word);
    // The mouse dragged to a word.
    void Extend(const DictionaryTextPoint& word) { m_focus = word; }
    // The button went up: whether a selection was being made.
    bool End();
    bool IsSelecting() const { return m_selecting; }

    // Whether the byte at `position` of line `line` lies in the selection.
    bool Contains(int line, int position) const;
    // The selected text without codes and outer blanks, cut to `limit`.
    CString Text(const std::vector<CString>& lines, int limit) const;
    // `added` lines went in before the first one: the selection stays on
    // its words.
    void LinesAddedAbove(int added);

private:
    bool Ordered(DictionaryTextPoint& first, DictionaryTextPoint& last) const;

    DictionaryTextPoint m_anchor;
    DictionaryTextPoint m_focus;
    bool m_selecting = false;
};
