// The program's start-up: from the start of the process to the first
// painted frame of the article window, on the offscreen platform with a
// screen of 1280 x 1024 pixels, as the program is assembled (this benchmark
// links what vt97 links and starts the same application object with
// "/nologo"). Each run is a new process; the figure is taken when the
// message loop first goes idle with the frame and the article window shown
// and no visible window left to paint. Also: the time to main (loading the
// shared libraries), to the frame mapped (its first expose), the processor
// time used up to that frame (which a busy machine stretches less than the
// elapsed time), and the resident memory at that frame and after one
// second of idling. Side by side, started in turn with the program in the
// same run and measured the same way (StartReport.h), a minimal Qt Widgets
// program painting a page (vt_minimal_qt_page), and the ratio of the two.
// Over each sample folder named (one that holds discs/ and program/, as
// mkdisc --out DIR/discs --program-dir DIR/program makes), by default the
// run command's default edition (build/discs and build/release/bin) and
// the large edition (build/release/sample-large). A first run of each
// edition, which builds the program's own index files and fills the file
// cache, is not counted. VT_BENCH_PLATFORM names another platform to start
// on (xcb, say, under a display). A plain program: the figures are per
// start, not a loop's average.
// Usage: build/release/bin/vt_startup_bench [runs] [sample-folder ...]

#include "StartReport.h"
#include "app/Registrations.h"
#include "platform/ui/CWinApp.h"
#include "shell/CBaseWindow.h"
#include "shell/CPalMnWn.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kChildVariable = "VT_STARTUP_BENCH_PROGRAM";
constexpr int kSettleMilliseconds = 1000;
constexpr int kRunSeconds = 60;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

using startreport::Now;

// --- The started program ---------------------------------------------------------

bool AllVisiblePainted(CWnd* window)
{
    if (!window->IsWindowVisible())
        return true;
    if (window->GetUpdateRect(nullptr, FALSE))
        return false;
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (!AllVisiblePainted(child))
            return false;
    return true;
}

// The application object of the program, reporting its first painted
// frame on standard output and closing a second later.
class CStartupProbe : public CVTApp {
public:
    BOOL InitInstance() override
    {
        startreport::FirstExpose::Install();
        return CVTApp::InitInstance();
    }

    BOOL OnIdle(LONG count) override
    {
        const BOOL more = CVTApp::OnIdle(count);
        if (m_reported)
            return more;
        CBaseWindow* frame = GetBaseWindow();
        CWnd* article = frame ? frame->GetMainWindow(IDW_ARTICLE) : nullptr;
        if (!article || !frame->IsWindowVisible() || !article->IsWindowVisible() || !AllVisiblePainted(frame))
            return TRUE;
        m_reported = true;
        startreport::ReportPainted();
        frame->SetTimer(1, kSettleMilliseconds, &Settled);
        return more;
    }

private:
    static void Settled(HWND window, UINT, UINT_PTR id, DWORD)
    {
        if (CWnd* timed = CWnd::FromHandle(window))
            timed->KillTimer(id);
        startreport::ReportSettled();
        if (CWnd* frame = AfxGetMainWnd())
            frame->PostMessage(WM_CLOSE);
    }

    bool m_reported = false;
};

int RunProgram(const char* programPath)
{
    startreport::Report("main", Now());
    static CStartupProbe app;
    app.SetProgramPath(programPath);
    RegisterFeatureSubsystems();
    static char nologo[] = "/nologo";
    static std::string path = programPath;
    char* argv[] = {path.data(), nologo, nullptr};
    return AfxWinMain(2, argv);
}

// --- The benchmark -----------------------------------------------------------------

struct Edition {
    std::string name;
    fs::path discs;
    fs::path program;
};

struct Start {
    double toMain = 0;
    double toMapped = 0;
    double toPaint = 0;
    double processorToPaint = 0;
    long paintKb = 0;
    long settledKb = 0;
    long faultsToPaint = 0;
};

// A program folder of its own: the edition's data files and a profile that
// points at its discs, with the program's files written beside them.
fs::path PrepareProgramFolder(const Edition& edition, const fs::path& root)
{
    const fs::path folder = root / edition.name;
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(edition.program)) {
        const auto perms = file.status().permissions();
        if (!file.is_regular_file() || file.path().extension() == ".ini" ||
            (perms & fs::perms::owner_exec) != fs::perms::none)
            continue;
        fs::copy_file(file.path(), folder / file.path().filename(), fs::copy_options::overwrite_existing);
    }
    std::ofstream ini(folder / "vt97.ini");
    ini << "[Files]\nDataDir=" << (edition.discs / "VTDS400/info_dat/").string()
        << "\nCD2=" << (edition.discs / "VTD2400/info_dat/").string() << "\n";
    return folder / "vt97";
}

// One start of `executable`; with a `program` path it is this benchmark
// started as that vt97, else the minimal Qt program.
std::optional<Start> StartOnce(const fs::path& executable, const fs::path& program, const fs::path& runtime)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("XDG_RUNTIME_DIR=", 0) != 0 &&
            v.rfind(kChildVariable, 0) != 0)
            variables.push_back(v);
    }
    const char* platform = std::getenv("VT_BENCH_PLATFORM");
    variables.push_back(std::string("QT_QPA_PLATFORM=") +
                        (platform ? platform : "offscreen:configfile=" + (runtime.parent_path() / "screen.json").string()));
    variables.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    if (!program.empty())
        variables.push_back(std::string(kChildVariable) + "=" + program.string());
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string executablePath = executable.string();
    char* argv[] = {executablePath.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const double spawnedAt = Now();
    const int failed = posix_spawn(&child, executablePath.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return std::nullopt;
    }
    // The child ends itself; one that hangs (a message box, say) is ended.
    std::string report;
    char buffer[512];
    const auto deadline = Clock::now() + std::chrono::seconds(kRunSeconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{out[0], POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        report.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);

    Start start;
    double mainAt = 0, mappedAt = 0, paintedAt = 0;
    std::istringstream lines(report);
    for (std::string word; lines >> word;) {
        if (word == "main")
            lines >> mainAt;
        else if (word == "mapped")
            lines >> mappedAt;
        else if (word == "painted")
            lines >> paintedAt >> start.paintKb >> start.processorToPaint >> start.faultsToPaint;
        else if (word == "settled")
            lines >> start.settledKb;
    }
    if (mappedAt == 0 || paintedAt == 0 || start.settledKb == 0)
        return std::nullopt;
    start.toMain = mainAt - spawnedAt;
    start.toMapped = mappedAt - spawnedAt;
    start.toPaint = paintedAt - spawnedAt;
    return start;
}

template <class T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<Edition> EditionsOf(int argc, char** argv, int first)
{
    std::vector<Edition> editions;
    for (int i = first; i < argc; ++i)
        editions.push_back({fs::path(argv[i]).filename().string(), fs::path(argv[i]) / "discs",
                            fs::path(argv[i]) / "program"});
    if (editions.empty()) {
        editions.push_back({"default", VT_DEFAULT_BENCH_DISCS, VT_DEFAULT_BENCH_PROGRAM});
        editions.push_back(
            {"large", fs::path(VT_DEFAULT_LARGE_SAMPLE) / "discs", fs::path(VT_DEFAULT_LARGE_SAMPLE) / "program"});
    }
    return editions;
}

// The starts of one program, in milliseconds and KB.
struct Starts {
    std::vector<double> toMain, toMapped, toPaint, processorToPaint;
    std::vector<long> paintKb, settledKb, faultsToPaint;

    void Add(const Start& start)
    {
        toMain.push_back(start.toMain * 1000);
        toMapped.push_back(start.toMapped * 1000);
        toPaint.push_back(start.toPaint * 1000);
        processorToPaint.push_back(start.processorToPaint * 1000);
        paintKb.push_back(start.paintKb);
        settledKb.push_back(start.settledKb);
        faultsToPaint.push_back(start.faultsToPaint);
    }

    void Print(const std::string& name) const
    {
        std::printf("%-18s %5zu %14.1f %14.1f %14.1f %11.1f %14.1f %14.1f %14.1f %14ld\n", name.c_str(),
                    toPaint.size(), Median(toMain), Median(toMapped), Median(toPaint),
                    *std::min_element(toPaint.begin(), toPaint.end()), Median(processorToPaint),
                    Median(paintKb) / 1024.0, Median(settledKb) / 1024.0, Median(faultsToPaint));
    }
};

int RunBenchmark(int argc, char** argv)
{
    int runs = 11;
    int first = 1;
    if (argc > 1 && std::atoi(argv[1]) > 0) {
        runs = std::atoi(argv[1]);
        first = 2;
    }
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const fs::path minimal = VT_MINIMAL_QT_PAGE;
    char rootName[] = "/tmp/vt-startup-bench-XXXXXX";
    if (!mkdtemp(rootName)) {
        std::perror("vt_startup_bench");
        return 1;
    }
    const fs::path root = rootName;
    const fs::path runtime = root / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    // The frame comes up maximised: on a screen of the size the figures of
    // the program under a display were taken at.
    std::ofstream(root / "screen.json") << "{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": "
                                        << kScreenWidth << ", \"height\": " << kScreenHeight
                                        << ", \"logicalDpiX\": 96, \"logicalDpiY\": 96, \"dpr\": 1}]}\n";

    int status = 0;
    std::printf("%-18s %5s %14s %14s %14s %11s %14s %14s %14s %14s\n", "program", "runs", "to main (ms)",
                "to mapped (ms)", "to paint (ms)", "best (ms)", "CPU paint (ms)", "RSS paint (MB)", "RSS +1 s (MB)",
                "faults paint");
    for (const Edition& edition : EditionsOf(argc, argv, first)) {
        if (!fs::exists(edition.discs / "VTDS400/info_dat") || !fs::is_directory(edition.program)) {
            std::printf("%-18s not built (%s)\n", edition.name.c_str(), edition.discs.c_str());
            continue;
        }
        const fs::path program = PrepareProgramFolder(edition, root);
        // The first starts, which fill the caches, are not counted; then
        // the two programs start in turn.
        bool failed = !StartOnce(self, program, runtime) || !StartOnce(minimal, {}, runtime);
        Starts reader, floor;
        for (int i = 0; i < runs && !failed; ++i) {
            const std::optional<Start> start = StartOnce(self, program, runtime);
            const std::optional<Start> peer = start ? StartOnce(minimal, {}, runtime) : std::nullopt;
            failed = !peer;
            if (!failed) {
                reader.Add(*start);
                floor.Add(*peer);
            }
        }
        if (failed) {
            std::printf("%-18s the program or the minimal Qt program did not come up (run it on this edition to "
                        "see why)\n",
                        edition.name.c_str());
            status = 1;
            continue;
        }
        reader.Print("vt97 " + edition.name);
        floor.Print("minimal Qt");
        std::printf("%-18s %5s %14s %14.2f %14.2f %11s %14.2f   (vt97 / minimal Qt, medians)\n", "ratio", "", "",
                    Median(reader.toMapped) / Median(floor.toMapped), Median(reader.toPaint) / Median(floor.toPaint),
                    "", Median(reader.processorToPaint) / Median(floor.processorToPaint));
    }
    fs::remove_all(root);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* program = std::getenv(kChildVariable)) {
        return RunProgram(program);
    }
    return RunBenchmark(argc, argv);
}
