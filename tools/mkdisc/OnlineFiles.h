// The sample's online files, which the publisher's service serves: the
// updates index (its addresses written as "{BASE}" followed by the file
// name; the service puts its own base address there), the online extras
// index with extras of every group for some of the sample's articles, twelve
// monthly mini-article files and twelve chronology files of 1997 with their
// month pictures, and the online articles and pictures those name.
#pragma once

#include "mkdisc/Sample.h"

#include <filesystem>
#include <vector>

namespace mkdisc {

// Writes the files into `folder` (made anew). `articles` are sample articles
// that receive online extras and mini-articles.
void WriteOnlineFiles(const std::filesystem::path& folder, const std::vector<StartEntry>& articles);

}  // namespace mkdisc
