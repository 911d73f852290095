// The keyword index: an input is KWMST.NDX, REVKWMST.NDX, KEYWORD.LST,
// KEYWORD.REV, OCCURENC.LST, DROPWORD.LST and a query, cut at the part
// separator. The engine is started over the files (swapping off: its pool
// alone) and the query evaluated, with and without its wildcard choice, as
// are a few fixed queries of every kind; every entry of a result is read.

#include "ContentFuzzSupport.h"

#include "search/rules/keyword.h"
#include "search/rules/vmem.h"

namespace {

void ReadAll(KwList* list)
{
    if (!list)
        return;
    for (DWORD k = 0; k <= list->count && k < 70000; ++k)
        kw_get_entry(list, k);
    kw_release_entry();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::ContentFixture();
    const auto parts = fuzz::SplitInput(fuzz::AsText(data, size), 7);
    const char* names[] = {"KWMST.NDX", "REVKWMST.NDX", "KEYWORD.LST", "KEYWORD.REV", "OCCURENC.LST", "DROPWORD.LST"};
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    for (int k = 0; k < 6; ++k)
        folder.Write(std::string("disc1/") + names[k], parts[static_cast<std::size_t>(k)]);
    const std::string query(parts[6].substr(0, 400));

    kw_close();
    VM_term();
    VM_swap_off();
    if (kw_init() == 1) {
        ReadAll(kw_evaluate_query(query.c_str()));
        ReadAll(kw_search(query.c_str()));
        for (const char* fixed : {"A", "ROSE and RED", "ro*", "*se", "\"a b\"", "a near/3 b", "A199#D", "a or b not c"})
            ReadAll(kw_evaluate_query(fixed));
        kw_spell_check(query.c_str());
        kw_find_keyword(query.c_str());
    }
    kw_close();
    VM_term();
    return 0;
}
