/*
 * Checks the start-up sequence and the idle rule without a real window, through fakes that record
 * the calls they get. RunStartup calls the step interface in a fixed order; FakeSteps notes that
 * order and can make a step fail or throw, so the tests see where the sequence ends and which
 * message it shows. CIdleRule is given the framework's idle count and keeps a counter of its own;
 * FakeIdleWork notes which number reaches the cloud and which the windows.
 */
#include "platform/core/Exceptions.h"
#include "shell/rules/IdleRule.h"
#include "shell/StartupSequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Start-up steps that record their order; a step can be made to fail or throw.
class FakeSteps : public CStartupSteps {
public:
    BOOL ClaimSingleInstance() override { return Step("instance"); }
    void InstallProfile() override { Step("profile"); }
    void CleanUpVMFiles() override { Step("swap files"); }
    BOOL LoadPalettes() override { return Step("palettes"); }
    BOOL LocateDataAndCDs() override { return Step("discs"); }
    void ParseCommandLine() override { Step("command line"); }
    void CreateThumbnailFactory() override { Step("thumbnails"); }
    BOOL CreateLinkManager() override { return Step("link manager"); }
    void CreateReferenceFactory() override { Step("references"); }
    void CreateDictionaryEngine() override { Step("dictionary"); }
    void CreateStickyNotes() override { Step("sticky notes"); }
    void StartUpQuickTime() override { Step("quicktime"); }
    void CreateCloud() override { Step("cloud"); }
    BOOL CreateFrame() override { return Step("frame"); }
    void ShowFrame() override { Step("show"); }
    void ShowMessage(const CString& text, UINT) override { messages.push_back(text.str()); }

    // The name is noted before the step throws or fails, so the last entry is the step that ended
    // the start-up. A name in failing matters just for steps that return BOOL; the void ones drop
    // the result.
    BOOL Step(const std::string& name)
    {
        steps.push_back(name);
        if (const auto action = throwing.find(name); action != throwing.end())
            action->second();
        return failing == name ? FALSE : TRUE;
    }

    std::string failing;
    std::map<std::string, std::function<void()>> throwing;
    std::vector<std::string> steps;
    std::vector<std::string> messages;
};

const std::vector<std::string> kAllSteps{"instance",   "profile",      "swap files", "palettes",     "discs",
                                         "command line", "thumbnails", "link manager", "references", "dictionary",
                                         "sticky notes", "quicktime",  "cloud",        "frame",      "show"};

} // namespace

TEST(StartupTest, RunsEveryStepInOrder)
{
    FakeSteps steps;
    EXPECT_TRUE(RunStartup(steps));
    EXPECT_EQ(steps.steps, kAllSteps);
    EXPECT_TRUE(steps.messages.empty());
}

TEST(StartupTest, EachAbortShowsItsMessageAndEndsStartup)
{
    struct Case {
        const char* failing;
        const char* message; // empty: none
    };
    // These are the five steps that return BOOL. An empty message means that no box is shown at
    // all, so the expected list is empty rather than holding an empty string.
    const Case cases[] = {
        {"instance", ""},
        {"palettes", "Bad Pallette Load Failed."},
        {"discs", "The Veltrane CD #1 could not be located."},
        {"link manager", "Search Engine Initialization Failure."},
        {"frame", ""},
    };
    for (const Case& c : cases) {
        FakeSteps steps;
        steps.failing = c.failing;
        EXPECT_FALSE(RunStartup(steps)) << c.failing;
        EXPECT_EQ(steps.steps.back(), c.failing);
        const std::vector<std::string> expected =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(steps.messages, expected) << c.failing;
    }
}

TEST(StartupTest, ExceptionsEndStartupWithTheirMessages)
{
    struct Case {
        std::function<void()> thrower;
        const char* message;
    };
    // Both kinds of memory failure end in the same text, the file exception gets the general one,
    // and a user exception ends the start-up in silence.
    const Case cases[] = {
        {[] { AfxThrowMemoryException(); }, "Insufficient memory to run."},
        {[] { throw std::bad_alloc(); }, "Insufficient memory to run."},
        {[] { AfxThrowFileException(CFileException::fileNotFound); },
         "An unknown or unexpected error occured during initialization."},
        {[] { AfxThrowUserException(); }, ""},
    };
    for (const Case& c : cases) {
        FakeSteps steps;
        // The dictionary step returns nothing, so an exception is its one way to stop the
        // start-up.
        steps.throwing["dictionary"] = c.thrower;
        EXPECT_FALSE(RunStartup(steps));
        EXPECT_EQ(steps.steps.back(), "dictionary");
        const std::vector<std::string> expected =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(steps.messages, expected);
    }
}

namespace {

class FakeIdleWork : public CIdleWork {
public:
    void CloseSplash() override { calls.push_back("splash"); }
    // Answers FALSE, so a TRUE from the rule comes from a window or from the splash call.
    BOOL CloudIdle(LONG count) override
    {
        calls.push_back("cloud " + std::to_string(count));
        return FALSE;
    }
    bool HasFrame() override { return frame; }
    std::optional<BOOL> MainWindowIdle(int id, LONG counter) override
    {
        // Asked with count first, because operator[] would add the missing window to the map.
        // nullopt says that there is no such window, which differs from one that has no more idle
        // work.
        if (!windows.count(id))
            return std::nullopt;
        calls.push_back(std::to_string(id) + ":" + std::to_string(counter));
        return windows[id];
    }

    bool frame = true;
    std::map<int, BOOL> windows;
    std::vector<std::string> calls;
};

} // namespace

TEST(IdleRuleTest, FirstCallOnlyClosesTheSplash)
{
    CIdleRule rule;
    FakeIdleWork work;
    work.windows = {{8001, FALSE}};
    EXPECT_TRUE(rule.OnIdle(0, work));
    EXPECT_EQ(work.calls, (std::vector<std::string>{"splash"}));
    // The first call returns before the counter moves and asks for more idle time, so the cloud
    // and the windows get their turn with the next one.
    EXPECT_EQ(rule.GetCounter(), 0u);
    work.calls.clear();
    EXPECT_FALSE(rule.OnIdle(1, work));
    EXPECT_EQ(work.calls, (std::vector<std::string>{"cloud 1", "8001:1"}));
}

TEST(IdleRuleTest, WindowsGetTheNeverResetCounterInOrderAndAnswersAreOred)
{
    CIdleRule rule;
    FakeIdleWork work;
    rule.OnIdle(0, work);
    work.windows = {{8009, FALSE}, {8006, FALSE}, {8003, FALSE}, {8002, TRUE},
                    {8005, FALSE}, {8004, FALSE}, {8001, FALSE}};
    work.calls.clear();
    EXPECT_TRUE(rule.OnIdle(0, work));
    // The map sorts its ids, so this order is the rule's own. 8002 answers TRUE and the three
    // windows after it are still asked; their FALSE does not undo it.
    EXPECT_EQ(work.calls, (std::vector<std::string>{"cloud 0", "8001:1", "8004:1", "8005:1", "8002:1", "8003:1",
                                                     "8006:1", "8009:1"}));
    // The framework's count starts again; the application's counter goes on.
    work.windows = {{8004, FALSE}};
    work.calls.clear();
    EXPECT_FALSE(rule.OnIdle(0, work));
    EXPECT_EQ(work.calls, (std::vector<std::string>{"cloud 0", "8004:2"}));
    work.frame = false;
    work.calls.clear();
    EXPECT_FALSE(rule.OnIdle(1, work));
    EXPECT_EQ(work.calls, (std::vector<std::string>{"cloud 1"}));
    // Three calls followed the splash, and the last one counted although it had no frame and asked
    // no window.
    EXPECT_EQ(rule.GetCounter(), 3u);
}
