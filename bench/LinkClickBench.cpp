// A click on a link in the article text to the repainted new article: the
// program assembled as vt97 assembles it (every subsystem registered), on
// the offscreen platform with a screen of 1280 x 1024 pixels (the frame
// comes up maximised, as on the first start), over a sample's discs, by
// default the run command's default edition (build/discs with the program
// files of build/release/bin). A click is a press and release on a link on
// screen, with all the work it starts and the windows' paints, and the
// frame composed again; between clicks the program's idle work runs to its
// end, as it does while the user reads. The clicks walk the links: each
// goes to the article on screen that the walk has visited least, so that
// the walk goes back and forth between articles that link to each other
// and on to others; an article with no link on screen is left by Go Back,
// which is not timed. The walk starts at the first article of the
// edition's start list, so that each run clicks the same links.
// VT_BENCH_PLATFORM names another platform to run on (xcb, say, under a
// display). A plain program:
//   build/release/bin/vt_link_click_bench [clicks] [sample-folder]
// (a sample folder holds discs/ and program/, as mkdisc --out DIR/discs
// --program-dir DIR/program makes). For a profile of the clicks alone, run
// it under callgrind with --collect-atstart=no
// --toggle-collect='*ClickAndRepaint*'.

#include "app/Registrations.h"
#include "article/cartmnwn.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/creffact.h"
#include "platform/core/CStringArray.h"
#include "platform/core/Exceptions.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamQt.h"
#include "shell/CBaseWindow.h"
#include "shell/vtapp.h"

#include <QByteArray>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A program folder of its own: the edition's data files and a profile that
// points at its discs, with the program's files written beside them.
fs::path PrepareProgramFolder(const fs::path& discs, const fs::path& program)
{
    const fs::path folder = fs::temp_directory_path() / ("vt-link-click-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(program)) {
        const auto perms = file.status().permissions();
        if (!file.is_regular_file() || file.path().extension() == ".ini" ||
            (perms & fs::perms::owner_exec) != fs::perms::none)
            continue;
        fs::copy_file(file.path(), folder / file.path().filename(), fs::copy_options::overwrite_existing);
    }
    // The walk starts at the first start article of the list, not at one
    // chosen at random, so that every run clicks the same links.
    std::string first;
    std::getline(std::ifstream(program / "TOP50.DAT"), first);
    std::ofstream(folder / "TOP50.DAT") << first << "\n";
    std::ofstream(folder / "vt97linkbench.ini") << "[Files]\nDataDir=" << (discs / "VTDS400/info_dat/").string()
                                               << "\nCD2=" << (discs / "VTD2400/info_dat/").string() << "\n";
    std::ofstream(folder / "screen.json") << "{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": 1280, "
                                             "\"height\": 1024, \"logicalDpiX\": 96, \"logicalDpiY\": 96, "
                                             "\"dpr\": 1}]}\n";
    return folder;
}

// The program's idle work, run to its end with what it posts.
void IdleUntilDone(CVTApp& app)
{
    for (LONG count = 0; count < 100000 && app.OnIdle(count); ++count)
        uitest::ProcessMessages();
    uitest::ProcessMessages();
}

DWORD ShownArticle(CArticleMainWin& window)
{
    const CReference* reference = window.GetDocument() ? window.GetDocument()->GetReference() : nullptr;
    return reference ? reference->GetRin() : 0;
}

struct LinkChoice {
    POINT screen{};
    DWORD article = 0;
};

// The link on screen to the article the walk has visited least (the first
// such on ties); none when no article link is on screen where a click
// reaches the text view.
std::optional<LinkChoice> ChooseLink(CArticleMainWin& window, const std::map<DWORD, int>& visits)
{
    CArticleTextWin& view = window.GetTextView();
    const std::unique_ptr<CStringArray> targets = window.GetDocument()->GetLinkTargets();
    CReferenceFactory* factory = ContentServices().GetReferenceFactory();
    if (!targets || !factory)
        return std::nullopt;
    CRect client;
    view.GetClientRect(&client);
    std::optional<LinkChoice> best;
    int bestVisits = 0;
    for (const LinkRectangle& rect : view.GetLinkRects().GetRects()) {
        if (rect.link < 0 || rect.link >= targets->GetSize())
            continue;
        const CString target = targets->GetAt(rect.link);
        if (target.Left(5).CompareNoCase("vt://") != 0 || target.Right(3).CompareNoCase("(T)") == 0)
            continue;
        const CPoint centre = rect.rect.CenterPoint();
        if (!client.PtInRect(centre))
            continue;
        const POINT screen = uitest::ToScreen(view.m_hWnd, centre);
        if (CWnd::WindowFromPoint(screen) != &view)
            continue;
        DWORD article = 0;
        try {
            if (const std::unique_ptr<CReference> reference = factory->CreateFromUrl(target))
                article = reference->GetRin();
        } catch (CException* error) {
            error->Delete();
        }
        if (article == 0 || article == ShownArticle(window))
            continue;
        const auto found = visits.find(article);
        const int count = found == visits.end() ? 0 : found->second;
        if (!best || count < bestVisits) {
            best = LinkChoice{screen, article};
            bestVisits = count;
        }
    }
    return best;
}

// One timed click: the press and release on the link with all they start,
// and the frame composed again.
[[gnu::noinline]] double ClickAndRepaint(POINT screen, QWidget& host)
{
    const Clock::time_point start = Clock::now();
    uitest::Click(screen);
    host.repaint();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(const std::vector<double>& sorted, double share)
{
    const std::size_t index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

} // namespace

int main(int argc, char** argv)
{
    const int clicks = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
    const fs::path discs = argc > 2 ? fs::path(argv[2]) / "discs" : fs::path(VT_DEFAULT_BENCH_DISCS);
    const fs::path program = argc > 2 ? fs::path(argv[2]) / "program" : fs::path(VT_DEFAULT_BENCH_PROGRAM);
    if (!fs::exists(discs / "VTDS400/info_dat") || !fs::is_directory(program)) {
        std::fprintf(stderr, "no sample at %s (run tools/run.sh once to build the default edition)\n",
                     discs.c_str());
        return 1;
    }
    const fs::path folder = PrepareProgramFolder(discs, program);
    // The program folder goes however the run ends, after the program.
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> removeFolder(
        &folder, [](const fs::path* made) { fs::remove_all(*made); });
    const char* platform = std::getenv("VT_BENCH_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform ? QByteArray(platform)
                                        : QByteArray("offscreen:configfile=") + (folder / "screen.json").string().c_str());
    uitest::EnsureApplication("vt97linkbench");
    RegisterFeatureSubsystems();
    uitest::SetMessageBoxResponder([](const uitest::MessageBoxCall&) { return IDOK; });

    std::vector<double> times;
    std::set<DWORD> seen;
    int missed = 0, backs = 0;
    {
        CVTApp app;
        app.SetProgramPath((folder / "vt97linkbench").string().c_str());
        if (!app.InitInstance()) {
            std::fprintf(stderr, "the program did not start\n");
            return 1;
        }
        IdleUntilDone(app);
        CBaseWindow* frame = app.GetBaseWindow();
        auto* window = frame ? dynamic_cast<CArticleMainWin*>(frame->GetArticleWindow()) : nullptr;
        QWidget* host = frame ? uitest::HostWidget(frame->m_hWnd) : nullptr;
        if (!window || !host) {
            std::fprintf(stderr, "no article window\n");
            return 1;
        }
        host->repaint();
        std::map<DWORD, int> visits;
        seen.insert(ShownArticle(*window));
        while (static_cast<int>(times.size()) < clicks && missed < clicks && backs < clicks) {
            const std::optional<LinkChoice> link = ChooseLink(*window, visits);
            if (!link) {
                ++backs;
                frame->OnGoBack();
                IdleUntilDone(app);
                host->repaint();
                continue;
            }
            const double time = ClickAndRepaint(link->screen, *host);
            if (ShownArticle(*window) != link->article) {
                ++missed;
                IdleUntilDone(app);
                continue;
            }
            times.push_back(time);
            ++visits[link->article];
            seen.insert(link->article);
            IdleUntilDone(app);
        }
        app.ExitInstance();
    }
    if (times.empty()) {
        std::fprintf(stderr, "no link was followed\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("click on a link to the repainted article: median %.2f ms, p90 %.2f ms (of %zu clicks over %zu "
                "articles; fastest %.2f, slowest %.2f; %d Go Back, %d clicks that showed another article)\n",
                Percentile(times, 0.5), Percentile(times, 0.9), times.size(), seen.size(), times.front(),
                times.back(), backs, missed);
    return missed == 0 ? 0 : 1;
}
