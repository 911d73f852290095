#pragma once
// The dictionary tab's layout in numbers: the header with the entry line,
// CLOSE, GO and the view toggle, and below it the pane of the definition
// view or the word list.

#include "platform/core/Geometry.h"

// The panel's first size: from where it is put to this corner.
inline constexpr CPoint kDictionaryTabBottomRight{220, 461};
// The cream header with its rule ends here; the views begin below.
inline constexpr int kDictionaryHeaderHeight = 94;
inline constexpr int kDictionaryViewTop = 108;
// The entry line's top, and the first left edge of the buttons.
inline constexpr int kDictionaryEntryTop = 22;
inline constexpr CPoint kDictionaryGoStart{99, 75};
inline constexpr CPoint kDictionaryCloseStart{11, 79};
inline constexpr CPoint kDictionaryToggleStart{104, 50};

// The margin left and right of the entry line: 13 on a screen wider than
// 640, else 4.
int DictionaryTabMargin(int screenWidth);

struct DictionaryTabLayout {
    CRect entryLine; // left, top, width and height as MoveWindow takes them
    CRect views;     // the same for either view
    CPoint close;
    CPoint go;
    CPoint toggle;
};

// The places for a client area of `width` x `height`: the entry line
// between the margins, the views filling the client below their top, CLOSE
// at the margin (at 1 when GO and CLOSE do not fit between the margins),
// GO at the right margin when it fits right of CLOSE (else just after it)
// and the toggle above GO.
DictionaryTabLayout LayOutDictionaryTab(int width, int height, int margin, int entryHeight, int closeWidth,
                                        int goWidth);

// A view's rectangle when it is made in a client area of `width` x `height`.
CRect DictionaryViewRect(int width, int height);
