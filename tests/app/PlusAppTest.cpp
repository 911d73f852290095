// The Plus window in the program over the small sample, as its start-up
// registers it: the toolbar's Plus button makes it current with its
// caption, its Go Back entry and the reminder to fetch the updates index,
// the extras index in the cache fills its pages, and Go Back returns to it.

#include "article/ArticleRegistration.h"
#include "online/OnlineRegistration.h"
#include "online/ccloud.h"
#include "online/cvtpmwn.h"
#include "platform/testseam/TestSeam.h"
#include "shell/CBaseWindow.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"

#include "../shell/ShellTestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class PlusAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string data = SampleDir() + "/discs/VTDS400/info_dat/";
        if (SampleDir().empty() || !std::filesystem::exists(data + "VT.DAT"))
            GTEST_SKIP() << "the small sample is not built";
        const std::string program = ProgramNameOfThisProcess("vt97plus");
        cache = folder.File("cache") + "/";
        std::filesystem::create_directories(cache);
        folder.Write(program + ".ini", SampleProgramSettings() + "[Online]\nDownload=" + cache + "\n");
        std::filesystem::copy_file(SampleDir() + "/program/TOP50.DAT", folder.File("TOP50.DAT"));
        std::ofstream(cache + "flag.upd", std::ios::binary)
            << "rcv|http://127.0.0.1:1/vt-tokens/\r\n\r\n000020|000020\r\n\r\n"
            << "000020|OC|000020.rcv|||An update|HIS|The latest\r\n"
            << "600020|WS|https://example.org/|||A web site|HIS|A page\r\nCHECKSUM\r\n";
        app.SetProgramPath(folder.File(program).c_str());
        RegisterArticleViewer(TheShellRegistry());
        RegisterOnlineServices(TheShellRegistry());
        frame = StartProgram(app, messages.texts);
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override
    {
        if (frame) {
            EndProgram(app, frame);
        }
        for (int id : {IDW_ARTICLE, IDW_TABLE, IDW_PLUS})
            TheShellRegistry().mainWindows.erase(id);
        TheShellRegistry().cloud = nullptr;
        TheShellRegistry().onlineStatusButton = nullptr;
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    TempFolder folder;
    std::string cache;
    MessageRecorder messages;
    CVTApp app;
    CBaseWindow* frame = nullptr;
};

TEST_F(PlusAppTest, ThePlusButtonShowsThePlusWindowWithItsExtras)
{
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, ID_TB_PLUS, 0);
    uitest::ProcessMessages();
    auto* plus = dynamic_cast<CVTPlusMainWin*>(frame->GetCurrentMainWindow());
    ASSERT_NE(plus, nullptr) << "the Plus window replaces the stand-in";
    EXPECT_TRUE(plus->IsWindowVisible());
    EXPECT_EQ(plus->GetDlgCtrlID(), IDW_PLUS);
    EXPECT_EQ(plus->GetPage(1).GetList().GetItemText(plus->GetPage(1).GetList().GetRootItem()), "An update");
    EXPECT_EQ(plus->GetPage(3).GetList().GetItemText(plus->GetPage(3).GetList().GetRootItem()), "A web site");
    // Without an updates index in the cache the window offers to fetch one.
    if (CCloud* cloud = CCloud::Instance(); cloud && cloud->IsActive()) {
        EXPECT_EQ(plus->GetUpdatesState(), CVTPlusMainWin::kPromptShown);
    }

    // Back in the article window, Go Back returns to the Plus window.
    frame->SendMessage(WM_COMMAND, ID_TB_ARTICLE, 0);
    uitest::ProcessMessages();
    EXPECT_NE(frame->GetCurrentMainWindow(), plus);
    frame->SendMessage(WM_COMMAND, ID_TB_GOBACK, 0);
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetCurrentMainWindow(), plus);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

} // namespace
