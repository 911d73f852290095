// The program as vt97 assembles it: the process registers the feature
// subsystems once through the program's own start-up registration, as main
// does, and then goes over the small sample. Every hook of the shell's
// registry is assigned; every main window, tab and service is the feature's
// own rather than the shell's stand-in; and an online item of the media
// browser opens in the article window after its download from the
// publisher's service on loopback.

#include "../online/ServiceProcess.h"

#include "app/Registrations.h"
#include "article/OnlineExtrasTab.h"
#include "article/cartmnwn.h"
#include "article/ctblmnwn.h"
#include "atlas/catmnwn.h"
#include "browser/cjlmnwn.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/conlinrf.h"
#include "content/crin.h"
#include "content/csrchfe.h"
#include "content/mediakind.h"
#include "dictionary/rules/cdcsreng.h"
#include "dictionary/cdctbwn.h"
#include "media/CMERSMWN.h"
#include "media/CMedRef.h"
#include "media/cthbfact.h"
#include "online/CONEXWN.h"
#include "online/cclddlg.h"
#include "online/ccloud.h"
#include "online/cvtpmwn.h"
#include "platform/testseam/TestSeam.h"
#include "search/rules/CKeywordSearch.h"
#include "search/CSearchTabWin.h"
#include "search/rules/CSubjectIndexSearch.h"
#include "shell/CBaseWindow.h"
#include "shell/Cthmbn.h"
#include "shell/MiniArticleView.h"
#include "shell/ShellRegistry.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"
#include "timeline/ctfmnwn.h"
#include "toolkit/OwnedMessages.h"

#include "../shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// What main does before the framework runs, once for the process.
void AssembleAsTheProgramDoes()
{
    static const bool assembled = (RegisterFeatureSubsystems(), true);
    (void)assembled;
}

template <class Real, class Base>
bool IsReal(Base* object)
{
    return dynamic_cast<Real*>(object) != nullptr;
}

class AssembledProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssembleAsTheProgramDoes();
        const std::string data = SampleDir() + "/discs/VTDS400/info_dat/";
        if (SampleDir().empty() || !std::filesystem::exists(data + "jlcatmrg.dat"))
            GTEST_SKIP() << "the small sample is not built";
        program = ProgramNameOfThisProcess("vt97assembled");
        cache = folder.File("cache") + "/";
        std::filesystem::create_directories(cache);
        // The program folder's data files, as the program is installed.
        for (const auto& file : std::filesystem::directory_iterator(SampleDir() + "/program"))
            if (file.path().extension() != ".ini")
                std::filesystem::copy_file(file.path(), folder.File(file.path().filename().string()));
    }

    void TearDown() override
    {
        if (frame) {
            EndProgram(app, frame);
        }
        uitest::SetModalDialogHandler({});
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    // Starts the program over the sample with its online services pointed
    // at `site`.
    void Start(const std::string& site)
    {
        folder.Write(program + ".ini",
                     SampleProgramSettings() + "[Online]\nDownload=" + cache + "\nSite=" + site + "\nHost=127.0.0.1\n");
        frame = StartProgram(app, folder.File(program), messages.texts);
        ASSERT_NE(frame, nullptr);
    }

    // The messages shown but the notice that the browser builds its files
    // on first use.
    std::string UnexpectedMessages() const
    {
        std::string unexpected;
        for (const std::string& text : messages.texts)
            if (text.rfind("Zozu Zavadav Must Now Build Its Data Base.", 0) != 0)
                unexpected += text + "\n";
        return unexpected;
    }

    TempFolder folder;
    std::string program;
    std::string cache;
    MessageRecorder messages;
    CVTApp app;
    CBaseWindow* frame = nullptr;
};

TEST_F(AssembledProgramTest, NoHookOfTheRegistryIsLeftUnset)
{
    std::string unset;
    const std::vector<ShellRegistry::Entry> entries = TheShellRegistry().Entries();
    for (const ShellRegistry::Entry& entry : entries)
        if (!entry.assigned)
            unset += std::string(" ") + entry.name.GetString();
    EXPECT_TRUE(unset.empty()) << "nothing assigns:" << unset;
    // The walk covers the main windows' makers as well as the hooks.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [](const ShellRegistry::Entry& entry) { return entry.name == "mainWindows[8009]"; }));
    // The article window's own registration of its Online Extras tab.
    EXPECT_TRUE(IsReal<COnlineExtrasWin>(MakeOnlineExtrasTab().get()));
}

TEST_F(AssembledProgramTest, EveryMainWindowTabAndServiceIsTheRealOne)
{
    ASSERT_NO_FATAL_FAILURE(Start("http://127.0.0.1:1/vt-tokens/"));

    // The toolbar's windows open from their buttons, the table and media
    // windows as the frame is asked for them.
    const struct {
        int id;
        UINT command;
        bool (*isReal)(CVTMainWin*);
    } windows[] = {
        {IDW_ARTICLE, ID_TB_ARTICLE, &IsReal<CArticleMainWin, CVTMainWin>},
        {IDW_ZOZUZAVADAV, ID_TB_ZOZUZAVADAV, &IsReal<CZozuZavadavMainWin, CVTMainWin>},
        {IDW_ATLAS, ID_TB_ATLAS, &IsReal<CAtlasMainWin, CVTMainWin>},
        {IDW_TIMEFRAME, ID_TB_TIMEFRAME, &IsReal<CTimeTravelMainWin, CVTMainWin>},
        {IDW_PLUS, ID_TB_PLUS, &IsReal<CVTPlusMainWin, CVTMainWin>},
        {IDW_TABLE, 0, &IsReal<CTableMainWin, CVTMainWin>},
        {IDW_MEDIA, 0, &IsReal<CMediaResourceMainWin, CVTMainWin>},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.id);
        if (window.command)
            frame->SendMessage(WM_COMMAND, window.command, 0);
        else
            frame->ActivateMainWindow(window.id, FALSE);
        uitest::ProcessMessages();
        CVTMainWin* shown = frame->GetMainWindow(window.id);
        EXPECT_TRUE(window.isReal(shown));
        EXPECT_EQ(frame->GetCurrentMainWindow(), shown);
        EXPECT_TRUE(shown && shown->IsWindowVisible());
    }

    frame->SendMessage(WM_COMMAND, ID_TB_ARTICLE, 0);
    frame->SendMessage(WM_COMMAND, ID_TB_SEARCH, 0);
    uitest::ProcessMessages();
    EXPECT_TRUE(IsReal<CSearchTabWin>(frame->GetSearchTab()));
    EXPECT_TRUE(frame->GetSearchTab() && frame->GetSearchTab()->IsWindowVisible());
    frame->SendMessage(WM_COMMAND, ID_TB_DICTIONARY, 0);
    uitest::ProcessMessages();
    EXPECT_TRUE(IsReal<CDictionaryTabWin>(frame->GetDictionaryTab()));
    EXPECT_TRUE(frame->GetDictionaryTab() && frame->GetDictionaryTab()->IsWindowVisible());

    EXPECT_TRUE(IsReal<CThumbnailFactory>(app.GetThumbnailFactory()));
    EXPECT_TRUE(IsReal<CDictionarySearchEngine>(app.GetDictionaryEngine()));
    EXPECT_TRUE(IsReal<CCloud>(app.GetCloud()));
    EXPECT_TRUE(IsReal<CSubjectIndexSearch>(ContentServices().CreateSubjectIndexSearch().get()));
    EXPECT_TRUE(IsReal<CKeywordSearch>(ContentServices().CreateKeywordSearch().get()));
    EXPECT_NE(MakeMiniArticleView("Credits"), nullptr);
    const CReference item(1'000'020, "An item");
    EXPECT_TRUE(IsReal<MediaPositionEntry>(MakeMediaEntry(item, nullptr, 0).get()));
    EXPECT_EQ(UnexpectedMessages(), "");
}

TEST_F(AssembledProgramTest, AnOnlineItemOfTheBrowserOpensAfterItsDownload)
{
    // The publisher's service over a copy of the sample's online files; the
    // extras index in the cache is the one it delivers.
    const std::string served = folder.File("service");
    std::filesystem::copy(SampleDir() + "/discs/online", served);
    ServiceProcess service(served);
    ASSERT_FALSE(service.BaseAddress().empty());
    std::string index = folder.Read("service/flag.upd");
    for (std::size_t at; (at = index.find("{BASE}")) != std::string::npos;)
        index.replace(at, 6, service.BaseAddress());
    folder.Write("cache/flag.upd", index);
    ASSERT_NO_FATAL_FAILURE(Start(service.BaseAddress()));

    frame->SendMessage(WM_COMMAND, ID_TB_ZOZUZAVADAV, 0);
    uitest::ProcessMessages();
    auto* browser = dynamic_cast<CZozuZavadavMainWin*>(frame->GetZozuZavadavWindow());
    ASSERT_NE(browser, nullptr);
    // The "Online Library" choice of the Content list.
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kContentButtonId, 0);
    CZozuZavadavListWin& list = browser->GetContentList();
    HTREEITEM choice = list.GetRootItem();
    for (int i = 0; i < 10 && choice; ++i)
        choice = list.GetNextSiblingItem(choice);
    ASSERT_EQ(list.GetItemText(choice), "Online Library");
    ASSERT_TRUE(list.SelectItem(choice));
    list.UpdateWindow();
    uitest::ProcessMessages();
    if (list.IsWindowVisible()) {
        // The line was selected already: what a click on it again tells.
        NMHDR header{list.m_hWnd, CZozuZavadavMainWin::kContentListId, TVN_SELCHANGED};
        browser->SendMessage(WM_NOTIFY, CZozuZavadavMainWin::kContentListId, reinterpret_cast<LPARAM>(&header));
    }
    ASSERT_EQ(browser->GetContentLetter(), 'L');
    browser->SendMessage(WM_COMMAND, CZozuZavadavMainWin::kRandomId, 0);
    uitest::ProcessMessages();
    const std::vector<CThumbnail*> shown = browser->GetThumbnails();
    ASSERT_FALSE(shown.empty());
    CThumbnail* thumbnail = shown.front();
    ASSERT_NE(thumbnail->GetReference(), nullptr);
    EXPECT_EQ(thumbnail->GetReference()->GetType(), MEDIA_ARTICLE);
    const auto* online = dynamic_cast<const COnlineReference*>(thumbnail->GetReference());
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(std::string(online->GetResourceName().Left(static_cast<int>(service.BaseAddress().size()))),
              service.BaseAddress());
    EXPECT_FALSE(online->IsAvailable());
    const std::string file = std::string(CRin(online->GetRin()).FormatName()) + ".rcv";

    // A click downloads it through the online services and opens it.
    bool downloaded = false;
    uitest::SetModalDialogHandler([&downloaded](CDialog& shown) {
        if (auto* dialog = dynamic_cast<CCloudDlg*>(&shown))
            downloaded = uitest::RunFor(20000, [dialog] { return dialog->HasEnded(); });
    });
    PostOwnedMessage<VTM_THUMBCLICK>(browser, 0, thumbnail->CloneReference());
    uitest::ProcessMessages();
    EXPECT_TRUE(downloaded);
    EXPECT_EQ(folder.Read("cache/" + file), folder.Read("service/" + file));
    auto* article = dynamic_cast<CArticleMainWin*>(frame->GetCurrentMainWindow());
    ASSERT_NE(article, nullptr);
    ASSERT_NE(article->GetDocument(), nullptr);
    EXPECT_EQ(article->GetDocument()->GetReference()->GetRin(), online->GetRin());
    EXPECT_EQ(UnexpectedMessages(), "");
}

} // namespace
