// The mini-article files as the Online Extras tab reads them: an input is a
// "*.wum" file, read for the article 20. A file read to its end must not
// carry a message, and every mini-article kept must have been wanted.

#include "FuzzSupport.h"

#include "online/MiniArticleFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.Write("may1997.wum", fuzz::AsText(data, size));
    std::vector<MiniArticleItem> items;
    CString message;
    const MiniArticleOutcome outcome = ReadMiniArticles(path.c_str(), 20, items, message);
    if (outcome == MiniArticleOutcome::Read && !message.IsEmpty())
        fuzz::Fail("a file read to its end gave a message");
    if (items.size() > size)
        fuzz::Fail("more mini-articles than bytes");
    return 0;
}
