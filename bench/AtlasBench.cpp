// The atlas's map search over a place file of a world gazetteer's size
// (20,000 places in name order): opening it (the index built from the
// records when there is none, read when there is), finding places by the
// first letters of their names, and walking the list through the record
// cache, block by block.

#include "atlas/catvlist.h"
#include "toolkit/TreeViewDefs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kPlaces = 20000;

// Spells the five decimal digits of i as syllables and adds i % 7: 12345 gives "Delkalorminor 4".
// The syllables are in alphabetical order and each has its own first letter, so the names rise
// with i and none repeats.
std::vector<std::string> PlaceNames()
{
    std::vector<std::string> names;
    const char* syllables[] = {"ba", "del", "ka", "lor", "mi", "nor", "pa", "ros", "sa", "tin"};
    for (int i = 0; i < kPlaces; ++i) {
        std::string name;
        // Digits come off lowest first, so each syllable goes in front. All five rounds run even
        // once n is 0; the leading "ba" syllables keep small numbers in order.
        for (int n = i, k = 0; k < 5; ++k, n /= 10)
            name = syllables[n % 10] + name;
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        names.push_back(name + " " + std::to_string(i % 7));
    }
    return names;
}

class PlaceFolder {
public:
    PlaceFolder()
    {
        m_dir = std::filesystem::temp_directory_path() / ("vt-atlas-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        std::ofstream out(m_dir / "map_loc.dat", std::ios::binary);
        for (const std::string& name : PlaceNames()) {
            std::string record = "ABC|3001000|C|220|1|1|" + name;
            // Padding to 131 characters makes every record 132 bytes with its newline. The longest
            // text is 39 characters, so resize never cuts a name.
            record.resize(131, ' ');
            out << record << '\n';
        }
    }
    ~PlaceFolder() { std::filesystem::remove_all(m_dir); }
    CString Path() const { return CString((m_dir.string() + "/").c_str()); }
    // A missing index is no error here: remove() just returns false.
    void RemoveIndex() const { std::filesystem::remove(m_dir / "map_loc.ndx"); }

private:
    std::filesystem::path m_dir;
};

// The first call writes the place file; later calls share the folder, and any index left in it,
// until the program ends.
const PlaceFolder& Places()
{
    static const PlaceFolder folder;
    return folder;
}

void BM_OpenPlacesBuildingTheIndex(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // The round before leaves an index behind, so it is removed each time, with the clock
        // stopped.
        Places().RemoveIndex();
        state.ResumeTiming();
        CAtlasLocationData places(Places().Path());
        benchmark::DoNotOptimize(places.GetCount());
    }
}
BENCHMARK(BM_OpenPlacesBuildingTheIndex)->Unit(benchmark::kMillisecond);

void BM_OpenPlacesWithTheIndex(benchmark::State& state)
{
    { CAtlasLocationData first(Places().Path()); }
    for (auto _ : state) {
        CAtlasLocationData places(Places().Path());
        benchmark::DoNotOptimize(places.GetCount());
    }
}
BENCHMARK(BM_OpenPlacesWithTheIndex)->Unit(benchmark::kMicrosecond);

void BM_FindPlaceByPrefix(benchmark::State& state)
{
    CAtlasLocationData places(Places().Path());
    const std::vector<std::string> names = PlaceNames();
    std::size_t next = 0;
    for (auto _ : state) {
        // 7919 has no factor in common with 20000, so every name comes up once before any repeats.
        // The first is number 7919, "Barostindeltin 2", sought as "Baros", a prefix that 1,000
        // names share.
        const std::string& name = names[(next += 7919) % names.size()];
        benchmark::DoNotOptimize(places.FindString(name.substr(0, 5).c_str()));
    }
}
BENCHMARK(BM_FindPlaceByPrefix)->Unit(benchmark::kMicrosecond);

void BM_WalkEveryPlace(benchmark::State& state)
{
    CAtlasLocationData places(Places().Path());
    for (auto _ : state) {
        // Keys count from 1, so the last one equals GetCount().
        for (int key = 1; key <= places.GetCount(); ++key) {
            TV_ITEM item{};
            item.hItem = HandleOfKey(key);
            benchmark::DoNotOptimize(places.GetItem(&item));
        }
    }
    state.SetItemsProcessed(state.iterations() * places.GetCount());
}
BENCHMARK(BM_WalkEveryPlace)->Unit(benchmark::kMillisecond);

} // namespace
