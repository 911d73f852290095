// The layering of the tree: the libraries' order in cmake/layers.txt holds
// for every #include of src/, tools/ and tests/, no Qt header is used
// outside the platform, and the folder tree shows the layers. The checkers
// themselves are tried on small trees.

#include "IncludeRules.h"
#include "FaultLines.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string Describe(const std::vector<IncludeViolation>& violations)
{
    std::string text;
    for (const IncludeViolation& v : violations)
        text += v.file + ":" + std::to_string(v.line) + ": #include " + v.include + ": " + v.reason + "\n";
    return text;
}

TEST(LayeringTest, EveryIncludeOfTheTreeFollowsTheLayers)
{
    std::ifstream file(VT_SOURCE_DIR "/cmake/layers.txt");
    ASSERT_TRUE(file) << "cmake/layers.txt";
    const std::vector<Layer> layers = ReadLayers(file);
    ASSERT_FALSE(layers.empty());
    const std::vector<IncludeViolation> violations = CheckIncludes(VT_SOURCE_DIR, layers);
    EXPECT_TRUE(violations.empty()) << Describe(violations);
}

TEST(LayeringTest, TheCheckerFindsEachKindOfWrongInclude)
{
    std::istringstream text("# library folders uses\n"
                            "plat  src/plat       Qt\n"
                            "seam  src/seam       test-only Qt plat\n"
                            "low   src/low        plat\n"
                            "rules src/high/rules plat\n"
                            "high  src/high,src/main.cpp  plat low rules\n");
    const std::vector<Layer> layers = ReadLayers(text);
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"src/high/b.cpp", "#include \"low/a.h\"", true},
        {"src/low/a.cpp", "#include \"high/b.h\"", false},
        {"src/low/c.cpp", "#include \"a.h\"", true},
        {"src/main.cpp", "#include \"high/b.h\"", true},
        {"src/plat/p.cpp", "#include <QWidget>", true},
        {"src/high/q.cpp", "  #  include <QtCore/QString>", false},
        {"src/low/r.cpp", "#include <QImage>", false},
        {"src/low/s.cpp", "#include <queue>", true},
        {"src/low/t.cpp", "#include \"seam/s.h\"", false},
        {"tests/low/u.cpp", "#include \"seam/s.h\"", true},
        {"tests/low/v.cpp", "#include \"high/b.h\"", false},
        {"tests/high/w.cpp", "#include \"../low/helper.h\"", true},
        {"src/low/x.cpp", "#include \"../../tests/low/helper.h\"", false},
        {"tests/low/y.cpp", "#include <QApplication>", false},
        {"src/other/z.cpp", "", false},
        // A library's folder inside another's: the longest folder holding a file decides its library.
        {"src/high/rules/d.cpp", "#include \"high/b.h\"", false},
        {"src/high/rules/e.cpp", "#include \"low/a.h\"", false},
        {"src/high/f.cpp", "#include \"high/rules/r.h\"", true},
        {"src/low/g.cpp", "#include \"high/rules/r.h\"", false},
        {"tests/high/rules/h.cpp", "#include \"high/b.h\"", false},
        {"tests/high/rules/i.cpp", "#include \"high/rules/r.h\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.include);
        TempFolder tree;
        for (const char* header : {"src/low/a.h", "src/high/b.h", "src/high/rules/r.h", "src/seam/s.h", "tests/low/helper.h"})
            tree.Write(header, "#pragma once\n");
        tree.Write(c.file, std::string("// a file\n") + c.include + "\n");
        const std::vector<IncludeViolation> violations = CheckIncludes(tree.Path(), layers);
        EXPECT_EQ(violations.empty(), c.allowed) << Describe(violations);
        for (const IncludeViolation& v : violations)
            EXPECT_EQ(v.file, c.file);
    }
}

TEST(LayeringTest, TheFolderTreeShowsTheLayers)
{
    std::ifstream file(VT_SOURCE_DIR "/cmake/layers.txt");
    ASSERT_TRUE(file) << "cmake/layers.txt";
    const std::vector<std::string> faults = CheckFolderOrder(ReadLayers(file));
    EXPECT_TRUE(faults.empty()) << JoinedLines(faults);
}

TEST(LayeringTest, TheFolderCheckFindsAUseRunningUpTheTree)
{
    struct Case {
        const char* layers;
        const char* fault; // a part of the one fault expected, or null
    };
    const Case cases[] = {
        // Rules inside their subsystem's folder, used by it and by a folder beside it.
        {"low src/low\nrules src/high/rules low\nhigh src/high low rules\nfeature src/feature high rules\n", nullptr},
        // Deeper folders side by side: only the folders under the nearest common one count.
        {"a src/x/a\nb src/x/b a\nc src/y b\n", nullptr},
        // The rules below the shell in the folder of a subsystem above it.
        {"rules src/notes/rules\nshell src/shell rules\nnotes src/notes shell rules\n",
         "shell (src/shell) uses rules (src/notes/rules), but src/notes reaches back to src/shell"},
        // Back through a third folder.
        {"a src/a\nb src/b a\nc src/c b\ntop src/a/top c\n", "top (src/a/top) uses c (src/c)"},
        // A library that uses the one whose folder holds its own.
        {"outer src/outer\ninner src/outer/inner outer\n", "inner (src/outer/inner) uses outer (src/outer), whose folder holds its own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers);
        std::istringstream text(c.layers);
        EXPECT_TRUE(FaultsAre(CheckFolderOrder(ReadLayers(text)), c.fault));
    }
}

TEST(LayeringTest, ALibraryMayOnlyUseLibrariesListedBeforeIt)
{
    std::istringstream text("low src/low high\nhigh src/high low\n");
    EXPECT_THROW(ReadLayers(text), std::runtime_error);
}

TEST(LayeringTest, EveryLibraryHasAFolderOfItsOwn)
{
    for (const char* line : {"low - plat\n", "low\n", "low src/low,- plat\n"}) {
        SCOPED_TRACE(line);
        std::istringstream text(std::string("plat src/plat Qt\n") + line);
        EXPECT_THROW(ReadLayers(text), std::runtime_error);
    }
}

} // namespace
