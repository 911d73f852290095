/*
 * Serializes one Article into a flat byte image. Tables are encoded before the links are listed,
 * because their link spans feed that list; then two side buffers are filled, the body (sections,
 * picture data, tables) and the pool of NUL-terminated strings. The header comes after that, since
 * it and the entries behind it need the counts, sizes and body offsets those buffers yield. Link
 * records, pool targets and packed anchors must agree on link order, so OrderedLinks settles it
 * once. A failed check throws, and the caller gets no partial result.
 */
#include "mkdisc/Article.h"

#include <stdexcept>
#include <string>

namespace mkdisc {
namespace {

constexpr std::size_t kHeaderSize = 82;
constexpr std::size_t kSectionHeaderSize = 22;
constexpr std::size_t kBodyGap = 12;

void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::invalid_argument(what);
}

// Packs an anchor into 32 bits: part in bits 0 to 7, offset in bits 8 to 24, length in bits 25 to
// 31. The checks keep one field from spilling into the next. Part 2, offset 5 and length 3 give
// 0x02 | 0x500 | 0x6000000 = 0x06000502.
std::uint32_t PackAnchor(const Anchor& anchor)
{
    Require(anchor.part < 256, "anchor part above 255");
    Require(anchor.offset < (1u << 17), "anchor offset above 17 bits");
    Require(anchor.length < 128, "anchor length above 7 bits");
    return anchor.part | (anchor.offset << 8) | (anchor.length << 25);
}

// Splits a run into as many 16-bit words as its length needs and adds their number to words, which
// the caller carries through a whole section. Bit 0 tells the two forms apart: clear leaves 15
// bits for the count, set leaves 4 bits for the style and 11 for the count. An empty run writes
// nothing.
void WriteRuns(ByteWriter& out, const TextRun& run, std::size_t& words)
{
    std::size_t left = run.text.size();
    while (left > 0) {
        if (run.style == kUnstyled) {
            // 40,000 unstyled characters become counts of 32,767 and 7,233, written as 0xFFFE and
            // 0x3882.
            const std::size_t count = std::min<std::size_t>(left, 0x7FFF);
            out.U16(static_cast<std::uint32_t>(count << 1));
            left -= count;
        } else {
            Require(run.style >= 0 && run.style < 16, "run style out of range");
            // 3,000 characters in style 2 become counts of 2,047 and 953, written as 0xFFE5 and
            // 0x7725.
            const std::size_t count = std::min<std::size_t>(left, 0x7FF);
            out.U16(static_cast<std::uint32_t>((count << 5) | (run.style << 1) | 1));
            left -= count;
        }
        ++words;
    }
}

// Collects elements, runs and text in separate buffers, because the section header goes first but
// holds totals known only after the loop.
Bytes WriteSection(const Section& section)
{
    Require(section.elements.size() <= 0xFFFF, "too many elements in a section");
    Require(section.indents.size() <= 255, "too many indent ranges in a section");
    ByteWriter elements;
    ByteWriter runs;
    std::string text;
    std::size_t words = 0;
    for (const Element& element : section.elements) {
        std::size_t length = 0;
        const bool picture = (element.flags & kInlinePicture) != 0;
        // The flags count as hidden only when every bit of kHidden is set, hence the comparison
        // with the whole mask.
        Require(!picture || (element.flags & kHidden) != kHidden, "a hidden inline picture");
        if (!picture) {
            for (const TextRun& run : element.runs) {
                // The runs and text of all elements go into shared buffers, so the length stored
                // with each element is what marks off its share.
                WriteRuns(runs, run, words);
                text += run.text;
                length += run.text.size();
            }
        } else {
            Require(element.runs.empty(), "an inline picture has no text");
        }
        elements.U16(element.flags);
        elements.U32(static_cast<std::uint32_t>(length));
        elements.U32(element.value);
    }
    Require(words <= 0xFFFF, "too many format runs in a section");

    ByteWriter out;
    out.U16(static_cast<std::uint32_t>(section.elements.size()));
    out.U32(static_cast<std::uint32_t>(text.size()));
    out.Zeros(2);
    out.U16(static_cast<std::uint32_t>(words));
    out.U16(0);  // single bytes
    out.U8(static_cast<std::uint32_t>(section.indents.size()));
    out.U8(0);   // items
    // The fields above take 14 bytes; zeros fill the header up to 22.
    out.Zeros(kSectionHeaderSize - out.Size());
    out.Append(elements.Data());
    out.Append(runs.Data());
    for (const IndentRange& range : section.indents) {
        out.U8(range.firstElement);
        out.U8(range.lastElement);
        out.U8(range.firstLineIndent);
        out.U8(range.continuationIndent);
    }
    out.Append(text);
    return out.Take();
}

// Section links first, table links after them, as the readers walk them.
std::vector<Link> OrderedLinks(const Article& article, const std::vector<EncodedTable>& tables)
{
    std::vector<Link> links;
    for (const Link& link : article.links) {
        Require(!link.anchors.empty(), "a link without anchors");
        for (const Anchor& anchor : link.anchors)
            Require(anchor.part < kTablePartBase, "section link anchored in a table");
        links.push_back(link);
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
        // Spans with the same target within one table become one link with several anchors. The
        // same target in another table gets a link of its own, since the part number differs.
        for (const TableLinkSpan& span : tables[t].links) {
            // The length is capped at 127 because PackAnchor rejects anything longer; section
            // links are not capped and throw instead.
            const Anchor anchor{static_cast<std::uint32_t>(kTablePartBase + t), span.textOffset,
                                std::min<std::uint32_t>(span.length, 127)};
            Link* existing = nullptr;
            // The search starts behind the section links, so a table anchor is never merged into
            // one of them.
            for (std::size_t i = article.links.size(); i < links.size(); ++i)
                if (links[i].target == span.target && links[i].anchors.front().part == anchor.part)
                    existing = &links[i];
            if (existing != nullptr)
                existing->anchors.push_back(anchor);
            else
                links.push_back({span.target, {anchor}});
        }
    }
    return links;
}

std::size_t CountPictureElements(const Article& article)
{
    std::size_t count = 0;
    for (const Section& section : article.sections)
        for (const Element& element : section.elements)
            if ((element.flags & kInlinePicture) != 0)
                ++count;
    return count;
}

}  // namespace

Bytes WriteArticle(const Article& article)
{
    Require(!article.sections.empty(), "an article needs a section");
    // Part numbers from kTablePartBase upwards stand for tables, so section numbers have to stay
    // below it.
    Require(article.sections.size() <= kTablePartBase, "more than 200 sections");
    Require(article.tables.size() <= 20, "more than 20 tables");
    Require(article.media.size() <= 500, "more than 500 media items");
    Require(article.related.size() <= 500, "more than 500 related articles");
    Require(article.pictures.size() <= 99, "more than 99 pictures");
    Require(CountPictureElements(article) == article.pictures.size(),
            "picture elements and pictures differ in number");

    std::vector<EncodedTable> tables;
    for (const Table& table : article.tables)
        tables.push_back(EncodeTable(table));
    const std::vector<Link> links = OrderedLinks(article, tables);
    Require(links.size() <= 1000, "more than 1000 links");

    // Body: sections, then the picture data, then the tables.
    ByteWriter body;
    std::vector<std::uint32_t> sectionOffsets;
    for (const Section& section : article.sections) {
        // Section and table offsets count from the start of the body, not of the article, so the
        // sizes of the header and pool do not affect them.
        sectionOffsets.push_back(static_cast<std::uint32_t>(body.Size()));
        body.Append(WriteSection(section));
    }
    std::uint32_t pictureLength = 0;
    for (const Bytes& picture : article.pictures) {
        body.Append(picture);
        pictureLength += static_cast<std::uint32_t>(picture.size());
    }
    // Picture data is located by its end and total length: with 300 bytes of sections and 100 of
    // pictures, pictureEnd is 400 and pictureLength 100, so it starts at 300.
    const auto pictureEnd = static_cast<std::uint32_t>(body.Size());
    std::vector<std::uint32_t> tableOffsets;
    for (const EncodedTable& table : tables) {
        tableOffsets.push_back(static_cast<std::uint32_t>(body.Size()));
        body.Append(table.bytes);
    }

    // No string offsets are stored, so a string is found only by its place in this order and the
    // counts in the header. Adding or moving a group shifts all strings behind it.
    ByteWriter pool;
    pool.CString(article.title);
    for (const Section& section : article.sections)
        pool.CString(section.heading);
    for (const Table& table : article.tables)
        pool.CString(table.title);
    for (const MediaItem& item : article.media)
        pool.CString(item.title);
    for (const Link& link : links)
        pool.CString(link.target);
    for (const RelatedEntry& entry : article.related)
        pool.CString(entry.title);
    // Headings have no URL in the pool, so there can be fewer URLs than related titles; the
    // heading byte written for each entry shows which to skip.
    for (const RelatedEntry& entry : article.related)
        if (!entry.heading)
            pool.CString(entry.url);
    pool.CString(article.extraString);
    Require(pool.Size() <= 0xFFFF, "string pool above 65,535 bytes");

    std::size_t anchorCount = 0;
    for (const Link& link : links)
        anchorCount += link.anchors.size();
    Require(anchorCount <= 0xFFFF, "too many link anchors");
    const std::size_t mediaEntries = 2 * article.media.size();

    ByteWriter out;
    out.U32(article.rin);
    out.Zeros(36);
    out.U8(static_cast<std::uint32_t>(article.sections.size()));
    out.U8(static_cast<std::uint32_t>(article.tables.size()));
    out.U16(static_cast<std::uint32_t>(links.size()));
    out.U16(static_cast<std::uint32_t>(article.related.size()));
    out.U16(static_cast<std::uint32_t>(anchorCount));
    out.U16(static_cast<std::uint32_t>(pool.Size()));
    out.U32(pictureEnd);
    out.U8(0);
    out.U8(0);  // extra table entries
    out.Zeros(16);
    out.U16(static_cast<std::uint32_t>(mediaEntries));
    out.Zeros(4);
    out.U32(pictureLength);
    // Catches a header field added, dropped or resized without the constant being changed to
    // match.
    Require(out.Size() == kHeaderSize, "article header size");

    for (std::uint32_t offset : sectionOffsets) {
        out.U32(offset);
        out.Zeros(4);
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
        out.U32(tableOffsets[t]);
        out.Zeros(3);
        out.U8(article.tables[t].outlinePosition);
    }
    // The media items, then the same entries again for the text view.
    for (int copy = 0; copy < 2; ++copy) {
        for (const MediaItem& item : article.media) {
            out.U32(item.rin);
            out.U8(static_cast<unsigned char>(item.typeLetter));
            out.U8(item.outlinePosition);
            out.Zeros(4);
        }
    }
    // Each link record holds the index of its first anchor in the flat list written below: links
    // with 2, 1 and 3 anchors get 0, 2 and 3. The check on anchorCount keeps these within 16 bits.
    std::size_t firstAnchor = 0;
    for (std::size_t i = 0; i < links.size(); ++i) {
        out.U16(static_cast<std::uint32_t>(i));
        out.U16(static_cast<std::uint32_t>(links[i].anchors.size()));
        out.U16(static_cast<std::uint32_t>(firstAnchor));
        out.Zeros(4);
        firstAnchor += links[i].anchors.size();
    }
    for (const RelatedEntry& entry : article.related) {
        out.Zeros(4);
        out.U8(entry.child ? 1 : 0);
        out.U8(entry.heading ? 1 : 0);
    }
    for (const Link& link : links)
        for (const Anchor& anchor : link.anchors)
            out.U32(PackAnchor(anchor));
    out.Append(pool.Data());
    out.Zeros(kBodyGap);
    out.Append(body.Data());
    return out.Take();
}

}  // namespace mkdisc
