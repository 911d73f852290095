/*
 * Builds the whole sample from one SampleIndex. The writers fill the sink in a fixed order, guides
 * first and words last, and the start list is then picked from the same index, so its numbers
 * match the articles written.
 */
#include "mkdisc/Sample.h"

#include "mkdisc/CodePage.h"
#include "mkdisc/SampleTemplates.h"

#include <algorithm>

namespace mkdisc {
namespace {

constexpr std::size_t kStartListSize = 49;

// Two guides, up to 20 countries by area and up to 10 elements make at most 32 entries, which
// leaves at least 17 of the 49 for words. Fewer countries leave more room for words.
std::vector<StartEntry> StartList(const SampleIndex& index)
{
    std::vector<StartEntry> list = {{rin::kWelcome, "Welcome to the Veltrane Encyclopedia"},
                                    {rin::kTour, "A Tour of the Encyclopedia"}};
    std::vector<const Country*> largest;
    for (const Country& country : index.Countries())
        largest.push_back(&country);
    // Sorts pointers, so the index keeps its own order, on which CountryRin's numbers rest; equal
    // areas stay in that order.
    std::stable_sort(largest.begin(), largest.end(),
                     [](const Country* a, const Country* b) { return a->area > b->area; });
    for (std::size_t i = 0; i < largest.size() && i < 20; ++i)
        list.push_back({index.CountryRin(*largest[i]), ToCp1252(largest[i]->name)});
    for (std::size_t i = 0; i < index.Elements().size() && i < 10; ++i)
        list.push_back({rin::kFirstElement + static_cast<std::uint32_t>(index.Elements()[i].number),
                        ToCp1252(index.Elements()[i].name)});
    std::vector<const WordEntry*> words;
    for (const WordEntry& word : index.Words())
        words.push_back(&word);
    // Words with the most direct narrower terms come first.
    std::stable_sort(words.begin(), words.end(), [](const WordEntry* a, const WordEntry* b) {
        return a->synset->hyponyms.size() > b->synset->hyponyms.size();
    });
    for (const WordEntry* word : words)
        if (list.size() < kStartListSize)
            list.push_back({word->rin, ToCp1252(word->title)});
    list.resize(std::min(list.size(), kStartListSize));
    return list;
}

}  // namespace

std::vector<StartEntry> BuildSample(Edition edition, const DataPaths& paths, SampleSink& sink)
{
    const SampleIndex index(edition, paths);
    WriteGuides(index, sink);
    WriteLongArticles(index, sink);
    WriteCountries(index, sink);
    WriteElements(index, sink);
    WriteWords(index, sink);
    return StartList(index);
}

}  // namespace mkdisc
