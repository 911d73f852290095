#include "platform/system/ProcessRecord.h"
#include "platform/system/ProgramSearch.h"
#include "platform/system/SystemHooks.h"
#include "platform/system/TextEditorLauncher.h"

#include "TestSupport.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The id of a process that has ended.
ProcessId EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(ProgramSearch, FindsExecutablesOnAbsoluteDirectoriesOnly)
{
    TempFolder t;
    WriteFile(t / "first/tool", "not executable");
    WriteExecutable(t / "second/tool");
    WriteExecutable(t / "relative/other");
    fs::create_directories(t.Dir() / "first/dir/tool");
    const std::string path = "relative::" + t / "first" + ":" + t / "second/";

    const auto previous = fs::current_path();
    fs::current_path(t.Path()); // "relative" and the empty entry would name folders from here
    EXPECT_EQ(programsearch::Find("tool", path), t / "second/tool");
    EXPECT_EQ(programsearch::Find("other", path), "") << "relative folders are never searched";
    EXPECT_EQ(programsearch::Find("relative/other", path), "") << "only bare names";
    EXPECT_EQ(programsearch::Find("", path), "");
    EXPECT_EQ(programsearch::Find("..", path), "");
    fs::current_path(previous);
}

class TextEditorLauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteExecutable(t / "bin/mousepad");
        WriteExecutable(t / "bin/kwrite");
        WriteExecutable(t / "opt/myeditor");
        searchPath = t / "bin" + ":" + t / "opt";
    }

    // Hooks that record each start and answer `startedId`; raising answers `raises`.
    SystemHooks RecordingHooks()
    {
        SystemHooks hooks;
        hooks.startEditor = [this](const CString& program, const std::vector<CString>& arguments) {
            started.push_back(program);
            EXPECT_TRUE(arguments.empty());
            return startedId;
        };
        hooks.raiseEditor = [this](ProcessId id) {
            raised.push_back(id);
            return raises;
        };
        return hooks;
    }

    TempFolder t;
    std::string searchPath;
    std::vector<CString> started;
    std::vector<ProcessId> raised;
    ProcessId startedId = ::getpid(); // a process that runs for the whole test
    bool raises = true;
};

TEST_F(TextEditorLauncherTest, FindsTheNamedEditorElseTheFirstUsualOne)
{
    const TextEditorLauncher launcher(searchPath);
    EXPECT_EQ(launcher.FindEditor(), (t / "bin/kwrite").c_str()) << "kwrite comes before mousepad";
    EXPECT_EQ(launcher.FindEditor("myeditor"), (t / "opt/myeditor").c_str());
    EXPECT_EQ(launcher.FindEditor(CString((t / "opt/myeditor").c_str())), (t / "opt/myeditor").c_str());
    EXPECT_EQ(launcher.FindEditor("missing-editor"), (t / "bin/kwrite").c_str()) << "falls back";
    EXPECT_EQ(launcher.FindEditor("myeditor --new-window"), (t / "bin/kwrite").c_str()) << "no argument splitting";
    EXPECT_EQ(TextEditorLauncher(t / "nowhere").FindEditor(), "");
}

TEST_F(TextEditorLauncherTest, StartsByAbsolutePathAndRaisesWhileItRuns)
{
    const ScopedSystemHooks hooks(RecordingHooks());
    TextEditorLauncher launcher(searchPath);
    EXPECT_FALSE(launcher.IsRunning());

    EXPECT_EQ(launcher.OpenOrRaise(), TextEditorLauncher::Outcome::Started);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (t / "bin/kwrite").c_str());
    EXPECT_TRUE(launcher.IsRunning());

    EXPECT_EQ(launcher.OpenOrRaise(), TextEditorLauncher::Outcome::Raised) << "the second press raises";
    EXPECT_EQ(started.size(), 1u);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], ::getpid());

    raises = false; // its window cannot be found: a new editor starts
    EXPECT_EQ(launcher.OpenOrRaise(), TextEditorLauncher::Outcome::Started);
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(TextEditorLauncherTest, StartsANewEditorAfterTheFirstEnded)
{
    const ScopedSystemHooks hooks(RecordingHooks());
    TextEditorLauncher launcher(searchPath);
    startedId = EndedProcess();
    EXPECT_EQ(launcher.OpenOrRaise(), TextEditorLauncher::Outcome::Started);
    EXPECT_FALSE(launcher.IsRunning());
    EXPECT_EQ(launcher.OpenOrRaise(), TextEditorLauncher::Outcome::Started);
    EXPECT_EQ(started.size(), 2u);
    EXPECT_TRUE(raised.empty()) << "an ended editor is not raised";
}

TEST_F(TextEditorLauncherTest, ReportsMissingAndFailedEditors)
{
    const ScopedSystemHooks hooks(RecordingHooks());
    EXPECT_EQ(TextEditorLauncher(t / "nowhere").OpenOrRaise(), TextEditorLauncher::Outcome::NotFound);
    EXPECT_TRUE(started.empty());
    startedId = 0;
    TextEditorLauncher launcher(searchPath);
    EXPECT_EQ(launcher.OpenOrRaise(), TextEditorLauncher::Outcome::StartFailed);
    EXPECT_FALSE(launcher.IsRunning());
}

TEST(ProcessRecord, TellsARunningProcessFromAnEndedOne)
{
    EXPECT_TRUE(ProcessRecord::Of(::getpid()).IsAlive());
    EXPECT_TRUE(ProcessRecord::Of(EndedProcess()).IsEmpty());
    EXPECT_TRUE(ProcessRecord::Of(0).IsEmpty());
    EXPECT_FALSE(ProcessRecord().IsAlive());
}

TEST(DesktopStart, PassesArgumentsLiterallyWithoutAShell)
{
    TempFolder t;
    const std::string out = t / "arguments.txt";
    WriteExecutable(t / "editor", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out +
                                      ".part'\nmv '" + out + ".part' '" + out + "'\nexec sleep 30\n");
    const CString editor((t / "editor").c_str());
    const ProcessId id = DesktopSystemHooks().startEditor(editor, {"a b", "$HOME;echo x", "*"});
    ASSERT_GT(id, 0);
    const ProcessRecord record = ProcessRecord::Of(id);
    ASSERT_TRUE(SpinUntil([&] { return fs::exists(out); }));
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a b", "$HOME;echo x", "*"}));
    EXPECT_TRUE(record.IsAlive());
    ::kill(static_cast<pid_t>(id), SIGTERM);
    EXPECT_TRUE(SpinUntil([&] { return !record.IsAlive(); }));

    EXPECT_EQ(DesktopSystemHooks().startEditor("editor", {}), 0) << "a relative program is never started";
}

} // namespace
