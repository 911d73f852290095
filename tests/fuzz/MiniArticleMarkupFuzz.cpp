// The mini-article markup as a downloaded mini-article, a credits page or a
// caption carries it: cut into tokens in one pass, read into word items and
// laid out at a few widths. The one-pass tokens must be those that cutting
// one token at a time gives and must make up the whole text again; every
// line must hold the next items in order.

#include "FuzzSupport.h"

#include "media/MiniArticleMarkup.h"
#include "media/TextTokens.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view input = fuzz::AsText(data, size);
    TextTokenizer tokens(input);
    CString rest{input};
    std::string joined;
    for (std::string_view token = tokens.Next(); !token.empty(); token = tokens.Next()) {
        if (NextTextToken(rest).view() != token)
            fuzz::Fail("the one-pass tokens differ from those cut one at a time");
        joined += token;
    }
    if (joined != input || !rest.IsEmpty())
        fuzz::Fail("the tokens do not make up the text");

    std::vector<MarkupItem> items = ParseMiniArticleMarkup(CString(input));
    const auto measure = [](const CString& text, MarkupFont font) {
        return text.GetLength() * (font == MarkupFont::Regular ? 7 : 8);
    };
    for (int width : {0, 40, 300}) {
        std::size_t next = 0;
        for (const MarkupLineRange& line : LayoutMiniArticle(items, width, 14, 8, measure)) {
            if (line.first != next || line.last < line.first || line.last >= items.size())
                fuzz::Fail("a line does not hold the next items in order");
            next = line.last + 1;
        }
        if (next != items.size())
            fuzz::Fail("the lines do not hold every item");
    }
    return 0;
}
