/*
 * Turns link records into the text of the link table: a copy is sorted, then walked once, each
 * record being checked against the one before it and against its field limits and then appended as
 * seven fields parted by bars, with a CR LF line end.
 */
#include "mkdisc/LinkTable.h"

#include <algorithm>
#include <stdexcept>

namespace mkdisc {

std::string FormatLinkTable(std::vector<LinkRecord> records)
{
    std::sort(records.begin(), records.end(),
              [](const LinkRecord& a, const LinkRecord& b) { return a.rin < b.rin; });
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const LinkRecord& r = records[i];
        // Sorting has put equal numbers side by side, so looking one record back finds every
        // duplicate.
        if (i > 0 && records[i - 1].rin == r.rin)
            throw std::invalid_argument("content number " + std::to_string(r.rin) + " listed twice");
        if (r.rin > 0x7FFFFFFF || r.category > 8 || (r.disc != 1 && r.disc != 2))
            throw std::invalid_argument("link record field out of range");
        text += std::to_string(r.rin) + '|' + std::to_string(r.category) + '|'
            + std::to_string(static_cast<int>(r.type)) + '|' + (r.linked ? "1" : "0") + '|'
            + std::to_string(r.disc) + '|' + std::to_string(r.location.firstBlock) + '|'
            + std::to_string(r.location.blockCount) + "\r\n";
    }
    return text;
}

}  // namespace mkdisc
