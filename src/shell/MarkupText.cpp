/*
 * Reads simplified HTML into styled words and then places those words on lines. MarkupReader walks
 * the text once; each read step moves m_at forward, and a word stays open until a blank, a break
 * or a style tag ends it. WrapMarkup knows nothing of tags or fonts: it works on the words alone
 * and asks the caller's measure function for widths.
 */
#include "shell/MarkupText.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct TagStyle {
    const char* name;
    UINT style;
};

constexpr TagStyle kStyleTags[] = {
    {"B", MARKUP_BOLD}, {"I", MARKUP_ITALIC}, {"U", MARKUP_UNDERLINE}, {"RED", MARKUP_RED}};

struct Entity {
    const char* name;
    char character;
};

// The space of "nbsp" goes into the word through Append and not through Blank, so "10&nbsp;km"
// stays one word and is not wrapped inside.
constexpr Entity kEntities[] = {{"amp", '&'},  {"lt", '<'},        {"gt", '>'},        {"quot", '"'},
                                {"nbsp", ' '}, {"copy", '\xA9'},   {"reg", '\xAE'}};

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v';
}

class MarkupReader {
public:
    explicit MarkupReader(const CString& markup) : m_text(markup) {}

    std::vector<MarkupWord> Read()
    {
        for (m_at = 0; m_at < m_text.GetLength();) {
            const char ch = m_text[m_at];
            if (ch == '<')
                ReadTag();
            else if (IsBlank(ch))
                Blank();
            else if (ch == '&')
                Append(ReadEntity());
            else
                Append(m_text[m_at++]);
        }
        EndWord();
        // The words are moved out, so a reader serves for one Read.
        return std::move(m_words);
    }

private:
    void Blank()
    {
        EndWord();
        m_space = true;
        ++m_at;
    }

    void Append(char ch)
    {
        if (!m_inWord) {
            // The style is fixed when the word opens, which is why a style change must end the
            // word first. "a <B>b</B>c" gives three words: b has a space before it, c has none.
            // Blanks before the first word are forgotten.
            m_words.push_back({CString(), m_style, m_space && !m_words.empty(), MarkupWord::None});
            m_inWord = true;
            m_space = false;
        }
        m_words.back().text += ch;
    }

    void EndWord() { m_inWord = false; }

    void Break(MarkupWord::Break kind)
    {
        EndWord();
        m_space = false;
        // The stronger break wins and equal ones do not add up: "<BR><P>" leaves ParagraphEnd, and
        // "<BR><BR>" is one line end. A break before the first word has no effect.
        if (!m_words.empty() && m_words.back().breakAfter < kind)
            m_words.back().breakAfter = kind;
    }

    void ReadTag()
    {
        // Once no '>' follows, none follows any later '<' either: the page
        // is not searched again, so reading stays linear.
        const int close = m_noTagEnd ? -1 : m_text.Find('>', m_at);
        if (close < 0) { // an unclosed '<' is text
            m_noTagEnd = true;
            Append(m_text[m_at++]);
            return;
        }
        CString tag = m_text.Mid(m_at + 1, close - m_at - 1);
        m_at = close + 1;
        tag.Trim();
        const bool ending = tag.GetLength() > 0 && tag[0] == '/';
        if (ending)
            tag = tag.Mid(1);
        // Attributes are cut off, so "P align=center" is read as "P".
        const int blank = tag.FindOneOf(" \t\r\n");
        if (blank >= 0)
            tag = tag.Left(blank);
        if (tag.CompareNoCase("P") == 0) {
            Break(MarkupWord::ParagraphEnd);
            return;
        }
        if (tag.CompareNoCase("BR") == 0) {
            Break(MarkupWord::LineEnd);
            return;
        }
        // The style is a set of bits, not a nesting count: one closing tag ends the style however
        // often it was opened. An unknown tag does not end the word, so "a<X>b" reads as "ab".
        for (const TagStyle& styleTag : kStyleTags) {
            if (tag.CompareNoCase(styleTag.name) != 0)
                continue;
            EndWord();
            m_style = ending ? (m_style & ~styleTag.style) : (m_style | styleTag.style);
        }
    }

    // The ';' that ends the entity at m_at; -1 when none lies within the
    // longest entity, so a page full of '&' is not searched to its end.
    int FindEntityEnd() const
    {
        // The search covers the eight characters after the '&', from m_at + 1 to m_at + 8.
        const int limit = std::min(m_text.GetLength(), m_at + kLongestEntity + 1);
        for (int i = m_at + 1; i < limit; ++i)
            if (m_text[i] == ';')
                return i;
        return -1;
    }

    char ReadEntity()
    {
        const int end = FindEntityEnd();
        // "&;" has an empty name and is left out here, so name[0] exists below.
        if (end > m_at + 1) {
            const CString name = m_text.Mid(m_at + 1, end - m_at - 1);
            if (name[0] == '#') {
                const long code = std::strtol(name.Mid(1).GetString(), nullptr, 10);
                // The code must fit one character, and 0 would end a string. A name without
                // decimal digits also gives 0 and falls through.
                if (code > 0 && code < 256) {
                    m_at = end + 1;
                    return static_cast<char>(code);
                }
            }
            for (const Entity& entity : kEntities) {
                if (name.CompareNoCase(entity.name) == 0) {
                    m_at = end + 1;
                    return entity.character;
                }
            }
        }
        // Anything not recognised stays text: just the '&' is used up, and what follows it is read
        // as usual.
        ++m_at;
        return '&';
    }

    // "&" and the name up to its ';': "&#255;" and "&nbsp;" fit.
    static constexpr int kLongestEntity = 8;

    // Refers to the caller's string, which must outlive the reader.
    const CString& m_text;
    int m_at = 0;
    bool m_noTagEnd = false;
    UINT m_style = 0;
    bool m_inWord = false;
    bool m_space = false;
    std::vector<MarkupWord> m_words;
};

} // namespace

std::vector<MarkupWord> ParseMarkup(const CString& markup)
{
    return MarkupReader(markup).Read();
}

std::vector<MarkupLine> WrapMarkup(const std::vector<MarkupWord>& words, int width,
                                   const std::function<int(const CString& text, UINT style)>& measure)
{
    // There is one line from the start, so lines.back() is valid; no words at all give one empty
    // line.
    std::vector<MarkupLine> lines(1);
    int x = 0;
    for (int i = 0; i < static_cast<int>(words.size()); ++i) {
        const MarkupWord& word = words[static_cast<std::size_t>(i)];
        const int gap = word.spaceBefore && !lines.back().empty() ? measure(" ", word.style) : 0;
        const int wordWidth = measure(word.text, word.style);
        // With width 100, a gap of 5 and words of 40, 50 and 30, the second word ends at 95 and
        // the third would end at 130, so it starts a new line. An empty line takes its word
        // whatever the width, or a word that is too wide would leave an empty line above it.
        if (!lines.back().empty() && x + gap + wordWidth > width) {
            lines.emplace_back();
            x = 0;
        }
        // Emptiness is tested again because the line may be new, and then the gap measured before
        // is dropped.
        const int left = lines.back().empty() ? 0 : x + gap;
        lines.back().push_back({i, left});
        x = left + wordWidth;
        if (word.breakAfter != MarkupWord::None && i + 1 < static_cast<int>(words.size())) {
            if (word.breakAfter == MarkupWord::ParagraphEnd)
                lines.emplace_back();
            lines.emplace_back();
            x = 0;
        }
    }
    if (lines.back().empty() && lines.size() > 1)
        lines.pop_back();
    return lines;
}
