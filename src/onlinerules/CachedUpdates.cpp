#include "onlinerules/CachedUpdates.h"

#include "content/CachePath.h"
#include "onlinerules/CFlagFile.h"
#include "onlinerules/MonthNames.h"
#include "onlinerules/cupdfile.h"
#include "platform/core/CFile.h"
#include "platform/core/RemoveFileQuietly.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace {

// The month of a monthly file's name ("mar1997.wuc"): {year, month}, or
// {0, 0} for a name that is not one.
std::pair<int, int> MonthOfFile(const CString& name)
{
    const int month = MonthOfAbbreviation(name);
    if (month == 0 || name.GetLength() < 7)
        return {0, 0};
    int year = 0;
    for (int i = 3; i < 7; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return {0, 0};
        year = year * 10 + (name[i] - '0');
    }
    return {year, month};
}

// The captions of the months whose file of the kind is in the cache and as
// new as the index names it, first to last.
std::vector<CString> MonthsInCache(const COnlineUpdateFile& index, const CString& cache, bool chronology)
{
    std::vector<std::pair<int, int>> months;
    for (int m = 0; m < 12; ++m) {
        COnlineUpdateEntry entry;
        const bool named = chronology ? index.GetChronologyEntry(m, entry) : index.GetUpdateEntry(m, entry);
        const CacheFileKind kind = chronology ? CacheFileKind::Chronology : CacheFileKind::MiniArticles;
        const CString path = named ? CacheFilePath(cache, entry.GetName(), kind) : CString();
        CFileStatus status;
        if (path.IsEmpty() || !CFile::GetStatus(path, status) || entry.NeedsDownload(cache))
            continue;
        const std::pair<int, int> month = MonthOfFile(CacheNameOf(entry.GetName()));
        if (month.first != 0 && std::find(months.begin(), months.end(), month) == months.end())
            months.push_back(month);
    }
    std::sort(months.begin(), months.end());
    std::vector<CString> captions;
    for (const auto& [year, month] : months)
        captions.push_back(MonthCaption(year, month));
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
