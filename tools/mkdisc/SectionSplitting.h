// Keeps every section of an article within what a keyword hit and its
// position can address: a section whose text (with the heading the reader
// shows at its start) runs past the hit's largest character offset, or
// that holds more paragraphs than a position numbers, is split at element
// boundaries into sections of their own, each continuation under the
// section's heading marked "(continued)". Links, indent ranges and the
// outline places of tables and media follow the text they name, so the
// disc, its keyword index and its subject index all see the same sections.
#pragma once

#include "mkdisc/Article.h"

#include <cstddef>

namespace mkdisc {

struct SectionSplits {
    std::size_t split = 0;  // sections that were too long
    std::size_t added = 0;  // sections the splitting added
};

bool HasLongSections(const Article& article);
// Splits the article's long sections in place. Throws std::invalid_argument
// when an indent range of a continuation would name an element beyond 255.
SectionSplits SplitLongSections(Article& article);

}  // namespace mkdisc
