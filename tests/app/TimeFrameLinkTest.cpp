// The article viewer and the time line in one program over the small
// sample: a press on a time-frame link of an article opens the time line at
// the link's frame, and Go Back returns to the article.

#include "article/rules/ArticleLinkRects.h"
#include "article/ArticleRegistration.h"
#include "article/cartmnwn.h"
#include "content/cartdoc.h"
#include "content/cref.h"
#include "platform/core/CStringArray.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/MessagePayload.h"
#include "search/SearchRegistration.h"
#include "shell/CBaseWindow.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"
#include "support/TempFolder.h"
#include "toolkit/OwnedMessages.h"
#include "timeline/TimelineRegistration.h"
#include "timeline/ctfmnwn.h"
#include "timeline/ctftmach.h"

#include "../shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Starts the program with the article, search and time-line windows registered, asks its frame for
// one article and then works it only through messages and mouse input. The link is found by paging
// down and comparing each painted link rectangle with the article's list of link targets. The
// frame's current window and the time-line panel's state then show where the click led. The shell
// registry outlives the program object, so what is registered for this test is taken out again at
// the end.
constexpr DWORD kHydrogen = 2001;

TEST(TimeFrameLinkTest, AnArticlesTimeFrameLinkOpensTheTimeLineAtItsFrame)
{
    const std::string dir = SampleDir();
    const std::string data = dir + "/discs/VTDS400/info_dat/";
    // The empty check comes first because with no sample folder the path would begin at the file
    // system's root.
    if (dir.empty() || !std::filesystem::exists(data + "ERASORT.dat"))
        GTEST_SKIP() << "the small sample is not built";
    TempFolder folder;
    MessageRecorder messages;
    // The settings file and the program path set below must share one base name, so both are built
    // from the same argument.
    folder.Write(ProgramNameOfThisProcess("vt97timelink") + ".ini", SampleProgramSettings());
    for (const char* file : {"TOP50.DAT", "TITLELNK.DAT"})
        std::filesystem::copy_file(dir + "/program/" + file, folder.File(file));
    RegisterArticleViewer(TheShellRegistry());
    RegisterSearch(TheShellRegistry());
    RegisterTimeline(TheShellRegistry());
    CVTApp app;
    app.SetProgramPath(folder.File(ProgramNameOfThisProcess("vt97timelink")).c_str());
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);

    // The request is only queued here and takes its reference along; the article opens when the
    // messages are processed.
    PostOwnedMessage<VTM_SHOWITEM>(frame, IDW_ARTICLE, std::make_unique<CReference>(kHydrogen, CString()));
    uitest::ProcessMessages();
    auto* article = dynamic_cast<CArticleMainWin*>(frame->GetArticleWindow());
    ASSERT_NE(article, nullptr);
    ASSERT_EQ(article->GetDocument()->GetReference()->GetRin(), kHydrogen);
    CArticleTextWin& view = article->GetTextView();
    const auto targets = article->GetDocument()->GetLinkTargets();

    // Scrolls until the link to the year the element was described shows.
    const LinkRectangle* link = nullptr;
    // Painting comes before the search so that the rectangles belong to the page now showing. A
    // match ends the loop without another scroll, which keeps the pointer into the view's list and
    // its position good for the click.
    for (int page = 0; page < 30 && !link; ++page) {
        view.UpdateWindow();
        for (const LinkRectangle& r : view.GetLinkRects().GetRects())
            if (!link && r.link < targets->GetSize() && targets->GetAt(r.link) == "tf://A1766D")
                link = &r;
        if (!link) {
            view.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
            uitest::ProcessMessages();
        }
    }
    ASSERT_NE(link, nullptr) << "the article shows its time-frame link";
    uitest::Click(uitest::ToScreen(view.m_hWnd, link->rect.CenterPoint()));
    uitest::ProcessMessages();

    auto* timeline = dynamic_cast<CTimeTravelMainWin*>(frame->GetMainWindow(IDW_TIMEFRAME));
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(frame->GetCurrentMainWindow(), timeline);
    EXPECT_EQ(timeline->GetPanel()->GetState().code, "A1766D");
    EXPECT_EQ(timeline->GetPanel()->GetDisplayTitle(), "1766");

    frame->OnGoBack();
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetCurrentMainWindow(), article);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    EndProgram(app, frame);
    // The entries go only after the program has ended; the registry would otherwise carry them
    // into later tests of the process.
    for (int id : {IDW_ARTICLE, IDW_TIMEFRAME})
        TheShellRegistry().mainWindows.erase(id);
    TheShellRegistry().searchTab = nullptr;
    TheShellRegistry().subjectIndexSearch = nullptr;
    TheShellRegistry().keywordSearch = nullptr;
    uitest::ProcessMessages();
    uitest::DiscardPendingMessages();
}

} // namespace
