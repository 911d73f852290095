// How fast the content readers open the link table and load articles and
// picture containers of a built sample. The discs come from VT_BENCH_SAMPLE
// (a folder holding VTDS400/ and VTD2400/), else from the run command's
// build/discs. Build the large edition for the figures that matter:
//   build/release/bin/mkdisc --sample sample --out /tmp/large --program-dir /tmp/large-prog --edition large

#include "BenchDiscs.h"

#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/cgrfdoc.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"
#include "content/mediakind.h"
#include "platform/core/PathResolver.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Sample : BenchDiscs {
    std::vector<DWORD> articles;
    std::vector<DWORD> containers;

    Sample()
    {
        if (!links.Open())
            return;
        for (const LinkRecord& record : *links.GetTableHandle())
            (record.GetMediaType() == MEDIA_ARTICLE ? articles : containers).push_back(record.rin);
    }
};

Sample& TheSample()
{
    static Sample sample;
    return sample;
}

void OpenLinkTable(benchmark::State& state)
{
    TheSample();
    for (auto _ : state) {
        CLinkManager links;
        benchmark::DoNotOptimize(links.Open());
    }
}
BENCHMARK(OpenLinkTable)->Unit(benchmark::kMillisecond);

// Article loads spread over the sample. With `forgetPaths` every path is
// looked up afresh, as when no resolved path is kept: "vt.dat" is then
// matched against the disc's "VT.DAT" by listing its folder.
void LoadArticles(benchmark::State& state, bool forgetPaths)
{
    Sample& sample = TheSample();
    if (sample.articles.empty()) {
        state.SkipWithError("no sample discs: build them with tools/run.sh or set VT_BENCH_SAMPLE");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        if (forgetPaths)
            ForgetResolvedPaths();
        CArticleDocument document;
        benchmark::DoNotOptimize(document.LoadArticle(sample.factory.CreateReference(sample.articles[next])));
        next = (next + 7919) % sample.articles.size();
    }
}

void LoadArticle(benchmark::State& state) { LoadArticles(state, false); }
BENCHMARK(LoadArticle)->Unit(benchmark::kMicrosecond);

void LoadArticleResolvingEachTime(benchmark::State& state) { LoadArticles(state, true); }
BENCHMARK(LoadArticleResolvingEachTime)->Unit(benchmark::kMicrosecond);

// The bytes of the same articles read straight from the file by its exact
// name: open, one read, close. What a load costs beyond this is its own.
void RawReadOfArticle(benchmark::State& state)
{
    Sample& sample = TheSample();
    const std::string path = BenchDiscsFolder() + "/VTDS400/info_dat/VT.DAT";
    if (sample.articles.empty() || !std::filesystem::exists(path)) {
        state.SkipWithError("no sample discs: build them with tools/run.sh or set VT_BENCH_SAMPLE");
        return;
    }
    std::vector<std::pair<off_t, size_t>> places;
    for (DWORD rin : sample.articles) {
        const auto reference = sample.factory.CreateReference(rin);
        places.emplace_back(static_cast<off_t>(reference->GetFirstBlockOffset()),
                            static_cast<size_t>(reference->GetBlockCount()) * 2048);
    }
    std::vector<char> buffer;
    size_t next = 0;
    for (auto _ : state) {
        const auto [offset, size] = places[next];
        buffer.resize(size);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::pread(fd, buffer.data(), size, offset));
        ::close(fd);
        next = (next + 7919) % sample.articles.size();
    }
}
BENCHMARK(RawReadOfArticle)->Unit(benchmark::kMicrosecond);

void LoadPictureContainer(benchmark::State& state)
{
    Sample& sample = TheSample();
    if (sample.containers.empty()) {
        state.SkipWithError("no sample discs: build them with tools/run.sh or set VT_BENCH_SAMPLE");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        CGrfDocument document;
        auto reference = sample.factory.CreateReference(sample.containers[next]);
        benchmark::DoNotOptimize(document.Load(*reference, TRUE));
        next = (next + 104729) % sample.containers.size();
    }
}
BENCHMARK(LoadPictureContainer)->Unit(benchmark::kMicrosecond);

} // namespace
