// The media browser's own files as found beside the program (they may have
// been damaged): jlmerge.dat, jlfilter.ndx and jlmerge.idx (the input's
// three parts). The check and the directory, every list, and the find
// list's item source over a list, its items and its prefix search.

#include "FuzzSupport.h"
#include "ToolkitFuzzSupport.h"

#include "browser/cjlvdata.h"
#include "browser/rules/cjldbase.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::UseQuietToolkitServices();
    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    scratch.Clear();
    const std::vector<std::string_view> parts = fuzz::SplitInput(fuzz::AsText(data, size), 3);
    ZozuZavadavFiles files;
    files.folder = (scratch.Root() + "/").c_str();
    files.categoryList = scratch.Path("jlcatmrg.dat").c_str();
    files.flagFile = scratch.Path("flag.upd").c_str();
    scratch.Write("jlmerge.dat", parts[0]);
    scratch.Write("jlfilter.ndx", parts[1]);
    if (!parts[2].empty())
        scratch.Write("jlmerge.idx", parts[2]);
    CZozuZavadavDataBase base(files, nullptr);
    base.CheckFiles();
    base.ReadDirectory();
    std::vector<LONG> offsets, chosen;
    for (int category = 0; category < zozu::kCategoryCount; ++category)
        for (int slot = 0; slot < zozu::kContentSlotCount; ++slot) {
            const ZozuZavadavFilterList list = base.GetList(category, slot);
            if (list.count > 0 && base.LoadFilterOffsets(list.start, list.count, offsets) &&
                std::is_sorted(offsets.begin(), offsets.end()) && offsets.size() > chosen.size())
                chosen = offsets;
        }
    CJlVirtualData source(files.Merged(), files.Index(), nullptr, -1);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            source.SetFilter(chosen.data(), static_cast<LONG>(chosen.size()));
        const int count = source.GetCount();
        for (int key : {1, 2, count / 2, count - 1, count, count + 1}) {
            TV_ITEM item{};
            item.hItem = HandleOfKey(key);
            source.GetItem(&item);
        }
        for (const char* text : {"a", "M", "zzzz", "  "})
            source.FindString(text);
    }
    source.ClearFilter();
    source.RebuildIndex(files.Index());
    return 0;
}
