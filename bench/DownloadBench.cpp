// Download All of the Plus window over loopback: the publisher's service
// started over the sample's online files, the Plus window's Update, then
// Download All of the months it lists, each file through its progress
// dialog's own modal loop as in the program (offscreen platform). Prints the
// time of Download All and the files it brought, per run and the median.
//   build/release/bin/vt_download_bench [runs] [online-folder]
// (by default 5 runs over build/release/sample-small/discs/online)

#include "../tests/online/ServiceProcess.h"
#include "support/ProgramPalettes.h"
#include "support/TempFolder.h"

#include "content/ContentServices.h"
#include "online/ccloud.h"
#include "online/cvtpmwn.h"
#include "platform/core/Profile.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/WinStyles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class Frame : public CWnd {
public:
    Frame() { CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, 0, 0, 800, 482, nullptr, 0); }
    ~Frame() override { DestroyWindow(); }
};

// Counts regular files directly in the folder; subfolders are neither counted nor entered.
size_t FileCount(const std::string& folder)
{
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

struct Run {
    double downloadAllSeconds = 0;
    size_t files = 0;
    size_t messages = 0;
};

// Each run gets its own folder, profile, cache and service, so no run finds files that an earlier
// one downloaded.
Run DownloadAllOnce(const std::string& online)
{
    TempFolder folder;
    const std::string cache = folder.File("cache") + "/";
    std::filesystem::create_directories(cache);
    // The profile is pointed at this run's folder before the writes below, which therefore land in
    // its own vt97.ini.
    AfxGetAppProfile().SetPath(folder.File("vt97.ini").c_str());
    ServiceProcess service(online);
    if (service.BaseAddress().empty()) {
        std::fprintf(stderr, "download bench: the publisher's service did not start over %s\n", online.c_str());
        std::exit(1);
    }
    // The address is known only once the service has started, and it has to be in the profile
    // before the CCloud below is made.
    AfxGetAppProfile().WriteProfileString("Online", "Site", service.BaseAddress().c_str());
    AfxGetAppProfile().WriteProfileString("Online", "Host", "127.0.0.1");
    ContentServices().SetDownloadDir(cache.c_str());
    CloudEnvironment environment;
    // The lambda, and the copy of it in defaultDownloadDir, hold a reference to cache, so cache
    // must outlive the CCloud; the inner block sees to that.
    environment.downloadDir = [&cache] { return CString(cache.c_str()); };
    environment.defaultDownloadDir = environment.downloadDir;
    // Changes of folder are ignored, so the callbacks go on naming the folder that FileCount looks
    // in.
    environment.setDownloadDir = [](const CString&) {};
    Run run;
    {
        CCloud cloud(environment);
        // Set up before Initialize, so that the count of messages covers the start of the online
        // system as well.
        uitest::MessageBoxScript boxes;
        if (cloud.Initialize() != 1) {
            std::fprintf(stderr, "download bench: the online system did not start\n");
            std::exit(1);
        }
        Frame frame;
        CVTPlusMainWin plus;
        plus.CreateMainWin(CRect(0, 0, 800, 482), &frame);
        plus.ShowWindow(SW_SHOW);
        plus.OnUpdate();
        // Waits for the list of months and for the last running transfer to end, so that Update's
        // own work stays out of the time measured below.
        uitest::RunFor(
            20000, [&] { return plus.GetUpdatesState() == CVTPlusMainWin::kMonthsShown && cloud.RunningCount() == 0; });
        const auto start = std::chrono::steady_clock::now();
        plus.OnDownloadAll();
        run.downloadAllSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Counts whatever the cache holds by now, not only what the timed call added.
        run.files = FileCount(cache);
        run.messages = boxes.Calls().size();
        // The window is destroyed while its parent frame and the cloud still exist; both go at the
        // end of this block.
        plus.DestroyWindow();
    }
    // Messages still queued from this run must not be handled during the next one.
    uitest::DiscardPendingMessages();
    ContentServices().SetDownloadDir("");
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number reads as 0 and is raised to 1, so there is at least one time to
    // take the median of.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string online = argc > 2 ? argv[2] : VT_DEFAULT_BENCH_ONLINE;
    uitest::EnsureApplication("vt_download_bench");
    ProgramPalettes palettes;
    // The services keep pointing at palettes until they are unregistered at the end, before
    // palettes is destroyed.
    RegisterToolkitServices(&palettes);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const Run run = DownloadAllOnce(online);
        std::printf("run %d: Download All %.3f s, %zu files in the cache, %zu messages\n", i + 1,
                    run.downloadAllSeconds, run.files, run.messages);
        times.push_back(run.downloadAllSeconds);
    }
    std::sort(times.begin(), times.end());
    // With 5 runs this is index 2, the middle one; with an even number, such as 4, it is the upper
    // of the two middle times, not their mean.
    std::printf("Download All over loopback: median %.3f s of %d runs\n", times[times.size() / 2], runs);
    RegisterToolkitServices(nullptr);
    return 0;
}
