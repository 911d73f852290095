/*
 * Keeps a growing window of display lines over the dictionary file and moves a top line through
 * it. Start sets both ends to one entry; FillBelow then extends the window downward and FillAbove
 * upward, reading one entry at a time from the source. Scroll picks the end to extend and settles
 * the top line. m_lines and m_lineEntries grow together, so one index serves both.
 */
#include "dictionary/rules/DictionaryScrollState.h"

#include "platform/core/ScrollCodes.h"

#include <algorithm>

int DictionaryPageRows(int height, int rowsTop, int rowHeight)
{
    return std::max(1, (height - rowsTop) / std::max(1, rowHeight));
}

int DictionaryScrollBarPosition(DWORD fileLength, DWORD topEntry)
{
    // The first test keeps the unsigned subtraction from wrapping and a zero length out of the
    // division; the product is taken in 64 bits. For length 10000, an entry at 2500 gives 5 and
    // one at 9600 gives 20.
    if (fileLength > topEntry && fileLength - topEntry > 500)
        return static_cast<int>(static_cast<unsigned long long>(topEntry) * kDictionaryScrollRange / fileLength);
    return kDictionaryScrollRange;
}

void DictionaryScrollState::Start(DWORD entry, int width)
{
    m_lines.clear();
    m_lineEntries.clear();
    m_laidOutWidth = width;
    m_top = 0;
    m_firstAbove = entry;
    m_nextBelow = entry;
    m_atEnd = false;
}

void DictionaryScrollState::PlaceLines(const std::vector<CString>& lines, DWORD entry, bool below)
{
    // Inserting in front shifts the index of the lines already held; m_top is left for the caller
    // to correct.
    const auto at = below ? m_lines.end() : m_lines.begin();
    m_lines.insert(at, lines.begin(), lines.end());
    const auto entryAt = below ? m_lineEntries.end() : m_lineEntries.begin();
    m_lineEntries.insert(entryAt, lines.size(), entry);
}

void DictionaryScrollState::SetBelow(DWORD next, bool atEnd)
{
    m_nextBelow = next;
    m_atEnd = atEnd;
}

void DictionaryScrollState::FillBelow(int rows, DictionaryEntrySource& source)
{
    while (!m_atEnd && static_cast<int>(m_lines.size()) - m_top < rows) {
        const DWORD entry = m_nextBelow;
        DictionaryEntrySource::Below read = source.ReadBelow(entry);
        m_atEnd = read.endOfDictionary;
        PlaceLines(read.lines, entry, true);
        m_nextBelow = read.next;
        // With no lines and a stopped reader the count would not grow, so this ends the loop.
        if (read.lines.empty() && read.stopped)
            m_atEnd = true;
    }
}

bool DictionaryScrollState::FillAbove(int& top, DictionaryEntrySource& source)
{
    if (m_firstAbove == 0)
        return false;
    source.FillingAbove(top);
    // A negative top counts the lines still wanted: at -3, an entry of 5 lines brings it to 2,
    // which is the same place in the longer list.
    while (top < 0 && m_firstAbove > 0) {
        DictionaryEntrySource::Above read = source.ReadAbove(m_firstAbove);
        if (read.entry >= m_firstAbove)
            break; // no entry start before the first one: a damaged file
        m_firstAbove = read.entry;
        PlaceLines(read.lines, m_firstAbove, false);
        const int added = static_cast<int>(read.lines.size());
        top += added;
        source.LinesAddedAbove(added);
    }
    source.FilledAbove(m_firstAbove);
    return true;
}

DictionaryScrollOutcome DictionaryScrollState::Scroll(UINT code, int rows, DictionaryEntrySource& source)
{
    switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: {
        int top = m_top - (code == SB_LINEUP ? 1 : rows);
        if (top < 0 && !FillAbove(top, source) && m_top == 0)
            return DictionaryScrollOutcome::Unchanged; // the first entry of the dictionary is on top already
        m_top = std::max(top, 0);
        return DictionaryScrollOutcome::Moved;
    }
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        if (static_cast<int>(m_lines.size()) - m_top < rows)
            return DictionaryScrollOutcome::Unchanged;
        m_top += code == SB_LINEDOWN ? 1 : rows;
        FillBelow(rows, source);
        // A full page with nothing after it can carry the top past the end: 30 lines, top 20 and
        // 10 rows give 30, held to 29.
        m_top = std::min(m_top, static_cast<int>(m_lines.size()) - 1);
        return DictionaryScrollOutcome::Moved;
    case SB_THUMBPOSITION: return DictionaryScrollOutcome::SeekThumb;
    case SB_TOP: return DictionaryScrollOutcome::LookUpFirst;
    case SB_BOTTOM: return DictionaryScrollOutcome::LookUpLast;
    default: return DictionaryScrollOutcome::Unchanged;
    }
}

bool DictionaryScrollState::NeedsRelayout(int width, DWORD& fromEntry) const
{
    if (m_lineEntries.empty() || width == m_laidOutWidth)
        return false;
    // Only Start sets m_laidOutWidth, so the answer stays true until the caller starts afresh at
    // the new width.
    const int top = std::clamp(m_top, 0, static_cast<int>(m_lineEntries.size()) - 1);
    fromEntry = m_lineEntries[static_cast<std::size_t>(top)];
    return true;
}
