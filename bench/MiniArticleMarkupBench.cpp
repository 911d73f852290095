// The mini-article markup read and laid out as the view does it, for texts
// as long as a downloaded file may make them: ordinary marked-up words, and
// a text without a single break character, all tags and bars. Each
// benchmark quadruples its input; the time per byte must stay flat, as for
// a reader that reads its input once.

#include "media/rules/MiniArticleMarkup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ReadAndLayOut(benchmark::State& state, const std::string& unit)
{
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0)))
        text += unit;
    const CString markup(text);
    const auto measure = [](const CString& word, MarkupFont) { return word.GetLength() * 7; };
    for (auto _ : state) {
        std::vector<MarkupItem> items = ParseMiniArticleMarkup(markup);
        benchmark::DoNotOptimize(LayoutMiniArticle(items, 300, 14, 8, measure));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_MiniArticleWords(benchmark::State& state) { ReadAndLayOut(state, "word <B>bold</B> &#65; more "); }
void BM_MiniArticleWithoutBreaks(benchmark::State& state) { ReadAndLayOut(state, "a<b>|x"); }
BENCHMARK(BM_MiniArticleWords)->RangeMultiplier(4)->Range(1 << 12, 1 << 22);
BENCHMARK(BM_MiniArticleWithoutBreaks)->RangeMultiplier(4)->Range(1 << 12, 1 << 22);

} // namespace
