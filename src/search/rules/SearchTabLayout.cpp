#include "search/rules/SearchTabLayout.h"

#include <algorithm>

namespace {

constexpr int kBand = 202;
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

WordSearchLayout GetWordSearchLayout(int width, int height, int margin)
{
    WordSearchLayout l;
    const int m = margin;
    const int d = height - kBand <= 50 ? kShortShift : 0;
    l.shift = d;
    const int boxLeft = m + kBoxAfterConnector;
    const int right = std::max(boxLeft + 1, width - m);
    l.wordBoxes[0] = CRect(m, 21 + d, std::max(m + 1, width - m), 21 + d + kRowHeight);
    for (int i = 0; i < 2; ++i) {
        const int top = 41 + 20 * i + d;
        l.connectors[static_cast<std::size_t>(i)] = CRect(m, top, m + kConnectorWidth, top + kRowHeight);
        l.wordBoxes[static_cast<std::size_t>(i) + 1] = CRect(boxLeft, top, right, top + kRowHeight);
    }
    l.label = CRect(m, 82 + d, m + 100, 96);
    l.findWithin = CRect(m + 15, l.label.bottom + d + 6, m + 30, l.label.bottom + d + 19);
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
