/*
 * Cuts a text into consecutive tokens without copying it. Next first finds the break character
 * that would end the token, then shortens that candidate at a bar, tag or entity. Its searches go
 * through Find, which keeps one remembered result per character set.
 */
#include "media/rules/TextTokens.h"

#include <algorithm>

namespace {

constexpr std::size_t kNone = std::string_view::npos;

} // namespace

std::size_t TextTokenizer::Find(Found& found, std::string_view set, std::size_t from, std::size_t end) const
{
    // A remembered hit beyond end is not given out but stays remembered, ready for a later token
    // that reaches it.
    if (found.position != kNone && found.position >= from)
        return found.position < end ? found.position : kNone;
    // Nothing lies before what an earlier search that found nothing covered.
    std::size_t i = found.position == kNone ? std::max(from, found.searched) : from;
    for (; i < end; ++i) {
        if (set.find(m_text[i]) != kNone) {
            found.position = i;
            return i;
        }
    }
    found.position = kNone;
    found.searched = std::max(found.searched, end);
    return kNone;
}

std::string_view TextTokenizer::Next()
{
    const std::size_t length = m_text.size();
    const std::size_t start = m_start;
    if (start >= length)
        return {};
    std::size_t c = Find(m_break, " ;:!?\n)", start, length);
    if (c == kNone)
        c = length - 1;
    // A ')' after the break character joins the token together with one more character: "yes!) no"
    // gives "yes!) ".
    if (c + 1 < length && m_text[c + 1] == ')')
        c = std::min(c + 2, length - 1);
    // The candidate is [start, end).
    const std::size_t end = c + 1;
    std::size_t cut = end;
    if (m_text[start] == '|') {
        cut = start + 1;
    } else if (const std::size_t bar = Find(m_bar, "|", start, end); bar != kNone) {
        cut = bar;
    } else {
        // A tag or entity further in ends the word before it, while one at the start is taken up
        // to its closing character. "a<B>" gives "a", then "<B>". The cut always lies past start,
        // so an empty token can only mean the end.
        const std::size_t g = Find(m_open, "<&#", start, end);
        const std::size_t h = Find(m_close, ">;", start, end);
        if (g != kNone && g > start && h != kNone && g < h)
            cut = g;
        else if (g == start && h != kNone && h > start)
            cut = h + 1;
    }
    m_start = cut;
    return m_text.substr(start, cut - start);
}

CString NextTextToken(CString& text)
{
    TextTokenizer tokens(text.view());
    const CString token(tokens.Next());
    text = CString(tokens.Rest());
    return token;
}
