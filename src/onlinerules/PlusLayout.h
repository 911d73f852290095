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

// The partner library popup's top-left corner for its size: a third of the
// room below it down from the client's top, no lower than its button's top
// and no higher than 10; three quarters of the way from the button's right
// edge to pane A.
CPoint PartnerLibraryPosition(int clientHeight, CSize popup, const CRect& partnerButton, int paneALeft);
// The area the line from a category button to the list pages runs in: from
// the pages' left edge to the first button's left edge, between that
// button's top and the pages' top.
CRect PlusConnectorArea(const CRect& pages, const CRect& firstButton);
// The line from the page on show to its button: down from the pages' top
// halfway between their left edge and the button's, then across to the
// button's middle.
struct PlusConnectorLine {
    CPoint start;
    CPoint bend;
    CPoint end;
};
PlusConnectorLine PlusPageConnector(const CRect& page, const CRect& button);
// The band between the partner button and pane B, where the popup's
// connector runs.
CRect PartnerConnectorBand(const CRect& partnerButton, int paneBLeft);
// The popup's connector: across from the button's right edge to the popup's
// left edge, one pixel below the button's middle.
PlusConnectorLine PartnerConnector(const CRect& partnerButton, const CRect& popup);
