#pragma once
// The built sample's discs for the benchmarks: the folder that holds
// VTDS400/ and VTD2400/ (VT_BENCH_SAMPLE, else the run command's
// build/discs, which the benchmark's build names as VT_DEFAULT_BENCH_DISCS),
// and content services over both discs with a link manager and a
// reference factory, registered while the object lives. Opening the link
// table is left to the benchmark, which says what a missing sample means.

#include "content/ContentServices.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"

#include <cstdlib>
#include <string>

inline std::string BenchDiscsFolder()
{
    const char* folder = std::getenv("VT_BENCH_SAMPLE");
    return folder ? folder : VT_DEFAULT_BENCH_DISCS;
}

// Points the services at the two discs in `folder`, read through `links`
// and `factory`.
inline void PointAtBenchDiscs(CContentServices& services, const std::string& folder, CLinkManager& links,
                              CReferenceFactory& factory)
{
    services.SetCDPath(1, (folder + "/VTDS400/info_dat/").c_str());
    services.SetCDPath(2, (folder + "/VTD2400/info_dat/").c_str());
    services.SetLinkManager(&links);
    services.SetReferenceFactory(&factory);
}

struct BenchDiscs {
    CContentServices services;
    CLinkManager links;
    CReferenceFactory factory;

    BenchDiscs()
    {
        RegisterContentServices(&services);
        PointAtBenchDiscs(services, BenchDiscsFolder(), links, factory);
    }
    ~BenchDiscs() { RegisterContentServices(nullptr); }
    BenchDiscs(const BenchDiscs&) = delete;
    BenchDiscs& operator=(const BenchDiscs&) = delete;
};
