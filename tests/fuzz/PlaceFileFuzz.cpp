// The atlas's place data: an input is a place file map_loc.dat and its
// index map_loc.ndx, cut apart by the part separator. The place data opens
// both (building the index anew when it is damaged) and is asked for places
// across the cache blocks and by prefix; every record it caches must lie on
// a record start, and a place name must fit its store.

#include "FuzzSupport.h"
#include "ToolkitFuzzSupport.h"

#include "atlas/catvlist.h"

#include <cstring>

namespace {

void AskForPlaces(CAtlasLocationData& places)
{
    const int count = places.GetCount();
    for (int key : {-1, 0, 1, 2, 100, 101, 102, 103, 201, count / 2, count, count + 1}) {
        TV_ITEM item{};
        item.hItem = HandleOfKey(key);
        if (places.GetItem(&item) &&
            (!item.pszText || static_cast<int>(std::strlen(item.pszText)) >= CAtlasLocationData::kNameStore))
            fuzz::Fail("a place name longer than its store");
        int record[6] = {};
        if (places.GetItemRecord(key, record) != 0 && record[5] % CAtlasLocationData::kRecordSize != 0)
            fuzz::Fail("a cached record that does not start on a record boundary");
    }
    for (const char* prefix : {"", "a", "Pa", "zzzz", "\xFF"})
        places.FindString(prefix);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::UseQuietToolkitServices();
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    const std::vector<std::string_view> parts = fuzz::SplitInput(fuzz::AsText(data, size), 2);
    folder.Write("map_loc.dat", parts[0]);
    folder.Write("map_loc.ndx", parts[1]);

    CAtlasLocationData places(CString(folder.Root().c_str()) + "/");
    AskForPlaces(places);
    return 0;
}
