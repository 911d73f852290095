// CCloud's state as its listeners see it (a destroyed listener is never
// posted to), the toolbar's status button following it, the Online menu's
// Connect and Disconnect, the configuration of the cache folder and the
// deletion of downloads.

#include "OnlineTestSupport.h"

#include "content/ContentServices.h"
#include "content/conlinrf.h"
#include "online/cdelfdlg.h"
#include "online/conlconf.h"
#include "online/cvtpbtn.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CWnd.h"
#include "platform/net/CTrueIp.h"
#include "platform/ui/WinStyles.h"
#include "shell/rules/MenuRules.h"
#include "toolkit/cdib.h"

#include <cstdlib>
#include <fstream>

namespace {

// Keeps the state messages that reach it.
class StateListener : public CWnd {
public:
    StateListener() { CreateEx(0, nullptr, "listener", WS_POPUP, 0, 0, 10, 10, nullptr, 0); }
    ~StateListener() override { DestroyWindow(); }
    std::vector<int> states;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CCloud::StateChangeMessage())
            states.push_back(static_cast<int>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void Touch(const std::string& path, const std::string& bytes = "x")
{
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(OnlineTest, ListenersHearEveryStateChangeUntilTheirWindowGoes)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    StateListener kept;
    auto leaving = std::make_unique<StateListener>();
    EXPECT_EQ(cloud->AddListener(&kept), 2); // the service's host is on this machine: online
    cloud->AddListener(leaving.get());
    // A window destroyed without leaving the list is skipped, never touched.
    auto forgotten = std::make_unique<StateListener>();
    cloud->AddListener(forgotten.get());
    forgotten->DestroyWindow();
    cloud->RemoveListener(leaving.get());
    leaving.reset();

    FinishDownloads();
    {
        uitest::MessageBoxScript boxes;
        ASSERT_NE(cloud->DownloadFile(Address("jan1997.wum"), "January", "Downloading..."), 0);
    }
    uitest::RunFor(12000, [this] { return cloud->RunningCount() == 0 && cloud->GetState() == 2; });
    uitest::ProcessMessages();
    ASSERT_FALSE(kept.states.empty());
    EXPECT_EQ(kept.states.front(), 3);
    EXPECT_EQ(kept.states.back(), 2);
    for (size_t i = 1; i < kept.states.size(); ++i)
        EXPECT_NE(kept.states[i], kept.states[i - 1]); // an unchanged state posts nothing
    EXPECT_TRUE(forgotten->states.empty());
}

TEST_F(OnlineTest, TheStatusButtonShowsTheStateAndAnimatesWhileBusy)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    StateListener host;
    host.ShowWindow(SW_SHOW);
    auto button = std::make_unique<COnlineStatusButton>();
    ASSERT_TRUE(button->Create("VT Plus", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 80, 60), &host, 8));
    ASSERT_TRUE(button->LoadStateBitmaps(7493, 7490));
    ASSERT_TRUE(button->LoadRollImage(7492));
    ASSERT_TRUE(button->LoadBitmaps(7514, 7504));
    button->SizeToContent();
    EXPECT_EQ(button->GetState(), 2);

    // The state pictures sit at the button's top-left corner.
    const int half = button->GetIdlePicture()->GetWidth() / 2;
    auto pixel = [&] {
        button->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return uitest::ClientPixel(button->m_hWnd, half, half);
    };
    const COLORREF online = pixel();

    button->SendMessage(CCloud::StateChangeMessage(), 3, 0);
    EXPECT_TRUE(button->IsAnimating());
    EXPECT_EQ(button->GetFrame(), 0);
    const COLORREF busy = pixel();
    uitest::RunFor(2000, [&] { return button->GetFrame() >= 3; });
    EXPECT_GE(button->GetFrame(), 3);
    button->SendMessage(CCloud::StateChangeMessage(), 3, 0);
    EXPECT_EQ(button->GetFrame(), 0); // a second busy message restarts the strip
    EXPECT_TRUE(button->IsAnimating());

    button->SendMessage(CCloud::StateChangeMessage(), 1, 0);
    EXPECT_FALSE(button->IsAnimating());
    const COLORREF offline = pixel();
    EXPECT_NE(online, offline);
    EXPECT_NE(busy, offline);

    // Destroyed, the button leaves the listeners: a later change is not
    // posted to it.
    button.reset();
    cloud->SetState(1);
    cloud->SetState(2);
    uitest::ProcessMessages();
}

// The menu ticks the command that names the program's state and offers the
// other one: connected, Disconnect takes the program offline (the system's
// network stays as it is); offline, Connect brings it back. The program's
// own connection ends with it, so leaving asks nothing.
TEST_F(OnlineTest, TheOnlineMenuSaysWhetherTheProgramIsConnectedAndOffersTheOtherCommand)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    StateListener listener;
    cloud->AddListener(&listener);
    uitest::MessageBoxScript boxes;
    const auto menu = [this](UINT command) {
        MenuContext context;
        ReadOnlineState(cloud.get(), context);
        return MenuItemRule(command, context);
    };
    const auto expectMenu = [&](bool connected) {
        const MenuItemState connect = menu(ID_ONLINE_CONNECT);
        const MenuItemState disconnect = menu(ID_ONLINE_DISCONNECT);
        EXPECT_TRUE(connect.enabled);
        EXPECT_EQ(connect.checked, connected);
        EXPECT_TRUE(disconnect.enabled);
        EXPECT_EQ(disconnect.checked, !connected);
    };
    {
        SCOPED_TRACE("at start");
        expectMenu(true);
    }
    cloud->Disconnect();
    EXPECT_FALSE(cloud->IsConnected());
    {
        SCOPED_TRACE("after Disconnect");
        expectMenu(false);
    }
    cloud->Connect();
    EXPECT_TRUE(cloud->IsConnected());
    {
        SCOPED_TRACE("after Connect");
        expectMenu(true);
    }
    uitest::ProcessMessages();
    EXPECT_EQ(listener.states, (std::vector<int>{1, 2}));
    cloud.reset();
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls()[0].text.GetString();
}

TEST_F(OnlineTest, TheCacheFolderMovesOnlyWithItsFiles)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    Touch(cacheDir + "jan1997.wum", "new month");
    const std::string target = folder.File("moved");
    std::filesystem::create_directories(target);
    Touch(target + "/jan1997.wum", "stale");

    // An empty text is never taken: declining to enter one changes nothing.
    uitest::SetModalDialogHandler([](CDialog& shown) {
        shown.SetDlgItemText(COnlineConfigDlg::kFolderEdit, "");
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    {
        uitest::MessageBoxScript boxes({IDNO});
        cloud->RunConfigDialog();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].text, "No download directory is specified.  Do you want to enter one?");
    }
    EXPECT_EQ(storedDownloadDir, Cache());

    uitest::SetModalDialogHandler([&](CDialog& shown) {
        shown.SetDlgItemText(COnlineConfigDlg::kFolderEdit, target.c_str());
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    {
        uitest::MessageBoxScript boxes;
        cloud->RunConfigDialog();
    }
    EXPECT_EQ(storedDownloadDir, CString(target.c_str()));
    std::ifstream copied(target + "/jan1997.wum");
    std::string text((std::istreambuf_iterator<char>(copied)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "new month"); // the old file of that name was replaced
    EXPECT_TRUE(std::filesystem::exists(cacheDir + "jan1997.wum")); // the old folder stays

    // A folder that does not exist, accepted anyway: the copy fails and the
    // folder in use stays.
    const CString before = storedDownloadDir;
    uitest::SetModalDialogHandler([&](CDialog& shown) {
        shown.SetDlgItemText(COnlineConfigDlg::kFolderEdit, folder.File("nowhere").c_str());
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    uitest::MessageBoxScript boxes({IDNO});
    cloud->RunConfigDialog();
    EXPECT_EQ(storedDownloadDir, before);
    ASSERT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(boxes.Calls().back().text.Find("Unable to create the new cache directory"), 0);
}

TEST_F(OnlineTest, TheCacheFolderFieldShowsAndTakesFoldersOfAnyScript)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    // "José Müller" and "李 中文" as the system names them, and as the
    // field reads in the code page.
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"Jos\xC3\xA9 M\xC3\xBCller", "Jos\xE9 M\xFCller"},
        {"\xE6\x9D\x8E \xE4\xB8\xAD\xE6\x96\x87", "? ??"},
    };
    for (const auto& c : cases) {
        const std::string inUse = folder.File(c.name + "/cache/");
        const std::string moved = folder.File(c.name + "/moved/");
        std::filesystem::create_directories(inUse);
        std::filesystem::create_directories(moved);
        Touch(inUse + "jan1997.wum", "new month");
        storedDownloadDir = inUse.c_str();

        // The field shows the folder in use in its own letters; OK keeps it.
        CString shown;
        uitest::SetModalDialogHandler([&](CDialog& dialog) {
            dialog.GetDlgItem(COnlineConfigDlg::kFolderEdit)->GetWindowText(shown);
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        });
        {
            uitest::MessageBoxScript boxes;
            cloud->RunConfigDialog();
            EXPECT_TRUE(boxes.Calls().empty()) << c.name;
        }
        EXPECT_EQ(std::string(shown.GetString()), folder.File(c.shown + "/cache/")) << c.name;
        EXPECT_EQ(storedDownloadDir, CString(inUse.c_str())) << c.name;

        // A folder entered in the system's letters takes the cache's files.
        uitest::SetModalDialogHandler([&](CDialog& dialog) {
            dynamic_cast<CEdit*>(dialog.GetDlgItem(COnlineConfigDlg::kFolderEdit))->SetPathText(moved.c_str());
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        });
        {
            uitest::MessageBoxScript boxes;
            cloud->RunConfigDialog();
        }
        EXPECT_EQ(storedDownloadDir, CString(moved.c_str())) << c.name;
        EXPECT_TRUE(std::filesystem::exists(moved + "jan1997.wum")) << c.name;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Dir()))
        EXPECT_EQ(entry.path().filename().string().find('?'), std::string::npos) << entry.path();
}

TEST_F(OnlineTest, DeletionRemovesEveryDownloadOrThisRunsFilesAndSaysHowMany)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    FinishDownloads();
    ContentServices().SetDownloadDir(Cache());
    {
        uitest::MessageBoxScript boxes;
        COnlineReference article(CRin(10'000'123), Address("000123.rcv"));
        ASSERT_TRUE(cloud->DownloadExtra(article));
    }
    Touch(cacheDir + "000777.rcv");
    Touch(cacheDir + "pc000123.grf");
    Touch(cacheDir + "keep.txt");
    Touch(cacheDir + "jan1997.wum");
    Touch(cacheDir + "flag.upd");
    Touch(cacheDir + "jan1997.wuc", "http://host/vt-tokens/jan1997.gif\r\nCHECKSUM\r\n");
    Touch(cacheDir + "jan1997.gif");
    Touch(cacheDir + "feb1997.gif"); // no chronology names it

    auto choose = [](int radio) {
        uitest::SetModalDialogHandler([radio](CDialog& shown) {
            shown.CheckRadioButton(CDeleteFilesDlg::kThisSession, CDeleteFilesDlg::kAllArticles, radio);
            shown.SendMessage(WM_COMMAND, IDOK, 0);
        });
    };
    uitest::MessageBoxScript boxes;
    choose(CDeleteFilesDlg::kThisSession);
    cloud->DeleteDownloadedFiles();
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"000777.rcv", "feb1997.gif", "flag.upd", "jan1997.gif",
                                                      "jan1997.wuc", "jan1997.wum", "keep.txt", "online.upd",
                                                      "pc000123.grf"}));
    EXPECT_TRUE(cloud->RunDownloads().empty());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "1 downloaded file was deleted.");

    // The run's list is empty now: nothing to delete, and it says so.
    cloud->DeleteDownloadedFiles();
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].text, "There were no downloaded files to delete.");

    // All: every downloaded file but the online pictures, and a month
    // picture only when its chronology names it.
    choose(CDeleteFilesDlg::kAllArticles);
    cloud->DeleteDownloadedFiles();
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{"feb1997.gif", "keep.txt", "pc000123.grf"}));
    ASSERT_EQ(boxes.Calls().size(), 3u);
    EXPECT_EQ(boxes.Calls()[2].text, "6 downloaded files were deleted.");
}


// The Internet Service Provider "Configure" button: this program dials no
// provider of its own, so the button sends the user to the system's
// network settings, or says where to set the network up when no settings
// program is installed. Either way the press shows something.
TEST_F(OnlineTest, TheProviderButtonSaysWhereTheNetworkIsSetUp)
{
    ASSERT_EQ(cloud->Initialize(), 1);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", folder.File("empty").c_str(), 1);
    bool enabled = false;
    std::vector<CString> texts;
    uitest::SetModalDialogHandler([&](CDialog& shown) {
        CWnd* button = shown.GetDlgItem(COnlineConfigDlg::kConfigureButton);
        enabled = button && button->IsWindowEnabled();
        {
            uitest::MessageBoxScript boxes;
            if (button) {
                CRect rect;
                button->GetClientRect(&rect);
                uitest::Click(uitest::ToScreen(button->m_hWnd, rect.CenterPoint()));
                uitest::ProcessMessages();
            }
            for (const auto& call : boxes.Calls())
                texts.push_back(call.text);
        }
        shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    cloud->RunConfigDialog();
    uitest::SetModalDialogHandler(nullptr);
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_TRUE(enabled);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], CTrueIp::NetworkSettingsHint());
}

} // namespace
