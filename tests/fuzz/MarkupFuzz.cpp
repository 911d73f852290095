// The credits pages: an input is a page file, found in the program folder
// and read whole, then read as mini-article markup and laid out at a few
// widths. The page must come back as its bytes, and every line must hold
// the next items of the page in order.

#include "FuzzSupport.h"

#include "media/MiniArticleMarkup.h"
#include "shell/CreditsPages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    folder.Write(std::string("program/") + kCreditsPageFile, fuzz::AsText(data, size));
    const std::optional<CString> page =
        ReadCreditsPage(kCreditsPageFile, CString((folder.Root() + "/program/").c_str()),
                        CString((folder.Root() + "/disc/").c_str()));
    if (!page)
        fuzz::Fail("a readable page was not found");
    if (page->view() != fuzz::AsText(data, size))
        fuzz::Fail("the page is not read as its bytes");

    std::vector<MarkupItem> items = ParseMiniArticleMarkup(*page);
    const auto measure = [](const CString& text, MarkupFont font) {
        return text.GetLength() * (font == MarkupFont::Regular ? 7 : 8);
    };
    for (int width : {0, 40, 300}) {
        std::size_t next = 0;
        for (const MarkupLineRange& line : LayoutMiniArticle(items, width, 14, 8, measure)) {
            if (line.first != next || line.last < line.first || line.last >= items.size())
                fuzz::Fail("a line does not hold the next items of the page in order");
            next = line.last + 1;
        }
    }
    return 0;
}
