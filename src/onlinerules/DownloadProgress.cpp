#include "onlinerules/DownloadProgress.h"

#include <algorithm>

DownloadProgress ProgressOf(long expectedSize, long bytesSoFar)
{
    if (expectedSize == 0)
        return {100, bytesSoFar};
    if (expectedSize < 0)
        return {-1, bytesSoFar};
    const long bytes = std::min(bytesSoFar, expectedSize);
    return {static_cast<int>(static_cast<double>(bytes) / static_cast<double>(expectedSize) * 100.0), bytes};
}
