#pragma once
// Online > Delete Downloaded Files without its dialog: the downloaded files
// of the cache folder that "all" deletes (every file a download brings but
// the pictures; those of online items stay, and a month's picture goes with
// the chronology that names it), the removal of a list of names (each
// through the cache-name check, so that no name reaches outside the
// folder), and what the user is told afterwards.

#include "platform/core/CString.h"

#include <vector>

// The names "all" deletes, in the order the folder lists them and then the
// month pictures; `folder` ends in a separator.
std::vector<CString> DownloadedFilesIn(const CString& folder);

struct DeletionResult {
    int deleted = 0;
    int failed = 0;                  // files that are there but could not be removed
    bool extrasIndexDeleted = false; // "flag.upd" went: its readers rebuild

    // "%d downloaded files were deleted." and the files that stayed, or that
    // there was nothing to delete.
    CString Summary() const;
};

// Removes the files of those names that the cache holds; a name missing or
// refused counts as neither deleted nor failed.
DeletionResult DeleteCacheFiles(const CString& folder, const std::vector<CString>& names);
