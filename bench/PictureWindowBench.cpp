// How long the picture window takes to show a map of a built sample: the
// container read, the picture decoded, the window made and painted once
// (what the media window and the atlas do for every map or picture they
// show), and a hover over the map's hot spots (the hit test and the status
// text of a mouse move). The discs come from VT_BENCH_SAMPLE (a folder
// holding VTDS400/ and VTD2400/), else from the run command's build/discs.

#include "BenchDiscs.h"

#include "content/cgrfdoc.h"
#include "content/clinkmgr.h"
#include "content/mediakind.h"
#include "media/cgrfpcwn.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr COLORREF kBackground = PALETTERGB(240, 232, 227);
constexpr COLORREF kThumb = PALETTERGB(80, 40, 68);

struct Sample : BenchDiscs {
    DWORD map = 0; // the first map with hot spots

    Sample()
    {
        uitest::EnsureApplication("vt_picture_bench");
        if (!links.Open())
            return;
        for (const LinkRecord& record : *links.GetTableHandle()) {
            if (record.GetMediaType() != MEDIA_MAP)
                continue;
            CReference reference(record.rin, CString());
            CGrfDocument document;
            if (document.Load(reference, FALSE) && document.GetHotSpotCount() > 2) {
                map = record.rin;
                break;
            }
        }
    }
};

Sample& TheSample()
{
    static Sample sample;
    return sample;
}

// The popup that holds the benchmark's picture windows, made when the
// sample has a map (the run is marked skipped when it has none).
struct MapParent {
    DWORD map = TheSample().map;
    CWnd window;

    explicit MapParent(benchmark::State& state)
    {
        if (map == 0)
            state.SkipWithError("the sample has no map");
        else
            window.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 800, nullptr, 0);
    }
    ~MapParent() { window.DestroyWindow(); }
};

// The map read and shown in a picture window of the parent.
struct ShownMap {
    CReference reference;
    CGrfDocument document;
    CGrfPictureWin window{kBackground, kThumb};

    explicit ShownMap(MapParent& parent) : reference(parent.map, CString())
    {
        document.Load(reference, FALSE);
        window.Create(&parent.window, 900, 700, &document);
        window.ShowWindow(SW_SHOW);
    }
};

void BM_ShowMap(benchmark::State& state)
{
    MapParent parent(state);
    if (parent.map == 0)
        return;
    for (auto _ : state) {
        ShownMap shown(parent);
        shown.window.UpdateWindow();
    }
}

void BM_HoverOverMap(benchmark::State& state)
{
    MapParent parent(state);
    if (parent.map == 0)
        return;
    ShownMap shown(parent);
    const GrfHotSpot* spot = shown.document.GetHotSpot(shown.document.GetHotSpotCount() - 1);
    const LPARAM over = MAKELPARAM((spot->left + spot->right) / 2, (spot->top + spot->bottom) / 2);
    for (auto _ : state) {
        shown.window.SendMessage(WM_MOUSEMOVE, 0, over);
        shown.window.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
        uitest::DiscardPendingMessages();
    }
}

} // namespace

BENCHMARK(BM_ShowMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoverOverMap)->Unit(benchmark::kMicrosecond);
