// What a user of the media browser waits for over the large edition:
// building its files (jlmerge.dat and jlfilter.ndx from the disc's category
// list and the sample's online extras index, then the title index
// jlmerge.idx), and one change of the Content or Category choice (reading
// the chosen list of jlfilter.ndx and showing the find list's first items).
// A plain program:
//   build/release/bin/vt_browser_bench [builds] [filter-changes]
// The discs come from VT_BENCH_SAMPLE (a folder holding VTDS400/ and
// online/), else from the large edition the build makes.

#include "LargeEditionBench.h"

#include "browser/cjlvdata.h"
#include "browser/rules/cjldbase.h"

#include <cstdio>
#include <filesystem>

namespace {

struct Choice {
    const char* name;
    int category;
    int slot;
};

constexpr Choice kChoices[] = {
    {"Articles, all categories", 0, 1}, {"Media, all categories", 0, 11}, {"All content, Geography", 1, 0},
    {"Pictures, Life Science", 5, 4},   {"Maps, Geography", 1, 8},        {"Aeonfold, all categories", 0, 10},
};

} // namespace

int main(int argc, char** argv)
{
    const int builds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int changes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    bench::LargeEditionDiscs discs;
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "vt_browser_bench";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);

    ZozuZavadavFiles files;
    files.categoryList = (discs.discOne + "jlcatmrg.dat").c_str();
    files.flagFile = (discs.discs + "/online/flag.upd").c_str();
    files.folder = (work.string() + "/" + ZozuZavadavFiles::kFolderName + "/").c_str();
    if (!std::filesystem::exists(files.categoryList.GetString())) {
        std::fprintf(stderr, "no category list in %s\n", discs.discOne.c_str());
        return 1;
    }
    CZozuZavadavDataBase base(
        files, [](const CString& text, UINT) { std::fprintf(stderr, "message: %s\n", text.GetString()); });

    std::vector<double> buildTimes, indexTimes;
    for (int i = 0; i < builds; ++i) {
        const auto start = bench::Clock::now();
        if (!base.Rebuild())
            return 1;
        const auto built = bench::Clock::now();
        std::filesystem::remove(files.Index().GetString());
        CJlVirtualData source(files.Merged(), files.Index(), nullptr, -1);
        indexTimes.push_back(bench::Milliseconds(bench::Clock::now() - built));
        buildTimes.push_back(bench::Milliseconds(built - start));
    }
    if (!base.ReadDirectory())
        return 1;
    CJlVirtualData source(files.Merged(), files.Index(), nullptr, -1);
    const bench::Figures build = bench::Summarise(buildTimes);
    const bench::Figures index = bench::Summarise(indexTimes);
    std::printf("items: %d (jlmerge.dat %ju bytes, jlfilter.ndx %ju bytes)\n", source.GetTotal(),
                static_cast<std::uintmax_t>(std::filesystem::file_size(files.Merged().GetString())),
                static_cast<std::uintmax_t>(std::filesystem::file_size(files.Filter().GetString())));
    std::printf("build jlmerge.dat + jlfilter.ndx: median %.1f ms, p99 %.1f ms (%d builds)\n", build.median, build.p99,
                builds);
    std::printf("build jlmerge.idx: median %.1f ms, p99 %.1f ms\n", index.median, index.p99);

    std::vector<LONG> offsets;
    for (const Choice& choice : kChoices) {
        std::vector<double> times;
        const ZozuZavadavFilterList list = base.GetList(choice.category, choice.slot);
        for (int i = 0; i < changes; ++i) {
            const auto start = bench::Clock::now();
            if (list.count > 0 && !base.LoadFilterOffsets(list.start, list.count, offsets))
                return 1;
            source.SetFilter(offsets.data(), static_cast<LONG>(offsets.size()));
            TV_ITEM item{};
            item.hItem = HandleOfKey(1);
            source.GetItem(&item);
            times.push_back(bench::Milliseconds(bench::Clock::now() - start));
            source.ClearFilter();
        }
        const bench::Figures change = bench::Summarise(times);
        std::printf("filter change to %s (%d items): median %.2f ms, p99 %.2f ms\n", choice.name, list.count,
                    change.median, change.p99);
    }
    std::filesystem::remove_all(work);
    return 0;
}
