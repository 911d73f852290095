#pragma once
// The small sample that the build makes for the tests, in the folder that
// VT_SAMPLE_DIR names: that folder, the check that it is there, and content
// services pointed at its two discs. The caller owns the services, the link manager
// and the reference factory, registers the services and opens the link
// table (it knows what a failure there means).

#include "content/ContentServices.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The sample's folder; empty when VT_SAMPLE_DIR is not set.
inline std::string SampleDir()
{
    const char* dir = std::getenv("VT_SAMPLE_DIR");
    return dir ? dir : "";
}

// The sample's first disc's data folder, with its final "/".
inline std::string SampleDiscOne() { return SampleDir() + "/discs/VTDS400/info_dat/"; }

// The start of a "<program>.ini" over the sample's two discs (or another
// first disc, such as a test's changed copy), for a program that runs
// whole: its window 1000 by 700 at the screen's corner, not maximised. A
// test's own sections follow it.
inline std::string SampleProgramSettings(const std::string& discOne = SampleDiscOne())
{
    return "[Files]\nDataDir=" + discOne + "\nCD2=" + SampleDir() +
           "/discs/VTD2400/info_dat\n[Screen]\nmax=0\nleft=0\ntop=0\nright=1000\nbottom=700\n";
}

// Sets `root` to the sample's folder; a fatal test failure when
// VT_SAMPLE_DIR is not set or its folder holds no built first disc.
inline void RequireSample(std::filesystem::path& root)
{
    const char* sample = std::getenv("VT_SAMPLE_DIR");
    ASSERT_NE(sample, nullptr) << "VT_SAMPLE_DIR names the small sample";
    root = sample;
    ASSERT_TRUE(std::filesystem::exists(root / "discs/VTDS400/info_dat/VT.DAT")) << root;
}

// Disc 1 and disc 2 of the sample in `root`, read through `links` and
// `factory`.
inline void PointAtSampleDiscs(CContentServices& services, const std::filesystem::path& root, CLinkManager& links,
                               CReferenceFactory& factory)
{
    services.SetCDPath(1, (root / "discs/VTDS400/info_dat/").c_str());
    services.SetCDPath(2, (root / "discs/VTD2400/info_dat/").c_str());
    services.SetLinkManager(&links);
    services.SetReferenceFactory(&factory);
}
