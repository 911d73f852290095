// Every source file under src/ stands in a row of docs/architecture.md, so
// that the tables lead from a class to all of its files. The reader of the
// tables is tried on a small page.

#include "DocumentedFiles.h"
#include "FaultLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Fails with one line for each file that lacks a row, so adding a source file under src/ means
// adding its row to the page too.
TEST(DocumentedFilesTest, EverySourceFileStandsInARow)
{
    std::ifstream page(VT_SOURCE_DIR "/docs/architecture.md");
    ASSERT_TRUE(page) << "docs/architecture.md";
    const fs::path root(VT_SOURCE_DIR);
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    // The directory walk has no fixed order; sorting makes the failure message the same from run
    // to run.
    std::sort(files.begin(), files.end());
    // An empty list would have no missing files and let the test pass without checking a single
    // one.
    ASSERT_FALSE(files.empty());
    const std::vector<std::string> missing = UndocumentedFiles(files, ReadDocumentedSections(page));
    EXPECT_TRUE(missing.empty()) << JoinedLines(missing);
}

// Tries the reader and the check together on a page held in a string, so the result does not
// depend on the real page or on files on disk.
TEST(DocumentedFilesTest, ARowNamesFilesOfItsOwnSectionsFolders)
{
    // The traps are a row before the first section, a name in running text and a name in a second
    // cell; none of the three may count. The first heading names two folders, and its rows write
    // the inner one as "rules/...". The last row names its file from the root, outside the folder
    // of its own section.
    std::istringstream page("# Architecture\n"
                            "| `src/shell/Stray.h` | mentioned before any section |\n"
                            "## Shell (`src/shell/`, the rules in `src/shell/rules/`)\n"
                            "Text naming `Prose.h` is no row.\n"
                            "| file | classes | role |\n"
                            "| --- | --- | --- |\n"
                            "| `cbase.h/.cpp` | `CBaseWindow` | the frame |\n"
                            "| `rules/Ids.h`, `rules/Keys.cpp` | (constants) | ids |\n"
                            "| `cvtapp` | `CVTApp` | the application |\n"
                            "| `Part.cpp` | `CVTApp` (part) | names `Other.h` outside its first cell |\n"
                            "## Article (`src/article/`)\n"
                            "| `cartmnwn.h` | `CArticleMainWin` | the window |\n"
                            "## The program (`src/app/`)\n"
                            "| `src/main.cpp` | `main` | the program |\n");
    const std::vector<DocumentedSection> sections = ReadDocumentedSections(page);
    struct Case {
        const char* file;
        const char* fault; // a part of the message, or null when the file is named
    };
    // "src/shell/rules/Keys.h" shows how the message is formed: its row names the .cpp alone, the
    // longest folder "src/shell/rules" leads to the Shell section, and the name is cut after that
    // section's first folder, "src/shell". "src/atlas/catmnwn.h" lies in no section's folder and
    // so gets the other message.
    const Case cases[] = {
        {"src/shell/cbase.h", nullptr},
        {"src/shell/cbase.cpp", nullptr},
        {"src/shell/rules/Ids.h", nullptr},
        {"src/shell/rules/Keys.cpp", nullptr},
        {"src/shell/rules/Keys.h", "add \"| `rules/Keys.h` | class | role |\" to the table of \"## Shell"},
        {"src/shell/cvtapp.h", nullptr},
        {"src/shell/cvtapp.cpp", nullptr},
        {"src/shell/Part.cpp", nullptr},
        {"src/shell/Part.h", "src/shell/Part.h stands in no row"},
        {"src/shell/Other.h", "src/shell/Other.h stands in no row"},
        {"src/shell/Prose.h", "src/shell/Prose.h stands in no row"},
        {"src/shell/Stray.h", "src/shell/Stray.h stands in no row"},
        // A row of another section's folder does not count.
        {"src/article/cbase.h", "add \"| `cbase.h` | class | role |\" to the table of \"## Article"},
        {"src/article/cartmnwn.h", nullptr},
        {"src/article/cartmnwn.cpp", nullptr},
        {"src/main.cpp", nullptr},
        {"src/article/rules/Deep.h", "add \"| `rules/Deep.h` | class | role |\" to the table of \"## Article"},
        {"src/atlas/catmnwn.h", "no section names its folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<std::string> messages = UndocumentedFiles({c.file}, sections);
        // FaultsAre looks for a text somewhere in the joined messages and would accept extra ones,
        // so their number is checked apart.
        EXPECT_LE(messages.size(), 1u) << "one file, one message";
        EXPECT_TRUE(FaultsAre(messages, c.fault));
    }
}

} // namespace
