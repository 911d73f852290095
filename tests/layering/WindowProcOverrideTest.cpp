// The windows above the platform take their messages one way, through their
// message maps. A window overrides WindowProc only where it must see every
// message before its handlers do; those windows are listed here with the
// reason, and any other override is refused, as is a listed window that no
// longer overrides it. Commands and notifications have entries of the
// message map too: no window above the platform overrides OnCommand,
// OnNotify or OnChildNotify.

#include "MessageLiterals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// File (from the root) and why its window overrides WindowProc.
const std::map<std::string, std::string> kMessageFilters = {
    {"src/media/cqtwin.h", "the movie controller is offered every message before the window's handlers"},
    {"src/media/cqtaudwn.h", "the end of the sound is noticed on whatever message arrives"},
    {"src/toolkit/DrawnBarWindow.h", "a pressed drawn bar takes the pointer and its timer before the window"},
};

// The headers above the platform whose code matches `pattern`.
std::set<std::string> FilesAbovePlatformMatching(const fs::path& root, const std::regex& pattern)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string file = fs::relative(entry.path(), root).generic_string();
        if (!entry.is_regular_file() || entry.path().extension() != ".h" || file.rfind("src/platform/", 0) == 0)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (std::regex_search(CodeOf(text), pattern))
            files.insert(file);
    }
    return files;
}

std::set<std::string> FilesOverridingWindowProc(const fs::path& root)
{
    static const std::regex override(R"(\bWindowProc\s*\(\s*UINT\b[^)]*\)\s*override\b)");
    return FilesAbovePlatformMatching(root, override);
}

std::set<std::string> FilesOverridingCommandRouting(const fs::path& root)
{
    static const std::regex override(
        R"(\b(OnCommand\s*\(\s*WPARAM|OnNotify\s*\(\s*WPARAM|OnChildNotify\s*\(\s*UINT)\b[^)]*\)\s*override\b)");
    return FilesAbovePlatformMatching(root, override);
}

} // namespace

TEST(WindowProcOverrideTest, OnlyTheListedMessageFiltersOverrideTheWindowProcedure)
{
    const std::set<std::string> found = FilesOverridingWindowProc(VT_SOURCE_DIR);
    for (const std::string& file : found)
        EXPECT_TRUE(kMessageFilters.count(file))
            << file << " overrides WindowProc: give its messages entries of its message map";
    for (const auto& [file, reason] : kMessageFilters)
        EXPECT_TRUE(found.count(file)) << file << " no longer overrides WindowProc (" << reason
                                       << "): take it off the list";
}

TEST(WindowProcOverrideTest, NoWindowAboveThePlatformRoutesCommandsOrNotificationsItself)
{
    for (const std::string& file : FilesOverridingCommandRouting(VT_SOURCE_DIR))
        ADD_FAILURE() << file << " overrides OnCommand, OnNotify or OnChildNotify: give each command or "
                      << "notification an entry of its message map";
}
