/*
 * Turns an article description into the bytes the tests feed to the document reader. The body
 * (sections, pictures, tables) is built first in its own buffer, since the index entries hold
 * offsets into it, and the string pool next, since the header holds its size. The output is then
 * header, index entries, pool, 12 zero bytes and body. The offsets of the pool, the body and each
 * section and table are returned with the bytes, for tests that damage them.
 */
#include "ArticleWriter.h"

namespace {

std::string SectionText(const ArticleSpec::Section& section)
{
    std::string text;
    for (const auto& element : section.elements)
        text += element.text;
    return text;
}

void WriteSection(ByteWriter& out, const ArticleSpec::Section& section)
{
    // The counts are patched into the zeroed header relative to this offset, since other sections
    // may already stand before it in the buffer.
    const std::size_t header = out.Size();
    out.Zeros(22);
    out.PutU16(header, static_cast<unsigned>(section.elements.size()));
    out.PutU16(header + 8, static_cast<unsigned>(section.formatRuns.size()));
    out.PutU16(header + 10, static_cast<unsigned>(section.singleBytes.size()));
    out.PutU8(header + 12, static_cast<unsigned>(section.indents.size()));
    out.PutU8(header + 13, static_cast<unsigned>(section.items.size()));
    for (const auto& element : section.elements) {
        const bool picture = (element.flags & 0x10) != 0;
        // Each record takes 10 bytes. An inline picture states a length here but adds no text, so
        // a reader must not advance its text position by it.
        out.U16(element.flags).U32(picture ? element.pictureLength : element.text.size()).U32(element.value);
    }
    for (WORD run : section.formatRuns)
        out.U16(run);
    out.Raw(section.singleBytes);
    for (const auto& range : section.indents)
        out.U8(range[0]).U8(range[1]).U8(range[2]).U8(range[3]);
    for (DWORD item : section.items)
        out.U32(item);
    out.Raw(SectionText(section));
}

void WriteTable(ByteWriter& out, const ArticleSpec::Table& table)
{
    const std::size_t header = out.Size();
    out.Zeros(34);
    out.PutU8(header + 16, static_cast<unsigned>(table.columnWidths.size()));
    out.PutU8(header + 18, table.fourthCount);
    out.PutU8(header + 19, table.thirdCount);
    out.PutU8(header + 22, table.secondCount);
    out.PutU8(header + 23, table.partCount);
    out.PutU16(header + 28, table.displayLines);
    out.PutU16(header + 30, static_cast<unsigned>(table.code.size()));
    out.PutU16(header + 32, static_cast<unsigned>(table.text.size()));
    out.Raw(table.columnWidths);
    // These arrays hold zeros and are sized by their counts. With counts of 1, 2, 1 and 2 (second,
    // third, fourth, part) that is 2 + 2 + 12 + 32 + 24 = 72 bytes; the last 24 are two cursors of
    // 12 bytes ahead of the code stream.
    out.Zeros(2u * table.secondCount + table.thirdCount + 12u * table.fourthCount + 16u * table.partCount + 24);
    out.Raw(table.code).Raw(table.text);
}

} // namespace

WrittenArticle WriteArticle(const ArticleSpec& spec)
{
    // The body first, to know the offsets the index tables hold.
    ByteWriter body;
    WrittenArticle written;
    std::vector<std::size_t> sectionOffsets, tableOffsets;
    for (const auto& section : spec.sections) {
        sectionOffsets.push_back(body.Size());
        WriteSection(body, section);
    }
    body.Raw(spec.pictures);
    // Taken after the pictures and before the tables: the header holds this end and the picture
    // length, and the start of the pictures follows from the two.
    const std::size_t sectionDataEnd = body.Size();
    for (const auto& table : spec.tables) {
        tableOffsets.push_back(body.Size());
        WriteTable(body, table);
    }

    // The strings have no index. A reader tells them apart by their order and the header's counts,
    // so the order of these loops is part of the format.
    ByteWriter pool;
    pool.Text(spec.title);
    for (const auto& section : spec.sections)
        pool.Text(section.heading);
    for (const auto& table : spec.tables)
        pool.Text(table.title);
    for (const auto& title : spec.mediaTitles)
        pool.Text(title);
    for (const auto& link : spec.links)
        pool.Text(link.target);
    for (const auto& related : spec.related)
        pool.Text(related.title);
    // Only entries with a URL add a string here, so the n-th URL need not belong to the n-th
    // entry; the last byte of an entry is 1 where it has none.
    for (const auto& related : spec.related) {
        if (related.url)
            pool.Text(*related.url);
    }
    for (const auto& text : spec.furtherStrings)
        pool.Text(text);

    ByteWriter out;
    out.Zeros(82);
    out.PutU8(40, static_cast<unsigned>(spec.sections.size()));
    out.PutU8(41, static_cast<unsigned>(spec.tables.size()));
    out.PutU16(42, static_cast<unsigned>(spec.links.size()));
    out.PutU16(44, static_cast<unsigned>(spec.related.size()));
    out.PutU16(46, static_cast<unsigned>(spec.anchors.size()));
    out.PutU16(48, static_cast<unsigned>(pool.Size()));
    out.PutU32(50, sectionDataEnd);
    out.PutU8(55, static_cast<unsigned char>(spec.extraCount));
    out.PutU16(72, static_cast<unsigned>(spec.mediaRins.size()));
    out.PutU32(78, spec.pictures.size());
    for (std::size_t offset : sectionOffsets)
        out.U32(offset).U32(0);
    for (std::size_t n = 0; n < spec.tables.size(); ++n)
        out.U32(tableOffsets[n]).U16(0).U8(0).U8(spec.tables[n].outlinePlace);
    for (std::size_t n = 0; n < spec.mediaRins.size(); ++n) {
        const unsigned letter = n < spec.mediaLetters.size() ? static_cast<unsigned char>(spec.mediaLetters[n]) : 0;
        const unsigned place = n < spec.mediaPlaces.size() ? spec.mediaPlaces[n] : static_cast<unsigned>(n);
        out.U32(spec.mediaRins[n]).U8(letter).U8(place).Zeros(4);
    }
    for (const auto& link : spec.links)
        out.U16(link.number).U16(link.anchorCount).U16(link.firstAnchor).Zeros(4);
    for (const auto& related : spec.related)
        out.Zeros(4).U8(related.underTopLevel ? 1 : 0).U8(related.url ? 0 : 1);
    for (DWORD anchor : spec.anchors)
        out.U32(anchor);
    // A negative count goes into the header as it is but gets no entries.
    out.Zeros(10 * static_cast<std::size_t>(spec.extraCount > 0 ? spec.extraCount : 0));
    written.pool = out.Size();
    out.Raw(pool.Bytes()).Zeros(12);
    written.body = out.Size();
    out.Raw(body.Bytes());
    // Up to here the offsets count from the start of the body; the returned ones count from the
    // start of the article.
    for (std::size_t offset : sectionOffsets)
        written.sections.push_back(written.body + offset);
    for (std::size_t offset : tableOffsets)
        written.tables.push_back(written.body + offset);
    written.bytes = out.Bytes();
    return written;
}
