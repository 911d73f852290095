// The sample's online files, which the publisher's service serves: the
// updates index (its addresses written as "{BASE}" followed by the file
// name; the service puts its own base address there), the online extras
// index with extras of every group for some of the sample's articles, twelve
// monthly mini-article files and twelve chronology files with their month
// pictures, and the online articles and pictures those name. The months are
// the twelve that end with the month the files are made in, so that what a
// user fetches is the latest the calendar shows.
#pragma once

#include "mkdisc/Sample.h"

#include <ctime>
#include <filesystem>
#include <vector>

namespace mkdisc {

// The time the files are dated by: SOURCE_DATE_EPOCH (seconds since 1970)
// when it is set, so that a build is reproducible, otherwise now.
std::time_t OnlineFilesTime();

// Writes the files into `folder` (made anew), dated by `when`. `articles`
// are sample articles that receive online extras and mini-articles.
void WriteOnlineFiles(const std::filesystem::path& folder, const std::vector<StartEntry>& articles, std::time_t when);

}  // namespace mkdisc
