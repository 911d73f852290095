#pragma once
// One decoded article table driven as the table window drives it: the
// bands from the header's part numbers, the footnote lines and their lead
// markers, every line laid out at two scroll positions, and word selection
// between points over the lines. A drawn character must lie in the text.

#include "article/rules/TableRows.h"

namespace fuzz {

// `header` is the table's 34-byte header (none: no bands or footnotes).
void ExerciseTable(const TableStreams& table, const BYTE* header);

} // namespace fuzz
