#pragma once
// Where the search tab's Word Search controls go, without a window: the
// three word boxes with the connectors between them, the FIND WITHIN label,
// option and choice, the WORDS option with its distance box, the two rows
// of buttons and the result list below the cream band. When the client
// leaves the result list 50 pixels or less, everything above it moves up
// by 16 pixels.

#include "platform/core/Geometry.h"

#include <array>

struct WordSearchLayout {
    int shift = 0; // 0, or -16 on a short client
    std::array<CRect, 3> wordBoxes;
    std::array<CRect, 2> connectors;
    CRect label; // FIND WITHIN: and FILTERS ON/OFF are written on its line
    CRect findWithin;
    CRect scopeChoice;
    CRect wordsOption;
    CRect distance;
    int upperButtonsY = 0; // filter and mode buttons
    int lowerButtonsY = 0; // close and search buttons
    int bandHeight = 0;    // the result list starts here
    int listHeight = 0;
};

// The layout of a client `width` by `height` with the side margin `margin`.
WordSearchLayout GetWordSearchLayout(int width, int height, int margin);
