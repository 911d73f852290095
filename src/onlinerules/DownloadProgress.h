#pragma once
// What a progress report of a download shows: the bytes so far (no more
// than expected) and the percentage, -1 while the size is not known and 100
// for a file announced empty.

struct DownloadProgress {
    int percent = -1;
    long bytes = 0;
};

DownloadProgress ProgressOf(long expectedSize, long bytesSoFar);
