// The templates of the sample: each writes its articles and picture
// containers into the sink.
#pragma once

#include "mkdisc/SampleIndex.h"

namespace mkdisc {

void WriteCountries(const SampleIndex& index, SampleSink& sink);
void WriteElements(const SampleIndex& index, SampleSink& sink);
void WriteWords(const SampleIndex& index, SampleSink& sink);
void WriteGuides(const SampleIndex& index, SampleSink& sink);
// Nothing in the small edition.
void WriteLongArticles(const SampleIndex& index, SampleSink& sink);

// A picture container record on disc 1.
ContainerItem DiscOneItem(std::uint32_t rin, ItemType type, std::uint8_t category);

}  // namespace mkdisc
