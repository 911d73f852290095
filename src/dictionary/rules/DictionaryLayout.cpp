/*
 * Wraps a dictionary entry's lines into display lines and reads words back out of the result. One
 * EntryLayout serves a whole entry: LayOutLine gathers bytes into a word, and Place measures that
 * word in the current style and either extends the open display line or starts a new one. The
 * style carries over from line to line, while the open line and its x position start anew with
 * each. The headword search works on finished display lines and relies on the entry code being the
 * first byte.
 */
#include "dictionary/rules/DictionaryLayout.h"

#include "dictionary/rules/DictionaryCodes.h"

#include <algorithm>

namespace {

const std::string kIndent(7, ' ');

bool HasText(const std::string& line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto b = static_cast<BYTE>(c);
        return !dictcode::IsCode(b);
    });
}

class EntryLayout {
public:
    EntryLayout(const DictionaryLayoutMetrics& metrics, std::vector<CString>& out) : m(metrics), m_out(out) {}

    void LayOutLine(const std::string& line, bool lastOfEntry)
    {
        m_line.clear();
        m_x = m.left;
        std::string word;
        for (const char c : line) {
            const auto b = static_cast<BYTE>(c);
            if (b == '\r' || b == '\n')
                break;
            if (b == dictcode::kEntryStart || dictcode::IsStyleCode(b)) {
                // The text before a code is placed first, since it is measured in the old style
                // and the code must follow it in the line. A word whose style changes midway can
                // therefore be split by a wrap.
                Place(word, true);
                if (b == dictcode::kEntryStart || m.definitionStyle)
                    m_line += c;
                // The word list drops the style code but still follows the style, so its widths
                // are measured in the style of the source text.
                if (b != dictcode::kEntryStart)
                    m_style = dictcode::StyleOf(b);
            } else if (dictcode::IsCode(b)) {
                continue;
            } else if (b == '\t') {
                word += kIndent;
            } else if (b == ' ' || b == dictcode::kBlank) {
                word += ' ';
                // The blank is already part of the word and counts in its width.
                Place(word, false);
            } else {
                word += c;
            }
        }
        Place(word, true);
        // An empty line ends an entry without a display line of its own.
        if (!lastOfEntry || HasText(m_line))
            m_out.emplace_back(m_line);
    }

private:
    void Place(std::string& word, bool pending)
    {
        if (word.empty())
            return;
        const int width = m.width(word, m_style);
        // A word with its blank may end exactly at the limit, a pending one must end short of it:
        // at x 70 with limit 100 and width 30, the first stays and the second wraps.
        const bool fits = pending ? m_x + width < m.limit : m_x + width <= m.limit;
        // A line without text takes the word however wide it is; wrapping there would only leave a
        // display line with nothing to read.
        if (fits || !HasText(m_line)) {
            m_line += word;
            m_x += width;
        } else {
            m_out.emplace_back(m_line);
            m_line = m.definitionStyle ? kIndent + word : word;
            m_x = m.left + (m.definitionStyle ? m.width(kIndent, 0) : 0) + width;
        }
        word.clear();
    }

    const DictionaryLayoutMetrics& m;
    std::vector<CString>& m_out;
    std::string m_line;
    int m_x = 0;
    int m_style = 0;
};

} // namespace

std::vector<CString> LayOutDictionaryEntry(const CStringArray& lines, const DictionaryLayoutMetrics& metrics)
{
    std::vector<CString> out;
    EntryLayout layout(metrics, out);
    for (int i = 0; i < lines.GetSize(); ++i) {
        const CString line = lines.GetAt(i);
        layout.LayOutLine(std::string(line.GetString(), static_cast<std::size_t>(line.GetLength())),
                          i == lines.GetSize() - 1);
    }
    return out;
}

CString DictionaryHeadwordOf(const std::vector<CString>& lines, int from, bool stopAtParenthesis)
{
    auto headwordOf = [&](const CString& line) {
        std::string headword;
        // The scan starts behind the entry code, so entry code, style code and "cat, n." give
        // "cat".
        for (int i = 1; i < line.GetLength(); ++i) {
            const auto b = static_cast<BYTE>(line[i]);
            if (dictcode::IsCode(b)) {
                if (i <= 2)
                    continue;
                break;
            }
            if (b == ',' || (stopAtParenthesis && b == '('))
                break;
            if (headword.size() >= static_cast<std::size_t>(kDictionaryLongestHeadword))
                break;
            headword += static_cast<char>(b);
        }
        return CString(headword);
    };
    const int count = static_cast<int>(lines.size());
    // The first pass runs from `from` to the end, the second over all lines, so a view whose top
    // lies inside its last entry still gets a headword.
    for (const int start : {std::max(from, 0), 0})
        for (int i = start; i < count; ++i) {
            const CString& line = lines[static_cast<std::size_t>(i)];
            if (line.GetLength() > 0 && static_cast<BYTE>(line[0]) == dictcode::kEntryStart)
                return headwordOf(line);
        }
    return CString();
}

CString DictionaryPlainText(const CString& line)
{
    std::string text;
    for (int i = 0; i < line.GetLength(); ++i) {
        const auto b = static_cast<BYTE>(line[i]);
        if (!dictcode::IsCode(b))
            text += b == dictcode::kBlank ? ' ' : static_cast<char>(b);
    }
    return CString(text);
}
