/*
 * Works out how large a download may become and how long it may take, from the kind of file its
 * name shows and the settings in the application profile.
 */
#include "online/DownloadLimits.h"

#include "content/CachePath.h"
#include "online/CloudProfile.h"
#include "platform/core/Profile.h"

#include <algorithm>

namespace {

// The key names the profile entry that overrides defaultKb.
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
    const KindLimit* chosen = &kLimits[0];
    for (const KindLimit& limit : kLimits) {
        if (IsCacheFileName(name, limit.kind)) {
            chosen = &limit;
            break;
        }
    }
    DownloadLimits limits;
    // At least 1 KB, so a setting of 0 does not give a limit of zero. The default of 256 becomes
    // 262144 bytes.
    const long long kb = std::max(1u, profile.GetProfileInt(cloudprofile::kSection, chosen->key, chosen->defaultKb));
    limits.sizeLimit = kb * 1024;
    const long long seconds =
        std::max(1u, profile.GetProfileInt(cloudprofile::kSection, kDeadlineKey, kDefaultDeadlineSeconds));
    // Computed in 64 bits and capped at one day, 86400000 ms, so the cast to int cannot overflow;
    // the default of 600 seconds gives 600000.
    limits.deadlineMs = static_cast<int>(std::min(seconds * 1000, 24LL * 3600 * 1000));
    return limits;
}
