// Small text helpers shared by the sample's templates.
#pragma once

#include "mkdisc/Table.h"

#include <string>
#include <string_view>
#include <vector>

namespace mkdisc {

// "a", "a and b", "a, b and c".
std::string JoinList(const std::vector<std::string>& items, std::string_view last = " and ");
// 1234567.8 with two decimals gives "1,234,567.80".
std::string FormatNumber(double value, int decimals = 0);
std::string Capitalise(std::string text);
// The text with its letters A to Z in lower case; other bytes stay.
std::string Lower(std::string text);
// Whether the word begins with a capital A to Z.
bool Capitalised(const std::string& word);
// The text with a full stop after it, unless it already ends in one
// ("Washington D.C.", "and the like, etc.").
std::string EndSentence(std::string text);
// The fewest decimals (up to ten) that write the value back as the data
// gave it: 19.3 has one, 0.0000899 seven, 1337 none.
int SourceDecimals(double value);
// The value to the precision the data gives it ("19.3", "0.0000899").
std::string FormatAsGiven(double value);

// Table pieces from UTF-8 text.
TableCell Cell(std::string_view text, CellFont font = CellFont::Regular, int footnote = -1,
               std::string_view link = {});
TableRow CellsRow(std::vector<TableCell> cells);
TableRow SpanningRow(std::string_view text, CellFont font = CellFont::Regular);
TableRow RuleRow();

}  // namespace mkdisc
