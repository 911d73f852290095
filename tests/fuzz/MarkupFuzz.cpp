// The credits pages: an input is a page file, found in the program folder
// and read whole, then read as mini-article markup and laid out at a few
// widths. The page must come back as its bytes, every line must hold the
// next items of the page in order and the lines every item.

#include "FuzzSupport.h"
#include "MarkupLayoutCheck.h"

#include "media/rules/MiniArticleMarkup.h"
#include "shell/rules/CreditsPages.h"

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
    fuzz::CheckMarkupLayout(items);
    return 0;
}
