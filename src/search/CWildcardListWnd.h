#pragma once
// CWildcardListWnd: the list of the wildcard word list dialog. It is the
// toolkit's list with drawn scroll bars, whose bars stand on the
// application palette's entry 47 instead of white; it fills itself from the
// engine's text of matching words (one line per word, in match order) and
// reports the lines the user selected as one flag per word.

#include "toolkit/CListWin.h"

#include <string>
#include <vector>

class CWildcardListWnd : public CVTListWnd {
    DECLARE_DYNAMIC(CWildcardListWnd)
public:
    // The palette entry the drawn bars stand on.
    static constexpr unsigned kBarColourEntry = 47;

    // One line per non-empty piece between "|", carriage returns and line
    // feeds.
    void AddWords(const std::string& text);
    // Sets the flag of every selected line to 1 and answers how many lines
    // are selected.
    int GetSelections(std::vector<int>& flags);
    // The text of a line; empty for none.
    CString GetLineText(int line);

    COLORREF GetBarBackgroundColor() override;
};
