// The online extras index flag.upd as downloaded: every record read once,
// each read again at its kept offset (it must give the same line), an
// article's extras looked up, and the factory's record index built, loaded
// and asked for a first line. Malformed structure may only raise the
// reader's own exceptions.

#include "FuzzSupport.h"

#include "media/rules/FlagLineIndex.h"
#include "onlinerules/CFlagFile.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.Write("flag.upd", fuzz::AsText(data, size));
    try {
        CFlagFile flags(path.c_str());
        std::vector<CPipeRecord> records;
        CPipeRecord record;
        while (records.size() < 10000 && flags.ReadRecord(record))
            records.push_back(record);
        for (const CPipeRecord& kept : records) {
            CPipeRecord again;
            if (!flags.ReadRecordAt(kept.GetOffset(), again) || again.GetLine() != kept.GetLine())
                std::abort();
            CString field;
            for (int n = 0; n < 9; ++n)
                kept.GetField(n, field);
            kept.GetSubjectMask();
        }
        CStringArray ids;
        flags.FindRecordById(123, ids);
    } catch (CException* error) {
        error->Delete();
    }
    scratch.Remove("flagfln.ndx");
    FlagLineIndex index(path.c_str(), scratch.Path("flagfln.ndx").c_str());
    if (index.BuildFlagIndex() && index.LoadFlagIndex()) {
        const DWORD number = index.GetEntries().empty() ? 10'000'001 : index.GetEntries().front().number;
        if (!index.GetOnlineFirstLine(number))
            std::abort();
    }
    return 0;
}
