// The online extras index as the Online Extras tab reads it: an input is a
// "flag.upd" file. Every record must be found again at its own offset, and
// the ids of any listed article must be asked for without harm.

#include "FuzzSupport.h"

#include "online/OnlineExtrasIndex.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.Write("flag.upd", fuzz::AsText(data, size));
    OnlineExtrasIndex index;
    if (!index.Read(path.c_str()))
        fuzz::Fail("an existing index could not be opened");
    for (const ExtrasRecord& record : index.Records()) {
        if (record.offset > size || index.RecordAt(record.offset) == nullptr)
            fuzz::Fail("a record is not found at its own offset");
        index.IdsOf(record.id);
        OnlineExtrasIndex::SubjectMask(record.subject);
    }
    return 0;
}
