// The cost of drawing the windows at a screen's device pixel ratio: the
// program assembled as it starts (every subsystem registered) over the
// small sample, on the offscreen platform at the ratio given, timed from
// InitInstance to the first complete paint, then clicks that switch between
// the Atlas and the Article (the program's work, its paint and the screen's
// repaint of the frame). A plain program; one ratio per process, since the
// ratio is fixed when Qt's application is made:
//   build/release/bin/vt_high_density_bench [ratio] [clicks]

#include "app/Registrations.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamQt.h"
#include "shell/CBaseWindow.h"
#include "shell/cvttlbr.h"
#include "shell/vtapp.h"

#include <QByteArray>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A program folder of its own beside the sample's discs.
std::filesystem::path MakeProgramFolder(const std::string& sample)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vt-high-density-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* file : {"TOP50.DAT", "TITLELNK.DAT", "firstln.dat"})
        std::filesystem::copy_file(sample + "/program/" + file, folder / file,
                                   std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder / "vt97bench.ini")
        << "[Files]\nDataDir=" << sample << "/discs/VTDS400/info_dat/\nCD2=" << sample
        << "/discs/VTD2400/info_dat/\n[Screen]\nmax=0\nleft=0\n"
        << "top=0\nright=1000\nbottom=700\n";
    return folder;
}

void ClickButton(CVTToolbar& toolbar, int id)
{
    CWnd* button = toolbar.GetDlgItem(id);
    if (!button)
        return;
    CRect client;
    button->GetClientRect(&client);
    uitest::Click(uitest::ToScreen(button->m_hWnd, POINT{client.Width() / 2, client.Height() / 2}));
}

} // namespace

int main(int argc, char** argv)
{
    const char* ratio = argc > 1 ? argv[1] : "1";
    const int clicks = argc > 2 ? std::max(2, std::atoi(argv[2])) : 40;
    const char* sampleVariable = std::getenv("VT_BENCH_SAMPLE");
    const std::string sample = sampleVariable ? sampleVariable : VT_DEFAULT_BENCH_SAMPLE;
    if (!std::filesystem::exists(sample + "/discs/VTDS400/info_dat")) {
        std::fprintf(stderr, "no sample at %s\n", sample.c_str());
        return 1;
    }
    const std::filesystem::path folder = MakeProgramFolder(sample);
    // An offscreen screen of 1280 x 1024 logical pixels at every ratio, so
    // that the frame has the same size in each run.
    const double scale = std::atof(ratio) > 0 ? std::atof(ratio) : 1;
    std::ofstream(folder / "screen.json")
        << "{\"screens\":[{\"name\":\"bench\",\"x\":0,\"y\":0,\"width\":" << static_cast<int>(1280 * scale)
        << ",\"height\":" << static_cast<int>(1024 * scale) << ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + (folder / "screen.json").string().c_str());
    qputenv("QT_SCALE_FACTOR", ratio);
    uitest::EnsureApplication("vt97bench");
    RegisterFeatureSubsystems();
    uitest::SetMessageBoxResponder([](const uitest::MessageBoxCall&) { return IDOK; });

    double startUp = 0;
    std::vector<double> times;
    {
        CVTApp app;
        app.SetProgramPath((folder / "vt97bench").string().c_str());
        const Clock::time_point start = Clock::now();
        if (!app.InitInstance()) {
            std::fprintf(stderr, "the program did not start\n");
            return 1;
        }
        app.OnIdle(0);
        uitest::ProcessMessages();
        CBaseWindow* frame = app.GetBaseWindow();
        QWidget* host = frame ? uitest::HostWidget(frame->m_hWnd) : nullptr;
        if (!host)
            return 1;
        host->repaint();
        startUp = MillisecondsSince(start);
        std::printf("frame %d x %d logical pixels\n", host->width(), host->height());

        for (int i = 0; i < clicks; ++i) {
            const Clock::time_point click = Clock::now();
            ClickButton(*frame->GetToolbar(), i % 2 == 0 ? CVTToolbar::kAtlasButton : CVTToolbar::kArticleButton);
            uitest::ProcessMessages();
            host->repaint();
            times.push_back(MillisecondsSince(click));
        }
        app.ExitInstance();
    }
    std::filesystem::remove_all(folder);
    std::sort(times.begin(), times.end());
    std::printf("ratio %s: start-up %.1f ms, click and repaint median %.2f ms (of %zu, fastest %.2f, slowest %.2f)\n",
                ratio, startUp, times[times.size() / 2], times.size(), times.front(), times.back());
    return 0;
}
