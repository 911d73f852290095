// The files the builder puts beside the program and on disc 1 besides the
// data: the start list, the start-up screen, the credits pages and the
// program's profile.
#pragma once

#include "mkdisc/Sample.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mkdisc {

// TOP50.DAT: one "number|title" line per start article.
std::string FormatStartList(const std::vector<StartEntry>& entries);

// Copies a UTF-8 page as Windows-1252 text with CR LF line ends.
void CopyPage(const std::filesystem::path& from, const std::filesystem::path& to);

enum class ProfileOutcome { Written, KeptUserDiscs };

// Points "Files"/"DataDir" and "CD2" of the profile at the two data folders
// (absolute, ending in "/"), keeping every other line. A profile that
// already names other discs is left as it is.
ProfileOutcome UpdateProfile(const std::filesystem::path& profile, const std::string& discOne,
                             const std::string& discTwo);

// Writes a file through a temporary name, so that a reader never sees half of it.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes);

}  // namespace mkdisc
