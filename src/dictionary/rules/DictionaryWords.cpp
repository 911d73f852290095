/*
 * Turns mouse positions into words of the definition lines and keeps the stretch of words dragged
 * over. The caller has to put the line into a point before Begin or Extend, since DictionaryWordAt
 * leaves it at -1 and the selection takes a negative line as unset. Contains and Text read both
 * ends through Ordered, so the direction of the drag does not matter.
 */
#include "dictionary/rules/DictionaryWords.h"

#include <algorithm>
#include <string>

namespace {

bool IsWordBreak(char c)
{
    return c == ' ' || dictcode::IsCode(static_cast<BYTE>(c));
}

} // namespace

int DictionaryLineAt(int y, int rowHeight, int pageRows, int top, int count)
{
    const int row = std::clamp(y / std::max(1, rowHeight), 0, std::max(0, pageRows - 1));
    return std::clamp(top + row, 0, std::max(0, count - 1));
}

DictionaryTextPoint DictionaryWordAt(const CString& line, int x, int textLeft, const DictionaryTextWidth& width)
{
    DictionaryTextPoint found;
    int left = textLeft;
    int style = 0;
    bool placed = false;
    const bool leftOfText = x <= textLeft;
    // At or left of the text the tested point moves one pixel inside, so the first word wider than
    // one pixel takes it.
    const int target = leftOfText ? textLeft + 1 : x;
    ForEachDictionaryWord(line, style, [&](int start, int end, int wordStyle) {
        // The walk cannot be stopped early, so words after the hit are passed over here.
        if (placed)
            return;
        const int wordWidth = width(std::string_view(line.GetString() + start, static_cast<std::size_t>(end - start)),
                                    wordStyle);
        if (target < left + wordWidth || (leftOfText && end > 2)) {
            found.start = start;
            found.end = end - 1;
            placed = true;
        }
        left += wordWidth;
    });
    if (!placed) {
        found.start = found.end = std::max(0, line.GetLength() - 1);
        while (found.start > 0 && !IsWordBreak(line[found.start - 1]))
            --found.start;
    }
    // The word without its trailing blanks.
    while (found.end > found.start && line[found.end] == ' ')
        --found.end;
    return found;
}

void DictionaryTextSelection::Clear()
{
    m_anchor = m_focus = DictionaryTextPoint{};
    m_selecting = false;
}

void DictionaryTextSelection::Begin(const DictionaryTextPoint& word)
{
    m_anchor = m_focus = word;
    m_selecting = true;
}

bool DictionaryTextSelection::End()
{
    // The two points stay as they are, so the selection can still be read after the button went
    // up.
    const bool was = m_selecting;
    m_selecting = false;
    return was;
}

bool DictionaryTextSelection::Ordered(DictionaryTextPoint& first, DictionaryTextPoint& last) const
{
    if (m_anchor.line < 0 || m_focus.line < 0)
        return false;
    first = m_anchor;
    last = m_focus;
    if (last.line < first.line || (last.line == first.line && last.start < first.start))
        std::swap(first, last);
    return true;
}

bool DictionaryTextSelection::Contains(int line, int position) const
{
    DictionaryTextPoint first;
    DictionaryTextPoint last;
    if (!Ordered(first, last) || line < first.line || line > last.line)
        return false;
    if (line == first.line && position < first.start)
        return false;
    return line != last.line || position <= last.end;
}

CString DictionaryTextSelection::Text(const std::vector<CString>& lines, int limit) const
{
    DictionaryTextPoint first;
    DictionaryTextPoint last;
    if (!Ordered(first, last))
        return CString();
    std::string text;
    for (int i = first.line; i <= last.line && i < static_cast<int>(lines.size()); ++i) {
        const CString& plain = lines[static_cast<std::size_t>(i)];
        const int from = i == first.line ? first.start : 0;
        // `end` is the word's last byte, hence the + 1; lines between the two ends are taken
        // whole.
        const int to = i == last.line ? last.end + 1 : plain.GetLength();
        for (int k = from; k < to && k < plain.GetLength(); ++k)
            if (!dictcode::IsCode(static_cast<BYTE>(plain[k])))
                text += plain[k];
    }
    CString result(text);
    result.TrimLeft();
    result.TrimRight();
    return result.Left(limit);
}

// Unset points stay at -1, or a cleared selection would begin to count as one.
void DictionaryTextSelection::LinesAddedAbove(int added)
{
    for (DictionaryTextPoint* point : {&m_anchor, &m_focus})
        if (point->line >= 0)
            point->line += added;
}
