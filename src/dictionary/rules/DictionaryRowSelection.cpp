/*
 * Turns mouse heights into a selected row that lasts from the press through the drag to the
 * release. Press arms the selection, Move acts only while it is armed, and Up disarms it and
 * reports the row last selected. Rows count from the top of the page; DictionaryRowWord adds the
 * top line to reach the list itself.
 */
#include "dictionary/rules/DictionaryRowSelection.h"

#include "dictionary/rules/DictionaryCodes.h"
#include "dictionary/rules/DictionaryLayout.h"
#include "platform/core/ScrollCodes.h"

#include <algorithm>

void DictionaryRowSelection::Clear()
{
    m_selectedRow = -1;
    m_pressed = false;
}

bool DictionaryRowSelection::SelectRowAt(int y, const DictionaryRowMetrics& metrics)
{
    // The last row takes whatever lies below it: height 200 with rows of 16 gives 12, held to 9 on
    // a page of ten.
    const int row = std::min(y / std::max(1, metrics.rowHeight), metrics.pageRows - 1);
    if (row < 0 || row == m_selectedRow)
        return false;
    m_selectedRow = row;
    return true;
}

bool DictionaryRowSelection::Press(int y, const DictionaryRowMetrics& metrics)
{
    m_pressed = true;
    return SelectRowAt(y, metrics);
}

DictionaryRowSelection::Drag DictionaryRowSelection::Move(int y, bool buttonDown, const DictionaryRowMetrics& metrics)
{
    Drag drag;
    if (!m_pressed || !buttonDown)
        return drag;
    if (y < 0) {
        m_selectedRow = 0;
        drag.scrolls = true;
        drag.scroll = SB_LINEUP;
    } else if (y >= metrics.pageRows * metrics.rowHeight) {
        m_selectedRow = metrics.pageRows - 1;
        drag.scrolls = true;
        drag.scroll = SB_LINEDOWN;
    } else {
        drag.repaint = SelectRowAt(y, metrics);
    }
    return drag;
}

DictionaryRowSelection::Release DictionaryRowSelection::Up(int y, const DictionaryRowMetrics& metrics)
{
    Release release;
    if (!m_pressed)
        return release;
    m_pressed = false;
    release.wasPressed = true;
    // The height only decides whether the release counts; the row is the one Press or Move chose,
    // not worked out anew.
    if (y >= 0 && y < metrics.pageRows * metrics.rowHeight && m_selectedRow >= 0)
        release.row = m_selectedRow;
    return release;
}

DictionaryRowBand DictionarySelectedRowBand(int row, int rowHeight)
{
    // With height 16, row 0 covers 0 to 18 and row 1 covers 18 to 34, so neighbouring bands meet
    // without overlapping.
    return {row == 0 ? 0 : row * rowHeight + 2, (row + 1) * rowHeight + 2};
}

CString DictionaryRowWord(const std::vector<CString>& lines, int top, int row)
{
    if (lines.empty())
        return CString();
    const int index = std::min(top + row, static_cast<int>(lines.size()) - 1);
    // Cutting comes before trimming, so a blank left at the cut goes too.
    CString word = DictionaryPlainText(lines[static_cast<std::size_t>(index)]).Left(kDictionaryLongestHeadword);
    word.TrimRight();
    return word;
}
