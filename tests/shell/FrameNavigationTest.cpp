// How a window reaches its frame: the frame's services and navigation for a
// window nested anywhere under the frame, nothing for a window outside it
// unless it asks the application's main frame first.

#include "content/cref.h"
#include "content/mediakind.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinStyles.h"
#include "shell/FrameServices.h"

#include "FrameTestSupport.h"

namespace {

// A child window of `parent`, destroyed with the test.
class Child : public CWnd {
public:
    explicit Child(CWnd* parent) { CreateEx(0, nullptr, "child", WS_CHILD, 0, 0, 50, 50, parent->GetSafeHwnd(), 0); }
    ~Child() override { DestroyWindow(); }
};

class TopLevel : public CWnd {
public:
    TopLevel() { CreateEx(0, nullptr, "top", WS_POPUP, 0, 0, 100, 100, nullptr, 0); }
    ~TopLevel() override { DestroyWindow(); }
};

std::unique_ptr<CReference> Article()
{
    auto reference = std::make_unique<CReference>(20, CString("Albania"));
    reference->SetType(MEDIA_ARTICLE);
    return reference;
}

using FrameNavigationTest = FrameTest;

TEST_F(FrameNavigationTest, AWindowNestedUnderTheFrameReachesTheFrameItselfAndNotTheWindowBetween)
{
    MakeFrame();
    Child between(frame);
    Child nested(&between);
    EXPECT_EQ(FrameServicesOf(nested), static_cast<CFrameServices*>(frame));
    EXPECT_EQ(FrameServicesOf(between), static_cast<CFrameServices*>(frame));

    EXPECT_TRUE(NavigationOf(nested)->OpenArticle(Article()));
    uitest::ProcessMessages();
    // The frame made the article window and handed it the article.
    EXPECT_EQ(CountArticleMessages(VTM_SHOWITEM), 1);
}

TEST_F(FrameNavigationTest, AWindowOutsideTheFrameHasNoServicesAndItsRequestsAreDropped)
{
    MakeFrame();
    TopLevel top;
    Child child(&top);
    for (CWnd* window : {static_cast<CWnd*>(&top), static_cast<CWnd*>(&child)}) {
        EXPECT_EQ(FrameServicesOf(*window), nullptr);
        EXPECT_FALSE(NavigationOf(*window)->OpenArticle(Article(), Delivery::Send));
        NavigationOf(*window)->OpenArticle(Article());
    }
    uitest::ProcessMessages();
    EXPECT_EQ(CountArticleMessages(VTM_SHOWITEM), 0);
}

TEST_F(FrameNavigationTest, AWindowOutsideTheFrameThatAsksTheApplicationFirstReachesTheMainFrame)
{
    MakeFrame();
    CWinApp app{"vt97"};
    app.m_pMainWnd = frame;
    TopLevel top;
    Child child(&top);
    EXPECT_EQ(FrameServicesOf(child, FrameReach::ApplicationFirst), static_cast<CFrameServices*>(frame));
    EXPECT_TRUE(NavigationOf(child, FrameReach::ApplicationFirst)->OpenArticle(Article()));
    uitest::ProcessMessages();
    EXPECT_EQ(CountArticleMessages(VTM_SHOWITEM), 1);

    // Without a main window it asks its own frame, and outside the frame
    // there is none.
    app.m_pMainWnd = nullptr;
    EXPECT_EQ(FrameServicesOf(child, FrameReach::ApplicationFirst), nullptr);
    EXPECT_FALSE(NavigationOf(child, FrameReach::ApplicationFirst)->OpenArticle(Article(), Delivery::Send));
}

} // namespace
