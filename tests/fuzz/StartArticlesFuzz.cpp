// The start-article list: an input is a "TOP50.DAT", read for its article
// numbers (never more than the list holds), and one of them picked.

#include "FuzzSupport.h"

#include "article/rules/StartArticle.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::ScratchFolder::Get().Write("TOP50.DAT", fuzz::AsText(data, size));
    const std::vector<DWORD> numbers = ReadStartArticles(CString(path.c_str()));
    if (numbers.size() > static_cast<std::size_t>(kMaxStartArticles))
        fuzz::Fail("more start articles than the list holds");
    int turn = 0;
    PickStartArticle(numbers, [&turn] { return turn++ * 7919 - 3; });
    return 0;
}
