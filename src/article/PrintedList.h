#pragma once
// The printed lists of the article window's tabs (article outline, quick
// facts, related articles): entries drawn on pages laid out in page units
// (PrintPageScheme.h), a header line and the article's title above them, a
// footer below, each list its own print job (or its part of the print
// command's job). An entry too wide for the
// text column wraps: its first line is cut before a space until it fits,
// the rest continues indented below. An entry may carry a small picture
// printed left of its text, which then starts further right. A page
// always takes at least one entry, so an entry taller than a page cannot
// stall the printout; with the "LPL" preference set, "MP" pages at most
// are printed ("MP" 0: no limit).

#include "platform/core/CString.h"

#include <functional>
#include <vector>

class CWnd;

// The first line of `text` that `fits` (cut before its last space, again
// and again), and the rest without its leading blanks. A first word wider
// than the line is broken at its widest prefix that fits, at least one
// character.
struct SplitLine {
    CString first;
    CString rest;
};
SplitLine SplitFirstLine(const CString& text, const std::function<bool(const CString&)>& fits);

struct PrintedListPage {
    int first = 0;
    int end = 0; // exclusive
};
// Pages of entries `heights` tall from `top` until an entry would end
// below `bottom`; at least one entry a page; at most `maxPages` (< 0: no
// limit).
std::vector<PrintedListPage> PaginateList(const std::vector<int>& heights, int top, int bottom, int maxPages);

// How the entries of one level print: font, and the left edges (page
// units) of the first line and of the continuation. An entry of a
// preformatted level keeps its leading blanks (table rows in a
// fixed-pitch face, whose columns line up so).
struct PrintedListStyle {
    int tenthsOfPoint = 110;
    bool bold = false;
    int firstLeft = 500;
    int continuationLeft = 600;
    const char* face = "Arial";
    bool preformatted = false;
};

// The pictures printed beside entries, and where they go (page units).
struct PrintedListIcons {
    std::vector<UINT> bitmaps; // per entry, a bitmap resource; 0 (or none): no picture
    int left = 700;
    int right = 860;
    int below = 50;   // vertical units from the top of the entry
    int height = 160; // horizontal units
    int textLeft = 880; // the first line and continuation of an entry with a picture
};

struct PrintedList {
    CString documentName; // of the print job
    CString title;        // printed in capitals below the header line
    std::vector<CString> entries;
    std::vector<int> levels;             // per entry, 0 to 2; none: all 0
    PrintedListStyle styles[3];
    PrintedListIcons icons;
    // The height of an entry's first line in horizontal units; 0: the
    // height of its text.
    int lineStep = 0;
};

// Runs the print dialog over `parent` and prints the list; the pages
// printed. An empty list prints nothing.
int PrintList(CWnd* parent, const PrintedList& list);

inline constexpr const char* kPublicationNotice = "The Veltrane Multimedia Encyclopedia 1997";
