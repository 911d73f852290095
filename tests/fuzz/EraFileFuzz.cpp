// The era file ERASORT.dat as found on disc 1: read whole. Whatever the
// bytes, the reader keeps within its tables: at most 27 eras, every era's
// range inside the entry table, no field longer than the field buffer.

#include "FuzzSupport.h"

#include "timeline/rules/EraFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::ScratchFolder::Get().Write("ERASORT.dat", fuzz::AsText(data, size));
    EraTables tables;
    if (!LoadEraSort(path.c_str(), tables).read)
        std::abort();
    if (tables.sectionCount < 0 || tables.sectionCount > EraTables::kSectionSlots)
        std::abort();
    for (int s = 0; s < EraTables::kSectionSlots; ++s) {
        const EraSection& era = tables.sections[static_cast<std::size_t>(s)];
        if (era.first < 0 || era.first > era.end || era.end > EraTables::kEntrySlots ||
            era.name.GetLength() > EraTables::kFieldLength)
            std::abort();
        if (EraEntriesOf(tables, s).size() != static_cast<std::size_t>(era.end - era.first) && s < tables.sectionCount)
            std::abort();
    }
    for (const EraEntry& entry : tables.entries)
        if (entry.text.GetLength() > EraTables::kFieldLength)
            std::abort();
    return 0;
}
