/*
 * Drives the movie and audio windows, and the two owners that hold them, with real files made by
 * ffmpeg. The files are made once for the suite, and the tests are skipped if that fails. Each
 * test opens windows under a host that records media notices, then reads the movie controller's
 * state directly. A counter shared by the windows shows whether objects are really gone: it counts
 * one for the running service and one for each live window. It has to be brought back to zero
 * after each test, since the tests compare exact counts.
 */
#include "MovieFiles.h"

#include "media/ThumbnailSound.h"
#include "media/cqtaudwn.h"
#include "media/cqtwin.h"
#include "platform/movie/MovieApi.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "shell/HotSpotSound.h"
#include "shell/ShellRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The parent of the movie windows; it records the media-notify messages.
class HostWindow : public CWnd {
public:
    HostWindow() { CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, 0); }
    // The window is destroyed here, while the override of WindowProc and its list still exist; in
    // the base destructor they would already be gone.
    ~HostWindow() override { DestroyWindow(); }
    std::vector<WPARAM> notifications;

protected:
    // Records the notice and still passes it on, so the base class handles the message as usual.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kMediaNotifyMessage)
            notifications.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class QTWinTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<TempFolder>();
        // The chain stops at the first step that fails, and the flag then stays false. The sound
        // is short, 0.4 seconds, so that a test can wait for its end.
        s_haveMovies = moviefiles::HaveFfmpeg() && moviefiles::MakeMovie(s_folder->File("VD000019.mov"), 1.0)
            && moviefiles::MakeSound(s_folder->File("AU000003.mov"), 0.4)
            && moviefiles::MakePanorama(s_folder->File("QR000062.mov"))
            && moviefiles::MakePanorama(s_folder->File("QR000065.mov"));
        // Plain text under a movie's name serves as the damaged file, and needs no ffmpeg.
        s_folder->Write("VD000020.mov", "this is no movie");
    }
    // The folder is released with the suite, not left to the end of the program.
    static void TearDownTestSuite() { s_folder.reset(); }
    void SetUp() override
    {
        if (!s_haveMovies)
            GTEST_SKIP() << "ffmpeg is not installed";
    }
    // Shuts the service down so that the shared counter starts at 0 in the next test; otherwise
    // exact values such as 2 or 3 would depend on the order of the tests.
    void TearDown() override { CQTWin::ShutDownQuickTime(); }

    static std::string PathOf(const char* name) { return s_folder->File(name); }
    // The controller writes its flags through the pointer. They start at 0, so a call that writes
    // nothing reads as no flags set.
    static long ControllerFlags(const CQTWin& window)
    {
        long flags = 0;
        VT_MCDoAction(window.GetController(), kMcActionGetFlags, &flags);
        return flags;
    }
    // True only if the controller could be asked and has its playing bit set; a disposed
    // controller thus counts as not playing.
    static bool Playing(const CQTWin& window)
    {
        long info = 0;
        return VT_MCGetControllerInfo(window.GetController(), &info) == kMovieNoError && (info & kMcInfoIsPlaying);
    }

    HostWindow host;
    static inline std::unique_ptr<TempFolder> s_folder;
    static inline bool s_haveMovies = false;
};

TEST_F(QTWinTest, OpensAMovieSizedToItsPictureAndBar)
{
    CQTWin window;
    ASSERT_TRUE(window.Create(&host, CRect(10, 10, 20, 20), WS_CHILD | WS_VISIBLE, PathOf("VD000019.mov").c_str(), FALSE));
    // One for the started service and one for this window.
    EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 2);

    RECT bounds{};
    ASSERT_EQ(VT_MCGetControllerBoundsRect(window.GetController(), &bounds), kMovieNoError);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 0);
    EXPECT_EQ(bounds.right, 120);  // the bar is wider than the 64-pixel picture
    EXPECT_EQ(bounds.bottom, 48 + kMovieControllerBarHeight);
    CRect placed;
    // The window took the controller's size, not the 10 by 10 rectangle it was created with.
    window.GetWindowRect(&placed);
    EXPECT_EQ(placed.Width(), 120);
    EXPECT_EQ(placed.Height(), 48 + kMovieControllerBarHeight);
    EXPECT_FALSE(Playing(window)) << "a movie does not start by itself";
    // Movies that are not panoramas use the window's palette.
    EXPECT_TRUE(ControllerFlags(window) & kMcFlagUseWindowPalette);

    // The first frame is drawn into the window.
    uitest::ProcessMessages();
    window.UpdateWindow();
    // The point (32, 24) is half of the 64 by 48 picture in both directions; any colour but black
    // shows that a frame was painted.
    EXPECT_NE(uitest::ClientPixel(window.GetSafeHwnd(), 32, 24), RGB(0, 0, 0));
}

TEST_F(QTWinTest, TheControllerBarPlaysAndPauses)
{
    CQTWin window;
    ASSERT_TRUE(window.Create(&host, CRect(0, 0, 10, 10), WS_CHILD | WS_VISIBLE, PathOf("VD000019.mov").c_str(), FALSE));
    // The bar begins below the 48 rows of picture, so y = 56 is 8 pixels down into it, on the
    // button at its left end.
    const LPARAM onButton = MAKELPARAM(8, 48 + 8);
    window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, onButton);
    EXPECT_TRUE(Playing(window));
    // The space key goes to the same controller and pauses what the button started.
    window.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_FALSE(Playing(window));
}

TEST_F(QTWinTest, ADamagedOrMissingFileFailsTheOpen)
{
    // The first file exists but is no movie, the second was never made; both must fail in Create
    // and leave no movie behind.
    for (const char* name : {"VD000020.mov", "VD000099.mov"}) {
        CQTWin window;
        EXPECT_FALSE(window.Create(&host, CRect(0, 0, 10, 10), WS_CHILD, PathOf(name).c_str(), FALSE)) << name;
        EXPECT_FALSE(window.HasMovie()) << name;
    }
}

TEST_F(QTWinTest, PanoramasGetThePaletteFlagOnlyWhenNumbered61To64)
{
    struct Case {
        const char* name;
        bool palette;
    };
    // Both panoramas are made in the same way, so only the number in the name differs: 62 lies
    // within the range, and 65 is the first number past it.
    for (const Case& c : {Case{"QR000062.mov", true}, Case{"QR000065.mov", false}}) {
        CQTWin window;
        ASSERT_TRUE(window.Create(&host, CRect(0, 0, 10, 10), WS_CHILD, PathOf(c.name).c_str(), TRUE)) << c.name;
        EXPECT_EQ((ControllerFlags(window) & kMcFlagUseWindowPalette) != 0, c.palette) << c.name;
    }
    CQTAudioWin audio;
    ASSERT_TRUE(audio.Create(&host));
    // Plays the very file that got the flag above, to show that the kind of window decides as
    // well.
    ASSERT_EQ(audio.Play(PathOf("QR000062.mov").c_str()), kMovieNoError);
    EXPECT_FALSE(ControllerFlags(audio) & kMcFlagUseWindowPalette) << "a sound window never uses the palette";
}

TEST_F(QTWinTest, AStillWindowNeitherPlaysNorStopsButTurns)
{
    CQTWin window;
    ASSERT_TRUE(window.Create(&host, CRect(0, 0, 10, 10), WS_CHILD | WS_VISIBLE, PathOf("QR000065.mov").c_str(), TRUE));
    RECT box{};
    ASSERT_EQ(VT_MCGetControllerBoundsRect(window.GetController(), &box), kMovieNoError);
    EXPECT_EQ(box.bottom, 60 + kMovieControllerBarHeight);
    window.PlayMovie();
    EXPECT_FALSE(Playing(window));
    // Even the controller's own play action leaves a panorama still.
    VT_MCDoAction(window.GetController(), kMcActionSetRate, reinterpret_cast<void*>(0x10000));
    // The rate just set, 10000 hex, is 1.0 in 16.16 fixed point, or normal speed, and still starts
    // nothing.
    EXPECT_FALSE(Playing(window));

    // Turning changes what the view shows.
    uitest::ProcessMessages();
    window.UpdateWindow();
    // Taken after the window has been painted, otherwise the comparison could be with an empty
    // window.
    const COLORREF before = uitest::ClientPixel(window.GetSafeHwnd(), 40, 30);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window.SendMessage(WM_KEYDOWN, VK_RIGHT, 0), 0);
    // The turned view has to be painted before the same point is read again.
    window.UpdateWindow();
    EXPECT_NE(uitest::ClientPixel(window.GetSafeHwnd(), 40, 30), before);
}

TEST_F(QTWinTest, ASoundThatEndsNotifiesItsParentOnce)
{
    CQTAudioWin audio;
    ASSERT_TRUE(audio.Create(&host));
    ASSERT_EQ(audio.Play(PathOf("AU000003.mov").c_str()), kMovieNoError);
    EXPECT_TRUE(audio.IsPlaying());
    // Waits for the first notice for at most five seconds, far longer than the sound lasts.
    EXPECT_TRUE(uitest::RunFor(5000, [&] { return !host.notifications.empty(); }));
    // Runs on a little after the first notice, so that a second one would have time to arrive and
    // break the exact comparison.
    uitest::RunFor(300);
    EXPECT_EQ(host.notifications, std::vector<WPARAM>{kMediaNotifySuccessful});
    EXPECT_FALSE(audio.IsPlaying());
}

TEST_F(QTWinTest, PlayReportsAFailedOpenAndReplacesTheMovieOpenBefore)
{
    CQTAudioWin audio;
    ASSERT_TRUE(audio.Create(&host));
    ASSERT_EQ(audio.Play(PathOf("AU000003.mov").c_str()), kMovieNoError);
    // Kept so that the old controller can be asked again after the second Play has replaced it.
    const MovieController first = audio.GetController();
    ASSERT_EQ(audio.Play(PathOf("AU000003.mov").c_str()), kMovieNoError);
    long info = 0;
    EXPECT_NE(VT_MCGetControllerInfo(first, &info), kMovieNoError) << "the first movie was disposed of";
    // The failed open also closes the sound that was playing before, so nothing is left playing.
    EXPECT_NE(audio.Play(PathOf("VD000020.mov").c_str()), kMovieNoError);
    EXPECT_FALSE(audio.IsPlaying());
}

TEST_F(QTWinTest, TheHotSpotSoundPopupGoesWithItsWindowHoweverItEnds)
{
    enum class End { UserClosesIt, OwnerClosesIt, OwnerGoes };
    for (const End end : {End::UserClosesIt, End::OwnerClosesIt, End::OwnerGoes}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto owner = std::make_unique<CHotSpotSound>();
        // The registry holds a plain pointer and owns nothing, so it is cleared at the end of each
        // pass, before the next owner is made.
        TheShellRegistry().hotSpotSound = owner.get();
        auto made = std::make_unique<CQTWin>();
        CQTWin* window = made.get();
        ASSERT_TRUE(window->Create(&host, CRect(0, 0, 100, 100), WS_POPUP, PathOf("VD000019.mov").c_str(), FALSE));
        // From here on the owner holds the window; the plain pointer kept beside it is only for
        // the case in which the user closes it.
        owner->Hold(std::move(made));
        // Read while the window is alive, so that a drop of exactly one proves that this object
        // was deleted and not merely hidden.
        const int alive = CQTWin::GetQuickTimeCounter();
        switch (end) {
        case End::UserClosesIt: window->DestroyWindow(); break;
        case End::OwnerClosesIt: owner->Close(); break;
        case End::OwnerGoes: owner.reset(); break;
        }
        // In the third case the owner is already gone and cannot be asked.
        if (owner) {
            EXPECT_EQ(owner->Window(), nullptr);
        }
        EXPECT_EQ(CQTWin::GetQuickTimeCounter(), alive - 1) << "the object is gone";
        TheShellRegistry().hotSpotSound = nullptr;
    }
}

TEST_F(QTWinTest, TheThumbnailSoundClosesItsAudioWindowWhenStoppedOrWhenItGoes)
{
    for (const bool goes : {false, true}) {
        SCOPED_TRACE(goes ? "the owner goes" : "stopped");
        auto sound = std::make_unique<ThumbnailSound>();
        auto made = std::make_unique<CQTAudioWin>();
        ASSERT_TRUE(made->Create(&host));
        CQTAudioWin* audio = made.get();
        sound->Hold(std::move(made));
        // The one-second movie is used as the sound, which makes it unlikely to end by itself
        // before it is stopped.
        ASSERT_EQ(audio->Play(PathOf("VD000019.mov").c_str()), kMovieNoError);
        sound->SetPlaying();
        const int alive = CQTWin::GetQuickTimeCounter();
        if (goes) {
            sound.reset();
        } else {
            sound->Stop();
            EXPECT_FALSE(sound->IsPlaying());
            // Stop does more than silence the sound: the owner gives up its audio window too.
            EXPECT_EQ(sound->Audio(), nullptr);
        }
        EXPECT_EQ(CQTWin::GetQuickTimeCounter(), alive - 1) << "the audio window is gone";
    }
}

TEST_F(QTWinTest, ShuttingDownClosesOpenMoviesAndNeverDrivesTheCounterBelowZero)
{
    {
        CQTWin first;
        ASSERT_TRUE(first.Create(&host, CRect(0, 0, 10, 10), WS_CHILD, PathOf("VD000019.mov").c_str(), FALSE));
        {
            CQTWin second;
            // The service and two live windows make 3.
            EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 3);
            CQTWin::ShutDownQuickTime();
            // Zero although both windows still exist. When the second one is destroyed at the end
            // of this block, the counter must stay at 0 and not become -1.
            EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 0);
            EXPECT_FALSE(first.HasMovie());
        }
        EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 0);
        // A new window starts the service again and counts every live window.
        CQTWin third;
        // The first window lost its movie but still lives, so it is counted again: the service,
        // the first and the third.
        EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 3);
        EXPECT_TRUE(third.Create(&host, CRect(0, 0, 10, 10), WS_CHILD, PathOf("VD000019.mov").c_str(), FALSE));
    }
    // Both windows are gone, and the one left is the service, which runs until it is shut down.
    EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 1);
}

}  // namespace
