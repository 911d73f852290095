#pragma once
// What the search benchmarks over the large edition share: a clock with
// millisecond figures, the median and 99th percentile of a set of times,
// and the discs opened through the content services (messages go to
// stderr). The discs come from BenchDiscsFolder(): VT_BENCH_SAMPLE (a folder
// holding VTDS400/), else the large edition, which each benchmark's target
// names as VT_DEFAULT_BENCH_DISCS.
// The benchmark owns the LargeEditionDiscs; it must outlive every reader.

#include "BenchDiscs.h"

#include "content/ContentServices.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
    double median = 0;
    double p99 = 0;
};

inline Figures Summarise(std::vector<double> times)
{
    Figures f;
    if (times.empty())
        return f;
    std::sort(times.begin(), times.end());
    f.median = times[times.size() / 2];
    f.p99 = times[std::min(times.size() - 1, static_cast<std::size_t>(times.size() * 0.99))];
    return f;
}

class QuietServices : public CContentServices {
public:
    void ShowMessage(const CString& text, MessageStyle) override { std::fprintf(stderr, "message: %s\n", text.GetString()); }
};

class LargeEditionDiscs {
public:
    LargeEditionDiscs() : discs(BenchDiscsFolder()), discOne(discs + "/VTDS400/info_dat/") {}

    // Registers the services and opens the link table; false (after a
    // line on stderr) when the discs are not there.
    bool Open()
    {
        RegisterContentServices(&services);
        PointAtBenchDiscs(services, discs, links, factory);
        if (links.Open())
            return true;
        std::fprintf(stderr, "no discs in %s\n", discs.c_str());
        return false;
    }

    std::string discs;
    std::string discOne;  // the first disc's data folder
    QuietServices services;
    CLinkManager links;
    CReferenceFactory factory;
};

} // namespace bench
