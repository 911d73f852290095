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

// Table pieces from UTF-8 text.
TableCell Cell(std::string_view text, CellFont font = CellFont::Regular, int footnote = -1,
               std::string_view link = {});
TableRow CellsRow(std::vector<TableCell> cells);
TableRow SpanningRow(std::string_view text, CellFont font = CellFont::Regular);
TableRow RuleRow();

}  // namespace mkdisc
