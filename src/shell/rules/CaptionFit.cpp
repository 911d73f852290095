/*
 * The search runs from the largest character height down: the caller's measure gives cap height
 * and text width, the cap height picks a table row, and the row's width decides whether the
 * caption fits. The first height that passes is the answer.
 */
#include "shell/rules/CaptionFit.h"

#include <array>

namespace {

constexpr std::array<CRect, kCaptionFitRows> kRows = {{
    {30, 14, 203, 40}, {27, 15, 204, 40}, {27, 15, 205, 39}, {24, 16, 210, 39}, {24, 16, 210, 38},
    {21, 17, 212, 38}, {20, 17, 212, 37}, {18, 18, 214, 37}, {17, 18, 215, 36}, {17, 19, 216, 36},
    {15, 19, 216, 35}, {14, 20, 217, 35}, {14, 20, 217, 34}, {13, 21, 219, 34}, {13, 21, 219, 33},
    {12, 22, 220, 33}, {12, 22, 220, 32}, {10, 23, 221, 32}, {10, 23, 221, 31}, {9, 24, 222, 31},
    {9, 24, 222, 30},  {9, 25, 222, 30},  {9, 25, 222, 29},  {9, 26, 222, 29},  {9, 26, 222, 28},
    {9, 27, 222, 28},
}};

} // namespace

CRect CaptionFitRow(int row)
{
    return row >= 0 && row < kCaptionFitRows ? kRows[static_cast<std::size_t>(row)] : CRect();
}

std::optional<CRect> CaptionFitRowForCapHeight(int capHeight)
{
    if (capHeight < 1 || capHeight > kCaptionFitRows)
        return std::nullopt;
    // The table starts with the tallest letters, so the index runs backwards: cap height 26 gives
    // row 0, 20 gives row 6 and 1 gives row 25.
    return CaptionFitRow(kCaptionFitRows - capHeight);
}

std::optional<CaptionFit> FitCaption(const std::function<std::optional<CaptionFontMeasure>(int height)>& measure)
{
    for (int height = kLargestCaptionHeight; height >= 1; --height) {
        const std::optional<CaptionFontMeasure> font = measure(height);
        if (!font)
            continue;
        const std::optional<CRect> row = CaptionFitRowForCapHeight(font->capHeight);
        // The comparison is strict: row 0 spans 30 to 203, so a text 172 wide fits it and one 173
        // wide goes on to the next smaller height.
        if (row && font->textWidth < row->Width())
            return CaptionFit{height, row->bottom};
    }
    return std::nullopt;
}
