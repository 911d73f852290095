/*
 * Measures each section as the reader will show it, heading included, and cuts the long ones into
 * pieces at element boundaries. PieceStarts decides where to cut, and SplitSection replaces the
 * section and renumbers what points into it: indent ranges, link anchors and outline places.
 * HasLongSections makes the same measurement without changing the article. The heading's length is
 * added to that of the elements, so the splitting belongs before WithSectionHeadings puts the
 * headings into the text.
 */
#include "mkdisc/SectionSplitting.h"

#include "mkdisc/KeywordIndex.h"
#include "mkdisc/SectionHeadings.h"

#include <set>
#include <stdexcept>

namespace mkdisc {
namespace {

std::size_t TextLength(const Element& element)
{
    std::size_t length = 0;
    for (const TextRun& run : element.runs)
        length += run.text.size();
    return length;
}

// An element is hidden only when all the bits of kHidden are set. Hidden text is no paragraph, yet
// its length still counts towards the offsets.
bool IsParagraph(const Element& element)
{
    return (element.flags & kHidden) != kHidden && TextLength(element) > 0;
}

// The text the reader puts at a section's start for its heading.
std::size_t HeadingLength(const Article& article, std::size_t index, const std::string& heading)
{
    return ShownHeading(heading, index == 0, article.title).size();
}

// The first element of each piece of the section once split, the section
// standing at the index given.
std::vector<std::size_t> PieceStarts(const Article& article, std::size_t index, const Section& section,
                                     const std::string& continued)
{
    // The first piece starts at element 0 even when the section has no elements, so a result of
    // size 1 means that no split is needed.
    std::vector<std::size_t> starts{0};
    std::size_t heading = HeadingLength(article, index, section.heading);
    std::size_t offset = heading;
    std::size_t paragraphs = heading ? 1 : 0;
    for (std::size_t e = 0; e < section.elements.size(); ++e) {
        const Element& element = section.elements[e];
        const std::size_t length = TextLength(element);
        const std::size_t counted = IsParagraph(element) ? 1 : 0;
        // Offsets and paragraph numbers start at 0, so one more than the largest number still
        // fits. Were kMaxHitOffset 99, a heading of 10 and elements of 50, 40 and 30 would fill
        // 100 with the first two elements, and the third would start a new piece.
        const bool tooFar = offset + length > kMaxHitOffset + 1 || paragraphs + counted > kMaxParagraph + 1;
        // A piece keeps at least one element, so an element too long by itself stays whole in a
        // piece of its own, and no piece is empty.
        if (tooFar && e > starts.back()) {
            starts.push_back(e);
            heading = ShownHeading(continued, false, article.title).size();
            offset = heading;
            paragraphs = heading ? 1 : 0;
        }
        offset += length;
        paragraphs += counted;
    }
    return starts;
}

// The place of heading h in the outline, where the places that no table or
// medium takes are the headings' in order; -1 when there is no such heading.
int HeadingPlace(const Article& article, std::size_t h)
{
    // With three sections and a table at place 1, the headings have the places 0, 2 and 3, so
    // heading 1 stands at place 2.
    std::set<int> taken;
    for (const Table& table : article.tables)
        taken.insert(table.outlinePosition);
    for (const MediaItem& item : article.media)
        taken.insert(item.outlinePosition);
    const int count = static_cast<int>(article.sections.size() + article.tables.size() + article.media.size());
    std::size_t seen = 0;
    for (int place = 0; place < count; ++place) {
        if (taken.count(place))
            continue;
        if (seen++ == h)
            return place;
    }
    return -1;
}

// Makes room in the outline for a new heading that takes number h.
void MakeOutlinePlace(Article& article, std::size_t h)
{
    // The new section must already be in article.sections, because HeadingPlace counts it. If
    // sections A and B stand at 0 and 1 with a table at 2, a continuation of A takes place 1 and
    // the table moves to 3.
    const int place = HeadingPlace(article, h);
    if (place < 0)
        return;
    for (Table& table : article.tables)
        if (table.outlinePosition >= place)
            ++table.outlinePosition;
    for (MediaItem& item : article.media)
        if (item.outlinePosition >= place)
            ++item.outlinePosition;
}

void SplitSection(Article& article, std::size_t index, const std::vector<std::size_t>& starts,
                  const std::string& continued)
{
    Section whole = std::move(article.sections[index]);
    const std::size_t pieces = starts.size();
    // Where each piece begins in the section's own text.
    std::vector<std::uint32_t> textStarts;
    // Counts the elements' text without the heading, as the anchors' offsets do at this stage.
    std::uint32_t offset = 0;
    for (std::size_t e = 0, piece = 0; e < whole.elements.size(); ++e) {
        if (piece < pieces && starts[piece] == e) {
            textStarts.push_back(offset);
            ++piece;
        }
        offset += static_cast<std::uint32_t>(TextLength(whole.elements[e]));
    }
    std::vector<Section> split(pieces);
    for (std::size_t p = 0; p < pieces; ++p) {
        const std::size_t first = starts[p];
        const std::size_t end = p + 1 < pieces ? starts[p + 1] : whole.elements.size();
        split[p].heading = p == 0 ? whole.heading : continued;
        split[p].elements.assign(whole.elements.begin() + static_cast<std::ptrdiff_t>(first),
                                 whole.elements.begin() + static_cast<std::ptrdiff_t>(end));
        for (const IndentRange& range : whole.indents) {
            // A range that crosses a cut is shared out and renumbered from the start of each
            // piece: elements 3 to 8 with a cut at 5 become 3 to 4 in the first piece and 0 to 3
            // in the second.
            const std::size_t low = std::max<std::size_t>(range.firstElement, first);
            const std::size_t high = std::min<std::size_t>(range.lastElement, end - 1);
            if (low > high)
                continue;
            if (high - first > 255)
                throw std::invalid_argument("an indent range of a split section names an element beyond 255");
            split[p].indents.push_back({static_cast<std::uint8_t>(low - first), static_cast<std::uint8_t>(high - first),
                                        range.firstLineIndent, range.continuationIndent});
        }
    }
    for (Link& link : article.links) {
        for (Anchor& anchor : link.anchors) {
            // Table anchors must be passed over first, since their large part numbers would
            // otherwise be taken for later sections and shifted.
            if (anchor.part >= kTablePartBase || anchor.part < index)
                continue;
            if (anchor.part > index) {
                anchor.part += static_cast<std::uint32_t>(pieces - 1);
                continue;
            }
            // Looks from the last piece back for the one that holds the offset; an anchor exactly
            // on a cut goes to the later piece. With pieces starting at 0 and 900, offset 950
            // becomes offset 50 in the second.
            std::size_t p = pieces - 1;
            while (p > 0 && anchor.offset < textStarts[p])
                --p;
            anchor.part = static_cast<std::uint32_t>(index + p);
            anchor.offset -= textStarts[p];
        }
    }
    article.sections.erase(article.sections.begin() + static_cast<std::ptrdiff_t>(index));
    article.sections.insert(article.sections.begin() + static_cast<std::ptrdiff_t>(index),
                            std::make_move_iterator(split.begin()), std::make_move_iterator(split.end()));
    // With all sections in place, each new heading in turn takes the place
    // of the heading that now follows it.
    for (std::size_t p = 1; p < pieces; ++p)
        MakeOutlinePlace(article, index + p);
}

// A section with a blank heading continues under the article's title. The heading is tested as if
// it were not the first section's, so that one equal to the title still serves.
std::string Continued(const Article& article, const Section& section)
{
    return (ShownHeading(section.heading, false, article.title).empty() ? article.title : section.heading)
           + " (continued)";
}

}  // namespace

bool HasLongSections(const Article& article)
{
    for (std::size_t s = 0; s < article.sections.size(); ++s) {
        const Section& section = article.sections[s];
        if (PieceStarts(article, s, section, Continued(article, section)).size() > 1)
            return true;
    }
    return false;
}

SectionSplits SplitLongSections(Article& article)
{
    SectionSplits splits;
    for (std::size_t s = 0; s < article.sections.size(); ++s) {
        // The heading and the cuts are worked out before SplitSection moves the section's contents
        // away.
        const std::string continued = Continued(article, article.sections[s]);
        const std::vector<std::size_t> starts = PieceStarts(article, s, article.sections[s], continued);
        if (starts.size() == 1)
            continue;
        SplitSection(article, s, starts, continued);
        ++splits.split;
        splits.added += starts.size() - 1;
        // Steps over the new pieces, which were already measured with their continued heading.
        s += starts.size() - 1;
    }
    return splits;
}

}  // namespace mkdisc
