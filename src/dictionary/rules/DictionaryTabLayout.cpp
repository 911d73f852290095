/*
 * Works out the tab's places from sizes alone; the layout's rectangles carry width and height in
 * their last two values, while DictionaryViewRect's carries right and bottom edges.
 */
#include "dictionary/rules/DictionaryTabLayout.h"

#include <algorithm>

int DictionaryTabMargin(int screenWidth)
{
    return screenWidth > 640 ? 13 : 4;
}

DictionaryTabLayout LayOutDictionaryTab(int width, int height, int margin, int entryHeight, int closeWidth,
                                        int goWidth)
{
    DictionaryTabLayout layout;
    layout.entryLine = CRect(margin, kDictionaryEntryTop, std::max(1, width - 2 * margin), entryHeight);
    layout.views = CRect(0, kDictionaryViewTop, width, std::max(1, height - kDictionaryViewTop));
    int afterClose = 0;
    if (goWidth + closeWidth + 2 * margin > width) {
        layout.close = CPoint(1, 78);
        afterClose = closeWidth + 1;
    } else {
        layout.close = CPoint(margin, 78);
        afterClose = closeWidth + margin;
    }
    // This test is stricter than the one for CLOSE. With margin 13, GO 100 and CLOSE 60 wide,
    // width 220 puts GO at 109, while width 188 still leaves CLOSE at 13 but puts GO at 70.
    const int goX = margin + goWidth + afterClose + 2 < width ? width - goWidth - margin + 2 : afterClose - 3;
    layout.go = CPoint(goX, 76);
    layout.toggle = CPoint(width - goWidth - margin + 5, 50);
    return layout;
}

CRect DictionaryViewRect(int width, int height)
{
    return CRect(0, kDictionaryViewTop, width, std::max(height, kDictionaryViewTop + 1));
}
