// How the readers' cost grows with damaged or outsized input that a user's
// file or a disc may hold: the credits-page markup (read as the mini-article
// view reads it) full of unclosed tags and entities, and the profile's list of sections of a file with very many of
// them, and the rich-text reader over a font name as long as the text it
// formats. Each benchmark doubles its input; the time per byte (or name) must
// stay flat, as for a reader that reads its input once.

#include "platform/core/Profile.h"
#include "media/rules/MiniArticleMarkup.h"
#include "platform/ui/RtfReader.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void UnclosedMarkup(benchmark::State& state, char fill)
{
    const CString page(std::string(static_cast<std::size_t>(state.range(0)), fill).c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseMiniArticleMarkup(page));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_MarkupOfUnclosedTags(benchmark::State& state) { UnclosedMarkup(state, '<'); }
void BM_MarkupOfUnclosedEntities(benchmark::State& state) { UnclosedMarkup(state, '&'); }
BENCHMARK(BM_MarkupOfUnclosedTags)->RangeMultiplier(4)->Range(1 << 12, 1 << 20);
BENCHMARK(BM_MarkupOfUnclosedEntities)->RangeMultiplier(4)->Range(1 << 12, 1 << 20);

// A font name of n bytes, then about n bytes of text in groups that
// switch the font on and off: every character and every group carries
// the long name's format.
void BM_RtfOfALongFontName(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string rtf = "{\\rtf1\\deff1{\\fonttbl{\\f0 " + std::string(n, 'F') + ";}{\\f1 Arial;}}";
    while (rtf.size() < 2 * n)
        rtf += "{\\f0 text}more ";
    rtf += "}";
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadRtf(rtf));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rtf.size()));
}
BENCHMARK(BM_RtfOfALongFontName)->RangeMultiplier(4)->Range(1 << 12, 1 << 20);

void BM_ProfileSectionList(benchmark::State& state)
{
    const std::string path = (std::filesystem::temp_directory_path() / "vt-bench-sections.ini").string();
    {
        std::ofstream file(path, std::ios::binary);
        for (int i = 0; i < state.range(0); ++i)
            file << "[Section" << i << "]\r\nk=1\r\n";
    }
    std::vector<char> buffer(static_cast<std::size_t>(state.range(0)) * 16 + 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPrivateProfileString(nullptr, nullptr, "", buffer.data(),
                                                         static_cast<DWORD>(buffer.size()), path.c_str()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ProfileSectionList)->RangeMultiplier(4)->Range(1 << 8, 1 << 16);

} // namespace
