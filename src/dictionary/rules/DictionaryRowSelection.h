#pragma once
// DictionaryRowSelection: the word list's row under the mouse, without a
// window. The button going down selects the row under it; dragging moves
// the selection, and above or below the rows scrolls a line while the
// first or last row stays selected; the button going up on a row looks the
// headword of that row up. Also the band a selected row is inverted in and
// the headword a row gives.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

// The height of a row and the rows of a page.
struct DictionaryRowMetrics {
    int rowHeight = 1;
    int pageRows = 1;
};

class DictionaryRowSelection {
public:
    // The view starts afresh: no row selected, no button down.
    void Clear();
    // The button went down at a height: whether the selected row changed.
    bool Press(int y, const DictionaryRowMetrics& metrics);

    // What a drag asks of the view.
    struct Drag {
        bool repaint = false;
        UINT scroll = 0;      // SB_LINEUP or SB_LINEDOWN when `scrolls`
        bool scrolls = false;
    };
    Drag Move(int y, bool buttonDown, const DictionaryRowMetrics& metrics);

    // The button went up at a height: whether it had gone down in the view
    // (the mouse is then released) and, when it went up on a selected row,
    // that row (else -1).
    struct Release {
        bool wasPressed = false;
        int row = -1;
    };
    Release Up(int y, const DictionaryRowMetrics& metrics);

    int SelectedRow() const { return m_selectedRow; }
    bool IsPressed() const { return m_pressed; }

private:
    bool SelectRowAt(int y, const DictionaryRowMetrics& metrics);

    int m_selectedRow = -1;
    bool m_pressed = false;
};

// The band a selected row is inverted in: from its top (the pane's top for
// the first row) to the next row's, each two pixels below the rows' grid.
struct DictionaryRowBand {
    int top = 0;
    int bottom = 0;
};
DictionaryRowBand DictionarySelectedRowBand(int row, int rowHeight);

// The word a row of the list looks up: the headword of the line at the top
// line plus the row (at most the last line), without codes, cut to the
// longest headword and without trailing blanks; empty when there are no
// lines.
CString DictionaryRowWord(const std::vector<CString>& lines, int top, int row);
