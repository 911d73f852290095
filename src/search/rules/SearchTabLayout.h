#pragma once
// Where the search tab's controls go, without a window. In Topic Search:
// the entry line, the two rows of buttons and the result list below the
// cream band of 114 pixels. In Word Search: the three word boxes with the
// connectors between them, the FIND WITHIN label, option and choice, the
// WORDS option with its distance box, the two rows of buttons and the
// result list below the cream band; when the client leaves the result list
// 50 pixels or less, everything above it moves up by 16 pixels. The filter
// and close buttons stand at the left of their rows, the mode and search
// buttons at the right. The band holds the title, the frame around the
// entry and the line of the FILTERS label.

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

// The side margin of the tab's controls on a screen `screenWidth` wide: 12
// pixels, or 3 on a screen of 640 pixels or less.
int SearchTabMargin(int screenWidth);

// The layout of a client `width` by `height` with the side margin `margin`.
WordSearchLayout GetWordSearchLayout(int width, int height, int margin);

struct TopicSearchLayout {
    CRect entryLine; // its height is the entry line's own
    int upperButtonsY = 0; // filter and mode buttons
    int closeY = 0;
    int searchY = 0;
    int bandHeight = 0;
    CRect list;
};

TopicSearchLayout GetTopicSearchLayout(int width, int height, int margin);

// The left edge of the left buttons and the gap right of the right ones:
// the margin, or 2 pixels when the search and close buttons with the
// margins are wider than the client.
struct ButtonColumns {
    int left = 0;
    int rightGap = 0;
    // The left edge of a right-hand button `buttonWidth` wide.
    int RightButtonX(int width, int buttonWidth) const { return width - buttonWidth - rightGap; }
};

ButtonColumns GetButtonColumns(int width, int margin, int searchWidth, int closeWidth);

// The cream band above the result list as it is painted.
struct SearchBand {
    int height = 0;
    CRect entryFrame;       // 3 pixels around the entry line or the three word boxes
    bool showsTitle = false; // "ENTER SEARCH WORDS" at kSearchTitlePoint, above the entry
    int labelY = 0;         // FIND WITHIN: (Word Search) and FILTERS ON/OFF
};

inline constexpr CPoint kSearchTitlePoint{27, 3};

SearchBand GetSearchBand(bool wordSearch, int width, int height, int margin);
