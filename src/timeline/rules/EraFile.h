#pragma once
// The era file "ERASORT.dat" of disc 1: the eras the time-frame panel
// offers, each with the topics that belong to it. The file is 8-bit text of
// sections, each a header line "[name]" followed by data lines
// "topic number|text", every line ended by CR LF.
//
// EraTables holds what one reading gives: a fixed table of entry slots and
// one of sections (see the limits below); a section lists the slots from
// `first` up to but not including `end`. Nothing is ever written outside the
// tables: lines before the first header, sections beyond the table and
// entries beyond it are skipped, a field longer than the field buffer is cut,
// and positions are full width, so a file of any size reads safely.
//
// ParseEraSort fills tables from bytes; LoadEraSort reads the whole file and
// reports what went wrong, leaving the message to the caller.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <vector>

struct EraEntry {
    CString text;     // title shown for the topic
    LONG topicId = 0; // content number of the topic
};

struct EraSection {
    // As written between the brackets; the part before the first ':' is the
    // era's title.
    CString name;
    LONG first = 0; // the era's first entry slot
    LONG end = 0;   // one past the slot of its latest data line; first = end: no entries
};

struct EraTables {
    static constexpr int kEntrySlots = 3375;
    static constexpr int kSectionSlots = 27;
    static constexpr int kFieldLength = 299; // characters kept between two separators

    EraTables();
    // Every slot empty, no section read.
    void Clear();

    std::vector<EraEntry> entries;    // kEntrySlots slots
    std::vector<EraSection> sections; // kSectionSlots slots
    int sectionCount = 0;             // sections read (at most kSectionSlots)
};

// The era's title: its name up to the first ':'; empty when there is none.
CString EraTitle(const CString& name);

// The entries the era of section index `section` (0-based) lists, in slot
// order; none for a section the tables do not hold.
std::vector<EraEntry> EraEntriesOf(const EraTables& tables, int section);

// Fills the tables from the file's bytes (cleared first).
void ParseEraSort(const BYTE* bytes, std::size_t length, EraTables& tables);

struct EraFileResult {
    bool read = false;
    CString message; // why the file could not be read; empty when it was
    // The file's disc is gone: that has been said once for all readers, so
    // there is no message of the file's own.
    bool discMissing = false;
};

// Reads the file at `path` whole (through the disc file list, so a disc swap
// finds it closed) and parses it; a missing or unreadable file, or one that
// gives fewer bytes than its length, leaves the tables empty.
EraFileResult LoadEraSort(const CString& path, EraTables& tables);
