/*
 * Encodes small tables and reads the resulting bytes back with a decoder of its own, so that the
 * layout is checked apart from the code that writes it. Layout turns the header into part numbers
 * and byte offsets; PartEnd and CountLines then use these to find where a part stops and how many
 * display lines it takes. The tests follow the codes and the text stream side by side, since a
 * code holds only the length of its text. Most start from FullTable, whose exact cells the
 * expected counts and strings depend on.
 */
#include "DiscBytes.h"

#include "mkdisc/Table.h"

#include <gtest/gtest.h>

namespace {

using disctest::U16;
using disctest::U32;
using disctest::U8;
using mkdisc::CellFont;
using mkdisc::RowKind;
using mkdisc::TableCell;

// A footnote of -1 means the cell has none, and an empty link means it is not linked.
TableCell C(std::string text, CellFont font = CellFont::Regular, int footnote = -1, std::string link = {})
{
    return {std::move(text), font, footnote, std::move(link)};
}

// The rows cover a cell too long for its column, a rule without cells, rows shorter than the three
// columns, an empty cell and one link. Two cells refer to footnotes, by index from 0. Changing any
// of these changes the counts and texts expected below.
mkdisc::Table FullTable(bool upperBand)
{
    mkdisc::Table t;
    t.title = "A table";
    t.columnWidths = {12, 10, 8};
    t.footnotes = {"First note.", "Second note, long enough to wrap over more than one line of this narrow table."};
    if (upperBand)
        t.upperBand = {{RowKind::Spanning, {C("Upper band line", CellFont::Italic)}}};
    t.headings = {{RowKind::Cells, {C("Name", CellFont::Bold), C("Value", CellFont::Bold)}}};
    t.body = {{RowKind::Cells, {C("One", CellFont::Bold, 0), C("1")}},
              {RowKind::Rule, {}},
              {RowKind::Cells, {C("Two"), C("a value that is far too long"), C("x", CellFont::Italic, 1)}},
              {RowKind::Cells, {C(""), C("linked", CellFont::Regular, -1, "vt://000009")}}};
    return t;
}

// The first row holds counts, part numbers and lengths as the header gives them; the second holds
// byte offsets from the start of the table.
struct Decoded {
    std::size_t columns, footnotes, parts, title, upper, heading, body, lines, codeLength, textLength;
    std::size_t boundaries, codes, text;
};

Decoded Layout(const disctest::Bytes& b)
{
    Decoded d{};
    d.columns = U8(b, 16);
    d.footnotes = U8(b, 17);
    d.parts = U8(b, 23);
    d.title = U8(b, 24);
    d.upper = U8(b, 25);
    d.heading = U8(b, 26);
    d.body = U8(b, 27);
    d.lines = U16(b, 28);
    d.codeLength = U16(b, 30);
    d.textLength = U16(b, 32);
    // After the 34 header bytes come blocks whose lengths depend on four header counts. With 3
    // columns and the other counts at zero, the boundaries would start at 34 + 3 = 37, and with 5
    // parts the codes at 37 + 80 + 24 = 141.
    const std::size_t blocks = 34 + d.columns + 2 * U8(b, 22) + U8(b, 19) + 12 * U8(b, 18);
    d.boundaries = blocks;
    d.codes = blocks + 16 * d.parts + 24;
    d.text = d.codes + d.codeLength;
    return d;
}

// Code index where part k ends, from its boundary entry.
std::size_t PartEnd(const disctest::Bytes& b, const Decoded& d, std::size_t k)
{
    return U16(b, d.boundaries + 16 * k);
}

// Display lines between two code indexes, as the table panes break them.
std::size_t CountLines(const disctest::Bytes& b, const Decoded& d, std::size_t from, std::size_t to)
{
    // A last line that is cut off by the end of the range still counts as one.
    std::size_t lines = 0;
    std::size_t code = from;
    while (code < to) {
        for (;;) {
            const std::uint32_t byte = U8(b, d.codes + code++);
            // The low two bits give a code's class. Class 2 ends the line, and class 3 does so
            // only when its low four bits are 11, as in 0x0B or 0x1B.
            const bool ends = (byte & 3) == 2 || ((byte & 3) == 3 && (byte & 0x0F) == 11);
            if (ends || code >= to)
                break;
        }
        ++lines;
    }
    return lines;
}

TEST(MkdiscTableWriter, HeaderNamesPartsInFootnoteTitleHeadingBodyOrder)
{
    for (bool upper : {false, true}) {
        SCOPED_TRACE(upper ? "with upper band" : "without upper band");
        const mkdisc::EncodedTable encoded = mkdisc::EncodeTable(FullTable(upper));
        const disctest::Bytes& b = encoded.bytes;
        const Decoded d = Layout(b);
        EXPECT_EQ(d.columns, 3u);
        EXPECT_EQ(d.footnotes, 2u);
        EXPECT_EQ(d.title, 2u);  // the footnotes are parts 0 and 1
        // 255 says that the table has no upper band; the parts after it then move down by one, so
        // the heading is part 3 instead of 4.
        EXPECT_EQ(d.upper, upper ? 3u : 255u);
        EXPECT_EQ(d.heading, d.title + (upper ? 2u : 1u));
        EXPECT_EQ(d.body, d.heading + 1);
        EXPECT_EQ(d.parts, d.body + 1);
        EXPECT_EQ(b.size(), d.text + d.textLength);
        // The column widths follow the header directly, so byte 34 is the first of them.
        EXPECT_EQ(U8(b, 34), 12u);
        EXPECT_EQ(PartEnd(b, d, d.body), d.codeLength);

        // Boundaries advance, and each names the part that follows it.
        for (std::size_t k = 0; k < d.parts; ++k) {
            // There is no part before part 0, and k - 1 would wrap round to a huge index.
            if (k > 0) {
                EXPECT_GT(PartEnd(b, d, k), PartEnd(b, d, k - 1));
            }
            EXPECT_EQ(U16(b, d.boundaries + 16 * k + 10), k + 1);
        }
        // The grid's line count is the title, upper, heading and body bands together.
        const std::size_t gridLines = CountLines(b, d, PartEnd(b, d, d.title - 1), d.codeLength);
        // The count begins where part title - 1, the last footnote, ends, so footnote lines are
        // not part of the grid's number.
        EXPECT_EQ(d.lines, gridLines);
        // Footnote lines stay within the fifteen the pane shows.
        EXPECT_LE(CountLines(b, d, 0, PartEnd(b, d, d.footnotes - 1)), 15u);
    }
}

TEST(MkdiscTableWriter, TextRunsConsumeTheTextStreamExactly)
{
    const mkdisc::EncodedTable encoded = mkdisc::EncodeTable(FullTable(true));
    const disctest::Bytes& b = encoded.bytes;
    const Decoded d = Layout(b);
    std::size_t text = 0;
    int markers = 0;
    for (std::size_t i = 0; i < d.codeLength; ++i) {
        const std::uint32_t code = U8(b, d.codes + i);
        // Classes 1 and 2 carry a text length in their upper six bits: 0x1A is class 2 with 26 >>
        // 2 = 6 characters.
        if ((code & 3) == 1 || (code & 3) == 2)
            text += code >> 2;
        if ((code & 3) == 3 && (code & 0x0F) == 7) {
            ++markers;
            // At this point text is the offset at which the next run begins, so the run that draws
            // the marker must have its asterisk exactly there.
            const std::uint32_t next = U8(b, d.codes + i + 1);
            EXPECT_TRUE((next & 3) == 1 || (next & 3) == 2) << "a marker is drawn by the next text run";
            EXPECT_EQ(U8(b, d.text + text), static_cast<std::uint32_t>('*'));
        }
    }
    EXPECT_EQ(text, d.textLength);
    EXPECT_EQ(markers, 2);
    // Cells are cut to their column, leaving a blank before the next one.
    const std::string stream(b.begin() + static_cast<long>(d.text), b.end());
    // The column is 10 wide, which leaves 9 characters for the text: "a value t" fits, and a tenth
    // would take up the blank.
    EXPECT_NE(stream.find("a value t"), std::string::npos);
    EXPECT_EQ(stream.find("a value th"), std::string::npos);
}

TEST(MkdiscTableWriter, LinkedCellsReportTheirTextSpan)
{
    const mkdisc::EncodedTable encoded = mkdisc::EncodeTable(FullTable(false));
    const Decoded d = Layout(encoded.bytes);
    ASSERT_EQ(encoded.links.size(), 1u);
    EXPECT_EQ(encoded.links[0].target, "vt://000009");
    EXPECT_EQ(encoded.links[0].length, 6u);
    const std::string stream(encoded.bytes.begin() + static_cast<long>(d.text), encoded.bytes.end());
    // The offset counts from the start of the text stream, not from the start of the table.
    EXPECT_EQ(stream.substr(encoded.links[0].textOffset, 6), "linked");
}

// Each case begins again from a valid table, so that one change alone causes the refusal: nine
// footnotes, no columns, four cells in three columns, a reference to footnote 5 of two, and a note
// of 801 characters that is far too long for the narrow footnote pane.
TEST(MkdiscTableWriter, RefusesTablesBeyondTheFormat)
{
    mkdisc::Table t = FullTable(false);
    t.footnotes.assign(9, "note");
    EXPECT_THROW(mkdisc::EncodeTable(t), std::invalid_argument);
    t = FullTable(false);
    t.columnWidths.clear();
    EXPECT_THROW(mkdisc::EncodeTable(t), std::invalid_argument);
    t = FullTable(false);
    t.body.push_back({RowKind::Cells, {C("a"), C("b"), C("c"), C("d")}});
    EXPECT_THROW(mkdisc::EncodeTable(t), std::invalid_argument);
    t = FullTable(false);
    t.body.push_back({RowKind::Cells, {C("a", CellFont::Regular, 5)}});
    EXPECT_THROW(mkdisc::EncodeTable(t), std::invalid_argument);
    t = FullTable(false);
    t.footnotes = {std::string(400, 'w') + " " + std::string(400, 'w')};
    EXPECT_THROW(mkdisc::EncodeTable(t), std::invalid_argument);
}

}  // namespace
