// The download cache as the profile names it, whatever it turns out to be
// on the file system: a folder is used (made when missing, followed when a
// link), anything else is reported once with its path and the default
// folder takes its place, named in the same message; when the default
// cannot be used either, nothing is downloaded and nothing is written.

#include "OnlineTestSupport.h"

#include "online/CloudEnvironment.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A manager over a configured cache and a default folder of the test's own.
class CacheFolderTest : public OnlineTest {
protected:
    void UseCache(const std::string& configured, const std::string& fallback)
    {
        cloud.reset();
        stored = configured;
        CloudEnvironment environment;
        environment.downloadDir = [this] { return CString(stored.c_str()); };
        environment.setDownloadDir = [this](const CString& chosen) { stored = chosen.GetString(); };
        environment.defaultDownloadDir = [fallback] { return CString(fallback.c_str()); };
        cloud = std::make_unique<CCloud>(environment);
        ASSERT_EQ(cloud->Initialize(), 1);
        FinishDownloads();
    }

    std::string stored;
};

enum class Outcome { Used, FellBack, Refused };

struct Kind {
    const char* what;
    // Makes the configured cache inside `row` and answers its path.
    std::function<std::string(const TempFolder&, const std::string& row)> make;
    Outcome outcome;
    // The default folder is a file too.
    bool defaultBroken = false;
};

// A folder as the messages name it: without its final separator.
std::string Named(std::string path)
{
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return "\"" + path + "\"";
}

std::string MakeFile(const TempFolder& folder, const std::string& row)
{
    return folder.Write(row + "/file", "not a folder");
}

const Kind kKinds[] = {
    {"a folder",
     [](const TempFolder& f, const std::string& row) {
         fs::create_directories(f.File(row + "/cache"));
         return f.File(row + "/cache/");
     },
     Outcome::Used},
    {"missing: made", [](const TempFolder& f, const std::string& row) { return f.File(row + "/new/cache/"); },
     Outcome::Used},
    {"a link to a folder",
     [](const TempFolder& f, const std::string& row) {
         fs::create_directories(f.File(row + "/real"));
         fs::create_directory_symlink(f.File(row + "/real"), f.File(row + "/link"));
         return f.File(row + "/link/");
     },
     Outcome::Used},
    {"a file", [](const TempFolder& f, const std::string& row) { return MakeFile(f, row) + "/"; }, Outcome::FellBack},
    {"a pipe",
     [](const TempFolder& f, const std::string& row) {
         fs::create_directories(f.File(row));
         const std::string path = f.File(row + "/pipe");
         EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         return path;
     },
     Outcome::FellBack},
    {"a device", [](const TempFolder&, const std::string&) { return std::string("/dev/null/"); }, Outcome::FellBack},
    // A profile written on another system names a drive.
    {"a drive letter", [](const TempFolder&, const std::string&) { return std::string("C:\\VT\\download\\"); },
     Outcome::FellBack},
    {"a link to a file",
     [](const TempFolder& f, const std::string& row) {
         fs::create_symlink(MakeFile(f, row), f.File(row + "/link"));
         return f.File(row + "/link");
     },
     Outcome::FellBack},
    {"a link to nothing",
     [](const TempFolder& f, const std::string& row) {
         fs::create_directories(f.File(row));
         fs::create_symlink(f.File(row + "/gone"), f.File(row + "/link"));
         return f.File(row + "/link/");
     },
     Outcome::FellBack},
    {"inside a file: cannot be made",
     [](const TempFolder& f, const std::string& row) { return MakeFile(f, row) + "/cache/"; }, Outcome::FellBack},
    {"a file, the default a file too", [](const TempFolder& f, const std::string& row) { return MakeFile(f, row); },
     Outcome::Refused, true},
};

TEST_F(CacheFolderTest, EveryKindOfCacheIsUsedOrReportedOnceWithItsPath)
{
    int n = 0;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        const std::string row = "row" + std::to_string(n++);
        const std::string configured = kind.make(folder, row);
        const std::string fallback = kind.defaultBroken ? folder.Write(row + "/default", "a file") + "/"
                                                        : folder.File(row + "/default/");
        UseCache(configured, fallback);
        uitest::MessageBoxScript boxes;
        const int downloaded = cloud->DownloadUpdates();

        const std::string expectedFolder = kind.outcome == Outcome::FellBack ? fallback : configured;
        EXPECT_EQ(stored, expectedFolder);
        if (kind.outcome == Outcome::Refused) {
            EXPECT_EQ(downloaded, 0);
            EXPECT_FALSE(fs::exists(fallback + "online.upd"));
        } else {
            EXPECT_NE(downloaded, 0);
            EXPECT_TRUE(fs::is_regular_file(expectedFolder + "online.upd"));
        }
        if (kind.outcome == Outcome::Used) {
            EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls()[0].text.GetString();
            EXPECT_FALSE(fs::exists(fallback)) << "nothing is written to the default";
            continue;
        }
        ASSERT_EQ(boxes.Calls().size(), 1u);
        const std::string text = boxes.Calls()[0].text.GetString();
        EXPECT_NE(text.find(Named(configured)), std::string::npos) << text;
        EXPECT_NE(text.find(Named(fallback)), std::string::npos) << text;
        if (kind.outcome == Outcome::Refused) {
            EXPECT_NE(text.find("File cannot be downloaded."), std::string::npos) << text;
            continue;
        }
        EXPECT_NE(text.find("instead"), std::string::npos) << text;
        // Said once: the next download goes to the default without a word.
        EXPECT_NE(cloud->DownloadFile(Address("jan1997.wum"), "January", "Downloading January.  Please wait..."), 0);
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_TRUE(fs::is_regular_file(fallback + "jan1997.wum"));
    }
}

// A folder whose permissions keep this user out. The superuser reads and
// writes every folder whatever its mode, so under root there is nothing to
// show and the test is skipped.
TEST_F(CacheFolderTest, AFolderThisUserMayNotReadOrWriteIsReportedAndReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads and writes a folder of mode 0000 or 0500";
    struct Mode {
        const char* what;
        fs::perms perms;
        const char* says;
    };
    const Mode modes[] = {
        {"mode 0000", fs::perms::none, "cannot be read"},
        {"mode 0500", fs::perms::owner_read | fs::perms::owner_exec, "cannot be written to"},
    };
    int n = 0;
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.what);
        const std::string row = "locked" + std::to_string(n++);
        const std::string configured = folder.File(row + "/cache/");
        fs::create_directories(configured);
        fs::permissions(configured, mode.perms);
        const std::string fallback = folder.File(row + "/default/");
        UseCache(configured, fallback);
        uitest::MessageBoxScript boxes;
        EXPECT_NE(cloud->DownloadUpdates(), 0);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        const std::string text = boxes.Calls()[0].text.GetString();
        EXPECT_NE(text.find(Named(configured) + " " + mode.says), std::string::npos) << text;
        EXPECT_NE(text.find(Named(fallback)), std::string::npos) << text;
        EXPECT_EQ(stored, fallback);
        EXPECT_TRUE(fs::is_regular_file(fallback + "online.upd"));
        fs::permissions(configured, fs::perms::owner_all);
    }
}

} // namespace
