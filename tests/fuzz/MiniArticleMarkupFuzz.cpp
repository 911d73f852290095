// The mini-article markup as a downloaded mini-article, a credits page or a
// caption carries it: cut into tokens in one pass, read into word items and
// laid out at a few widths. The one-pass tokens must be those that cutting
// one token at a time gives and must make up the whole text again; every
// line must hold the next items in order.

#include "FuzzSupport.h"
#include "MarkupLayoutCheck.h"

#include "media/rules/MiniArticleMarkup.h"
#include "media/rules/TextTokens.h"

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
    fuzz::CheckMarkupLayout(items);
    return 0;
}
