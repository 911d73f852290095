/*
 * Decodes a table's code stream into display lines and lays a line out as text items and rules in
 * character cells. The codes say how many characters to take from the separate text stream, so a
 * cursor moves through both together and a line can be laid out only from a matching pair of code
 * index and text offset. BuildTableLines records such cursors; LayOutTableRow then runs a line's
 * codes through RowLayout, which tracks the cell, the text offset and the font. GetTableRowCells
 * reuses that layout to place single characters, and SplitTableRun divides a run by colour.
 */
#include "article/rules/TableRows.h"

#include "content/carttbl.h"

#include <algorithm>

namespace {

constexpr int kMaxIndentWidth = 70;
constexpr WORD kIndentFlag = 0x20;
constexpr char kMarkers[] = "#@%$&*~^";
constexpr int kFontKinds[8] = {1, 2, 3, 4, 0, 0, 0, 0};

enum CodeKind { kBlank = 0, kRun = 1, kLastRun = 2, kControl = 3 };
// These values have both low bits set, so a control code is also of kind kControl; a new one must
// keep that.
enum ControlCode { kFontChange = 3, kMarker = 7, kRule = 11 };

// The low two bits are the kind and the upper six the count: 0x15 is a run of 5 characters. A
// control code is split into halves instead: 0x27 is sub code 7 with argument 2, the marker '%'.
int KindOf(BYTE code) { return code & 3; }
int CountOf(BYTE code) { return code >> 2; }
int SubCodeOf(BYTE code) { return code & 0x0F; }
int ArgumentOf(BYTE code) { return code >> 4; }

std::vector<BYTE> Copy(const BYTE* data, int length)
{
    if (!data || length <= 0)
        return {};
    return std::vector<BYTE>(data, data + length);
}

} // namespace

char GetFootnoteMarker(int index)
{
    // The size includes the closing zero, hence the 1 less. Adding the count before the second
    // remainder keeps negative indexes in range: 8 gives '#' again and -1 gives '^'.
    constexpr int count = static_cast<int>(sizeof kMarkers) - 1;
    return kMarkers[((index % count) + count) % count];
}

TableStreams::TableStreams(const CArticleTable& table)
{
    // The streams are copied, so this object does not depend on the table's buffers afterwards.
    // ReadHeader comes last because it adds up the column widths.
    const BYTE* text = table.GetTextStream();
    if (text && table.GetTextStreamLength() > 0)
        m_text.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(table.GetTextStreamLength()));
    m_codes = Copy(table.GetCodeStream(), table.GetCodeStreamLength());
    m_columnWidths = Copy(table.GetColumnWidths(), table.GetColumnCount());
    m_parts = Copy(table.GetPartBoundaries(), table.GetPartBoundaryCount() * kPartEntrySize);
    ReadHeader(table.GetHeader());
}

TableStreams::TableStreams(const BYTE* header, std::vector<BYTE> codes, std::string text,
                           std::vector<BYTE> columnWidths, std::vector<BYTE> parts)
    : m_codes(std::move(codes)), m_text(std::move(text)), m_columnWidths(std::move(columnWidths)),
      m_parts(std::move(parts))
{
    // An incomplete entry at the end is dropped, so that the reads by part number stay inside
    // whole entries.
    m_parts.resize(m_parts.size() / kPartEntrySize * kPartEntrySize);
    ReadHeader(header);
}

void TableStreams::ReadHeader(const BYTE* header)
{
    // Summed before the header is tested, so a table without a header still has its total width.
    for (BYTE width : m_columnWidths)
        m_totalWidth += width;
    if (!header)
        return;
    // Each range is a first code index and a count. Bytes 8 to 11 lie between the second and the
    // third and are not read here.
    m_spans[0] = {ReadLE16(header + 0), ReadLE16(header + 2)};
    m_spans[1] = {ReadLE16(header + 4), ReadLE16(header + 6)};
    m_spans[2] = {ReadLE16(header + 12), ReadLE16(header + 14)};
}

int TableStreams::GetColumnWidth(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columnWidths.size()))
        return 0;
    return m_columnWidths[static_cast<std::size_t>(column)];
}

TableCursor TableStreams::GetPartEnd(int part) const
{
    // A part number out of range gives the zero cursor, which callers take as the start of the
    // streams.
    TableCursor cursor;
    if (part < 0 || part >= GetPartCount())
        return cursor;
    // An entry holds the code index at 0, the text offset at 2, two carried values at 6 and 8, the
    // part at 10 and the flags at 12.
    const BYTE* entry = m_parts.data() + static_cast<std::size_t>(part) * kPartEntrySize;
    cursor.code = ReadLE16(entry);
    // A text offset beyond the text stream is taken as its end, so that no
    // display line starts where later offsets would wrap.
    cursor.text = std::min<DWORD>(ReadLE32(entry + 2), static_cast<DWORD>(m_text.size()));
    cursor.carried[0] = ReadLE16(entry + 6);
    cursor.carried[1] = ReadLE16(entry + 8);
    cursor.part = ReadLE16(entry + 10);
    return cursor;
}

WORD TableStreams::GetPartFlags(int part) const
{
    if (part < 0 || part >= GetPartCount())
        return 0;
    return ReadLE16(m_parts.data() + static_cast<std::size_t>(part) * kPartEntrySize + 12);
}

bool TableStreams::IsInSpanningRange(int code) const
{
    for (const Range& range : m_spans) {
        // Inclusive, in 16-bit arithmetic as stored.
        const WORD last = static_cast<WORD>(range.first + range.count - 1);
        // First 10 and count 3 cover the codes 10 to 12. The count is tested because an empty
        // range at 0 would wrap to the last index 65535 and hold them all.
        if (range.count > 0 && code >= range.first && code <= last)
            return true;
    }
    return false;
}

// Walks the codes from `start` and closes a display line at a last run, at a rule or at the end.
// The start cursor must be one whose code index and text offset belong together, since the text
// offset is only added to from there. Each pass takes at least one code, so the walk ends.
std::vector<TableLine> BuildTableLines(const TableStreams& table, TableCursor start, int maximum, WORD endCode)
{
    const int end = endCode == TableStreams::kToEnd ? table.GetCodeCount()
                                                    : std::min<int>(endCode, table.GetCodeCount());
    std::vector<TableLine> lines;
    TableCursor cursor = start;
    while (static_cast<int>(lines.size()) < maximum && cursor.code < end) {
        TableLine line;
        line.start = cursor;
        line.flags = static_cast<int16_t>(table.GetPartFlags(cursor.part));
        // Centres a narrow table in 70 cells: a total width of 50 gives an indent of 10.
        if (table.GetTotalWidth() < kMaxIndentWidth && (line.flags & kIndentFlag))
            line.indent = static_cast<BYTE>((kMaxIndentWidth - table.GetTotalWidth()) / 2);
        while (cursor.code < end) {
            const BYTE code = table.GetCode(cursor.code);
            ++cursor.code;
            // Blanks and control codes take no text, so they leave the text offset alone.
            if (KindOf(code) == kRun || KindOf(code) == kLastRun)
                cursor.text += static_cast<DWORD>(CountOf(code));
            if (KindOf(code) == kLastRun || (KindOf(code) == kControl && SubCodeOf(code) == kRule))
                break;
        }
        // Moves on to the part that holds the next code, passing over parts that end at or before
        // it, so that the next line reads the flags of its own part.
        while (cursor.part < table.GetPartCount() && table.GetPartEnd(cursor.part).code <= cursor.code)
            ++cursor.part;
        line.end = cursor;
        lines.push_back(line);
    }
    return lines;
}

int GetTableScrollCells(const TableStreams& table, int firstScrolled)
{
    int cells = 0;
    // Column 0 does not scroll, so the sum starts at column 1: a first scrolled column of 3 gives
    // the widths of columns 1 and 2, and 0 or 1 gives no scroll.
    for (int column = 1; column < firstScrolled; ++column)
        cells += table.GetColumnWidth(column);
    return cells;
}

namespace {

// The text of [offset, offset + count), with the markers of the row put in
// and cut at the end of the text stream.
class RowText {
public:
    // Keeps a reference to the table's text, so the table must outlive it.
    explicit RowText(const std::string& text) : m_text(text) {}
    void PutMarker(DWORD offset, char marker) { m_markers.emplace_back(offset, marker); }
    std::string Take(DWORD offset, DWORD count) const
    {
        if (offset >= m_text.size())
            return {};
        std::string text = m_text.substr(offset, std::min<std::size_t>(count, m_text.size() - offset));
        // Markers go into the copy, not into the table's text. A marker must be put before the
        // text at its offset is taken, which holds when its code precedes the run.
        for (const auto& [at, marker] : m_markers)
            if (at >= offset && at < offset + text.size())
                text[at - offset] = marker;
        return text;
    }

private:
    const std::string& m_text;
    std::vector<std::pair<DWORD, char>> m_markers;
};

// One display line as it is laid out: the cell and text offset reached,
// the current font, and the items made so far.
class RowLayout {
public:
    RowLayout(const TableStreams& table, DWORD offset, int scroll)
        : m_table(table), m_text(table.GetText()), m_firstWidth(table.GetColumnWidth(0)), m_scroll(scroll),
          m_offset(offset)
    {
    }

    void Code(int index)
    {
        const BYTE code = m_table.GetCode(index);
        const int count = CountOf(code);
        switch (KindOf(code)) {
        // A blank moves the cell but not the text offset.
        case kBlank: m_column += count; break;
        case kRun:
        case kLastRun: PlaceRun(index, count); break;
        default: Control(code); break;
        }
    }

    std::vector<TableRowItem> TakeItems() { return std::move(m_items); }

private:
    void AddText(int cell, DWORD from, DWORD count, bool grid, bool first)
    {
        TableRowItem item;
        item.font = m_font;
        item.cell = cell;
        item.textOffset = from;
        item.text = m_text.Take(from, count);
        item.grid = grid;
        item.firstColumn = first;
        // Text beyond the stream gives no item, yet the caller still advances, so what follows
        // keeps its cell.
        if (!item.text.empty())
            m_items.push_back(std::move(item));
    }

    void Advance(int cells)
    {
        m_column += cells;
        m_offset += static_cast<DWORD>(cells);
    }

    // A run in a spanning range is drawn where it stands; a grid run is cut
    // into its part in the first column and the part of the scrolled columns.
    void PlaceRun(int index, int count)
    {
        if (count == 0)
            return;
        if (m_table.IsInSpanningRange(index)) {
            AddText(m_column, m_offset, static_cast<DWORD>(count), false, false);
            Advance(count);
            return;
        }
        int remaining = count;
        // With a first column of 10, a run of 5 at cell 8 puts 2 characters into the first column
        // and leaves 3 for the scrolled part. A run that starts beyond the column gives 0.
        const int inFirst = std::clamp(m_firstWidth - m_column, 0, remaining);
        if (inFirst > 0) {
            AddText(m_column, m_offset, static_cast<DWORD>(inFirst), true, true);
            Advance(inFirst);
            remaining -= inFirst;
        }
        if (remaining > 0) {
            PlaceScrolledPart(remaining);
            Advance(remaining);
        }
    }

    // What of a grid run beyond the first column is not scrolled away,
    // shifted left by the scroll.
    void PlaceScrolledPart(int remaining)
    {
        // The first unscrolled cell that still shows. With a first column of 10 and a scroll of 1
        // it is 11, so 3 characters at cell 10 lose one and the other 2 are drawn from cell 10. At
        // cell 20 nothing is lost and the run is drawn at 19.
        const int visibleFrom = m_firstWidth + m_scroll;
        if (visibleFrom >= m_column + remaining)
            return;
        if (visibleFrom > m_column) {
            const int skipped = visibleFrom - m_column;
            AddText(m_firstWidth, m_offset + static_cast<DWORD>(skipped), static_cast<DWORD>(remaining - skipped),
                    true, false);
        } else {
            AddText(m_column - m_scroll, m_offset, static_cast<DWORD>(remaining), true, false);
        }
    }

    // Arguments beyond the eight font kinds and markers are ignored.
    void Control(BYTE code)
    {
        switch (SubCodeOf(code)) {
        case kFontChange:
            if (ArgumentOf(code) < 8) {
                const int kind = kFontKinds[ArgumentOf(code)];
                // The new font holds for the runs after this code, until another change or the end
                // of the line.
                m_font = kind == 1 ? kTableBold : kind >= 2 && kind <= 4 ? kTableItalic : kTableRegular;
            }
            break;
        case kMarker:
            if (ArgumentOf(code) < 8)
                m_text.PutMarker(m_offset, kMarkers[ArgumentOf(code)]);
            break;
        case kRule: AddRule(); break;
        default: break;
        }
    }

    void AddRule()
    {
        TableRowItem rule;
        rule.kind = TableRowItem::Rule;
        rule.cell = 0;
        rule.ruleEnd = m_table.GetTotalWidth() - m_scroll + m_column;
        m_items.push_back(rule);
    }

    const TableStreams& m_table;
    RowText m_text;
    const int m_firstWidth;
    const int m_scroll;
    std::vector<TableRowItem> m_items;
    int m_column = 0;
    DWORD m_offset;
    int m_font = kTableRegular;
};

} // namespace

std::vector<TableRowItem> LayOutTableRow(const TableStreams& table, const TableLine& line, int scroll)
{
    // A fresh layout for each line: the font starts as regular and markers of other lines are not
    // known.
    RowLayout row(table, line.start.text, scroll);
    const int end = std::min<int>(line.end.code, table.GetCodeCount());
    for (int index = line.start.code; index < end; ++index)
        row.Code(index);
    return row.TakeItems();
}

std::vector<TableCharCell> GetTableRowCells(const TableStreams& table, const TableLine& line, int scroll)
{
    std::vector<TableCharCell> cells;
    for (const TableRowItem& item : LayOutTableRow(table, line, scroll)) {
        // A rule has no characters to place.
        if (item.kind != TableRowItem::Text)
            continue;
        // The cells are those after scrolling, so a character scrolled out of view has no entry.
        for (std::size_t i = 0; i < item.text.size(); ++i)
            cells.push_back({item.textOffset + static_cast<DWORD>(i), item.cell + static_cast<int>(i)});
    }
    return cells;
}

std::vector<TableRunPiece> SplitTableRun(DWORD offset, DWORD count, bool selecting, DWORD selectionStart,
                                         DWORD selectionEnd, const std::vector<DWORD>& hits)
{
    const auto colourAt = [&](DWORD at) {
        // The selection end is inclusive and is tested first, so a selected hit shows as selected.
        if (selecting && at >= selectionStart && at <= selectionEnd)
            return TableRunPiece::Selected;
        for (DWORD word : hits) {
            // A hit word holds the offset in bits 8 to 24 and the length in the seven bits above:
            // 0x06000500 is 3 characters at offset 5.
            const DWORD hitOffset = (word >> 8) & 0x1FFFF;
            const DWORD hitLength = word >> 25;
            if (at >= hitOffset && at < hitOffset + hitLength)
                return TableRunPiece::Hit;
        }
        return TableRunPiece::Plain;
    };
    std::vector<TableRunPiece> pieces;
    // Neighbours of one colour join. With that hit and no selection, 5 characters from offset 4
    // give plain 1, hit 3, plain 1.
    for (DWORD at = offset; at < offset + count; ++at) {
        const TableRunPiece::Colour colour = colourAt(at);
        if (!pieces.empty() && pieces.back().colour == colour)
            ++pieces.back().count;
        else
            pieces.push_back({colour, at, 1});
    }
    return pieces;
}
