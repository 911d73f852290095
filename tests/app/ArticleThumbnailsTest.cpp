// The article viewer with the media viewers' thumbnail factory over the
// small sample: the tour article shows its media as real thumbnails of
// their kinds, and a press on one opens its item in its window.

#include "article/ArticleRegistration.h"
#include "article/cartmnwn.h"
#include "content/creffact.h"
#include "media/Cbmpthmb.h"
#include "media/MediaWindowRegistration.h"
#include "media/ThumbnailRegistration.h"
#include "media/cqtwin.h"
#include "media/cvidthmb.h"
#include "platform/ui/MessagePayload.h"
#include "shell/CBaseWindow.h"
#include "shell/rules/ShellIds.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "toolkit/OwnedMessages.h"

#include "../dictionary/DictionarySampleProgram.h"

#include <map>

namespace {

constexpr DWORD kTourArticle = 21;
constexpr DWORD kWorldMap = 3000258;
constexpr DWORD kMovieOfItsOwn = 1010019;

class ArticleThumbnailsTest : public DictionarySampleProgramTest {
protected:
    void SetUp() override
    {
        WriteSettings(ProgramNameOfThisProcess("vt97thumbs"));
        if (IsSkipped())
            return;
        for (const char* name : {"TOP50.DAT", "firstln.dat"})
            std::filesystem::copy_file(SampleDir() + "/program/" + name, folder.File(name));
        app.SetProgramPath(folder.File(ProgramNameOfThisProcess("vt97thumbs")).c_str());
        RegisterArticleViewer(TheShellRegistry());
        RegisterThumbnails(TheShellRegistry());
        RegisterMediaWindow(TheShellRegistry());
    }
    void TearDown() override
    {
        TheShellRegistry().mainWindows.erase(IDW_ARTICLE);
        TheShellRegistry().mainWindows.erase(IDW_MEDIA);
        TheShellRegistry().mediaEntry = nullptr;
        TheShellRegistry().thumbnailFactory = nullptr;
        CQTWin::ShutDownQuickTime();
        DictionarySampleProgramTest::TearDown();
    }

    // The thumbnails of the article text view by the content number of
    // their item.
    static std::map<DWORD, CThumbnail*> Thumbnails(CArticleTextWin& view)
    {
        std::map<DWORD, CThumbnail*> found;
        for (CWnd* child = view.GetTopWindow(); child; child = child->GetNextWindow())
            if (auto* thumbnail = dynamic_cast<CThumbnail*>(child))
                if (thumbnail->GetReference())
                    found[thumbnail->GetReference()->GetRin()] = thumbnail;
        return found;
    }
};

TEST_F(ArticleThumbnailsTest, TheTourArticleShowsItsMediaAsThumbnailsThatOpenThem)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    PostOwnedMessage<VTM_SHOWITEM>(frame, IDW_ARTICLE,
                                 app.GetReferenceFactory()->CreateReference(kTourArticle));
    uitest::ProcessMessages();
    auto* article = dynamic_cast<CArticleMainWin*>(frame->GetArticleWindow());
    ASSERT_NE(article, nullptr);
    CArticleTextWin& view = article->GetTextView();
    view.UpdateWindow();

    const std::map<DWORD, CThumbnail*> thumbnails = Thumbnails(view);
    ASSERT_EQ(thumbnails.count(kWorldMap), 1u);
    EXPECT_NE(dynamic_cast<CBitmapThumbnail*>(thumbnails.at(kWorldMap)), nullptr);
    ASSERT_EQ(thumbnails.count(kMovieOfItsOwn), 1u);
    EXPECT_NE(dynamic_cast<CVideoThumbnail*>(thumbnails.at(kMovieOfItsOwn)), nullptr);
    for (const auto& [rin, thumbnail] : thumbnails) {
        EXPECT_GT(thumbnail->GetWidth(), 40) << rin;
        EXPECT_GT(thumbnail->GetHeight(), 40) << rin;
    }
    EXPECT_GE(thumbnails.size(), 5u);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    // A map goes to the atlas, a media item to the media window: the frame
    // makes each window for the request it passes on.
    ASSERT_EQ(frame->GetMainWindow(IDW_ATLAS), nullptr);
    ASSERT_EQ(frame->GetMainWindow(IDW_MEDIA), nullptr);
    thumbnails.at(kWorldMap)->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
    uitest::ProcessMessages();
    EXPECT_NE(frame->GetMainWindow(IDW_ATLAS), nullptr);
    thumbnails.at(kMovieOfItsOwn)->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
    uitest::ProcessMessages();
    EXPECT_NE(frame->GetMainWindow(IDW_MEDIA), nullptr);

    EXPECT_EQ(EndProgram(app, frame), 0);
}

} // namespace
