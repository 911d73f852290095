// The download queue without the service: at most the limit run, an ended
// request counts as running until a later step frees it, withdrawn requests
// leave the queue or end, the progress a report shows, and the place of
// the progress strip's bar.

#include "onlinerules/DownloadProgress.h"
#include "onlinerules/DownloadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Request {
    std::string name;
    int window = 0;
};

std::unique_ptr<Request> Make(const char* name, int window = 0)
{
    return std::make_unique<Request>(Request{name, window});
}

std::string Name(const Request* request)
{
    return request ? request->name : "none";
}

TEST(DownloadQueueTest, AtMostTheLimitRunAndAnEndedRequestRunsUntilItIsFreed)
{
    DownloadQueue<Request> queue(2);
    queue.Add(Make("a"));
    queue.Add(Make("b"));
    queue.Add(Make("c"));
    EXPECT_EQ(queue.Running(), 0);

    const auto a = queue.StartNext();
    EXPECT_EQ(Name(a.request), "a");
    EXPECT_TRUE(a.wasIdle);
    const auto b = queue.StartNext();
    EXPECT_EQ(Name(b.request), "b");
    EXPECT_FALSE(b.wasIdle);
    EXPECT_EQ(Name(queue.StartNext().request), "none");
    EXPECT_EQ(queue.Running(), 2);

    // An ended request holds its place until a step frees it.
    EXPECT_TRUE(queue.End(*a.request));
    EXPECT_FALSE(queue.End(*a.request));
    EXPECT_TRUE(queue.HasEnded());
    EXPECT_EQ(queue.Running(), 2);
    EXPECT_EQ(Name(queue.StartNext().request), "none");
    EXPECT_FALSE(queue.FreeOneEnded()); // b still runs
    EXPECT_FALSE(queue.HasEnded());
    EXPECT_EQ(Name(queue.StartNext().request), "c");

    queue.End(*b.request);
    EXPECT_FALSE(queue.FreeOneEnded()); // c still runs
    std::vector<std::string> running;
    queue.ForEachRunning([&](const Request& r) { running.push_back(r.name); });
    EXPECT_EQ(running, std::vector<std::string>{"c"});
    EXPECT_EQ(queue.Running(), 1);
}

TEST(DownloadQueueTest, TheLastRequestFreedLeavesTheQueueIdle)
{
    DownloadQueue<Request> queue(0); // a limit below one runs one at a time
    queue.Add(Make("a"));
    queue.Add(Make("b"));
    Request* a = queue.StartNext().request;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(queue.StartNext().request, nullptr);
    queue.End(*a);
    EXPECT_TRUE(queue.FreeOneEnded());
    EXPECT_EQ(queue.Running(), 0);
    EXPECT_FALSE(queue.FreeOneEnded()); // nothing left to free
    const auto b = queue.StartNext();
    EXPECT_EQ(Name(b.request), "b");
    EXPECT_TRUE(b.wasIdle);
}

TEST(DownloadQueueTest, WithdrawingAWindowsRequestsDropsTheWaitingAndEndsTheRunning)
{
    DownloadQueue<Request> queue(2);
    queue.Add(Make("a", 1));
    queue.Add(Make("b", 2));
    queue.Add(Make("c", 1));
    queue.Add(Make("d", 2));
    queue.StartNext();
    queue.StartNext();
    const std::vector<Request*> stopped = queue.Withdraw([](const Request& r) { return r.window == 1; });
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0]->name, "a");
    // The stopped request is freed on a later step like any that ended.
    EXPECT_EQ(queue.Running(), 2);
    std::vector<std::string> ended;
    queue.ForEachEnded([&](Request& r) { ended.push_back(r.name); });
    EXPECT_EQ(ended, std::vector<std::string>{"a"});
    EXPECT_FALSE(queue.FreeOneEnded());
    // "c" waited and is gone; "d" is next.
    EXPECT_EQ(queue.Waiting(), 1);
    EXPECT_EQ(Name(queue.StartNext().request), "d");
    EXPECT_EQ(Name(queue.StartNext().request), "none");

    queue.Clear();
    EXPECT_EQ(queue.Running(), 0);
    EXPECT_EQ(queue.Waiting(), 0);
}

TEST(DownloadProgressTest, TheBarShowsThePartOfTheAnnouncedSize)
{
    const struct {
        long expected;
        long bytes;
        int percent;
        long shownBytes;
    } cases[] = {
        {-1, 500, -1, 500}, // no size announced
        {0, 0, 100, 0},     // an empty file
        {1000, 0, 0, 0},
        {1000, 333, 33, 333},
        {1000, 1000, 100, 1000},
        {1000, 4000, 100, 1000}, // more than announced
    };
    for (const auto& c : cases) {
        const DownloadProgress progress = ProgressOf(c.expected, c.bytes);
        EXPECT_EQ(progress.percent, c.percent) << c.expected << " " << c.bytes;
        EXPECT_EQ(progress.bytes, c.shownBytes) << c.expected << " " << c.bytes;
    }
}

TEST(DownloadProgressTest, TheBarEndsAtTheStripsRightEdgeButNeverLeftOfItsText)
{
    EXPECT_EQ(ProgressBarPlace(CRect(0, 0, 800, 20)), CRect(698, 2, 798, 19));
    EXPECT_EQ(ProgressBarPlace(CRect(0, 0, 472, 20)), CRect(370, 2, 470, 19));
    EXPECT_EQ(ProgressBarPlace(CRect(0, 0, 300, 16)), CRect(370, 2, 470, 15));
}

} // namespace
