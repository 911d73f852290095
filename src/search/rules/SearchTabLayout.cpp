/*
 * Computes the rectangles and heights of the search tab's controls from the client size and margin
 * alone, so equal input gives equal output. GetSearchBand calls the layout function of the current
 * mode and derives the painted band from it, which keeps the frame and label in step with the
 * controls. Widths and list heights have lower limits, so a tiny client does not turn them
 * negative.
 */
#include "search/rules/SearchTabLayout.h"

#include <algorithm>

namespace {

constexpr int kBand = 202;
constexpr int kTopicBand = 114;
constexpr int kShortestTopicList = 50;
constexpr int kEntryTop = 22;
constexpr int kEntryFrameHeight = 20;
constexpr int kEntryFrameGap = 3;
constexpr int kTopicLabelY = 48;
constexpr int kNarrowGap = 2;
// The title is written only over an entry that leaves it room.
constexpr int kLowestEntryUnderTitle = 11;
constexpr int kShortShift = -16;
constexpr int kRowHeight = 19;
// The connectors keep this width and the boxes beside them start after
// them, 66 at the narrow margin of 3, so that the two never overlap.
constexpr int kConnectorWidth = 60;
constexpr int kBoxAfterConnector = 63;
// The WORDS option's caption starts past its indent, beyond the distance
// box that sits over the option.
constexpr int kWordsOptionWidth = 110;

} // namespace

int SearchTabMargin(int screenWidth)
{
    return screenWidth > 640 ? 12 : 3;
}

WordSearchLayout GetWordSearchLayout(int width, int height, int margin)
{
    WordSearchLayout l;
    const int m = margin;
    // At height 252 the list would get exactly 50 pixels, so all moves up by 16 and the list gets
    // 66; at 253 nothing moves and it gets 51.
    const int d = height - kBand <= 50 ? kShortShift : 0;
    l.shift = d;
    const int boxLeft = m + kBoxAfterConnector;
    // Keeps the boxes at least one pixel wide when the client is narrower than the connectors and
    // margins.
    const int right = std::max(boxLeft + 1, width - m);
    l.wordBoxes[0] = CRect(m, 21 + d, std::max(m + 1, width - m), 21 + d + kRowHeight);
    for (int i = 0; i < 2; ++i) {
        const int top = 41 + 20 * i + d;
        l.connectors[static_cast<std::size_t>(i)] = CRect(m, top, m + kConnectorWidth, top + kRowHeight);
        l.wordBoxes[static_cast<std::size_t>(i) + 1] = CRect(boxLeft, top, right, top + kRowHeight);
    }
    // The bottom stays at 96 even when the top moves, which is why the rectangles placed from it
    // add d themselves: the option's top is 102 unshifted and 86 shifted.
    l.label = CRect(m, 82 + d, m + 100, 96);
    l.findWithin = CRect(m + 15, l.label.bottom + d + 6, m + 30, l.label.bottom + d + 19);
    // Ends 2 pixels inside the right margin: with width 300 and margin 12 it runs from 45 to 286.
    l.scopeChoice =
        CRect(m + 33, l.label.bottom + d + 2, m + 33 + std::max(1, width - 2 * m - 35), l.label.bottom + d + 21);
    l.wordsOption = CRect(m + 15, 124 + d, m + 15 + kWordsOptionWidth, 137 + d);
    l.distance = CRect(m + 33, 120 + d, m + 55, 120 + d + kRowHeight);
    l.upperButtonsY = 150 + d;
    l.lowerButtonsY = 173 + d;
    l.bandHeight = kBand + d;
    l.listHeight = std::max(1, height - l.bandHeight);
    return l;
}

TopicSearchLayout GetTopicSearchLayout(int width, int height, int margin)
{
    TopicSearchLayout l;
    l.entryLine = CRect(margin, kEntryTop, margin + std::max(1, width - 2 * margin), kEntryTop + kEntryFrameHeight);
    l.upperButtonsY = 62;
    l.closeY = 87;
    l.searchY = 85;
    l.bandHeight = kTopicBand;
    // The list keeps 50 pixels even if it then reaches below the client: at height 130 its bottom
    // is 164.
    l.list = CRect(0, kTopicBand, width, kTopicBand + std::max(kShortestTopicList, height - kTopicBand));
    return l;
}

ButtonColumns GetButtonColumns(int width, int margin, int searchWidth, int closeWidth)
{
    const bool narrow = searchWidth + closeWidth + 2 * margin > width;
    const int edge = narrow ? kNarrowGap : margin;
    return {edge, edge};
}

SearchBand GetSearchBand(bool wordSearch, int width, int height, int margin)
{
    SearchBand band;
    CRect entry;
    if (wordSearch) {
        const WordSearchLayout words = GetWordSearchLayout(width, height, margin);
        band.height = words.bandHeight;
        // The first box gives the left, top and right edges and the third the bottom, so the frame
        // takes in the connectors as well.
        entry = words.wordBoxes[0];
        entry.bottom = words.wordBoxes[2].bottom;
        band.labelY = words.label.top;
    } else {
        const TopicSearchLayout topic = GetTopicSearchLayout(width, height, margin);
        band.height = topic.bandHeight;
        entry = topic.entryLine;
        band.labelY = kTopicLabelY;
    }
    // Judged by the entry's own top, before the frame widens it: 22 in Topic Search and 21 in Word
    // Search show the title, the shifted 5 does not.
    band.showsTitle = entry.top >= kLowestEntryUnderTitle;
    entry.InflateRect(kEntryFrameGap, kEntryFrameGap);
    band.entryFrame = entry;
    return band;
}
