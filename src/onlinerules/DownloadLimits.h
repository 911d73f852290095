#pragma once
// The bounds every download runs within, from profile section "Online": a
// size limit per kind of cache file (generous for each kind, so that only a
// broken or hostile service reaches it) and one deadline for the whole
// transfer, which the silence timeout alone does not give (a service that
// sends a byte now and then would keep a download going for good).

#include "platform/core/CString.h"

struct DownloadLimits {
    long long sizeLimit = 0; // bytes
    int deadlineMs = 0;
};

// The limits for the cache file `name` (a bare name of the cache); a name of
// no known kind gets the smallest of the limits.
DownloadLimits DownloadLimitsFor(const CString& name);
