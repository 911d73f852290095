#pragma once
// The word wrapping of the dictionary views, without a window: an entry's
// lines become display lines that fit between a left edge and a limit, as
// measured by the caller's text widths in the three styles. A display line
// keeps the style codes and the entry code; the other codes are dropped, a
// TAB becomes seven blanks and the word-break byte a blank. In the
// definition view a line continued after a wrap starts with seven blanks;
// the word list wraps without them and keeps only the entry code.
// Also the headword of a run of display lines and the text of a display
// line without its codes.

#include "platform/core/CString.h"
#include "platform/core/CStringArray.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct DictionaryLayoutMetrics {
    // The width of a text in a style (0 plain, 1 bold, 2 italic).
    std::function<int(std::string_view text, int style)> width;
    int left = 0;
    int limit = 0;
    // Definition view: wrapped lines start with seven blanks and style
    // codes stay; word list: neither.
    bool definitionStyle = true;
};

// The display lines of one entry (its lines as read, in order).
std::vector<CString> LayOutDictionaryEntry(const CStringArray& lines, const DictionaryLayoutMetrics& metrics);

// The headword that the first display line beginning an entry gives, from
// `from` on, else from the first line; empty when no line begins an entry.
// It runs to the first ",", "(" (word list only) or headword end; codes at
// its second and third byte are skipped, a later code ends it.
CString DictionaryHeadwordOf(const std::vector<CString>& lines, int from, bool stopAtParenthesis);

// A display line's text without its codes.
CString DictionaryPlainText(const CString& line);
