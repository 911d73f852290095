#pragma once
// The layering rules of the source tree, read from cmake/layers.txt (the
// libraries in their order, each with the libraries it may use and whether
// it may use Qt), and the check of every #include against them. A file
// belongs to the library whose folder is the longest prefix of its path (a
// library's folder may lie inside another's: src/shell/rules inside
// src/shell); a test file to the library whose tests its folder holds
// (tests/ followed by the library's folder without "src/" or "tools/"),
// and such a file may also use the
// test-only libraries (the test seam and the test support). Qt headers (<Q...>) are for libraries
// marked Qt alone.

#include <filesystem>
#include <istream>
#include <set>
#include <string>
#include <vector>

struct Layer {
    std::string library;
    std::vector<std::string> folders; // relative to the tree's root
    std::set<std::string> uses;
    bool qt = false;
    bool testOnly = false;
};

// Reads the layers file; throws std::runtime_error on a line that names a
// library not listed before it, or a library without a folder of its own.
std::vector<Layer> ReadLayers(std::istream& in);

struct IncludeViolation {
    std::string file; // relative to the root
    int line = 0;
    std::string include;
    std::string reason;
};

// Checks every C++ file under src/, tools/ and tests/ of `root`.
std::vector<IncludeViolation> CheckIncludes(const std::filesystem::path& root, const std::vector<Layer>& layers);

// Checks the libraries' folders against what they may use, so that the
// folder tree shows the layers: a library may use one in a folder inside
// its own, never the library whose folder holds its own; and between two
// folders side by side (src/shell and src/annotations) the uses of their
// libraries run one way only, so that no use runs back up. Returns one
// text for each use that runs up, naming the libraries and folders.
std::vector<std::string> CheckFolderOrder(const std::vector<Layer>& layers);
