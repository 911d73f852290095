#pragma once
// The link-table look-up both search front ends make: the link manager
// answers every number of a range with that range's default record, so a
// number counts as known only when the record returned carries the number
// asked for.

#include "content/linkrec.h"

class CReference;

// True with the record when the link table holds this very content number.
bool FindKnownLinkRecord(DWORD rin, LinkRecord& record);
// Content number, first block, block count, category, type, disc and the
// linked flag from the record.
void ApplyLinkRecord(CReference& reference, const LinkRecord& record);
