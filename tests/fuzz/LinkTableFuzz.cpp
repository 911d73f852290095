// The link table: an input is a ROM_LINK.DAT on disc 1, opened by a link
// manager and asked for the records of its own numbers, their neighbours
// and the ends of the number range; each answer is decoded as the callers
// decode it. Parsing the text alone must give the same table.

#include "ContentFuzzSupport.h"

#include "content/clinkmgr.h"
#include "content/cref.h"

#include <vector>

namespace {

void Decode(const LinkRecord& record)
{
    record.GetFirstBlock();
    record.GetBlockCount();
    record.GetCategoryBit();
    record.GetMediaType();
    record.GetDisc();
    record.HasLinkedItem();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::ContentFixture();
    const std::string_view text = fuzz::AsText(data, size);
    fuzz::ScratchFolder::Get().Write("disc1/ROM_LINK.DAT", text);

    LinkRecordTable parsed;
    const DWORD bytes = CLinkManager::ParseLinkTable(text, parsed);
    if (bytes != 12 * parsed.size())
        fuzz::Fail("the table size is not 12 bytes a record");

    CLinkManager links;
    if (!links.Open())
        return 0;
    const LinkRecordTable* table = links.GetTableHandle();
    if (!table || table->size() != parsed.size() || links.GetTableSize() != bytes)
        fuzz::Fail("the loaded table differs from the parsed text");

    std::vector<DWORD> probes = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 20, 123, 1'000'000, 10'000'000};
    for (std::size_t i = 0; i < table->size() && i < 64; ++i)
        for (DWORD delta : {0u, 1u, 0xFFFFFFFFu})
            probes.push_back((*table)[i].rin + delta);
    for (DWORD rin : probes) {
        LinkRecord record;
        if (!links.GetLinkRecord(rin, record))
            fuzz::Fail("an open table gave no record");
        Decode(record);
        fuzz::WithoutThrow([&] {
            CReference reference;
            reference.SetLocation(rin, record.GetFirstBlock(), record.GetBlockCount());
            reference.GetDataFilePath();
        });
    }
    return 0;
}
