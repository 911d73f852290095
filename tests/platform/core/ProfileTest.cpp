#include "platform/core/Profile.h"

#include "platform/core/Exceptions.h"

#include "support/FileSizeLimit.h"
#include "support/PipeGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;

namespace {

constexpr const char* kPrefs = "Veltrane Multimedia Encyclopedia 1997";

class ProfileTest : public ::testing::Test {
protected:
    std::string Get(const char* section, const char* key, const char* defaultValue = "(default)") const
    {
        char buffer[256];
        const DWORD n = GetPrivateProfileString(section, key, defaultValue, buffer, sizeof buffer, ini.c_str());
        EXPECT_EQ(n, std::strlen(buffer));
        return buffer;
    }
    UINT GetInt(const char* section, const char* key, int defaultValue = -99) const
    {
        return GetPrivateProfileInt(section, key, defaultValue, ini.c_str());
    }
    BOOL Write(const char* section, const char* key, const char* value) const
    {
        return WritePrivateProfileString(section, key, value, ini.c_str());
    }

    TempFolder dir;
    std::string ini = dir.File("VT.INI");
};

TEST_F(ProfileTest, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed)
{
    dir.Write("VT.INI", "; set-up notes\r\n"
                        "[Screen]\r\n"
                        "max=0\r\n"
                        "  [ veltrane multimedia encyclopedia 1997 ]  \r\n"
                        "  SNL =  C:\\notes\\  \r\n"
                        "TFL=\r\n"
                        "Quoted=\"  spaced  \"\r\n"
                        "Half=\"open\r\n"
                        "caf\xE9=\xC9t\xE9\r\n"
                        "[Veltrane Multimedia Encyclopedia 1997]\r\n"
                        "CD1=ignored: only the first section of a name counts\r\n");
    EXPECT_EQ(Get(kPrefs, "snl"), "C:\\notes\\");
    EXPECT_EQ(Get("SCREEN", "MAX"), "0");
    EXPECT_EQ(Get(kPrefs, "TFL"), "") << "an empty value is present: no default";
    EXPECT_EQ(Get(kPrefs, "quoted"), "  spaced  ");
    EXPECT_EQ(Get(kPrefs, "Half"), "\"open");
    EXPECT_EQ(Get(kPrefs, "CAF\xC9"), "\xC9t\xE9") << "Windows-1252 bytes pass through";
    EXPECT_EQ(Get(kPrefs, "CD1"), "(default)");
    EXPECT_EQ(Get(kPrefs, "CD1", "Any CD-ROM drive   "), "Any CD-ROM drive") << "the default loses trailing blanks";
    EXPECT_EQ(Get(kPrefs, "CD1", nullptr), "");
    EXPECT_EQ(Get("Online", "Download"), "(default)");
    EXPECT_EQ(Get("Screen", "set-up notes"), "(default)") << "comments are not keys";
}

TEST_F(ProfileTest, IntegersTakeASignAndLeadingDigits)
{
    dir.Write("VT.INI", "[Print]\nMP=12 pages\nneg=-4\nplus=+7\nword=abc\nempty=\nspaced=  42  \nbig=4294967297\n");
    const struct {
        const char* key;
        UINT expected;
    } cases[] = {
        {"MP", 12},  {"neg", static_cast<UINT>(-4)}, {"plus", 7}, {"word", 0},
        {"empty", 0}, {"spaced", 42},                 {"big", 1},  {"missing", static_cast<UINT>(-99)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetInt("print", c.key), c.expected) << c.key;
    EXPECT_EQ(GetPrivateProfileInt("Print", "MP", 5, dir.File("absent.ini").c_str()), 5u)
        << "a missing file reads as empty";
}

TEST_F(ProfileTest, WritesChangeOnlyTheirLinesAndKeepTheRest)
{
    dir.Write("VT.INI", "; keep me\n[Screen]\nmax=1\n  odd line without equals\nleft=10\n\n[Files]\nDataDir=/srv/vt\n");
    EXPECT_TRUE(Write("SCREEN", "Max", "0"));
    EXPECT_TRUE(Write("screen", "top", "20"));
    EXPECT_TRUE(Write("Online", "Download", "/home/u/download/"));
    EXPECT_EQ(dir.Read("VT.INI"), "; keep me\n[Screen]\nmax=0\n  odd line without equals\nleft=10\ntop=20\n\n"
                                  "[Files]\nDataDir=/srv/vt\n\n[Online]\nDownload=/home/u/download/\n")
        << "LF files stay LF; stored key spellings stay";
    EXPECT_EQ(Get("Screen", "MAX"), "0");

    EXPECT_TRUE(Write("Screen", "LEFT", nullptr));
    EXPECT_TRUE(Write("files", nullptr, nullptr));
    EXPECT_TRUE(Write("Screen", "missing", nullptr)) << "deleting an absent key succeeds";
    EXPECT_EQ(dir.Read("VT.INI"), "; keep me\n[Screen]\nmax=0\n  odd line without equals\ntop=20\n\n"
                                  "[Online]\nDownload=/home/u/download/\n");
    EXPECT_EQ(Get("Screen", "left"), "(default)");
    EXPECT_EQ(GetInt("Files", "DataDir"), static_cast<UINT>(-99));
}

TEST_F(ProfileTest, NewFilesUseCrLfAndRefuseNamesThatBreakTheFile)
{
    EXPECT_TRUE(Write("CLEAN UP", "NormalExit", "Y"));
    EXPECT_TRUE(Write(kPrefs, "SNL", "/notes\r\n[Evil]\r\nx=1"));
    EXPECT_EQ(dir.Read("VT.INI"), "[CLEAN UP]\r\nNormalExit=Y\r\n\r\n[Veltrane Multimedia Encyclopedia 1997]\r\nSNL=/notes\r\n");
    for (const auto& [section, key] : {std::pair<const char*, const char*>{"a]b", "k"}, {"a\nb", "k"}, {"s", "k=v"},
                                       {"s", "[k]"}, {"s", ";k"}, {"s", "  "}, {"s", "k\n"}})
        EXPECT_FALSE(Write(section, key, "v")) << section << " / " << key;
    EXPECT_FALSE(Write(nullptr, "k", "v"));
    EXPECT_TRUE(Write(nullptr, nullptr, nullptr));
}

TEST_F(ProfileTest, RewritesAreAtomicAndKeepPermissions)
{
    dir.Write("VT.INI", "[Screen]\r\nmax=1\r\n");
    ::chmod(ini.c_str(), 0640);
    struct stat before {};
    ::stat(ini.c_str(), &before);
    // A reader that has the old file open keeps seeing the old file whole.
    std::filesystem::create_hard_link(ini, dir.File("old-view"));

    EXPECT_TRUE(Write("Screen", "max", "0"));
    struct stat after {};
    ::stat(ini.c_str(), &after);
    EXPECT_NE(after.st_ino, before.st_ino) << "the new contents arrive by rename";
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.Read("old-view"), "[Screen]\r\nmax=1\r\n");
    EXPECT_EQ(dir.Read("VT.INI"), "[Screen]\r\nmax=0\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 2)
        << "no temporary file is left behind";

    EXPECT_TRUE(Write("Screen", "max", "0"));
    struct stat unchanged {};
    ::stat(ini.c_str(), &unchanged);
    EXPECT_EQ(unchanged.st_ino, after.st_ino) << "writing the same value leaves the file alone";
}

TEST_F(ProfileTest, WritesFailCleanlyWhereTheFileCannotBeReplaced)
{
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", dir.File("missing/VT.INI").c_str()));
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", "C:\\WINDOWS\\WIN.INI"));

    dir.Write("locked.ini", "[S]\nk=old\n");
    ::chmod(dir.File("locked.ini").c_str(), 0444);
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "new", dir.File("locked.ini").c_str()));
    EXPECT_EQ(dir.Read("locked.ini"), "[S]\nk=old\n");
}

// Whatever waits at the names a rewrite might have used (a pipe that would
// hold an open for writing, a half-written file of an earlier release's one
// temporary name) is neither opened nor taken over: the rewrite makes a new
// file of its own, at once, and leaves the others as they are.
TEST_F(ProfileTest, ThingsAtTemporaryNamesAreNeitherOpenedNorTakenOver)
{
    dir.Write("VT.INI", "[Screen]\r\nmax=1\r\n");
    ASSERT_EQ(::mkfifo(dir.File("VT.INI.tmp").c_str(), 0600), 0);
    dir.Write("VT.INI.new", "[Screen]\r\nmax=0\r\n[Half");
    const bool finished = FinishesWithoutWaitingOnPipes([&] { EXPECT_TRUE(Write("Screen", "left", "10")); },
                                                        {dir.File("VT.INI.tmp")});
    ASSERT_TRUE(finished) << "a rewrite waited on the pipe";
    EXPECT_EQ(dir.Read("VT.INI"), "[Screen]\r\nmax=1\r\nleft=10\r\n");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"VT.INI", "VT.INI.new", "VT.INI.tmp"}));
    EXPECT_EQ(dir.Read("VT.INI.new"), "[Screen]\r\nmax=0\r\n[Half");
}

// Killed at any moment of a rewrite, a writer leaves the old profile or
// the new one whole, and at most a temporary file of its own name; those
// that have not been written for a day belong to no writer any more and
// the next rewrite removes them.
TEST_F(ProfileTest, RewritesKilledAtAnyMomentLeaveTheProfileWholeAndTheirLeftoversGo)
{
    dir.Write("VT.INI", "[Screen]\r\nmax=1\r\n");
    for (int trial = 0; trial < 40; ++trial) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 1;; ++n)
                WritePrivateProfileString("Screen", "left", std::to_string(trial * 1000000 + n).c_str(), ini.c_str());
        }
        // Once the child is writing, kill it at some moment of a rewrite.
        for (int wait = 0; wait < 20000 && GetInt("Screen", "left", 0) / 1000000 != static_cast<UINT>(trial); ++wait)
            ::usleep(100);
        ::usleep(static_cast<useconds_t>(37 * (trial % 11)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        EXPECT_EQ(GetInt("Screen", "max", -1), 1u) << "the profile is whole after every kill";
    }
    std::vector<std::string> names = dir.Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "VT.INI");
    EXPECT_LE(names.size(), 41u);
    for (size_t i = 1; i < names.size(); ++i) {
        EXPECT_EQ(names[i].rfind("VT.INI.", 0), 0u) << names[i];
        EXPECT_EQ(names[i].size(), std::string("VT.INI.abcdef.tmp").size()) << names[i];
        // As if they had been left a day and more ago.
        const timespec old[2] = {{::time(nullptr) - 2 * 24 * 3600, 0}, {::time(nullptr) - 2 * 24 * 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, dir.File(names[i]).c_str(), old, 0), 0);
    }
    const pid_t later = ::fork();
    ASSERT_GE(later, 0);
    if (later == 0) // a later run, which has not looked at the folder yet
        ::_exit(WritePrivateProfileString("Screen", "max", "0", ini.c_str()) ? 0 : 1);
    int status = 0;
    ::waitpid(later, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"VT.INI"});
    EXPECT_EQ(GetInt("Screen", "max", -1), 0u);
}

// Shows what the framework's error reporting receives.
class ReportedErrors {
public:
    ReportedErrors()
    {
        SetExceptionReporter([this](const CString& text, UINT type) {
            texts.emplace_back(text.GetString());
            types.push_back(type);
            return 1;
        });
    }
    ~ReportedErrors() { SetExceptionReporter(nullptr); }
    ReportedErrors(const ReportedErrors&) = delete;
    ReportedErrors& operator=(const ReportedErrors&) = delete;

    std::vector<std::string> texts;
    std::vector<UINT> types;
};

TEST_F(ProfileTest, AFailedWriteIsReportedOnceUntilAWriteSucceeds)
{
    dir.Write("VT.INI", "[Screen]\r\nmax=1\r\n");
    ReportedErrors reported;
    {
        const FileSizeLimit full;
        EXPECT_FALSE(Write("Screen", "left", "10"));
        EXPECT_FALSE(Write("Screen", "top", "20"));
    }
    const std::string message = "Disk full while accessing " + ini + ".";
    EXPECT_EQ(reported.texts, std::vector<std::string>{message}) << "one message for the settings lost together";
    EXPECT_EQ(reported.types, std::vector<UINT>{0x30u}) << "with the exclamation icon";
    EXPECT_EQ(dir.Read("VT.INI"), "[Screen]\r\nmax=1\r\n");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"VT.INI"});

    EXPECT_TRUE(Write("Screen", "left", "10"));
    {
        const FileSizeLimit full;
        EXPECT_FALSE(Write("Screen", "top", "20"));
    }
    EXPECT_EQ(reported.texts, (std::vector<std::string>{message, message})) << "after a good write, a new failure speaks";

    // A folder that takes no new file (gone here): the write is refused and said so.
    const std::string gone = dir.File("gone/VT.INI");
    std::filesystem::create_directory(dir.File("gone"));
    EXPECT_TRUE(WritePrivateProfileString("Screen", "top", "20", gone.c_str()));
    std::filesystem::remove_all(dir.File("gone"));
    EXPECT_FALSE(WritePrivateProfileString("Screen", "top", "30", gone.c_str()));
    ASSERT_EQ(reported.texts.size(), 3u);
    EXPECT_EQ(reported.texts.back(), gone + " was not found.") << "each file its own message";
}

// A profile that is a pipe, a device or a folder would hold the program
// before its first window while the open waited for a writer. It is refused
// at once: the defaults apply, one message says the file cannot be used,
// and no write replaces it.
TEST_F(ProfileTest, AProfileThatIsNotAFileIsReportedOnceAndReadsAsDefaults)
{
    ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    ReportedErrors reported;
    const bool finished = FinishesWithoutWaitingOnPipes(
        [&] {
            EXPECT_EQ(Get("Files", "DataDir"), "(default)");
            EXPECT_EQ(GetInt("Screen", "max", 1), 1u);
            char list[16] = {'x', 'x'};
            EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", list, sizeof list, ini.c_str()), 0u);
            EXPECT_FALSE(Write("CLEAN UP", "NormalExit", "Y"));
        },
        {ini});
    ASSERT_TRUE(finished) << "a profile read waited on the pipe";
    EXPECT_EQ(reported.texts, std::vector<std::string>{"Access to " + ini + " was denied."});
    EXPECT_EQ(reported.types, std::vector<UINT>{0x30u});
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is not replaced";

    // Once the profile reads again, a new failure is said again.
    ASSERT_EQ(::unlink(ini.c_str()), 0);
    EXPECT_EQ(Get("Screen", "max"), "(default)");
    ASSERT_EQ(::mkdir(ini.c_str(), 0700), 0);
    EXPECT_EQ(Get("Screen", "max"), "(default)");
    EXPECT_EQ(reported.texts.size(), 2u);
}

// A profile of binary bytes is no profile: it is said once, kept aside
// under a name of its own, and the program goes on with its defaults and
// saves its settings anew. Text with lines the profile does not understand
// is still a profile, read and kept as it is.
TEST_F(ProfileTest, AProfileOfBinaryBytesIsSaidOnceAndKeptAside)
{
    std::string random;
    unsigned state = 12345;
    for (int i = 0; i < 2000; ++i) {
        state = state * 1103515245u + 12345u;
        random += static_cast<char>(state >> 16);
    }
    const std::string utf16 = std::string("[\0S\0]\0\r\0\n\0m\0a\0x\0=\0\x30\0", 20);
    struct Case {
        const char* what;
        std::string bytes;
        bool settings; // read as a profile
        const char* max;   // the value of Screen/max then
    };
    const Case cases[] = {
        {"random bytes", random, false, "(default)"},
        {"NUL bytes", std::string(64, '\0'), false, "(default)"},
        {"UTF-16 text", utf16, false, "(default)"},
        {"short binary without NUL", "\x01\x02\x03\xFF\xFE\x7F\x10", false, "(default)"},
        {"a profile", "[Screen]\r\nmax=0\r\n", true, "0"},
        {"odd lines among the settings", "hello world\r\n[Screen]\r\nmax=0\r\n= =\r\n]\r\n", true, "0"},
        {"a control character in a value", "[Screen]\r\nmax=0\r\nname=a\x01b\r\n", true, "0"},
        {"text without sections", "just some words\n", true, "(default)"},
        {"an end-of-file mark", "[Screen]\r\nmax=0\r\n\x1A", true, "0"},
        {"empty", "", true, "(default)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder own;
        const std::string path = own.Write("VT.INI", c.bytes);
        ReportedErrors reported;
        char buffer[64];
        GetPrivateProfileString("Screen", "max", "(default)", buffer, sizeof buffer, path.c_str());
        EXPECT_EQ(std::string(buffer), c.max);
        GetPrivateProfileString("Screen", "left", "(default)", buffer, sizeof buffer, path.c_str());
        if (c.settings) {
            EXPECT_TRUE(reported.texts.empty()) << reported.texts.front();
            EXPECT_EQ(own.Names(), std::vector<std::string>{"VT.INI"});
            EXPECT_EQ(own.Read("VT.INI"), c.bytes);
            continue;
        }
        const std::string message = "The settings in " + path +
                                    " could not be read: the file holds no settings. It was kept as " + path +
                                    ".bad, and the program goes on with its default settings.";
        EXPECT_EQ(reported.texts, std::vector<std::string>{message}) << "said once";
        EXPECT_EQ(reported.types, std::vector<UINT>{0x30u});
        EXPECT_EQ(own.Read("VT.INI.bad"), c.bytes) << "the bytes are kept";
        EXPECT_TRUE(WritePrivateProfileString("Screen", "max", "1", path.c_str())) << "settings are saved anew";
        EXPECT_EQ(own.Read("VT.INI"), "[Screen]\r\nmax=1\r\n");
        EXPECT_EQ(reported.texts.size(), 1u);
    }
}

// Where every name to set it aside is taken, the file stays as it is and
// is never written over: the defaults apply for the run.
TEST_F(ProfileTest, AProfileOfBinaryBytesThatCannotBeKeptAsideIsLeftAlone)
{
    const std::string junk(32, '\0');
    dir.Write("VT.INI", junk);
    dir.Write("VT.INI.bad", "earlier");
    for (int n = 2; n <= 99; ++n)
        dir.Write("VT.INI.bad" + std::to_string(n), "earlier");
    ReportedErrors reported;
    EXPECT_EQ(Get("Screen", "max"), "(default)");
    EXPECT_FALSE(Write("Screen", "max", "1"));
    EXPECT_EQ(Get("Screen", "max"), "(default)");
    ASSERT_EQ(reported.texts.size(), 1u);
    EXPECT_EQ(reported.texts[0], "The settings in " + ini +
                                     " could not be read: the file holds no settings. The program goes on with its "
                                     "default settings and leaves the file as it is, without saving settings in it.");
    EXPECT_EQ(dir.Read("VT.INI"), junk);
    EXPECT_EQ(dir.Read("VT.INI.bad"), "earlier");
}

// A file of settings followed or cut by a run of NUL bytes (what a power
// cut can leave) keeps every setting that reads. A line holding a NUL goes,
// and so do the keys after it up to the next section line, as their section
// is not known. It is said once; the bytes as they were are kept beside it,
// and the file then holds the part that read.
TEST_F(ProfileTest, SettingsBeforeARunOfNulBytesAreKept)
{
    const std::string settings = "[Files]\r\nDataDir=/discs/one\r\n[Screen]\r\nleft=10\r\ntop=20\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        std::string kept;  // what the file holds then
        const char* top;   // Screen/top
        const char* cd2;   // Files/CD2
    };
    const Case cases[] = {
        {"NULs after the settings", settings + std::string(4096, '\0'), settings, "20", "(default)"},
        {"NULs cutting the last line", settings.substr(0, settings.size() - 4) + std::string(300, '\0'),
         "[Files]\r\nDataDir=/discs/one\r\n[Screen]\r\nleft=10\r\n", "(default)", "(default)"},
        {"NULs inside a section",
         "[Files]\r\nDataDir=/discs/one\r\n\0\0\0\0\r\nCD2=/discs/two\r\n[Screen]\r\nleft=10\r\ntop=20\r\n"s,
         settings, "20", "(default)"},
        {"NULs and then settings again", std::string(512, '\0') + "\r\n" + settings + "[Files]\r\nCD2=/x\r\n",
         settings + "[Files]\r\nCD2=/x\r\n", "20", "(default)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder own;
        const std::string path = own.Write("VT.INI", c.bytes);
        ReportedErrors reported;
        char buffer[64];
        GetPrivateProfileString("Files", "DataDir", "(default)", buffer, sizeof buffer, path.c_str());
        EXPECT_EQ(std::string(buffer), "/discs/one");
        GetPrivateProfileString("Screen", "left", "(default)", buffer, sizeof buffer, path.c_str());
        EXPECT_EQ(std::string(buffer), "10");
        GetPrivateProfileString("Screen", "top", "(default)", buffer, sizeof buffer, path.c_str());
        EXPECT_EQ(std::string(buffer), c.top);
        GetPrivateProfileString("Files", "CD2", "(default)", buffer, sizeof buffer, path.c_str());
        EXPECT_EQ(std::string(buffer), c.cd2);
        const std::string message = "Part of the settings in " + path +
                                    " could not be read and was left out. The program goes on with the settings "
                                    "that could be read, which the file now holds; the file as it was is kept as " +
                                    path + ".bad.";
        EXPECT_EQ(reported.texts, std::vector<std::string>{message}) << "said once";
        EXPECT_EQ(reported.types, std::vector<UINT>{0x30u});
        EXPECT_EQ(own.Read("VT.INI.bad"), c.bytes) << "the bytes are kept";
        EXPECT_EQ(own.Read("VT.INI"), c.kept);
        EXPECT_TRUE(WritePrivateProfileString("Screen", "max", "1", path.c_str()));
        GetPrivateProfileString("Files", "DataDir", "(default)", buffer, sizeof buffer, path.c_str());
        EXPECT_EQ(std::string(buffer), "/discs/one") << "a save keeps what was read";
        EXPECT_EQ(reported.texts.size(), 1u);
    }
}

// A read-only profile of which only a part reads is not mended: the part
// that reads is used, it is said once, and the file is never written over.
TEST_F(ProfileTest, APartlyReadProfileThatCannotBeMendedIsLeftAlone)
{
    const std::string bytes = "[Screen]\r\nleft=10\r\n" + std::string(100, '\0');
    dir.Write("VT.INI", bytes);
    ::chmod(ini.c_str(), 0444);
    ReportedErrors reported;
    EXPECT_EQ(Get("Screen", "left"), "10");
    EXPECT_EQ(Get("Screen", "left"), "10");
    EXPECT_FALSE(Write("Screen", "top", "20"));
    ASSERT_EQ(reported.texts.size(), 1u);
    EXPECT_EQ(reported.texts[0], "Part of the settings in " + ini +
                                     " could not be read and was left out. The program goes on with the settings "
                                     "that could be read and leaves the file as it is, without saving settings in it.");
    EXPECT_EQ(dir.Read("VT.INI"), bytes);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"VT.INI"});
    ::chmod(ini.c_str(), 0644);
}

TEST_F(ProfileTest, NullNamesListSectionsAndKeys)
{
    dir.Write("VT.INI", "[Screen]\nmax=1\nleft=2\nMAX=3\n[Files]\nCD2=x\n[screen]\nright=4\n");
    char buffer[64];
    DWORD n = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, ini.c_str());
    EXPECT_EQ(std::string(buffer, n + 1), std::string("Screen\0Files\0", 14));
    n = GetPrivateProfileString("SCREEN", nullptr, "", buffer, sizeof buffer, ini.c_str());
    EXPECT_EQ(std::string(buffer, n + 1), std::string("max\0left\0", 10));

    n = GetPrivateProfileString(nullptr, nullptr, "", buffer, 10, ini.c_str());
    EXPECT_EQ(n, 8u) << "a list cut short returns size - 2";
    EXPECT_EQ(std::string(buffer, 10), std::string("Screen\0F\0\0", 10));
    n = GetPrivateProfileString("Screen", "max", "", buffer, 1, ini.c_str());
    EXPECT_EQ(n, 0u);
    n = GetPrivateProfileString("Files", "CD2", "", buffer, 2, ini.c_str());
    EXPECT_EQ(n, 1u);
    EXPECT_STREQ(buffer, "x");
}

// The names already copied may fill the buffer to one byte short of its
// size; the next name then has no room at all, and nothing may be written
// past the buffer.
TEST_F(ProfileTest, AListThatFillsTheBufferStaysInsideIt)
{
    struct Case {
        const char* file;
        const char* section; // null lists the sections
        DWORD size;
        std::string expected; // the buffer's `size` bytes
    };
    const Case cases[] = {
        {"[]\n[a]\n", nullptr, 2, std::string("\0\0", 2)},
        {"[s]\nk=1\nm=2\n", "s", 3, std::string("k\0\0", 3)},
        {"[s]\nk=1\nm=2\n", "s", 4, std::string("k\0\0\0", 4)},
        {"[ab]\n[c]\n[d]\n", nullptr, 6, std::string("ab\0c\0\0", 6)},
    };
    for (const Case& c : cases) {
        dir.Write("VT.INI", c.file);
        std::string buffer(c.size + 16, '#');
        const DWORD n = GetPrivateProfileString(c.section, nullptr, "", buffer.data(), c.size, ini.c_str());
        EXPECT_EQ(n, c.size - 2) << c.file;
        EXPECT_EQ(buffer.substr(0, c.size), c.expected) << c.file;
        EXPECT_EQ(buffer.substr(c.size), std::string(16, '#')) << c.file << ": written past the buffer";
    }
}

TEST_F(ProfileTest, ManyNamesAreListedOnceEachInFileOrder)
{
    std::string file;
    std::string expected;
    for (int i = 0; i < 40000; ++i) {
        const std::string name = "Section" + std::to_string(i);
        file += "[" + name + "]\nk=1\n";
        expected += name + '\0';
        if (i % 2 == 0)
            file += "[SECTION" + std::to_string(i) + "]\nK=2\nk=3\n";
    }
    dir.Write("VT.INI", file);
    std::string buffer(expected.size() + 1, '#');
    DWORD n = GetPrivateProfileString(nullptr, nullptr, "", buffer.data(), static_cast<DWORD>(buffer.size()),
                                            ini.c_str());
    EXPECT_EQ(n, expected.size());
    EXPECT_EQ(buffer, expected + '\0');
    n = GetPrivateProfileString("section0", nullptr, "", buffer.data(), static_cast<DWORD>(buffer.size()), ini.c_str());
    EXPECT_EQ(std::string(buffer.data(), n + 1), std::string("k\0\0", 3));
}

TEST_F(ProfileTest, TheApplicationProfileIsBoundToOneFile)
{
    CProfile& profile = AfxGetAppProfile();
    const CString previous = profile.GetPath();
    profile.SetPath((dir.Path() + "\\vt.ini").c_str());
    EXPECT_EQ(profile.GetProfileInt("Screen", "max", 1), 1u);
    EXPECT_TRUE(profile.WriteProfileInt("Screen", "max", -1));
    EXPECT_TRUE(profile.WriteProfileString("Online", "Download", "/tmp/dl/"));
    EXPECT_EQ(profile.GetProfileInt("screen", "MAX", 1), static_cast<UINT>(-1));
    EXPECT_EQ(profile.GetProfileString("online", "download"), "/tmp/dl/");
    EXPECT_EQ(profile.GetProfileString("Online", "Host", "default "), "default");
    EXPECT_EQ(profile.GetProfileString("Online", "Host"), "");
    EXPECT_EQ(dir.Read("vt.ini"), "[Screen]\r\nmax=-1\r\n\r\n[Online]\r\nDownload=/tmp/dl/\r\n");
    profile.SetPath(previous);

    const CProfile unbound;
    EXPECT_FALSE(unbound.WriteProfileString("S", "k", "v")) << "no file, no write";
    EXPECT_EQ(unbound.GetProfileInt("S", "k", 3), 3u);
}

} // namespace
