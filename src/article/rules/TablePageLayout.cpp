/*
 * Works out which display lines a table window shows and how far its panes scroll, and plans the
 * printed pages. BuildTableBands puts the bands into one list of lines and counts the fixed and
 * the scrolled ones; those counts are what the scroll and print functions take. All heights are in
 * pixels and are divided into whole lines, and a line height of 0 counts as no visible lines.
 */
#include "article/rules/TablePageLayout.h"

#include <algorithm>

namespace {

constexpr int kNoUpperBand = 255;
// Header, title and page lines, the footer and the blank lines between.
constexpr int kPageFrameLines = 6;

// The cursor at which `part` begins: the end of the part before, the zero
// cursor for part 0.
TableCursor PartStart(const TableStreams& table, int part)
{
    return part <= 0 ? TableCursor() : table.GetPartEnd(part - 1);
}

// Appends one band; its line count.
int AddBand(const TableStreams& table, TableBands& bands, TableCursor start, int endPart, int maximumLines)
{
    if (endPart < 0 || endPart >= table.GetPartCount())
        return 0;
    // The bands share one line limit, so the earlier ones take their lines first and a later one
    // may be cut or left out.
    const int room = maximumLines - static_cast<int>(bands.lines.size());
    if (room <= 0)
        return 0;
    std::vector<TableLine> band = BuildTableLines(table, start, room, table.GetPartEnd(endPart).code);
    bands.lines.insert(bands.lines.end(), band.begin(), band.end());
    return static_cast<int>(band.size());
}

} // namespace

TableBands BuildTableBands(const TableStreams& table, int titlePart, int upperEndPart, int headingPart,
                           int bodyEndPart, int maximumLines)
{
    TableBands bands;
    bands.titleLines = AddBand(table, bands, PartStart(table, titlePart), titlePart, maximumLines);
    int upperLines = 0;
    if (upperEndPart != kNoUpperBand) {
        // A band starts where the part before it ends, so the upper band follows the title
        // directly.
        upperLines = AddBand(table, bands, table.GetPartEnd(titlePart), upperEndPart, maximumLines);
        bands.upperBandStart = bands.titleLines + upperLines;
    }
    bands.headingLines = AddBand(table, bands, PartStart(table, headingPart), headingPart, maximumLines);
    const int body = AddBand(table, bands, table.GetPartEnd(headingPart), bodyEndPart, maximumLines);
    if (upperEndPart == kNoUpperBand) {
        bands.fixedLines = bands.titleLines + bands.headingLines;
        bands.bodyLines = body;
    } else {
        // With an upper band the headings stand below scrolled lines, so they scroll too and the
        // title alone stays fixed.
        bands.fixedLines = bands.titleLines;
        bands.bodyLines = upperLines + bands.headingLines + body;
    }
    return bands;
}

std::vector<TableLine> BuildTableFootnoteLines(const TableStreams& table, int footnotes)
{
    if (footnotes <= 0 || table.GetPartCount() == 0)
        return {};
    // Footnote i is part i, so the lines run from the start of the streams to the end of the last
    // footnote's part. A count above the part list is cut to it.
    const int last = std::min(footnotes, table.GetPartCount()) - 1;
    return BuildTableLines(table, TableCursor(), kMaxFootnoteLines, table.GetPartEnd(last).code);
}

std::vector<std::pair<DWORD, char>> GetFootnoteLeadMarkers(const TableStreams& table, int footnotes)
{
    std::vector<std::pair<DWORD, char>> markers;
    for (int i = 0; i < footnotes && i < table.GetPartCount(); ++i)
        markers.emplace_back(i == 0 ? 0 : table.GetPartEnd(i - 1).text, GetFootnoteMarker(i));
    return markers;
}

int GetVisibleLineCount(int height, int lineHeight)
{
    return lineHeight > 0 ? std::max(0, height / lineHeight) : 0;
}

int GetGridScrollMaximum(int bodyLines, int fixedLines, int paneHeight, int lineHeight)
{
    // One line more than the fixed ones is kept free. With 10 body lines, 2 fixed, a pane of 200
    // and lines of 20, (200 - 60) / 20 = 7 are visible and the maximum is 3 * 20 = 60.
    const int visible = GetVisibleLineCount(paneHeight - (fixedLines + 1) * lineHeight, lineHeight);
    return visible < bodyLines ? (bodyLines - visible) * lineHeight : 0;
}

int GetGridRelayoutMaximum(int bodyLines, int fixedLines, int paneHeight, int lineHeight)
{
    // The same numbers give 160 / 20 = 8 visible lines here and a maximum of (10 - 8 + 3) * 20 =
    // 100.
    const int visible = GetVisibleLineCount(paneHeight - fixedLines * lineHeight, lineHeight);
    return visible < bodyLines ? (bodyLines - visible + 3) * lineHeight : 0;
}

int GetFootnoteScrollMaximum(int footnoteLines, int paneHeight, int lineHeight)
{
    const int visible = GetVisibleLineCount(paneHeight, lineHeight);
    return footnoteLines > visible ? (footnoteLines - visible + 1) * lineHeight : 0;
}

int GetTableLeftMargin(int tableWidth, int width, int upperEndPart, int margin)
{
    return tableWidth < width && upperEndPart == kNoUpperBand ? (width - tableWidth) / 2 : margin;
}

TablePrintPlan PlanTablePrint(int pageHeight, int lineHeight, int fixedLines, int footnoteLines, int bodyLines)
{
    TablePrintPlan plan;
    plan.linesPerPage = lineHeight > 0 ? pageHeight / lineHeight : 0;
    // At least 1, as the lines below divide by it. A page of 600 with lines of 20 holds 30; less 3
    // fixed, 1 footnote and 6 frame lines, 20 remain, so 45 body lines take 3 pages with 5 on the
    // last.
    plan.bodyLinesPerPage = std::max(1, plan.linesPerPage - fixedLines - footnoteLines - kPageFrameLines);
    const int body = std::max(0, bodyLines);
    plan.pageCount = body / plan.bodyLinesPerPage + 1;
    plan.linesOnLastPage = body % plan.bodyLinesPerPage;
    return plan;
}

int RescaleScrollPosition(int position, int oldMaximum, int newMaximum, int lineHeight)
{
    const int line = std::max(1, lineHeight);
    // The product is formed in 64 bits so that it cannot overflow an int. Position 50 of 100
    // becomes 35 of 70, and with lines of 20 it drops to 20.
    const long long scaled =
        oldMaximum > 0 ? static_cast<long long>(position) * newMaximum / oldMaximum : static_cast<long long>(position);
    return std::clamp(static_cast<int>(scaled) / line * line, 0, std::max(0, newMaximum));
}
