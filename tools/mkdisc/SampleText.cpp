/*
 * Builds the lists, numbers, sentences and table rows that the templates put together. The
 * letter-case functions know only A to Z, so accented letters pass through unchanged.
 * FormatAsGiven lets SourceDecimals find the precision and FormatNumber group the digits.
 */
#include "mkdisc/SampleText.h"

#include "mkdisc/CodePage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mkdisc {

std::string JoinList(const std::vector<std::string>& items, std::string_view last)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += i + 1 == items.size() ? std::string(last) : std::string(", ");
        out += items[i];
    }
    return out;
}

std::string FormatNumber(double value, int decimals)
{
    char buffer[64];
    // The sign is left off here and put back below, so that the grouping counts digits alone: in
    // 1234567.80 the point is at 7, and commas go in where 6 and 3 digits remain before it.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::fabs(value));
    const std::string digits(buffer);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    std::string out;
    if (value < 0)
        out.push_back('-');
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    out.append(digits, point, std::string::npos);
    return out;
}

std::string Capitalise(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Capitalised(const std::string& word)
{
    return !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
}

std::string EndSentence(std::string text)
{
    // Empty text becomes a lone full stop.
    if (text.empty() || text.back() != '.')
        text.push_back('.');
    return text;
}

int SourceDecimals(double value)
{
    for (int decimals = 0; decimals < 10; ++decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        // The shortest text that reads back as the same double wins: 19.3 fails as "19" and
        // succeeds as "19.3".
        if (std::strtod(text, nullptr) == value)
            return decimals;
    }
    return 10;
}

std::string FormatAsGiven(double value)
{
    return FormatNumber(value, SourceDecimals(value));
}

TableCell Cell(std::string_view text, CellFont font, int footnote, std::string_view link)
{
    // The text is converted to Windows-1252; the link keeps its bytes.
    return {ToCp1252(text), font, footnote, std::string(link)};
}

TableRow CellsRow(std::vector<TableCell> cells)
{
    return {RowKind::Cells, std::move(cells)};
}

TableRow SpanningRow(std::string_view text, CellFont font)
{
    return {RowKind::Spanning, {Cell(text, font)}};
}

TableRow RuleRow()
{
    return {RowKind::Rule, {}};
}

}  // namespace mkdisc
