// The credits pages: an input is a page file, found in the program folder
// and read whole, then read as markup and wrapped at a few widths. Every
// placed word must name a word of the page.

#include "FuzzSupport.h"

#include "shell/CreditsPages.h"
#include "shell/MarkupText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    folder.Write(std::string("program/") + kCreditsPageFile, fuzz::AsText(data, size));
    const std::optional<CString> page =
        ReadCreditsPage(kCreditsPageFile, CString((folder.Root() + "/program/").c_str()),
                        CString((folder.Root() + "/disc/").c_str()));
    if (!page)
        fuzz::Fail("a readable page was not found");

    const std::vector<MarkupWord> words = ParseMarkup(*page);
    const auto measure = [](const CString& text, UINT style) {
        return text.GetLength() * ((style & MARKUP_BOLD) ? 8 : 7);
    };
    for (int width : {0, 40, 300}) {
        for (const MarkupLine& line : WrapMarkup(words, width, measure))
            for (const MarkupPlacedWord& placed : line)
                if (placed.word < 0 || static_cast<std::size_t>(placed.word) >= words.size())
                    fuzz::Fail("a placed word is not a word of the page");
    }
    return 0;
}
