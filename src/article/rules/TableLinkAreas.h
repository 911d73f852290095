#pragma once
// The links of an article that lie in one of its tables. The article's
// link entries hold the links of its sections first and those of its
// tables after them, so the entries are walked from the last one down
// until a link anchored in a section is reached; every anchor of an entry
// whose first anchor lies in the table becomes a clickable area.

#include "platform/core/Types.h"

#include <vector>

class CArticleDocument;

struct TableLinkArea {
    DWORD offset = 0; // in the table's text stream
    DWORD length = 0;
    int link = 0;     // the link number that names the target
    bool Holds(DWORD position) const { return position >= offset && position - offset < length; }
};

// A table holds at most this many link areas; further links are not clickable.
inline constexpr int kMaxTableLinkAreas = 10;

std::vector<TableLinkArea> FindTableLinkAreas(const CArticleDocument& document, int tableNumber);
// The last area holding the position; none when no area does.
const TableLinkArea* FindTableLinkAt(const std::vector<TableLinkArea>& areas, DWORD position);
