/*
 * Turns points in a drawn table into offsets in its text stream, and pairs of offsets into words.
 * PointToTableText works out one end of a selection from a cell, and GetReleasedSelectionState
 * compares two such ends to tell a drag from a click. ExtendToWords orders two offsets and grows
 * them outward, using the unscrolled cells to see where characters are drawn apart.
 * GetTableLookUpWord then cuts an inclusive range from the text and trims it. No state is kept
 * between calls, so offsets mean something only together with the streams and display lines they
 * came from.
 */
#include "article/rules/TableSelection.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsWhiteSpace(char c)
{
    // The cast is needed because std::isspace is undefined for negative values, which a signed
    // char gives for codes above 127.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsLetterOrDigit(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return codepage::IsAlpha(byte) || std::isdigit(byte) != 0;
}

DWORD LengthOf(const TableLine& line)
{
    return line.end.text > line.start.text ? line.end.text - line.start.text : 0;
}

// The display line holding a position: the first (up to the second-to-last)
// whose text covers it, else the last.
const TableLine& LineHolding(const std::vector<TableLine>& lines, DWORD position)
{
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].start.text <= position && position < lines[i].end.text)
            return lines[i];
    return lines.back();
}

// The unscrolled cells of one display line's characters, to tell where
// two neighbouring characters are drawn apart.
class LineCells {
public:
    LineCells(const TableStreams& table, const TableLine& line)
        : m_start(line.start.text), m_cells(LengthOf(line), -1)
    {
        // Characters the row layout leaves out keep the -1 and so never count as joined to a
        // neighbour.
        for (const TableCharCell& cell : GetTableRowCells(table, line, 0))
            if (cell.offset >= m_start && cell.offset - m_start < m_cells.size())
                m_cells[cell.offset - m_start] = cell.cell;
    }
    // Whether the characters at `position` and `position` + 1 stand side by side.
    bool Joined(DWORD position) const
    {
        // Written so that no sum can wrap, whatever the offsets.
        if (position < m_start || m_cells.empty() || position - m_start >= m_cells.size() - 1)
            return false;
        const int here = m_cells[position - m_start];
        return here >= 0 && m_cells[position - m_start + 1] == here + 1;
    }

private:
    DWORD m_start;
    std::vector<int> m_cells;
};

} // namespace

TableTextEnd PointToTableText(const TableStreams& table, const std::vector<TableLine>& lines, int line, int column,
                              int scroll)
{
    TableTextEnd end;
    if (lines.empty())
        return end;
    const int count = static_cast<int>(lines.size());
    end.line = std::clamp(line, 0, count - 1);
    const TableLine& shown = lines[static_cast<std::size_t>(end.line)];
    end.lineStart = shown.start.text;
    const DWORD last = LengthOf(shown) > 0 ? LengthOf(shown) - 1 : 0;
    // Below the last line the end is its last character, with onCharacter left clear.
    if (line >= count) {
        end.offset = last;
        return end;
    }
    bool found = false;
    int before = 0;
    for (const TableCharCell& cell : GetTableRowCells(table, shown, scroll)) {
        // An offset before the line's start wraps to a huge value in the subtraction, and the
        // minimum brings it back to the last character.
        const DWORD offset = std::min(cell.offset - shown.start.text, last);
        if (cell.cell == column) {
            end.offset = offset;
            end.onCharacter = true;
            return end;
        }
        // The nearest cell on the left wins, whatever the order of the cells: with characters at
        // cells 0, 1, 2 and 8, column 5 takes the one at cell 2.
        if (cell.cell < column && (!found || cell.cell > before)) {
            found = true;
            before = cell.cell;
            end.offset = offset;
        }
    }
    return end;
}

TableTextRange ExtendToWords(const TableStreams& table, const std::vector<TableLine>& lines, DWORD first,
                             DWORD second)
{
    TableTextRange range{std::min(first, second), std::max(first, second)};
    if (lines.empty())
        return range;
    const std::string& text = table.GetText();
    const auto isWordAt = [&text](DWORD position) { return position < text.size() && !IsWhiteSpace(text[position]); };

    const TableLine& startLine = LineHolding(lines, range.start);
    const LineCells startCells(table, startLine);
    // The comparison with the line's start comes first, so that range.start - 1 cannot wrap at
    // offset 0.
    while (range.start > startLine.start.text && isWordAt(range.start - 1) && startCells.Joined(range.start - 1))
        --range.start;

    const TableLine& endLine = LineHolding(lines, range.end);
    const LineCells endCells(table, endLine);
    // range.end is inclusive but the line's end is exclusive, so a difference above 1 means
    // another character follows in the line. The subtraction avoids a sum that could wrap.
    while (range.end < endLine.end.text && endLine.end.text - range.end > 1 && isWordAt(range.end + 1) &&
           endCells.Joined(range.end))
        ++range.end;
    return range;
}

TableSelectionState GetReleasedSelectionState(const TableStreams& table, const TableTextEnd& anchor,
                                              const TableTextEnd& end)
{
    if (anchor.Position() != end.Position())
        return kTableSelected;
    const std::string& text = table.GetText();
    const DWORD position = end.Position();
    // Both ends share one position here, yet one may lie on the character and the other beside it;
    // one hit is enough.
    if (!(anchor.onCharacter || end.onCharacter) || end.offset == 0 || position >= text.size() ||
        IsWhiteSpace(text[position]))
        return kTableNoSelection;
    return kTableSelected;
}

std::string GetTableLookUpWord(const TableStreams& table, TableTextRange range)
{
    const std::string& text = table.GetText();
    if (range.start >= text.size() || range.end < range.start)
        return {};
    // Inclusive ends give the + 1: offsets 4 to 8 are five characters. An end past the text is cut
    // back to its last character.
    std::string word = text.substr(range.start, std::min<std::size_t>(range.end, text.size() - 1) - range.start + 1);
    // Only the ends are trimmed, so "(well-known)," becomes "well-known". A range without letters
    // or digits ends up empty.
    while (!word.empty() && !IsLetterOrDigit(word.back()))
        word.pop_back();
    const auto first = std::find_if(word.begin(), word.end(), IsLetterOrDigit);
    word.erase(word.begin(), first);
    return word;
}
