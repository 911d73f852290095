// What the thumbnails cost over the large edition's first-line data base
// (firstln.dat of a built sample's program folder: VT_BENCH_PROGRAM, else
// the test build's large sample): building firstln.ndx at a first start,
// looking up first lines, and making a text thumbnail, whose creation lays
// its text out to size the window.

#include "content/cref.h"
#include "media/rules/FirstLineIndex.h"
#include "media/ctxtthmb.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinStyles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string ProgramFolder()
{
    // A variable set to an empty string still counts as set; only an unset one gives the built-in
    // default.
    const char* folder = std::getenv("VT_BENCH_PROGRAM");
    return folder ? folder : VT_DEFAULT_BENCH_PROGRAM;
}

std::string DataPath() { return ProgramFolder() + "/firstln.dat"; }

// The build and lookup benchmarks share this file; it lies in the temporary folder, so the index
// is not written beside the data.
std::string IndexPath() { return (std::filesystem::temp_directory_path() / "vt_thumbnail_bench.ndx").string(); }

// Every 97th record's number and text.
std::vector<std::pair<DWORD, std::string>> SomeRecords()
{
    std::vector<std::pair<DWORD, std::string>> records;
    std::ifstream in(DataPath(), std::ios::binary);
    std::string line;
    for (int i = 0; std::getline(in, line); ++i) {
        // Only the first bar divides the line: "12|Abacus" gives 12 and "Abacus", and later bars
        // stay in the text.
        const auto bar = line.find('|');
        if (i % 97 == 0 && bar != std::string::npos)
            records.emplace_back(static_cast<DWORD>(std::stoul(line.substr(0, bar))), line.substr(bar + 1));
    }
    return records;
}

void BM_BuildFirstLineIndex(benchmark::State& state)
{
    for (auto _ : state) {
        // Each pass must start with no index file, so that the index is made anew; the removal is
        // timed along with it.
        std::filesystem::remove(IndexPath());
        FirstLineIndex index(DataPath().c_str(), IndexPath().c_str());
        if (!index.CheckFirstLineIndex()) {
            state.SkipWithError(("cannot read " + DataPath()).c_str());
            break;
        }
    }
}

void BM_LookUpFirstLine(benchmark::State& state)
{
    const auto records = SomeRecords();
    FirstLineIndex index(DataPath().c_str(), IndexPath().c_str());
    // Checking and opening come before the loop, so only lookups are timed. The test for no
    // records also keeps the remainder in the loop from dividing by zero.
    if (records.empty() || !index.CheckFirstLineIndex() || !index.OpenFirstLineFiles()) {
        state.SkipWithError(("cannot read " + DataPath()).c_str());
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.GetFirstLine(records[next].first));
        next = (next + 1) % records.size();
    }
}

void BM_MakeTextThumbnail(benchmark::State& state)
{
    uitest::EnsureApplication("vt_thumbnail_bench");
    const auto records = SomeRecords();
    if (records.empty()) {
        state.SkipWithError(("cannot read " + DataPath()).c_str());
        return;
    }
    CWnd parent;
    parent.CreateEx(0, nullptr, "bench", WS_POPUP, 0, 0, 640, 480, nullptr, 0);
    std::size_t next = 0;
    for (auto _ : state) {
        CReference reference;
        reference.SetLocation(records[next].first, 0, 1);
        // The title is the text up to its first space; when there is none, find gives npos and the
        // whole text is taken.
        reference.SetTitle(CString(records[next].second.substr(0, records[next].second.find(' ')).c_str()));
        // Declared before the thumbnail, which is given its address, so that it is destroyed after
        // it.
        const CString text(records[next].second.c_str());
        CTextThumbnail thumbnail(reference, &text, nullptr);
        thumbnail.Create(&parent, 0, 0);
        next = (next + 1) % records.size();
    }
    parent.DestroyWindow();
}

} // namespace

BENCHMARK(BM_BuildFirstLineIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUpFirstLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeTextThumbnail)->Unit(benchmark::kMicrosecond);
