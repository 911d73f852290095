#pragma once
// The lines of the Sticky Notes list: every note of the set by title, in
// set order (the note dialog keeps the set sorted by title). A line names
// its note by identity; choosing it opens the note's topic as the note
// dialog does, when the note is still in the set.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

class CFrameRequests;
class CStickyRecordSet;

struct StickyListLine {
    CString text; // the title, "No Title!" when empty, at most 255 characters
    DWORD noteId = 0;
};

std::vector<StickyListLine> MakeStickyListLines(const CStickyRecordSet& set);

// Opens the topic of the note with that identity; false when the note is
// gone (nothing is opened).
bool OpenStickyListNote(const CStickyRecordSet& set, DWORD noteId, CFrameRequests& navigator);
