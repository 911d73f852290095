// The whole build of the sample discs, as the command line asks for it.
#pragma once

#include "mkdisc/Sample.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace mkdisc {

struct BuildOptions {
    std::filesystem::path sampleDir;   // sample sources: pages and the npm data
    std::filesystem::path outDir;      // gets VTDS400/ and VTD2400/
    std::filesystem::path programDir;  // gets TOP50.DAT and the profile
    Edition edition = Edition::Default;
    DataPaths data;
    bool makeIsoImages = true;
    bool writeProfile = true;
};

// Parses the command line; an error or --help gives the text to print.
struct ParsedCommandLine {
    std::optional<BuildOptions> options;
    std::string message;
};
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// Builds everything, reporting progress to the stream; throws on failure.
void BuildDiscs(const BuildOptions& options, std::ostream& log);

}  // namespace mkdisc
