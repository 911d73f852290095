// Puts each section's heading into the article's text: an element of its
// own at the section's start, in bold, so that the reader shows the
// headings the outline lists. The first section's heading, when it is the
// article's title, stays out of the text (the reader shows the title above
// it). Anchors and indent ranges of the section follow the text they name.
#pragma once

#include "mkdisc/Article.h"

namespace mkdisc {

// The heading put at the start of a section's text: the heading without
// its outer blanks; none when that is empty, or when the section is the
// first and its heading is the article's title.
std::string ShownHeading(const std::string& heading, bool firstSection, const std::string& title);

// Throws std::invalid_argument when an indent range of a section would
// name an element beyond 255.
Article WithSectionHeadings(Article article);

}  // namespace mkdisc
