/*
 * Computes the bar's rectangle and the figures of a progress report, without drawing anything.
 */
#include "onlinerules/DownloadProgress.h"

#include <algorithm>

CRect ProgressBarPlace(const CRect& strip)
{
    constexpr int kMinimumRight = 470;
    constexpr int kBarWidth = 100;
    // A strip ending at 800 puts the bar at 698 to 798; one ending at 400 puts it at 370 to 470.
    const int right = std::max(static_cast<int>(strip.right) - 2, kMinimumRight);
    return {right - kBarWidth, strip.top + 2, right, strip.bottom - 1};
}

DownloadProgress ProgressOf(long expectedSize, long bytesSoFar)
{
    if (expectedSize == 0)
        return {100, bytesSoFar};
    if (expectedSize < 0)
        return {-1, bytesSoFar};
    const long bytes = std::min(bytesSoFar, expectedSize);
    return {static_cast<int>(static_cast<double>(bytes) / static_cast<double>(expectedSize) * 100.0), bytes};
}
