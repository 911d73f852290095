/*
 * Works out which heading a section shows, inserts it as the section's first element, and moves
 * the indent ranges and link anchors along by what was inserted. Run it once for an article: the
 * heading field stays set, so a second run would insert the headings again.
 */
#include "mkdisc/SectionHeadings.h"

#include <stdexcept>

namespace mkdisc {
namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ShownHeading(const std::string& heading, bool firstSection, const std::string& title)
{
    std::string shown = Trimmed(heading);
    if (firstSection && shown == Trimmed(title))
        shown.clear();
    return shown;
}

Article WithSectionHeadings(Article article)
{
    for (std::size_t s = 0; s < article.sections.size(); ++s) {
        Section& section = article.sections[s];
        const std::string heading = ShownHeading(section.heading, s == 0, article.title);
        if (heading.empty())
            continue;
        section.elements.insert(section.elements.begin(), Element{kNoBlankLine, {{heading, kBold}}, 0});
        for (IndentRange& range : section.indents) {
            // The check comes before the increments because an element number past 255 cannot be
            // stored.
            if (range.lastElement == 255)
                throw std::invalid_argument("no room for the heading of section " + std::to_string(s));
            ++range.firstElement;
            ++range.lastElement;
        }
        // Links belong to the whole article, so each section picks out the anchors that name it.
        for (Link& link : article.links)
            for (Anchor& anchor : link.anchors)
                if (anchor.part == s)
                    anchor.offset += static_cast<std::uint32_t>(heading.size());
    }
    return article;
}

}  // namespace mkdisc
