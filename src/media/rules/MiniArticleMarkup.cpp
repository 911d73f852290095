/*
 * Turns mini-article text into word items and then into placed lines. The parser walks the tokens
 * with one write index k: a tag only marks the item at k, a word fills that item and moves k on,
 * so tag bits land on the next word. The layout takes the resulting table, changes it in place and
 * may run again on the same table with another width. It reads the bits through DisplayFor to
 * choose the font it measures with. Parsing has to come first, since the layout starts from each
 * item's parsed text.
 */
#include "media/rules/MiniArticleMarkup.h"

#include "media/rules/TextTokens.h"

#include <cstdlib>

namespace {

// One row per tag name. Names are in capitals because the parser upper-cases the token's name
// before comparing.
struct TagBits {
    const char* name;
    UINT attributes;
    // Chooses which field of the item receives the bits, endBits when true and startBits when
    // false. The layout looks at the font again when either is set.
    bool closing;
};

constexpr TagBits kTags[] = {
    {"STRONG", kMarkupBold, false},          {"B", kMarkupBold, false},
    {"TITLE", kMarkupBold, false},           {"HEAD", kMarkupBold, false},
    {"/STRONG", kMarkupBoldEnd, true},       {"/B", kMarkupBoldEnd, true},
    {"/TITLE", kMarkupBoldEnd, true},        {"/HEAD", kMarkupBoldEnd, true},
    {"I", kMarkupItalic, false},             {"/I", kMarkupItalicEnd, true},
    {"U", kMarkupUnderline, false},          {"/U", kMarkupUnderlineEnd, false},
    {"RED", kMarkupRed, false},              {"/RED", kMarkupRedEnd, true},
};

// The first '>' must be the last character, so "<B>" passes and "<B>x>" does not.
bool IsTag(const CString& token)
{
    return token.GetLength() >= 2 && token[0] == '<' && token.Find('>') == token.GetLength() - 1;
}

// Call it with a token that isn't empty: with no ';' Find gives -1, which would equal the length
// less one for an empty text. A pass means at least '&' and ';' are there.
bool IsEntity(const CString& token)
{
    return token.Find('&') >= 0 && token.Find(';') == token.GetLength() - 1;
}

// The entity's character, or nothing for an unknown name.
std::optional<char> EntityCharacter(const CString& token)
{
    // Strips everything up to '&' and the final ';': "&reg;" gives Mid(1, 3), which is "reg".
    const CString body = token.Mid(token.Find('&') + 1, token.GetLength() - token.Find('&') - 2);
    if (body.GetLength() >= 2 && body[0] == '#') {
        unsigned long value = 0;
        for (int i = 1; i < body.GetLength(); ++i) {
            const char c = body[i];
            if (c < '0' || c > '9')
                break;
            // Reducing at each digit gives the same result as reducing the whole number and cannot
            // overflow on a long run of digits. "&#300;" goes 3, 30, then 300 % 256 = 44, a comma.
            value = (value * 10 + static_cast<unsigned long>(c - '0')) % 256;
        }
        return static_cast<char>(value);
    }
    if (body == "reg")
        return static_cast<char>(0xAE);
    if (body == "copy")
        return static_cast<char>(0xA9);
    return std::nullopt;
}

// Grows the table on demand, so a tag can mark an item before its word arrives. Growing may move
// the items, so a reference from an earlier call must not be used after the next one.
MarkupItem& Slot(std::vector<MarkupItem>& items, std::size_t k)
{
    if (items.size() <= k)
        items.resize(k + 1);
    return items[k];
}

} // namespace

MarkupDisplay DisplayFor(UINT attributes)
{
    // The whole value is compared, not single bits. Bold and italic together are 0xA00, which
    // matches no case, so font and colour both stay as they were.
    switch (attributes) {
    case kMarkupBold:
        return {MarkupFont::Bold, std::nullopt};
    case kMarkupItalic:
        return {MarkupFont::BoldItalic, std::nullopt};
    case kMarkupUnderline:
        return {MarkupFont::BoldUnderlined, std::nullopt};
    case kMarkupBoldEnd:
    case kMarkupItalicEnd:
    case kMarkupUnderlineEnd:
        return {MarkupFont::Regular, std::nullopt};
    case kMarkupRed:
        return {std::nullopt, true};
    case kMarkupRedEnd:
        return {std::nullopt, false};
    default:
        return {};
    }
}

std::vector<MarkupItem> ParseMiniArticleMarkup(const CString& markup)
{
    std::vector<MarkupItem> items;
    std::size_t k = 0;
    UINT running = 0;
    TextTokenizer tokens(markup.view());
    for (std::string_view next = tokens.Next(); !next.empty(); next = tokens.Next()) {
        // Line ends start no line of their own: each goes, with the carriage
        // return before it, and nothing else of the token with it.
        std::string text(next);
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end)) {
            const std::size_t from = end > 0 && text[end - 1] == '\r' ? end - 1 : end;
            text.erase(from, end + 1 - from);
            end = from;
        }
        CString token(text);
        if (token.IsEmpty())
            continue;
        if (IsTag(token)) {
            CString name = token.Mid(1, token.GetLength() - 2);
            name.MakeUpper();
            if (name == "HTML" || name == "/HTML" || name == "BODY" || name == "/BODY")
                continue;
            if (name == "P" || name == "/P") {
                // Before the first item there is nothing to end, so leading paragraph tags add no
                // blank line. Later ones add an empty item that heads the next line:
                // "one</P><P>two" gives the items one, empty, empty, two.
                if (k > 0) {
                    items[k - 1].breakAfter = MarkupItem::ParagraphEnd;
                    MarkupItem& empty = Slot(items, k);
                    empty.text.Empty();
                    empty.attributes = running;
                    ++k;
                }
                continue;
            }
            const TagBits* tag = nullptr;
            for (const TagBits& row : kTags)
                if (name == row.name)
                    tag = &row;
            if (tag) {
                MarkupItem& slot = Slot(items, k);
                // A new slot starts at 0, so tags standing together add up while a tag after a
                // word replaces the earlier attributes. In "<B>one <I>two" the first item gets
                // 0x200 and the second 0x800.
                slot.attributes |= tag->attributes;
                (tag->closing ? slot.endBits : slot.startBits) |= tag->attributes;
                running = slot.attributes;
                continue;
            }
        } else if (IsEntity(token)) {
            const std::optional<char> character = EntityCharacter(token);
            if (!character)
                continue;
            token = CString(std::string(1, *character));
        }
        // The slot may already carry bits from tags before it. Only text and attributes are set
        // here, so startBits and endBits survive for the layout.
        MarkupItem& item = Slot(items, k);
        item.text = token;
        item.parsed = token;
        item.attributes = running;
        ++k;
    }
    // Drops a slot that trailing tags opened but no word filled.
    items.resize(k);
    // Only a paragraph tag at the very end leaves a break on the last item but one. Clearing it
    // keeps "one</P>" on a single line instead of adding an empty one.
    if (items.size() >= 2)
        items[items.size() - 2].breakAfter = MarkupItem::None;
    return items;
}

std::vector<MarkupLineRange> LayoutMiniArticle(std::vector<MarkupItem>& items, int width, int lineHeight,
                                               int leftMargin,
                                               const std::function<int(const CString&, MarkupFont)>& measure)
{
    std::vector<MarkupLineRange> lines;
    if (items.empty())
        return lines;
    MarkupFont font = MarkupFont::Regular;
    int x = leftMargin;
    int y = 0;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        MarkupItem& item = items[i];
        item.text = item.parsed;
        if (x == leftMargin)
            item.text.TrimLeft();
        // Only wraps from an earlier layout are undone; paragraph ends come from the parser and
        // stay.
        if (item.breakAfter == MarkupItem::LineEnd)
            item.breakAfter = MarkupItem::None;
        if (item.startBits != 0 || item.endBits != 0)
            if (const auto chosen = DisplayFor(item.attributes).font)
                font = *chosen;
        int w = measure(item.text, font);
        // A word too wide for the rest of the line starts the next one; one
        // that already starts a line stays there, however wide.
        if (i > 0 && x > leftMargin && x + w > width * 98 / 100) {
            items[i - 1].breakAfter = MarkupItem::LineEnd;
            lines.push_back({lineStart, i - 1});
            lineStart = i;
            x = leftMargin;
            y += lineHeight;
            // The item now starts a line: no leading blank there.
            item.text.TrimLeft();
            w = measure(item.text, font);
        }
        item.left = x;
        item.top = y;
        item.right = x + w - 1;
        item.bottom = y + lineHeight;
        if (item.breakAfter == MarkupItem::None) {
            x += w;
        } else {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            x = leftMargin;
            y += lineHeight;
        }
    }
    // Closes the last line, unless a break on the final item has already done so.
    if (lineStart < items.size())
        lines.push_back({lineStart, items.size() - 1});
    return lines;
}
