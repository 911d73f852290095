#pragma once
// LinkRecord: one 12-byte record of the link table, in RIN order. The
// search subsystem reads the records directly (CLinkManager::GetTableHandle).

#include "platform/core/Types.h"

#include <vector>

struct LinkRecord {
    DWORD rin = 0;
    // Each of the four is the character '0' plus the field's digit; a
    // field outside 0..9 in the table is kept as kNoDigit.
    char category = 0;
    char type = 0;
    char linked = 0;
    char disc = 0;
    // First 2048-byte block in bits 0-23, block count in bits 24-31.
    DWORD block = 0;

    static constexpr char kNoDigit = ':';

    DWORD GetFirstBlock() const { return block & 0xFFFFFF; }
    DWORD GetBlockCount() const { return block >> 24; }
    // Digit 0 gives 0, digit d gives 2 to the power d-1; no digit gives 0.
    int GetCategoryBit() const;
    // Digits 0 to 8 give MEDIA_ARTICLE to MEDIA_QTVR and MEDIA_FURTHER; any
    // other character gives no type.
    int GetMediaType() const;
    // The disc digit, 0 when it is not a digit.
    int GetDisc() const;
    // Any linked digit but 0; an empty record (all bytes 0) has none.
    bool HasLinkedItem() const { return linked != '0' && linked != '\0'; }
};
static_assert(sizeof(LinkRecord) == 12, "the search subsystem reads 12-byte records");

using LinkRecordTable = std::vector<LinkRecord>;
