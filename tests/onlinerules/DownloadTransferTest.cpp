// A transfer of several files asks at most once: the first failure asks
// whether to try again, Cancel (on the question or on a file's progress
// strip) ends the whole transfer, and a file that could not be started ends
// it without a question.

#include "onlinerules/DownloadTransfer.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using O = DownloadAttempt::Outcome;
// One-letter names keep the outcome tables below short enough to read as sequences: {F, A} is a
// file that fails and then arrives when it is tried again.
constexpr O A = DownloadAttempt::kArrived;
constexpr O F = DownloadAttempt::kFailed;
constexpr O C = DownloadAttempt::kCancelled;
constexpr O N = DownloadAttempt::kNotStarted;

// Serves both as the record of a run and as the expected half of a case. The cases fill it by
// position, so reordering the fields would change what they mean.
struct TransferRun {
    std::string arrived; // one '1' or '0' per file
    // One count per file, in order; 0 stands for a file whose attempt was never run.
    std::vector<int> attempts;
    std::vector<std::string> questions;
    bool ended = false;
    bool cancelled = false;
};

// Fetches files "f1", "f2", ... whose attempts bring the outcomes given in
// turn; the questions are answered in turn (true: try again).
TransferRun Transfer(std::vector<std::deque<O>> files, std::deque<bool> answers)
{
    TransferRun run;
    DownloadTransfer transfer([&](const CString& name, const CString& error) {
        CString question;
        question.Format("%s: %s", name.GetString(), error.GetString());
        run.questions.emplace_back(question.GetString());
        // Every question uses up one answer, so a case has to supply at least as many answers as
        // the questions it leads to.
        const bool again = answers.front();
        answers.pop_front();
        return again;
    });
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The count is added before the fetch because the attempt increments attempts[i]. A file
        // that is passed over after the transfer has ended keeps its 0.
        run.attempts.push_back(0);
        CString name;
        name.Format("f%d", static_cast<int>(i + 1));
        const bool arrived = transfer.Fetch(name, [&] {
            ++run.attempts[i];
            // Every attempt takes the next outcome of its own file, so a retry sees the second
            // entry, and outcomes that are never reached stay unused.
            const O outcome = files[i].front();
            files[i].pop_front();
            return DownloadAttempt{outcome, outcome == F ? "Remote error: No access to host." : ""};
        });
        run.arrived += arrived ? '1' : '0';
    }
    run.ended = transfer.Ended();
    run.cancelled = transfer.Cancelled();
    return run;
}

TEST(DownloadTransferTest, ATransferAsksAtMostOnceAndCancelEndsIt)
{
    const std::vector<std::string> oneQuestion{"f1: Remote error: No access to host."};
    // In the case of trying again, f1 fails, the answer is true and f1 fails once more, which
    // gives 2 attempts. f2 and f3 then fail once each without a question, and the transfer has not
    // ended. With the answer false, f1 stays at 1 attempt and the others at 0.
    const struct {
        const char* what;
        std::vector<std::deque<O>> files;
        std::deque<bool> answers;
        TransferRun expected;
    } cases[] = {
        {"every file arrives", {{A}, {A}, {A}}, {}, {"111", {1, 1, 1}, {}, false, false}},
        {"the service is gone and the user cancels",
         {{F, F}, {F}, {F}},
         {false},
         {"000", {1, 0, 0}, oneQuestion, true, true}},
        {"the service is gone and the user tries again",
         {{F, F}, {F}, {F}},
         {true},
         {"000", {2, 1, 1}, oneQuestion, false, false}},
        {"the retry arrives and a later failure is only counted",
         {{F, A}, {F}, {A}},
         {true},
         {"101", {2, 1, 1}, oneQuestion, false, false}},
        {"Cancel on a file's progress strip", {{A}, {C}, {A}}, {}, {"100", {1, 1, 0}, {}, true, true}},
        {"Cancel on the strip of the retried file", {{F, C}, {A}}, {true}, {"00", {2, 0}, oneQuestion, true, true}},
        {"a file that cannot be started", {{A}, {N}, {A}}, {}, {"100", {1, 1, 0}, {}, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TransferRun run = Transfer(c.files, c.answers);
        EXPECT_EQ(run.arrived, c.expected.arrived);
        EXPECT_EQ(run.attempts, c.expected.attempts);
        EXPECT_EQ(run.questions, c.expected.questions);
        EXPECT_EQ(run.ended, c.expected.ended);
        EXPECT_EQ(run.cancelled, c.expected.cancelled);
    }
}

TEST(DownloadTransferTest, AnEndedTransferFetchesNothing)
{
    int attempts = 0;
    DownloadTransfer transfer([](const CString&, const CString&) { return true; });
    // The transfer is ended from outside, before any file: the attempt must not run at all, and
    // the end must not be taken for a cancel by the user.
    transfer.End();
    EXPECT_FALSE(transfer.Fetch("f1", [&] {
        ++attempts;
        return DownloadAttempt{A, ""};
    }));
    EXPECT_EQ(attempts, 0);
    EXPECT_TRUE(transfer.Ended());
    EXPECT_FALSE(transfer.Cancelled());
    EXPECT_FALSE(transfer.Asked());
}

} // namespace
