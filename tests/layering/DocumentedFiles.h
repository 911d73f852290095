#pragma once
// The files docs/architecture.md names in its tables, and the check that
// every source file under src/ stands in a row. A section ("## ...") is
// about the folders its heading names in backticks (`src/shell/`, ...);
// the first cell of each table row names files relative to one of them
// (or from the tree's root, `src/main.cpp`), as `name.h` (with its first
// source `name.cpp`), `name.h/.cpp`, `name.cpp` alone, or a bare stem
// (`cdcdefn`: both).

#include <istream>
#include <string>
#include <vector>

struct DocumentedSection {
    std::string heading;
    std::vector<std::string> folders; // "src/shell", without the closing '/'
    std::vector<std::string> names;   // as the rows write them, each file once
};

std::vector<DocumentedSection> ReadDocumentedSections(std::istream& in);

// One message for each of `files` (paths from the tree's root, "src/...")
// that no row names, saying which section to add its row to, and how.
std::vector<std::string> UndocumentedFiles(const std::vector<std::string>& files,
                                           const std::vector<DocumentedSection>& sections);
