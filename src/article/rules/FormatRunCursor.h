#pragma once
// Walks the format runs of a section in text order. Past the last run the
// text is unstyled to its end, so that a run table shorter than the text
// (damaged data) still gives every character a font. A cursor only moves
// forward; one made from a place an earlier cursor reached (a run and its
// start) goes on from there, so that walking a long section line by line
// costs time in proportion to its length.

#include "platform/core/Types.h"

class CArticleSection;

class FormatRunCursor {
public:
    // Positioned at the run that holds `offset`, walking from the first run.
    FormatRunCursor(const CArticleSection& section, DWORD offset);
    // Positioned at the run that holds `offset`, walking on from run
    // `runIndex`, which starts at text offset `runStart` (as an earlier
    // cursor over this section gave them). From the first run when that run
    // lies after `offset` or outside the run table.
    FormatRunCursor(const CArticleSection& section, int runIndex, DWORD runStart, DWORD offset);

    int GetIndex() const { return m_index; }
    DWORD GetStart() const { return m_start; }
    // One past the run's last character.
    DWORD GetEnd() const { return m_end; }
    // The run's screen font (preformatted text is drawn in the fixed font
    // whatever its runs say; callers decide that).
    int GetFont() const;

    // On to the next run that holds a character.
    void Next();
    // Forward to the run that holds `offset` (never backwards).
    void MoveTo(DWORD offset);

private:
    void Load();

    const CArticleSection* m_section;
    int m_index = 0;
    DWORD m_start = 0;
    DWORD m_end = 0;
    int m_style = -1;
};
