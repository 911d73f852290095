#pragma once
// The lines of the History dialog: one per Go Back entry, newest first,
// each with its own copy of the entry, so that the list never points into
// the frame's live Go Back list (which windows may change while the dialog
// is up).

#include "platform/core/CString.h"

#include <memory>
#include <vector>

class CHistoryItem;
class CHistoryList;

struct HistoryLine {
    CString text;
    std::unique_ptr<CHistoryItem> entry;
};

// A title as its line shows it: "No Title!" for an empty title, trailing
// blanks removed, at most 255 characters.
CString HistoryLineText(const CString& title);
// The lines of the list, newest first.
std::vector<HistoryLine> MakeHistoryLines(const CHistoryList& history);
