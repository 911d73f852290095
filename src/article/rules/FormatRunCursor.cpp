/*
 * Steps through format runs by keeping an index together with the run's start, end and style. Load
 * derives the end from the start, so the start and index must be set before it is called; MoveTo
 * repeats Next until the run ends after the offset.
 */
#include "article/rules/FormatRunCursor.h"

#include "article/rules/ArticleFonts.h"
#include "content/cartsect.h"

#include <limits>

FormatRunCursor::FormatRunCursor(const CArticleSection& section, DWORD offset) : m_section(&section)
{
    Load();
    MoveTo(offset);
}

FormatRunCursor::FormatRunCursor(const CArticleSection& section, int runIndex, DWORD runStart, DWORD offset)
    : m_section(&section)
{
    // An index equal to the run count is valid: it is the unstyled text after the last run.
    if (runIndex >= 0 && runIndex <= section.GetFormatRunCount() && runStart <= offset) {
        m_index = runIndex;
        m_start = runStart;
    }
    Load();
    MoveTo(offset);
}

int FormatRunCursor::GetFont() const
{
    return GetFontForStyle(m_style);
}

void FormatRunCursor::Load()
{
    if (m_index >= m_section->GetFormatRunCount()) {
        m_style = FormatRun::kUnstyled;
        m_end = std::numeric_limits<DWORD>::max();
        return;
    }
    const FormatRun run = DecodeFormatRun(m_section->GetFormatRun(m_index));
    m_style = run.style;
    m_end = m_start + run.length;
}

void FormatRunCursor::Next()
{
    if (m_index >= m_section->GetFormatRunCount())
        return;
    do {
        // Runs of length zero are passed over here.
        m_start = m_end;
        ++m_index;
        Load();
    } while (m_end == m_start);
}

void FormatRunCursor::MoveTo(DWORD offset)
{
    while (m_end <= offset && m_index < m_section->GetFormatRunCount())
        Next();
}
