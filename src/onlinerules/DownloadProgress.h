#pragma once
// What a progress report of a download shows: the bytes so far (no more
// than expected) and the percentage, -1 while the size is not known and 100
// for a file announced empty; and where the progress strip over the status
// line puts its bar.

#include "platform/core/Geometry.h"

struct DownloadProgress {
    int percent = -1;
    long bytes = 0;
};

DownloadProgress ProgressOf(long expectedSize, long bytesSoFar);

// The bar, 100 pixels wide, ends 2 pixels inside the strip's right edge but
// never left of x 470 (the strip's text stands there), 2 pixels below its
// top and 1 above its bottom.
CRect ProgressBarPlace(const CRect& strip);
