// Downloads through CCloud and its progress dialogs against the sample's
// publisher's service: the identify request, whole files renamed into the
// cache, failures with their retry prompts, Cancel, and names from
// downloaded data that would leave the cache.

#include "OnlineTestSupport.h"

#include "content/ContentServices.h"
#include "content/conlinrf.h"
#include "online/CloudEnvironment.h"
#include "online/cclddlg.h"
#include "platform/net/CTrueIp.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinStyles.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(OnlineTest, TheUpdatesIndexAndAFileArriveInTheCache)
{
    ASSERT_FALSE(service->BaseAddress().empty());
    ASSERT_EQ(cloud->Initialize(), 1);
    int lastPosition = -1;
    FinishDownloads();
    uitest::MessageBoxScript boxes;

    ASSERT_NE(cloud->DownloadUpdates(), 0);
    EXPECT_TRUE(cloud->IsIdentified());
    const std::string index = ReadFile(cacheDir + "online.upd");
    EXPECT_NE(index.find(service->BaseAddress() + "flag.upd|19970301120000|"), std::string::npos);

    uitest::SetModalDialogHandler([&](CDialog& shown) {
        auto* dialog = dynamic_cast<CCloudDlg*>(&shown);
        uitest::RunFor(20000, [dialog] { return dialog->HasEnded(); });
        lastPosition = dialog->GetProgressPosition();
    });
    ASSERT_NE(cloud->DownloadFile(Address("jan1997.wum"), "January", "Downloading January.  Please wait..."), 0);
    EXPECT_EQ(ReadFile(cacheDir + "jan1997.wum"), std::string(3000, 'j'));
    EXPECT_EQ(lastPosition, 100);
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"jan1997.wum", "online.upd"}));
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(OnlineTest, AnEmptyFileIsCompleteAtOnce)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    uitest::MessageBoxScript boxes;
    COnlineReference article(CRin(10'000'123), Address("empty.rcv"));
    article.SetTitle("Empty");
    EXPECT_TRUE(cloud->DownloadExtra(article));
    EXPECT_EQ(ReadFile(cacheDir + "empty.rcv"), "");
    EXPECT_EQ(cloud->RunDownloads(), std::vector<CString>{"empty.rcv"});
}

TEST_F(OnlineTest, FailuresOfferARetryWithTheirReason)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    cloud->Library()->SetTransferTimeout(300);
    FinishDownloads();
    {
        uitest::MessageBoxScript boxes;
        ASSERT_NE(cloud->DownloadUpdates(), 0);
    }
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"feb1997.wum", "Server error: The requested file does not exist or is not accessible."},
        {"hostile-slow.rcv", "Remote error: Connection aborted by local system."},
        {"hostile-length.rcv", "Remote error: Connection closed."},
        {"hostile-elsewhere.rcv", "Server error: Unknown or unexpected server error."},
        {"hostile-trickle.rcv", "Remote error: The download took longer than this program allows."},
        {"hostile-huge.rcv", "Remote error: The file is larger than this program accepts."},
    };
    // A deadline of a second for the whole download; the service's trickle
    // never falls silent for the timeout.
    AfxGetAppProfile().WriteProfileInt("Online", "Download Seconds", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Retry once, then give up: two attempts, two prompts.
        uitest::MessageBoxScript boxes({IDOK, IDCANCEL});
        EXPECT_EQ(cloud->DownloadFile(Address(c.name), "the file", "Downloading..."), 0);
        ASSERT_EQ(boxes.Calls().size(), 2u);
        const CString expected = CString("The the file file download failed.  ") + c.reason + "  Would you like to try again?";
        EXPECT_EQ(boxes.Calls()[0].text, expected);
        EXPECT_EQ(boxes.Calls()[1].text, expected);
        EXPECT_EQ(CacheFiles(), std::vector<std::string>{"online.upd"});
    }
}

TEST_F(OnlineTest, CancelWithdrawsTheDownloadAndCountsAsFailure)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    {
        uitest::MessageBoxScript boxes;
        ASSERT_NE(cloud->DownloadUpdates(), 0);
    }
    uitest::SetModalDialogHandler([this](CDialog& shown) {
        uitest::RunFor(10000, [this] { return cloud->Library()->RunningRequestCount() > 0; });
        shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    uitest::MessageBoxScript boxes;
    EXPECT_EQ(cloud->DownloadFile(Address("hostile-slow.rcv"), "slow", "Downloading..."), 0);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(cloud->Library()->RunningRequestCount(), 0);
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"online.upd"});
    // The withdrawn request is freed by the queue; nothing is posted after.
    uitest::RunFor(2500, [this] { return cloud->RunningCount() == 0; });
    EXPECT_EQ(cloud->RunningCount(), 0);
}

// The progress strip is the program's own window: titled as the program,
// owned by the frame, a tool window (kept out of the task bar), and laid
// over the frame's status line wherever the frame stands on the screen.
TEST_F(OnlineTest, TheProgressStripLiesOverTheFramesStatusLine)
{
    struct App : CWinApp {
        App() : CWinApp("Veltrane Encyclopedia") {}
    } app;
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, 120, 80, 640, 400, nullptr, 0));
    CWnd status;
    ASSERT_TRUE(status.Create(nullptr, "status", WS_CHILD | WS_VISIBLE, CRect(0, 380, 640, 400), &frame, 5));
    CloudEnvironment environment;
    environment.downloadDir = [this] { return Cache(); };
    environment.setDownloadDir = [](const CString&) {};
    environment.defaultDownloadDir = [this] { return Cache(); };
    environment.frame = [&frame] { return &frame; };
    environment.statusLine = [&status] { return &status; };
    cloud.reset();
    cloud = std::make_unique<CCloud>(environment);
    ASSERT_EQ(cloud->Initialize(), 1);

    CRect strip;
    CString title;
    DWORD exStyle = 0;
    CWnd* owner = nullptr;
    uitest::SetModalDialogHandler([&](CDialog& shown) {
        shown.GetWindowRect(&strip);
        shown.GetWindowText(title);
        exStyle = shown.GetExStyle();
        owner = shown.GetParent();
        auto& dialog = dynamic_cast<CCloudDlg&>(shown);
        uitest::RunFor(20000, [&dialog] { return dialog.HasEnded(); });
    });
    uitest::MessageBoxScript boxes;
    EXPECT_NE(cloud->DownloadUpdates(), 0);
    CRect line;
    status.GetWindowRect(&line);
    EXPECT_EQ(line.TopLeft(), CPoint(120, 460));
    EXPECT_EQ(strip, line);
    EXPECT_EQ(title, "Veltrane Encyclopedia");
    EXPECT_NE(exStyle & WS_EX_TOOLWINDOW, 0u);
    EXPECT_EQ(owner, &frame);

    // The frame moved and sized while a download waits: the strip goes with
    // its status line.
    CRect following;
    uitest::SetModalDialogHandler([&](CDialog& shown) {
        frame.SetWindowPos(nullptr, 300, 150, 500, 300, SWP_NOZORDER);
        status.SetWindowPos(nullptr, 0, 280, 500, 20, SWP_NOZORDER);
        status.GetWindowRect(&line);
        uitest::RunFor(5000, [&] {
            shown.GetWindowRect(&following);
            return following == line;
        });
        shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(cloud->DownloadFile(Address("hostile-slow.rcv"), "slow", "Downloading..."), 0);
    EXPECT_EQ(line, CRect(300, 430, 800, 450));
    EXPECT_EQ(following, line);
    cloud.reset();
    status.DestroyWindow();
    frame.DestroyWindow();
}

TEST_F(OnlineTest, NamesThatWouldLeaveTheCacheAreRefused)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    {
        uitest::MessageBoxScript boxes;
        ASSERT_NE(cloud->DownloadUpdates(), 0);
    }
    for (const char* address : {"http://127.0.0.1:1/vt-tokens/..", "http://127.0.0.1:1/vt-tokens/x.sh",
                                "http://127.0.0.1:1/vt-tokens/..\\..\\x.rcv", "http://127.0.0.1:1/vt97.ini"}) {
        SCOPED_TRACE(address);
        uitest::MessageBoxScript boxes;
        EXPECT_EQ(cloud->DownloadFile(address, "the file", "Downloading..."), 0);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_NE(boxes.Calls()[0].text.Find("is not one the online file cache holds"), -1);
    }
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"online.upd"});
    EXPECT_FALSE(std::filesystem::exists(folder.File("x.rcv")));
}

TEST_F(OnlineTest, ResourceNamesThatLeaveTheServiceFolderAreNeverRequested)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    {
        uitest::MessageBoxScript boxes;
        ASSERT_NE(cloud->DownloadUpdates(), 0);
    }
    // Asked for as it stands, the first one comes back from the service's
    // folder by another road: the request would not be for the name.
    WriteServiceFile("evilflag.rcv", "served");
    for (const char* name : {"../vt-tokens/evilflag.rcv", "../../../tmp/evilflag.rcv", "/tmp/evilflag.rcv",
                             "C:/tmp/evilflag.rcv", "./evilflag.rcv", "%2e%2e/vt-tokens/evilflag.rcv"}) {
        SCOPED_TRACE(name);
        COnlineReference article(CRin(10'000'777), Address(name));
        article.SetTitle("Evil");
        uitest::MessageBoxScript boxes;
        EXPECT_FALSE(cloud->DownloadExtra(article));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, "The file named by \"" + Address(name) +
                                             "\" is not one the online file cache holds.  File cannot be downloaded.");
        EXPECT_EQ(cloud->Library()->RunningRequestCount(), 0);
        EXPECT_EQ(CacheFiles(), std::vector<std::string>{"online.upd"});
    }
    EXPECT_TRUE(cloud->RunDownloads().empty());
}

TEST_F(OnlineTest, TheIdentifyProgramRefusesARequestWithoutTheProvider)
{
    // The service's own rule, seen through the internet service: no form
    // field, no updates index.
    ASSERT_EQ(cloud->Initialize(), 1);
    struct Result {
        long major = 0;
        long minor = 0;
    } result;
    CRequestUrl request;
    request.address = Address("nph-identify");
    request.destination = (Cache() + "online.upd");
    request.callerData = &result;
    request.statusCallback = [](const CRequestNotice& notice) {
        auto* r = static_cast<Result*>(notice.request->callerData);
        if (notice.status->GetMajorCode() != 16467 && notice.status->GetMajorCode() != 16468) {
            r->major = notice.status->GetMajorCode();
            r->minor = notice.status->GetMinorCode();
        }
    };
    ASSERT_EQ(cloud->Library()->RequestUrl(&request), 16401);
    uitest::RunFor(10000, [&] { return result.major != 0; });
    EXPECT_EQ(result.major, 16390);
    EXPECT_EQ(result.minor, 403);
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(OnlineTest, DeletingARunningManagerStopsItsDownloads)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    {
        uitest::MessageBoxScript boxes;
        ASSERT_NE(cloud->DownloadUpdates(), 0);
    }
    ASSERT_TRUE(cloud->TransferFile(Address("hostile-slow.rcv"), nullptr, 0, 0));
    uitest::RunFor(5000, [this] { return cloud->Library()->RunningRequestCount() > 0; });
    ASSERT_EQ(cloud->Library()->RunningRequestCount(), 1);
    uitest::MessageBoxScript boxes;
    cloud.reset();
    EXPECT_TRUE(boxes.Calls().empty());
    uitest::ProcessMessages();
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"online.upd"});
}

// A queued request starts at once, and one that ended is freed on the next
// turn of the message loop, so that a download never waits for the queue's
// two-second tick; the limit of one request at a time still holds.
TEST_F(OnlineTest, AQueuedRequestStartsAtOnceAndAnEndedOneIsFreedWithoutATick)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    {
        uitest::MessageBoxScript boxes;
        ASSERT_NE(cloud->DownloadUpdates(), 0);
    }
    uitest::RunFor(1000, [this] { return cloud->RunningCount() == 0; });
    ASSERT_EQ(cloud->RunningCount(), 0);
    cloud->Library()->SetTransferTimeout(100);
    ASSERT_TRUE(cloud->TransferFile(Address("hostile-slow.rcv"), nullptr, 0, 0));
    EXPECT_EQ(cloud->Library()->RunningRequestCount(), 1);
    ASSERT_TRUE(cloud->TransferFile(Address("jan1997.wum"), nullptr, 0, 0));
    EXPECT_EQ(cloud->Library()->RunningRequestCount(), 1);
    EXPECT_EQ(cloud->RunningCount(), 1);

    // The slow request times out; the next starts, arrives and is freed, all
    // well within one tick of the queue's timer.
    uitest::RunFor(1500, [this] { return cloud->RunningCount() == 0 && CacheFiles().size() == 2; });
    EXPECT_EQ(cloud->RunningCount(), 0);
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"jan1997.wum", "online.upd"}));
}

// Requests that end in one turn (two downloads withdrawn at once) are all
// freed on the next turns of the loop, so that a queued download takes
// their place without waiting for the queue's two-second tick.
TEST_F(OnlineTest, RequestsThatEndTogetherAreAllFreedWithoutATick)
{
    cloud.reset();
    AfxGetAppProfile().WriteProfileInt("Online", "Concurrent", 2);
    CloudEnvironment environment;
    environment.downloadDir = [this] { return Cache(); };
    environment.setDownloadDir = [](const CString&) {};
    environment.defaultDownloadDir = [this] { return Cache(); };
    cloud = std::make_unique<CCloud>(environment);
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    {
        uitest::MessageBoxScript boxes;
        ASSERT_NE(cloud->DownloadUpdates(), 0);
    }
    uitest::RunFor(1000, [this] { return cloud->RunningCount() == 0; });
    ASSERT_EQ(cloud->RunningCount(), 0);

    struct Notified : CWnd {
        Notified() { CreateEx(0, nullptr, "notified", WS_POPUP, 0, 0, 10, 10, nullptr, 0); }
        ~Notified() override { DestroyWindow(); }
    } notified;
    ASSERT_TRUE(cloud->TransferFile(Address("hostile-slow.rcv"), &notified, 0, 0));
    ASSERT_TRUE(cloud->TransferFile(Address("hostile-slow.rcv"), &notified, 0, 0));
    ASSERT_TRUE(cloud->TransferFile(Address("jan1997.wum"), nullptr, 0, 0));
    EXPECT_EQ(cloud->Library()->RunningRequestCount(), 2);
    EXPECT_EQ(cloud->RunningCount(), 2);

    // Within a second the queue's timer ticks once at most.
    cloud->CancelRequestsFor(notified.GetSafeHwnd());
    uitest::RunFor(1000, [this] { return cloud->RunningCount() == 0; });
    EXPECT_EQ(cloud->RunningCount(), 0);
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"jan1997.wum", "online.upd"}));
}

// Update with the cache on a full disk: the disk message in the retry
// prompt, and the copy of the index already there kept as it was.
TEST_F(OnlineTest, AnUpdateOntoAFullDiskSaysSoAndKeepsTheOldIndex)
{
    const SmallDisk disk(cacheDir, "128k");
    if (!disk)
        GTEST_SKIP() << "this test may not mount a memory disk";
    folder.Write("cache/online.upd", "the good copy");
    disk.FillLeaving(0);
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    uitest::MessageBoxScript boxes({IDCANCEL});
    EXPECT_EQ(cloud->DownloadUpdates(), 0);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text,
              "The Updates file download failed.  File error: The disk is full.  Would you like to try again?");
    EXPECT_EQ(ReadFile(cacheDir + "online.upd"), "the good copy");
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"filler", "online.upd"}));
}

} // namespace
