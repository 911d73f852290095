#pragma once
// Where the Plus window's panes and controls go for a client size. The
// reference client size is 800 x 482; the panes grow with the window within
// limits (pane A 202 to 308 wide and 187 to 285 high, pane C at least 127
// high) and the controls keep their own sizes inside them. Every division
// truncates toward zero.

#include "platform/core/Geometry.h"

struct PlusControlSizes {
    int dialogUnitHeight = 16; // the dialog base unit height
    CSize calendar;
    CSize previous;         // "<<"
    CSize next;             // ">>"
    CSize chronologyClose;
    CSize downloadButton;   // "Update", "Download" and "Download All"
    CSize picture;          // the month picture; 0 x 0 for none
};

struct PlusLayout {
    CRect pages;            // the three list pages
    CRect paneA;            // calendar
    CRect paneB;            // month in brief
    CRect paneC;            // updates
    CRect paneD;            // updated articles
    CRect calendar;
    CRect previous;
    CRect next;
    CRect monthInBrief;
    CRect chronologyClose;
    CRect updatedArticles;
    CRect updatesText;      // also the month list box
    CRect downloadButton;
    CRect picture;          // empty without a picture
};

// `pagesTop` is the list pages' top (their rectangle as made).
PlusLayout LayOutPlusWindow(int cx, int cy, int pagesTop, const PlusControlSizes& sizes);
// The month picture's place for its size, beside pane A within pane D's right edge.
CRect PlusPicturePlace(const CRect& paneA, const CRect& paneD, CSize picture);
