// The small sample's own media files open and play in their windows.

#include "media/CGrfSim.h"
#include "media/cqtaudwn.h"
#include "media/cqtwin.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinStyles.h"
#include "support/SampleDiscs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The popup is the parent of the windows the tests open. Those windows are locals of the test
// bodies, so they are gone before TearDown destroys the popup and then shuts the movie player
// down.
class SampleMediaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::path sample;
        // A fatal failure inside RequireSample returns only from that function; the wrapper makes
        // SetUp stop too, before paths are built on an empty sample folder.
        ASSERT_NO_FATAL_FAILURE(RequireSample(sample));
        discOne = sample / "discs" / "VTDS400" / "info_dat";
        discTwo = sample / "discs" / "VTD2400" / "info_dat";
        // This one movie decides for the whole fixture: without it the sound and simulation tests
        // are skipped as well.
        if (!std::filesystem::exists(discTwo / "Movies" / "AM000010.mov"))
            GTEST_SKIP() << "the sample was built without ffmpeg";
        parent.CreateEx(0, nullptr, "media", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, 0);
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        CQTWin::ShutDownQuickTime();
    }
    // The discs' own names, separators and letter case as the system writes them.
    std::string OnDisc(const std::filesystem::path& disc, const char* name) const
    {
        return disc.string() + "/" + name;
    }

    std::filesystem::path discOne;
    std::filesystem::path discTwo;
    CWnd parent;
};

TEST_F(SampleMediaTest, MoviesAndAnimationsOpenAndPlay)
{
    // The second name spells the folder in capitals and both use a backslash after OnDisc's
    // forward slash, so opening depends on the path being matched regardless of case and
    // separator.
    for (const char* name : {"Movies\\AM000010.mov", "MOVIES\\vd000019.MOV"}) {
        CQTWin window;
        ASSERT_TRUE(window.Create(&parent, CRect(0, 0, 10, 10), WS_CHILD | WS_VISIBLE, OnDisc(discTwo, name).c_str(), FALSE))
            << name;
        window.PlayMovie();
        long info = 0;
        // The state comes back as bits in info, so the playing bit is masked out instead of
        // comparing the whole value.
        ASSERT_EQ(VT_MCGetControllerInfo(window.GetController(), &info), kMovieNoError);
        EXPECT_TRUE(info & kMcInfoIsPlaying) << name;
    }
}

TEST_F(SampleMediaTest, AMovieOpensEveryTimeItIsOpenedAgain)
{
    // Now and then the decoder plays without handing over a first frame;
    // a movie window must open all the same, however often it is opened.
    const std::string path = OnDisc(discTwo, "Movies\\AM000010.mov");
    // Each window is destroyed at the end of its turn, so the movie is opened and closed a
    // thousand times in a row, never twice at once.
    for (int i = 0; i < 1000; ++i) {
        CQTWin window;
        ASSERT_TRUE(window.Create(&parent, CRect(0, 0, 10, 10), WS_CHILD, path.c_str(), FALSE)) << "opening " << i;
    }
}

TEST_F(SampleMediaTest, APanoramaOpensAsAStillWindow)
{
    CQTWin window;
    ASSERT_TRUE(window.Create(&parent, CRect(0, 0, 10, 10), WS_CHILD, OnDisc(discTwo, "Qtvrs\\QR000062.mov").c_str(), TRUE));
    long flags = 0;
    VT_MCDoAction(window.GetController(), kMcActionGetFlags, &flags);
    EXPECT_TRUE(flags & kMcFlagUseWindowPalette);
}

TEST_F(SampleMediaTest, AHotSpotSoundPlaysToItsEnd)
{
    std::string sound;
    // The loop keeps the last entry listed. Directory order is unspecified, so the test must hold
    // for any file in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(discOne / "Sound"))
        sound = entry.path().string();
    ASSERT_FALSE(sound.empty());
    CQTAudioWin audio;
    ASSERT_TRUE(audio.Create(&parent));
    ASSERT_EQ(audio.Play(sound.c_str()), kMovieNoError);
    EXPECT_TRUE(uitest::RunFor(10000, [&] { return !audio.IsPlaying(); }));
}

TEST_F(SampleMediaTest, EverySimulationOpens)
{
    for (const char* name : {"si000001.dll", "si000002.dll", "si000003.dll", "si000004.dll"}) {
        CGrfSim host;
        // EXPECT lets the remaining simulations be tried after one fails. The preferred size must
        // stay 320 by 240 although 640 by 480 is offered.
        EXPECT_TRUE(host.OpenFile((discTwo.string() + "/Sims").c_str(), name, &parent, CRect(0, 0, 10, 10))) << name;
        EXPECT_EQ(host.GetPreferredSize(640, 480), CSize(320, 240)) << name;
    }
}

}  // namespace
