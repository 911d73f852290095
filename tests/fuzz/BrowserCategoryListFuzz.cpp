// The media browser's inputs: the disc's category list jlcatmrg.dat and the
// online extras index flag.upd (the input's two parts), merged into the
// browser's own files. Whatever the input, a rebuild that reports success
// leaves a pair that passes the browser's own check, and every record of
// the merged file has its category digit and content code.

#include "FuzzSupport.h"

#include "browser/rules/cjldbase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    scratch.Clear();
    const std::vector<std::string_view> parts = fuzz::SplitInput(fuzz::AsText(data, size), 2);
    ZozuZavadavFiles files;
    files.categoryList = scratch.Write("jlcatmrg.dat", parts[0]).c_str();
    files.flagFile = parts[1].empty() ? scratch.Path("flag.upd").c_str() : scratch.Write("flag.upd", parts[1]).c_str();
    files.folder = (scratch.Root() + "/program/").c_str();
    CZozuZavadavDataBase base(files, nullptr);
    if (!base.Rebuild())
        return 0;
    if (base.CheckFiles() != CZozuZavadavDataBase::State::Ready || !base.ReadDirectory())
        fuzz::Fail("a rebuilt pair fails the browser's check");
    std::vector<LONG> offsets;
    for (int slot = 1; slot < zozu::kContentSlotCount; ++slot) {
        const ZozuZavadavFilterList list = base.GetList(0, slot);
        if (list.count > 0 && (!base.LoadFilterOffsets(list.start, list.count, offsets) ||
                               static_cast<LONG>(offsets.size()) != list.count))
            fuzz::Fail("a list of a rebuilt filter index cannot be read");
    }
    return 0;
}
