#include "onlinerules/CachedUpdates.h"

#include "content/CachePath.h"
#include "onlinerules/CFlagFile.h"
#include "onlinerules/MonthNames.h"
#include "onlinerules/cupdfile.h"
#include "platform/core/CFile.h"
#include "platform/core/RemoveFileQuietly.h"

#include <cstddef>
#include <memory>

namespace {

// The captions of the months whose file of the kind is in the cache and as
// new as the index names it, first to last.
std::vector<CString> MonthsInCache(const COnlineUpdateFile& index, const CString& cache, bool chronology)
{
    MonthSlots onHand;
    for (int m = 0; m < 12; ++m) {
        COnlineUpdateEntry entry;
        const bool named = chronology ? index.GetChronologyEntry(m, entry) : index.GetUpdateEntry(m, entry);
        const CacheFileKind kind = chronology ? CacheFileKind::Chronology : CacheFileKind::MiniArticles;
        const CString path = named ? CacheFilePath(cache, entry.GetName(), kind) : CString();
        CFileStatus status;
        if (!path.IsEmpty() && CFile::GetStatus(path, status) && !entry.NeedsDownload(cache))
            onHand[static_cast<std::size_t>(m)] = entry.GetName();
    }
    // The same month under two spellings of its name is listed once.
    const MonthListing listing =
        chronology ? ListMonthsToDownload(onHand, MonthSlots{}) : ListMonthsToDownload(MonthSlots{}, onHand);
    std::vector<CString> captions;
    for (const DownloadMonth& month : listing.months) {
        const CString caption = MonthCaption(month.year, month.month);
        if (captions.empty() || captions.back() != caption)
            captions.push_back(caption);
    }
    return captions;
}

} // namespace

CachedUpdates ReadCachedUpdates(const CString& cache)
{
    CachedUpdates cached;
    const CString path = COnlineUpdateFile::GetPath(cache);
    if (path.IsEmpty())
        return cached;
    std::unique_ptr<COnlineUpdateFile> index;
    try {
        // A damaged index is removed by its reader.
        index = std::make_unique<COnlineUpdateFile>(path);
    } catch (CException* e) {
        e->Delete();
        return cached;
    }
    const MonthListing listing = MonthsNewerOnline(*index, cache);
    if (!listing.message.IsEmpty()) {
        // Months it cannot name: as damaged as a short file.
        RemoveFileQuietly(path.GetString());
        return cached;
    }
    COnlineUpdateEntry flags;
    const bool extrasWhole = ExamineExtrasIndex(CacheFilePath(cache, "flag.upd", CacheFileKind::ExtrasIndex)) ==
                             ExtrasIndexCondition::Whole;
    cached.current = extrasWhole && index->GetFlagFileEntry(flags) && !flags.NeedsDownload(cache);
    cached.newerOnline = listing.months;
    cached.onHand.chronologies = MonthsInCache(*index, cache, true);
    cached.onHand.updates = MonthsInCache(*index, cache, false);
    return cached;
}
