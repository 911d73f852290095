#include "platform/ui/CDialog.h"
#include "platform/testseam/TestSeam.h"
#include "shell/CBaseWindow.h"
#include "shell/CPalMnWn.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/rules/ShellIds.h"
#include "shell/csplash.h"
#include "shell/vtapp.h"

#include "ShellTestSupport.h"
#include "support/EnvironmentScope.h"
#include "support/ProgramName.h"
#include "support/SampleDiscs.h"

#include <filesystem>

namespace {

// The program folder of a test run: the program's profile names the sample
// discs, as the disc builder writes it.
class AppStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (SampleDir().empty() || !std::filesystem::exists(SampleDir() + "/discs/VTDS400/info_dat/VT.DAT"))
            GTEST_SKIP() << "the small sample is not built";
        folder.Write(ProfileName(), "[Files]\nDataDir=" + SampleDir() + "/discs/VTDS400/info_dat/\nCD2=" +
                                        SampleDir() + "/discs/VTD2400/info_dat\n");
        app.SetProgramPath(folder.File(ProgramName()).c_str());
    }
    void TearDown() override
    {
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    // Test processes run side by side: each program gets a name, and so a
    // single-instance socket, of its own.
    static std::string ProgramName() { return ProgramNameOfThisProcess("vt97start"); }
    static std::string ProfileName() { return ProgramName() + ".ini"; }

    std::string Profile(const char* section, const char* key)
    {
        char value[256];
        GetPrivateProfileString(section, key, "", value, sizeof value, folder.File(ProfileName()).c_str());
        return value;
    }

    TempFolder folder;
    MessageRecorder messages;
    CVTApp app;
};

} // namespace

TEST_F(AppStartTest, StartsOnTheSampleShowsTheFrameAndEndsCleanly)
{
    ASSERT_TRUE(app.InitInstance()) << (messages.texts.empty() ? "" : messages.texts.front());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(app.GetCDPath(2), CString((SampleDir() + "/discs/VTD2400/info_dat/").c_str()));
    ASSERT_NE(app.GetLinkManager(), nullptr);
    EXPECT_TRUE(app.GetLinkManager()->IsOpen());
    EXPECT_NE(app.GetStickyRecordSet(), nullptr);
    ASSERT_NE(app.GetCloud(), nullptr);
    EXPECT_FALSE(app.GetCloud()->IsActive());
    EXPECT_EQ(app.GetAppPalette()->GetEntryCount(), 74);

    CBaseWindow* frame = app.GetBaseWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_TRUE(frame->IsZoomed()); // "Screen"/"max" missing: maximised
    CVTMainWin* article = frame->GetArticleWindow();
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(frame->GetCurrentMainWindow(), article);
    EXPECT_TRUE(article->IsWindowVisible());
    CString name;
    article->GetWindowText(name);
    EXPECT_EQ(name, "Main Article Window");
    EXPECT_NE(CSplashWin::Current(), nullptr);

    // The first idle call closes the splash; the windows' counter starts later.
    EXPECT_TRUE(app.OnIdle(0));
    EXPECT_EQ(CSplashWin::Current(), nullptr);
    EXPECT_EQ(app.GetIdleRule().GetCounter(), 0u);
    app.OnIdle(0);
    EXPECT_EQ(app.GetIdleRule().GetCounter(), 1u);

    frame->SendMessage(WM_CLOSE);
    uitest::ProcessMessages();
    EXPECT_EQ(app.GetBaseWindow(), nullptr);
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(Profile(kCleanUpSection, kNormalExitKey), "Y");
    EXPECT_EQ(Profile(kScreenSection, kMaxKey), "1");
    for (const char* key : {kLeftKey, kTopKey, kRightKey, kBottomKey})
        EXPECT_FALSE(Profile(kScreenSection, key).empty()) << key;
    EXPECT_TRUE(std::filesystem::exists(folder.File("sticky.nte")));
    // Downloads go beside the user's files when the profile names no folder.
    EXPECT_EQ(app.GetDownloadDir(), CString(folder.File("download/").c_str()));
    EXPECT_EQ(app.GetLinkManager(), nullptr);
}

TEST_F(AppStartTest, AHomeFolderInAnyScriptTakesTheUserFiles)
{
    // "Ёлка дом" and "李 中文", as the system gives them.
    const std::string cyrillic = "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 \xD0\xB4\xD0\xBE\xD0\xBC";
    const std::string chinese = "\xE6\x9D\x8E \xE4\xB8\xAD\xE6\x96\x87";
    // The program's own folder takes no files (it is not there), so the
    // profile and the user's files live in the home's configuration folder;
    // the discs are reached through a folder of another script.
    const EnvironmentScope home("HOME", folder.File(cyrillic).c_str());
    const EnvironmentScope config("XDG_CONFIG_HOME", nullptr);
    const std::string userFiles = cyrillic + "/.config/" + ProgramName() + "/";
    std::filesystem::create_directories(folder.File(chinese));
    std::filesystem::create_directory_symlink(SampleDir() + "/discs", folder.File(chinese + "/discs"));
    folder.Write(userFiles + ProfileName(), "[Files]\nDataDir=" + folder.File(chinese + "/discs/VTDS400/info_dat/") +
                                                "\nCD2=" + folder.File(chinese + "/discs/VTD2400/info_dat") + "\n");
    app.SetProgramPath(folder.File(chinese + "/gone/" + ProgramName()).c_str());

    // A disc prompt is cancelled, and so is the Preferences dialog after it.
    uitest::SetModalDialogHandler([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    const BOOL started = app.InitInstance();
    uitest::SetModalDialogHandler(nullptr);
    ASSERT_TRUE(started) << (messages.texts.empty() ? "" : messages.texts.front());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(app.GetUserFileDir(), CString(folder.File(userFiles)));
    EXPECT_EQ(app.GetDownloadDir(), CString(folder.File(userFiles + "download/")));
    CBaseWindow* frame = app.GetBaseWindow();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_CLOSE);
    uitest::ProcessMessages();
    EXPECT_EQ(app.ExitInstance(), 0);

    EXPECT_TRUE(std::filesystem::exists(folder.File(userFiles + "sticky.nte")));
    EXPECT_FALSE(std::filesystem::exists(folder.File(chinese + "/gone")));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Dir()))
        EXPECT_EQ(entry.path().filename().string().find('?'), std::string::npos) << "a mangled name: " << entry.path();
}

TEST_F(AppStartTest, NoDiscEndsStartupWithItsMessage)
{
    folder.Write(ProfileName(), "[Files]\nCD1Label=NOSUCHDISC\n");
    // The prompt is cancelled, and so is the Preferences dialog that follows.
    int preferences = 0;
    uitest::SetModalDialogHandler([&](CDialog& dialog) {
        ++preferences;
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(app.InitInstance());
    uitest::SetModalDialogHandler(nullptr);
    EXPECT_EQ(preferences, 1);
    ASSERT_FALSE(messages.texts.empty());
    EXPECT_EQ(messages.texts.front(), "Please insert the Veltrane CD #1");
    EXPECT_EQ(messages.texts.back(), "The Veltrane CD #1 could not be located.");
    EXPECT_EQ(app.GetBaseWindow(), nullptr);
    EXPECT_EQ(app.ExitInstance(), 0);
}
