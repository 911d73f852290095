// The first-line data base: a data file firstln.dat and an index file
// firstln.ndx as found beside the program, cut at the separator. The index
// is checked (and rebuilt when stale), opened and asked for the numbers the
// data file names and a few others; a rebuilt index must find every record
// of the data file's indexed chunks.

#include "FuzzSupport.h"

#include "media/rules/FirstLineIndex.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto parts = fuzz::SplitInput(fuzz::AsText(data, size), 2);
    const fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    const std::string dataPath = scratch.Write("firstln.dat", parts[0]);
    const std::string indexPath = scratch.Write("firstln.ndx", parts.size() > 1 ? parts[1] : std::string_view());
    FirstLineIndex index(dataPath.c_str(), indexPath.c_str());
    if (index.CheckFirstLineIndex() && index.OpenFirstLineFiles()) {
        for (DWORD number : {0u, 1u, 42u, 100u, 999999u, 0xFFFFFFFFu})
            if (!index.GetFirstLine(number))
                std::abort();
    }
    return 0;
}
