// The bounds of each download from profile "Online": the size limit of the
// file's kind (the smallest for a name of no kind), the deadline, and the
// defaults kept for settings that are 0, negative or no number.

#include "onlinerules/DownloadLimits.h"
#include "platform/core/Profile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Points the application's profile, which outlives a single test, at a file in a temporary folder
// and puts the old path back afterwards. No settings are written here, so a test starts from the
// defaults.
class DownloadLimitsTest : public ::testing::Test {
protected:
    DownloadLimitsTest() : saved(AfxGetAppProfile().GetPath())
    {
        AfxGetAppProfile().SetPath(folder.File("vt97.ini").c_str());
    }
    // The body runs before the members are destroyed, so the profile has left the temporary folder
    // by the time that goes.
    ~DownloadLimitsTest() override { AfxGetAppProfile().SetPath(saved); }

    TempFolder folder;
    CString saved;
};

TEST_F(DownloadLimitsTest, EachKindOfFileHasItsOwnLimitAndEveryDownloadADeadline)
{
    constexpr long long kMb = 1024 * 1024;
    // The extension alone does not decide: online.upd gets 256 KB but flag.upd 16 MB. vt97.ini is
    // of no kind and gets the smallest limit.
    const struct {
        const char* name;
        long long limit;
    } cases[] = {
        {"online.upd", 256 * 1024}, {"flag.upd", 16 * kMb},   {"jan2026.wum", 16 * kMb},  {"jan2026.wuc", 4 * kMb},
        {"jan2026.gif", 8 * kMb},   {"000020.rcv", 16 * kMb}, {"pc000020.grf", 32 * kMb}, {"vt97.ini", 256 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DownloadLimits limits = DownloadLimitsFor(c.name);
        EXPECT_EQ(limits.sizeLimit, c.limit);
        EXPECT_EQ(limits.deadlineMs, 600 * 1000);
    }
}

TEST_F(DownloadLimitsTest, TheProfileSetsThemAndUnusableValuesKeepTheDefaults)
{
    AfxGetAppProfile().WriteProfileString("Online", "Chronology KB", "2");
    AfxGetAppProfile().WriteProfileString("Online", "Download Seconds", "30");
    // The size setting counts in units of 1024 bytes, so 2 gives 2048; 30 seconds give 30000 ms.
    EXPECT_EQ(DownloadLimitsFor("mar2026.wuc").sizeLimit, 2048);
    EXPECT_EQ(DownloadLimitsFor("mar2026.wuc").deadlineMs, 30 * 1000);
    // The usable 2 and 30 were stored before, yet the defaults return, not the last good values.
    for (const char* unusable : {"0", "-5", "many"}) {
        SCOPED_TRACE(unusable);
        AfxGetAppProfile().WriteProfileString("Online", "Chronology KB", unusable);
        AfxGetAppProfile().WriteProfileString("Online", "Download Seconds", unusable);
        EXPECT_EQ(DownloadLimitsFor("mar2026.wuc").sizeLimit, 4 * 1024 * 1024);
        EXPECT_EQ(DownloadLimitsFor("mar2026.wuc").deadlineMs, 600 * 1000);
    }
    // The deadline is capped at one day: 999999999 seconds become 86400000 ms.
    AfxGetAppProfile().WriteProfileString("Online", "Download Seconds", "999999999");
    EXPECT_EQ(DownloadLimitsFor("mar2026.wuc").deadlineMs, 24 * 3600 * 1000);
}

} // namespace
