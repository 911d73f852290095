// The internet service against a loopback server of the test's own: files
// arrive whole or not at all, hostile answers end as errors, a cancelled
// request goes quiet, the identity goes only to the authorised host.

#include "../system/RecordingBrowser.h"
#include "LoopbackServer.h"

#include "platform/net/CTrueIp.h"
#include "platform/net/LineState.h"
#include "platform/core/Exceptions.h"
#include "platform/net/NetCodes.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <vector>

#include <sys/resource.h>

namespace {

// QCoreApplication keeps referring to argc and argv for as long as it lives, so they are static.
// The object is never deleted, and later calls find the same instance.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "vt_platform_net_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

struct Notice {
    long major;
    long minor;
};

// What the callback leaves for the test. It must outlive the request, which reaches it through
// callerData. Setting cancelOnProgress makes Record cancel the request at its first progress
// notice.
struct Recorder {
    std::vector<Notice> notices;
    bool ended = false;
    CTrueIp* cancelOnProgress = nullptr;
};

void Record(const CRequestNotice& notice)
{
    auto* recorder = static_cast<Recorder*>(notice.request->callerData);
    const long major = notice.status->GetMajorCode();
    recorder->notices.push_back({major, notice.status->GetMinorCode()});
    // Every major code but these three counts as the end of the request, errors as well as
    // success.
    if (major != netcode::kSizeKnown && major != netcode::kProgress && major != netcode::kNothingToReport)
        recorder->ended = true;
    // A cancelled request sends no closing notice, so ended is set by hand here; otherwise
    // SpinUntilEnded would wait out its full 10 s.
    if (major == netcode::kProgress && recorder->cancelOnProgress) {
        recorder->cancelOnProgress->CancelRequest(notice.request);
        recorder->ended = true;
    }
}

// Runs the event loop for at most `rounds` wake-ups of a 10 ms ticker, or
// until `done` holds; bounded so that a fault fails the test instead of
// hanging it.
template <typename Done>
void Spin(int rounds, Done done)
{
    // The ticker makes sure that WaitForMoreEvents wakes up even when nothing else happens;
    // without it a silent server could block the loop for good and the bound on rounds would never
    // be reached.
    QTimer ticker;
    ticker.start(10);
    for (int i = 0; i < rounds && !done(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Until the request ended, or at most 10 s: bounded by time, since a
// server that feeds without pause wakes the loop far more often than the
// ticker.
void SpinUntilEnded(const Recorder& recorder)
{
    QElapsedTimer clock;
    clock.start();
    Spin(1'000'000, [&] { return recorder.ended || clock.elapsed() > 10'000; });
}

// Waits out all the rounds, for tests that must show that nothing more happens. On an idle loop 50
// rounds take about half a second.
void Spin(int rounds)
{
    Spin(rounds, [] { return false; });
}

// Made first in every fixture, so that the service and the server find the
// application's event loop.
struct ApplicationFirst {
    ApplicationFirst() { EnsureApplication(); }
};

// The order of a directory listing is not specified, so callers compare a single entry or just the
// count, or sort first.
std::vector<std::string> FolderEntries(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

// Fetch and FetchTo start one request and run the event loop until it ends, so a test can read the
// notices, the folder and the server's requests straight afterwards. Each test gets a new folder,
// server and service.
class TrueIpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The authorisation belongs to the class and not to one service object, so it is set again
        // before each test; otherwise a host changed by one test would carry over to the next.
        CTrueIp::SetAuthorizationInfo(CAuthorizationInfo("token-1", "token-1", "Realm", "127.0.0.1"));
    }

    Recorder Fetch(const std::string& url, const std::string& name, std::vector<std::pair<CString, CString>> form = {})
    {
        return FetchTo(url, folder.File(name), 0, 0, std::move(form));
    }

    // The event loop runs inside this call, so Record fills the recorder before it is returned. A
    // sizeLimit or deadlineMs of 0 is what tests pass when they set no bound of that kind.
    Recorder FetchTo(const std::string& url, const std::string& path, long long sizeLimit, int deadlineMs,
                     std::vector<std::pair<CString, CString>> form = {})
    {
        Recorder recorder;
        CRequestUrl request;
        request.address = url.c_str();
        request.destination = path.c_str();
        request.sizeLimit = sizeLimit;
        request.deadlineMs = deadlineMs;
        request.statusCallback = Record;
        request.callerData = &recorder;
        request.formFields = std::move(form);
        EXPECT_EQ(service.RequestUrl(&request), netcode::kOk);
        SpinUntilEnded(recorder);
        return recorder;
    }

    // Members are destroyed in reverse order, so the service goes first, while the server and the
    // folder it works with still exist.
    ApplicationFirst application;
    TempFolder folder;
    LoopbackServer server;
    CTrueIp service;
};

TEST_F(TrueIpTest, AFileArrivesWholeWithItsSizeAndProgress)
{
    server.Route("/files/jan1997.wum", {LoopbackRoute::Kind::Answer, 200, QByteArray(5000, 'x'), {}, 0});
    const Recorder recorder = Fetch(server.Url("/files/jan1997.wum"), "jan1997.wum");

    ASSERT_FALSE(recorder.notices.empty());
    EXPECT_EQ(recorder.notices.front().major, netcode::kSizeKnown);
    EXPECT_EQ(recorder.notices.front().minor, 5000);
    EXPECT_EQ(recorder.notices.back().major, netcode::kDone);
    // The body may arrive in several pieces, so only one of the progress notices has to carry the
    // full 5000.
    bool progressed = false;
    for (const Notice& notice : recorder.notices)
        progressed |= notice.major == netcode::kProgress && notice.minor == 5000;
    EXPECT_TRUE(progressed);
    EXPECT_EQ(folder.Read("jan1997.wum"), std::string(5000, 'x'));
    // A single entry shows that no temporary file was left beside the finished one.
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"jan1997.wum"});
    EXPECT_EQ(server.Requests().at(0).method, "GET");
}

// Links planted beside the destination, at names a download could be
// expected to use, and in the destination's own place: the files they name
// stay as they are, and the download arrives as a file of its own.
TEST_F(TrueIpTest, ADownloadFollowsNoLinkPlantedBesideIt)
{
    server.Route("/files/jan1997.wum", {LoopbackRoute::Kind::Answer, 200, QByteArray(500, 'x'), {}, 0});
    // The links point into a second folder, so a write that followed one would change a "secret"
    // file there and leave a trace the test can read.
    const TempFolder victim;
    const std::vector<std::string> planted = {"jan1997.wum", "jan1997.wum.tmp", "jan1997.wum.AAAAAA.tmp",
                                              "jan1997.wum.AAAAAA"};
    for (size_t i = 0; i < planted.size(); ++i) {
        victim.Write("secret" + std::to_string(i), "keep me");
        std::filesystem::create_symlink(victim.File("secret" + std::to_string(i)), folder.File(planted[i]));
    }
    const Recorder recorder = Fetch(server.Url("/files/jan1997.wum"), "jan1997.wum");
    ASSERT_FALSE(recorder.notices.empty());
    EXPECT_EQ(recorder.notices.back().major, netcode::kDone);
    EXPECT_FALSE(std::filesystem::is_symlink(folder.File("jan1997.wum")));
    EXPECT_EQ(folder.Read("jan1997.wum"), std::string(500, 'x'));
    for (size_t i = 0; i < planted.size(); ++i) {
        EXPECT_EQ(victim.Read("secret" + std::to_string(i)), "keep me") << planted[i];
    }
    // The download takes the place of the link at its own name, so the count stays at 4: three
    // links and one real file, with nothing left over.
    EXPECT_EQ(FolderEntries(folder).size(), planted.size());
}

TEST_F(TrueIpTest, FormFieldsArePostedAndTheIdentityGoesOnlyToTheAuthorisedHost)
{
    server.Route("/vt-tokens/nph-identify", {LoopbackRoute::Kind::Answer, 200, "index", {}, 0});
    Fetch(server.Url("/vt-tokens/nph-identify"), "online.upd", {{"ISP_USED", CTrueIp::GetDialerDll()}});
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "POST");
    // The form field turns the request into a POST, and its value is whatever GetDialerDll
    // returned.
    EXPECT_EQ(server.Requests()[0].body, "ISP_USED=system-network");
    EXPECT_EQ(server.Requests()[0].headers.value("x-installation-token"), "token-1");

    // The address requested stays the same and only the authorised host changes, so the token
    // header must now be missing. This second request also carries no form fields.
    CTrueIp::SetAuthorizationInfo(CAuthorizationInfo("token-1", "token-1", "Realm", "service.example"));
    Fetch(server.Url("/vt-tokens/nph-identify"), "online.upd");
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_FALSE(server.Requests()[1].headers.contains("x-installation-token"));
}

TEST_F(TrueIpTest, HostileAnswersEndInErrorsAndLeaveNoFile)
{
    // The same server and port under another host name. If the service followed the redirect, the
    // request for "/x" would reach this server and show up in its list.
    const std::string elsewhere = "http://localhost:" + std::to_string(server.Port()) + "/x";
    server.Route("/gone", {LoopbackRoute::Kind::Answer, 404, "not here", {}, 0});
    server.Route("/lying", {LoopbackRoute::Kind::LyingLength, 200, "short", {}, 1000});
    server.Route("/away", {LoopbackRoute::Kind::Answer, 302, "", {{"Location", QByteArray(elsewhere.c_str())}}, 0});
    server.Route("/broken", {LoopbackRoute::Kind::Answer, 500, "oops", {}, 0});
    struct Case {
        const char* path;
        long major;
        long minor;
    };
    const Case cases[] = {
        {"/gone", netcode::kServerError, 404},
        {"/lying", netcode::kRemoteError, -1},
        {"/away", netcode::kServerError, 302},
        {"/broken", netcode::kServerError, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Recorder recorder = Fetch(server.Url(c.path), "file.rcv");
        // Record sets ended only after storing a notice, so once this holds, back() below has
        // something to return.
        ASSERT_TRUE(recorder.ended);
        EXPECT_EQ(recorder.notices.back().major, c.major);
        // A minor of -1 in the table means that the code is not checked; only "/lying" uses it, as
        // its exact error does not matter here.
        if (c.minor >= 0) {
            EXPECT_EQ(recorder.notices.back().minor, c.minor);
        }
        EXPECT_TRUE(FolderEntries(folder).empty());
    }
    // The redirect elsewhere was not followed.
    for (const LoopbackRequest& request : server.Requests())
        EXPECT_NE(request.path, "/x");
}

TEST_F(TrueIpTest, ARedirectOnTheSameHostIsFollowed)
{
    // The Location has no host, so it resolves to the host of the first request, unlike "/away" in
    // the test above.
    server.Route("/old", {LoopbackRoute::Kind::Answer, 301, "", {{"Location", "/new"}}, 0});
    server.Route("/new", {LoopbackRoute::Kind::Answer, 200, "moved here", {}, 0});
    const Recorder recorder = Fetch(server.Url("/old"), "article.rcv");
    EXPECT_EQ(recorder.notices.back().major, netcode::kDone);
    EXPECT_EQ(folder.Read("article.rcv"), "moved here");
}

TEST_F(TrueIpTest, AServerThatNeverAnswersTimesOut)
{
    server.Route("/slow", {LoopbackRoute::Kind::Silent, 200, "", {}, 0});
    // 200 ms is far below the 10 s bound of SpinUntilEnded, so the end comes from the service's
    // own timeout and not from the test giving up.
    service.SetTransferTimeout(200);
    const Recorder recorder = Fetch(server.Url("/slow"), "slow.wuc");
    ASSERT_TRUE(recorder.ended);
    EXPECT_EQ(recorder.notices.back().major, netcode::kRemoteError);
    EXPECT_EQ(recorder.notices.back().minor, netcode::kRemoteAbortedLocally);
    EXPECT_TRUE(FolderEntries(folder).empty());
}

TEST_F(TrueIpTest, ACancelledRequestGoesQuietAndRemovesItsPartialFile)
{
    // Only 1000 of the 100000 announced bytes are sent and the connection is held open, so the
    // request reports progress but cannot finish before it is cancelled.
    server.Route("/big", {LoopbackRoute::Kind::Stall, 200, QByteArray(1000, 'y'), {}, 100000});
    Recorder recorder;
    recorder.cancelOnProgress = &service;
    CRequestUrl request;
    request.address = server.Url("/big").c_str();
    request.destination = folder.File("big.grf").c_str();
    request.statusCallback = Record;
    request.callerData = &recorder;
    ASSERT_EQ(service.RequestUrl(&request), netcode::kOk);
    SpinUntilEnded(recorder);
    ASSERT_FALSE(recorder.notices.empty()) << server.Requests().size();
    // The count is taken right after the cancel; the loop then runs on so that a late notice would
    // have time to arrive and be counted.
    const size_t noticesAtCancel = recorder.notices.size();
    Spin(50);
    EXPECT_EQ(recorder.notices.size(), noticesAtCancel);
    // The last notice is still the progress notice in which Record cancelled, so neither an error
    // nor a success followed it.
    EXPECT_EQ(recorder.notices.back().major, netcode::kProgress);
    EXPECT_EQ(service.RunningRequestCount(), 0);
    EXPECT_TRUE(FolderEntries(folder).empty());
}

TEST_F(TrueIpTest, OnlyWebAddressesAreRequestedOrOpened)
{
    // Another scheme, a local file, a user name before the host, and text that is no address. Each
    // is refused by the return value itself, so the event loop need not run.
    for (const char* address : {"ftp://127.0.0.1/x", "file:///etc/passwd", "http://user@127.0.0.1/x", "no address"}) {
        SCOPED_TRACE(address);
        CRequestUrl request;
        request.address = address;
        request.destination = folder.File("x").c_str();
        EXPECT_EQ(service.RequestUrl(&request), netcode::kBadUrl);
    }
    RecordingBrowser browser;
    EXPECT_EQ(service.LaunchBrowser("https://example.org/page"), netcode::kOk);
    EXPECT_EQ(service.LaunchBrowser("javascript:alert(1)"), netcode::kBadUrl);
    // The refused script address left no entry, so it never got as far as the browser.
    EXPECT_EQ(browser.opened, std::vector<CString>{"https://example.org/page"});
}

TEST_F(TrueIpTest, ADownloadThatTricklesInEndsAtItsDeadline)
{
    // One byte every 40 ms, repeating and with no announced length, so the transfer never finishes
    // by itself. The 400 ms deadline falls before the 1000 ms timeout, and the minor code must
    // name the deadline.
    server.Route("/slow", {LoopbackRoute::Kind::Trickle, 200, "abcdef", {}, 0, 40});
    service.SetTransferTimeout(1000);
    const std::string path = folder.Write("slow.wuc", "the good copy");
    const Recorder recorder = FetchTo(server.Url("/slow"), path, 0, 400);
    ASSERT_TRUE(recorder.ended);
    EXPECT_EQ(recorder.notices.back().major, netcode::kRemoteError);
    EXPECT_EQ(recorder.notices.back().minor, netcode::kRemoteDeadline);
    EXPECT_EQ(folder.Read("slow.wuc"), "the good copy");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"slow.wuc"});
}

TEST_F(TrueIpTest, AFileLargerThanItsLimitIsRefusedAndTheOldCopyKept)
{
    const QByteArray block(4096, 'z');
    struct Case {
        const char* path;
        LoopbackRoute route;
        long major;
        long minor;
    };
    // Each case runs against a limit of 65536 bytes. "/announced" sends only 4096 but claims far
    // more. "/endless" announces nothing, so the bytes must be counted as they come: 16 blocks of
    // 4096 reach the limit and the next one passes it. "/exact" has just 65536 and must succeed,
    // since the limit itself is still allowed.
    const Case cases[] = {
        {"/announced", {LoopbackRoute::Kind::LyingLength, 200, block, {}, 2'000'000'000}, netcode::kRemoteError,
         netcode::kRemoteTooLarge},
        {"/endless", {LoopbackRoute::Kind::Endless, 200, block, {}, 0}, netcode::kRemoteError,
         netcode::kRemoteTooLarge},
        {"/exact", {LoopbackRoute::Kind::Answer, 200, QByteArray(65536, 'e'), {}, 0}, netcode::kDone, 65536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A server of its own for each case, so that no connection of the
        // case before (closed by either side) is in the way.
        LoopbackServer own;
        own.Route(c.path, c.route);
        const std::string path = folder.Write("jan1997.wum", "the good copy");
        const Recorder recorder = FetchTo(own.Url(c.path), path, 65536, 0);
        ASSERT_TRUE(recorder.ended);
        EXPECT_EQ(recorder.notices.back().major, c.major);
        EXPECT_EQ(recorder.notices.back().minor, c.minor);
        EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"jan1997.wum"});
        // The finished case replaces the old copy, so only the refused ones are checked for its
        // text.
        if (c.major != netcode::kDone) {
            EXPECT_EQ(folder.Read("jan1997.wum"), "the good copy");
        }
    }
}

// A file size limit of the process stands in for a full disk wherever the
// test runs: the write past it fails, which must end the download with a
// file error at once and leave the file already there untouched.
TEST_F(TrueIpTest, AFailedWriteEndsTheDownloadWithAFileErrorAndKeepsTheOldFile)
{
    server.Route("/endless", {LoopbackRoute::Kind::Endless, 200, QByteArray(4096, 'w'), {}, 2'000'000'000});
    const std::string path = folder.Write("online.upd", "the good copy");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit fails
    // with an error that the service can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the saved value can be put back without special rights.
    // 64 KiB is 16 of the server's 4096-byte blocks.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Recorder recorder = FetchTo(server.Url("/endless"), path, 0, 0);
    // The limit and the handler are restored before the checks, because a failing ASSERT leaves
    // the test at once and later tests would then run under the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(recorder.ended);
    EXPECT_EQ(recorder.notices.back().major, netcode::kFileError);
    EXPECT_EQ(folder.Read("online.upd"), "the good copy");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"online.upd"});
}

TEST_F(TrueIpTest, ADownloadOntoAFullDiskSaysTheDiskIsFullAndKeepsTheOldFile)
{
    const SmallDisk disk(folder.File("cache"), "256k");
    if (!disk)
        GTEST_SKIP() << "this test may not mount a memory disk";
    server.Route("/small", {LoopbackRoute::Kind::Answer, 200, QByteArray(5000, 's'), {}, 0});
    server.Route("/huge", {LoopbackRoute::Kind::Endless, 200, QByteArray(4096, 'h'), {}, 2'000'000'000});
    struct Case {
        const char* path;
        std::uintmax_t free;
    };
    // With no space left, even 5000 bytes cannot be stored. With 64 KiB left, the endless body has
    // room to begin and runs out partway, so a partial file has to be cleaned up as well.
    for (const Case& c : {Case{"/small", 0}, Case{"/huge", 64 * 1024}}) {
        SCOPED_TRACE(c.path);
        const std::string path = folder.Write("cache/online.upd", "the good copy");
        disk.FillLeaving(c.free);
        const Recorder recorder = FetchTo(server.Url(c.path), path, 0, 0);
        ASSERT_TRUE(recorder.ended);
        EXPECT_EQ(recorder.notices.back().major, netcode::kFileError);
        EXPECT_EQ(recorder.notices.back().minor, CFileException::diskFull);
        EXPECT_EQ(folder.Read("cache/online.upd"), "the good copy");
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.File("cache")))
            names.push_back(entry.path().filename().string());
        // Sorted because the listing comes in no fixed order. Besides the filler, only the old
        // copy may remain.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"filler", "online.upd"}));
    }
}

TEST(LineStateTest, TheLoopbackHostCountsAsReachable)
{
    // This test has no fixture to make the application first, so it does so itself.
    EnsureApplication();
    for (const char* host : {"127.0.0.1", "localhost", "::1", "[::1]", "127.2.3.4"})
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    for (const char* host : {"example.org", "10.0.0.1", "", "localhost.example"})
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    CTrueIp::SetAuthorizationInfo(CAuthorizationInfo("t", "t", "Realm", "127.0.0.1"));
    CTrueIp service;
    EXPECT_EQ(service.IsConnected(), netcode::kConnected);
    // Disconnect takes the program offline until it connects again.
    EXPECT_EQ(service.Disconnect(), netcode::kOk);
    EXPECT_EQ(service.IsConnected(), netcode::kNotConnected);
    EXPECT_EQ(service.Connect(), netcode::kOk);
    EXPECT_EQ(service.IsConnected(), netcode::kConnected);
    EXPECT_FALSE(CTrueIp::DialsItsOwnLine());
}

} // namespace
