#pragma once
// The tokenizer of the text views: cuts the next token off the front of a
// text. A token is a word with the break character that ends it (space,
// ';', ':', '!', '?', line feed or ')'), a tag "<...>", an entity "&...;"
// or a lone "|". Positions are clamped to the text, so a short text never
// sends the cut before its start or past its end.
//
// TextTokenizer walks a whole text token by token in time proportional to
// its length: it remembers where the next break character, bar, opening
// and closing character lie instead of searching the rest of the text for
// each token, so a long downloaded text is read in one pass.

#include "platform/core/CString.h"

#include <string_view>

class TextTokenizer {
public:
    // The text must outlive the tokenizer.
    explicit TextTokenizer(std::string_view text) : m_text(text) {}

    // The next token; empty at the end of the text.
    std::string_view Next();
    // What is left after the tokens taken.
    std::string_view Rest() const { return m_text.substr(m_start); }

private:
    // The first position at or after a start of one of a set of characters,
    // and how far a search that found none has looked.
    struct Found {
        std::size_t position = std::string_view::npos;
        std::size_t searched = 0;
    };
    // The first position in [from, end) of a character of `set`; npos when
    // none. `from` never goes back between calls.
    std::size_t Find(Found& found, std::string_view set, std::size_t from, std::size_t end) const;

    std::string_view m_text;
    std::size_t m_start = 0;
    Found m_break;
    Found m_bar;
    Found m_open;
    Found m_close;
};

// The first token of `text`, which loses it.
CString NextTextToken(CString& text);
