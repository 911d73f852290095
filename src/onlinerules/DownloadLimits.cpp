/*
 * Picks the row of the limits table that fits a cache file name and lets the profile override its
 * size limit and the common deadline. Both settings pass through the same check before they are
 * converted to bytes and milliseconds.
 */
#include "onlinerules/DownloadLimits.h"

#include "content/CachePath.h"
#include "onlinerules/CloudProfile.h"
#include "platform/core/Profile.h"

#include <algorithm>
#include <limits>

namespace {

struct KindLimit {
    CacheFileKind kind;
    const char* key;
    int defaultKb;
};

// Updates index first: the smallest, and the one for names of no kind.
constexpr KindLimit kLimits[] = {
    {CacheFileKind::UpdatesIndex, "Updates Index KB", 256},
    {CacheFileKind::ExtrasIndex, "Extras Index KB", 16 * 1024},
    {CacheFileKind::MiniArticles, "Mini-Article KB", 16 * 1024},
    {CacheFileKind::Chronology, "Chronology KB", 4 * 1024},
    {CacheFileKind::MonthPicture, "Month Picture KB", 8 * 1024},
    {CacheFileKind::Article, "Article KB", 16 * 1024},
    {CacheFileKind::Picture, "Picture KB", 32 * 1024},
};

constexpr const char* kDeadlineKey = "Download Seconds";
constexpr int kDefaultDeadlineSeconds = 600;

} // namespace

DownloadLimits DownloadLimitsFor(const CString& name)
{
    const CProfile& profile = AfxGetAppProfile();
    // The fallback is the first row, so its place in the table matters; among the rows the first
    // matching kind wins.
    const KindLimit* chosen = &kLimits[0];
    for (const KindLimit& limit : kLimits) {
        if (IsCacheFileName(name, limit.kind)) {
            chosen = &limit;
            break;
        }
    }
    // 0, a negative value or one that is no number keeps the default; the
    // deadline is never past a day.
    const auto setting = [&profile](const char* key, int defaultValue) {
        const UINT value = profile.GetProfileInt(cloudprofile::kSection, key, defaultValue);
        // The value arrives unsigned: -1 reads as 4294967295, lies above the int maximum and so
        // falls back to the default.
        const bool usable = value != 0 && value <= static_cast<UINT>(std::numeric_limits<int>::max());
        return static_cast<long long>(usable ? value : static_cast<UINT>(defaultValue));
    };
    DownloadLimits limits;
    // Multiplied as long long, since a large KB setting times 1024 would overflow an int; the
    // default 256 gives 262144 bytes.
    limits.sizeLimit = setting(chosen->key, chosen->defaultKb) * 1024;
    const long long seconds = std::min(setting(kDeadlineKey, kDefaultDeadlineSeconds), 24LL * 3600);
    // The cap of 86400 seconds makes at most 86400000 ms, which fits an int.
    limits.deadlineMs = static_cast<int>(seconds * 1000);
    return limits;
}
