// How long the movie windows take to open a movie of a built sample (the
// decoder's load and first frame included), what the movie file check
// costs of that, and how fast simulation files are read. The discs come from VT_BENCH_SAMPLE (a folder holding VTDS400/
// and VTD2400/), else from the run command's build/discs.

#include "BenchDiscs.h"

#include "media/cqtwin.h"
#include "platform/movie/MovieFileCheck.h"
#include "platform/sim/SimulationFile.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinStyles.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string DiscTwo() { return BenchDiscsFolder() + "/VTD2400/info_dat/"; }

void OpenMovie(benchmark::State& state, const char* name)
{
    uitest::EnsureApplication("vt_media_bench");
    CWnd parent;
    parent.CreateEx(0, nullptr, "bench", WS_POPUP, 0, 0, 640, 480, nullptr, 0);
    const std::string path = DiscTwo() + name;
    for (auto _ : state) {
        CQTWin window;
        if (!window.Create(&parent, CRect(0, 0, 10, 10), WS_CHILD, path.c_str(), FALSE)) {
            state.SkipWithError(("cannot open " + path).c_str());
            break;
        }
    }
    parent.DestroyWindow();
    CQTWin::ShutDownQuickTime();
}

void BM_OpenAnimation(benchmark::State& state) { OpenMovie(state, "Movies/AM000010.mov"); }
void BM_OpenPanorama(benchmark::State& state) { OpenMovie(state, "Qtvrs/QR000006.mov"); }

// The structure and timing check every file passes before the decoder (a
// part of each open above).
void BM_CheckMovieFile(benchmark::State& state)
{
    const std::string path = DiscTwo() + "Movies/AM000010.mov";
    for (auto _ : state) {
        if (!movie_check::IsFileSafeToDecode(path)) {
            state.SkipWithError(("refused " + path).c_str());
            break;
        }
    }
}

void BM_ReadSimulationFile(benchmark::State& state)
{
    std::ifstream in(DiscTwo() + "Sims/si000004.dll", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSimulationFile(text));
}

}  // namespace

BENCHMARK(BM_OpenAnimation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPanorama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckMovieFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSimulationFile);
