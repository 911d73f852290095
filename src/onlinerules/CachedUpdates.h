#pragma once
// What the download cache holds of the updates, for the Plus window's
// updates pane when it is shown again (a new activation, a new run): whether
// both indexes are there and whole ("online.upd", and "flag.upd" as new as
// the updates index names it), the months the index offers whose files are
// newer online, and the months whose chronology and updated articles are on
// hand. A damaged index leaves the cache and counts as never fetched, so
// that the pane offers Update and Update fetches it anew.

#include "onlinerules/PlusMonths.h"
#include "platform/core/CString.h"

#include <vector>

// Month captions ("March 1997"), first to last.
struct MonthsOnHand {
    std::vector<CString> chronologies;
    std::vector<CString> updates;
};

struct CachedUpdates {
    bool current = false;
    std::vector<DownloadMonth> newerOnline;
    MonthsOnHand onHand;
};

CachedUpdates ReadCachedUpdates(const CString& cache);
