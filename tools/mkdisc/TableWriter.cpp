/*
 * Turns a table into two parallel streams, one of one-byte codes and one of plain characters, and
 * packs them behind a header, the column widths and the part positions. Run() drives the work,
 * while the row and footnote methods append to the streams through Control(), Blank() and Text().
 * EndLine() closes a line of text, and EndPart() records how far both streams have come. Link
 * offsets and part numbers are taken from the current sizes, so the parts must be written in
 * order: footnotes, title, upper band, headings, body. Tables that break a limit end in
 * std::invalid_argument.
 */
#include "mkdisc/ByteWriter.h"
#include "mkdisc/Table.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace mkdisc {
namespace {

// The low two bits of a code tell its kind: 0 blanks, 1 a text run, 2 a line's last text run, 3 a
// control. Controls use the next two bits as well, hence 3, 7 and 11.
constexpr std::uint8_t kTextRun = 1;
constexpr std::uint8_t kLastTextRun = 2;
constexpr std::uint8_t kFontChange = 3;
constexpr std::uint8_t kFootnoteMarker = 7;
constexpr std::uint8_t kRule = 11;
// The largest count that fits in the six bits above the kind.
constexpr int kMaxRunCount = 63;
constexpr int kMaxFootnotes = 8;
constexpr int kMaxFootnoteLines = 15;
constexpr std::uint16_t kScrollingPart = 0x10;
constexpr std::uint16_t kCentredPart = 0x20;
constexpr char kMarkerPlaceholder = '*';

// Font-kind table indexes of the font change code.
std::uint8_t FontArgument(CellFont font)
{
    switch (font) {
    case CellFont::Bold: return 0;
    case CellFont::Italic: return 1;
    case CellFont::Regular: break;
    }
    // Needed when a regular cell follows a bold or italic one in the same row; the code is then (4
    // << 4) | 3 = 67.
    return 4;
}

struct Cursor {
    std::uint32_t code = 0;
    std::uint32_t text = 0;
    std::uint32_t part = 0;
};

class Encoder {
public:
    explicit Encoder(const Table& table) : m_table(table)
    {
        // The table's full width in characters, used to wrap the footnotes.
        m_total = std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), 0);
    }

    EncodedTable Run();

private:
    void Control(std::uint8_t subCode, std::uint8_t argument)
    {
        // The argument has four bits, so it must stay within 0 to 15.
        m_codes.push_back(static_cast<std::uint8_t>((argument << 4) | subCode));
    }
    void Blank(int columns)
    {
        // 100 columns become two codes, for 63 and 37 blanks. Zero or less writes nothing.
        for (; columns > 0; columns -= kMaxRunCount)
            m_codes.push_back(static_cast<std::uint8_t>(std::min(columns, kMaxRunCount) << 2));
    }
    void Text(const std::string& text)
    {
        // 70 characters become runs of 63 and 7. Empty text adds no code at all, which EndLine()
        // makes up for.
        for (std::size_t at = 0; at < text.size(); at += kMaxRunCount) {
            const std::size_t count = std::min<std::size_t>(kMaxRunCount, text.size() - at);
            m_codes.push_back(static_cast<std::uint8_t>((count << 2) | kTextRun));
            m_text.append(text, at, count);
        }
    }
    // Turns the line's last code into its end: a text run becomes the last
    // text run, anything else gets an empty last run after it.
    void EndLine(std::size_t lineStart)
    {
        // The size check keeps a line without codes from changing the end of the line before it.
        if (m_codes.size() > lineStart && (m_codes.back() & 3) == kTextRun)
            m_codes.back() = static_cast<std::uint8_t>((m_codes.back() & ~3) | kLastTextRun);
        else
            m_codes.push_back(kLastTextRun);
        ++m_lines;
    }
    void Row(const TableRow& row);
    void CellsRow(const TableRow& row);
    void Footnote(const std::string& text);
    void EndPart(std::uint16_t flags)
    {
        // The cursor stands just past the finished part, so its part number is that of the next
        // one: closing part 0 stores 1.
        m_boundaries.push_back({Cursor{static_cast<std::uint32_t>(m_codes.size()),
                                       static_cast<std::uint32_t>(m_text.size()),
                                       static_cast<std::uint32_t>(m_boundaries.size() + 1)},
                                flags});
    }

    struct Boundary {
        Cursor cursor;
        std::uint16_t flags;
    };

    // Held by reference, so the table must outlive the encoder.
    const Table& m_table;
    int m_total = 0;
    int m_lines = 0;
    std::vector<std::uint8_t> m_codes;
    std::string m_text;
    std::vector<Boundary> m_boundaries;
    std::vector<TableLinkSpan> m_links;
};

void Encoder::Row(const TableRow& row)
{
    const std::size_t lineStart = m_codes.size();
    switch (row.kind) {
    case RowKind::Rule:
        // A rule is a complete line in one code and gets no EndLine().
        Control(kRule, 0);
        ++m_lines;
        return;
    case RowKind::Spanning:
        if (row.cells.empty())
            throw std::invalid_argument("spanning table row without text");
        // Lines are taken to start in the regular font, so only another font needs a code.
        if (row.cells[0].font != CellFont::Regular)
            Control(kFontChange, FontArgument(row.cells[0].font));
        Text(row.cells[0].text);
        EndLine(lineStart);
        return;
    case RowKind::Cells:
        CellsRow(row);
        return;
    }
}

void Encoder::CellsRow(const TableRow& row)
{
    const auto& widths = m_table.columnWidths;
    // Guards the widths[column] lookups below. A row with fewer cells is allowed, and its missing
    // columns stay blank.
    if (row.cells.size() > widths.size())
        throw std::invalid_argument("table row has more cells than columns");
    const std::size_t lineStart = m_codes.size();
    CellFont font = CellFont::Regular;
    int pending = 0;  // blank columns not yet written
    for (std::size_t column = 0; column < row.cells.size(); ++column) {
        const TableCell& cell = row.cells[column];
        // Text is cut one short of the column width to leave a gap before the next column: nine
        // characters in a column of ten.
        const int room = std::max(widths[column] - 1, 1);
        std::string text = cell.text.substr(0, static_cast<std::size_t>(room));
        int used = 0;
        // An empty cell writes nothing, and its width just adds to the pending blanks. Blanks
        // after the last filled cell are never written.
        if (!text.empty() || cell.footnote >= 0) {
            Blank(pending);
            pending = 0;
            if (cell.font != font) {
                Control(kFontChange, FontArgument(cell.font));
                font = cell.font;
            }
            std::string run;
            if (cell.footnote >= 0) {
                if (cell.footnote >= static_cast<int>(m_table.footnotes.size()))
                    throw std::invalid_argument("table cell names a missing footnote");
                Control(kFootnoteMarker, static_cast<std::uint8_t>(cell.footnote));
                run.push_back(kMarkerPlaceholder);
            }
            // The offset is taken before Text() appends the run, and skips the marker placeholder
            // so that the link covers the cell's text alone.
            if (!cell.linkTarget.empty() && !text.empty())
                m_links.push_back({static_cast<std::uint32_t>(m_text.size() + run.size()),
                                   static_cast<std::uint32_t>(text.size()), cell.linkTarget});
            run += text;
            Text(run);
            used = static_cast<int>(run.size());
        }
        // With widths 10 and 8, "abc" leaves 7 pending; an empty second cell makes it 15, written
        // as one code before the next filled cell.
        pending += widths[column] - used;
    }
    EndLine(lineStart);
}

void Encoder::Footnote(const std::string& text)
{
    // The first character is replaced by the footnote's marker when shown.
    std::string rest = std::string(1, kMarkerPlaceholder) + " " + text;
    const std::size_t width = static_cast<std::size_t>(std::max(m_total, 20));
    while (!rest.empty()) {
        std::size_t take = rest.size();
        if (take > width) {
            // A blank at index width still counts, since it ends the line unseen: with width 20
            // the line may take 21 characters.
            const std::size_t space = rest.rfind(' ', width);
            take = space == std::string::npos || space == 0 ? width : space + 1;
        }
        const std::size_t lineStart = m_codes.size();
        Text(rest.substr(0, take));
        EndLine(lineStart);
        rest.erase(0, take);
        if (!rest.empty())
            rest.insert(0, "  ");
        // The count runs over all footnotes together, because Run() resets it only after the last
        // one.
        if (m_lines > kMaxFootnoteLines)
            throw std::invalid_argument("table footnotes need more than fifteen lines");
    }
}

EncodedTable Encoder::Run()
{
    const auto& t = m_table;
    if (t.columnWidths.empty() || t.columnWidths.size() > 255)
        throw std::invalid_argument("table needs 1 to 255 columns");
    if (t.footnotes.size() > kMaxFootnotes)
        throw std::invalid_argument("table has more than eight footnotes");

    // Footnotes come first, so footnote i is also part i, and their codes start at offset 0.
    for (std::size_t i = 0; i < t.footnotes.size(); ++i) {
        Footnote(t.footnotes[i]);
        EndPart(0);
    }
    const std::uint32_t footnoteCodes = static_cast<std::uint32_t>(m_codes.size());
    // The line count in the header leaves out the footnotes.
    m_lines = 0;

    const std::size_t titlePart = m_boundaries.size();
    Row({RowKind::Spanning, {TableCell{t.title, CellFont::Bold, -1, {}}}});
    Row({RowKind::Rule, {}});
    EndPart(kCentredPart);
    const std::uint32_t titleCodes = static_cast<std::uint32_t>(m_codes.size()) - footnoteCodes;

    // 255 and 0xFFFF mean no upper band. Neither can be a real value: there are at most 12 parts,
    // and more codes follow the band's start within the 0xFFFF limit.
    std::size_t upperPart = 255;
    std::uint32_t upperStart = 0xFFFF;
    std::uint32_t upperCodes = 0;
    if (!t.upperBand.empty()) {
        upperStart = static_cast<std::uint32_t>(m_codes.size());
        for (const TableRow& row : t.upperBand)
            Row(row);
        upperCodes = static_cast<std::uint32_t>(m_codes.size()) - upperStart;
        upperPart = m_boundaries.size();
        EndPart(kScrollingPart);
    }
    for (const TableRow& row : t.headings)
        Row(row);
    // The heading part exists even without heading rows and then holds just this rule. With two
    // footnotes and no upper band, title, headings and body are parts 2, 3 and 4.
    Row({RowKind::Rule, {}});
    const std::size_t headingPart = m_boundaries.size();
    EndPart(kScrollingPart);
    for (const TableRow& row : t.body)
        Row(row);
    Row({RowKind::Rule, {}});
    const std::size_t bodyPart = m_boundaries.size();
    EndPart(kScrollingPart);

    // Must come before the sizes are narrowed below. It covers the line count too, as each line
    // has at least one code.
    if (m_codes.size() > 0xFFFF || m_text.size() > 0xFFFF || m_boundaries.size() > 255)
        throw std::invalid_argument("table too large for its 16-bit streams");

    ByteWriter out;
    // Spanning ranges: footnotes, title and upper band are drawn whole.
    out.U16(t.footnotes.empty() ? 0xFFFF : 0);
    out.U16(footnoteCodes);
    out.U16(footnoteCodes);
    out.U16(titleCodes);
    out.Zeros(4);
    out.U16(upperStart);
    out.U16(upperCodes);
    out.U8(static_cast<std::uint32_t>(t.columnWidths.size()));
    out.U8(static_cast<std::uint32_t>(t.footnotes.size()));
    out.U8(0);  // 12-byte block count
    out.U8(0);  // 1-byte block count
    out.Zeros(2);
    out.U8(0);  // 2-byte block count
    out.U8(static_cast<std::uint32_t>(m_boundaries.size()));
    out.U8(static_cast<std::uint32_t>(titlePart));
    out.U8(static_cast<std::uint32_t>(upperPart));
    out.U8(static_cast<std::uint32_t>(headingPart));
    out.U8(static_cast<std::uint32_t>(bodyPart));
    out.U16(static_cast<std::uint32_t>(m_lines));
    out.U16(static_cast<std::uint32_t>(m_codes.size()));
    out.U16(static_cast<std::uint32_t>(m_text.size()));
    for (std::uint8_t width : t.columnWidths)
        out.U8(width);
    auto writeCursor = [&out](const Cursor& cursor) {
        out.U16(cursor.code);
        out.U32(cursor.text);
        out.U16(0);
        out.U16(0);
        out.U16(cursor.part);
    };
    for (const Boundary& boundary : m_boundaries) {
        writeCursor(boundary.cursor);
        out.U16(boundary.flags);
        out.Zeros(2);
    }
    // A start and an end cursor enclose the whole table; the end equals the cursor of the last
    // boundary.
    writeCursor(Cursor{});
    writeCursor(Cursor{static_cast<std::uint32_t>(m_codes.size()),
                       static_cast<std::uint32_t>(m_text.size()),
                       static_cast<std::uint32_t>(m_boundaries.size())});
    out.Append(Bytes(m_codes.begin(), m_codes.end()));
    out.Append(m_text);
    // The links are moved out and the streams are not cleared, so an encoder serves for one run.
    return {out.Take(), std::move(m_links), m_text};
}

}  // namespace

EncodedTable EncodeTable(const Table& table)
{
    return Encoder(table).Run();
}

}  // namespace mkdisc
