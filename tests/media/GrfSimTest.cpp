/*
 * Opens small simulation files through CGrfSim and follows the host from OpenFile through Move and
 * Show to Close and Reopen. The fixture writes one good file and three that must be refused, and
 * makes the parent window; hosts are locals of the tests, so they go before the parent does. The
 * host also acts on CQTWin's QuickTime counter, which is static and outlives a test, so TearDown
 * shuts the service down.
 */
#include "MovieFiles.h"

#include "media/CGrfSim.h"
#include "media/cqtwin.h"
#include "platform/sim/SimApi.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinStyles.h"

#include <gtest/gtest.h>

namespace {

class GrfSimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.CreateEx(0, nullptr, "media", WS_POPUP | WS_VISIBLE, 100, 50, 640, 480, nullptr, 0);
        folder.Write("si000001.dll", "VTSIM 1\nsimulation=pendulum\ntitle=Pendulum\nsize=300x200\nlength=1.5\n");
        // Both this file, with its length of 5000, and the next, with its simulation "weather",
        // must be refused.
        folder.Write("si000002.dll", "VTSIM 1\nsimulation=pendulum\nlength=5000\n");
        folder.Write("si000003.dll", "VTSIM 1\nsimulation=weather\n");
        // The length 8 is given because the literal holds zero bytes; without it the string would
        // end after three.
        folder.Write("si000004.dll", std::string("MZ\x90\0\3\0\0\0", 8));
    }
    void TearDown() override
    {
        parent.DestroyWindow();
        CQTWin::ShutDownQuickTime();
    }

    CWnd parent;
    TempFolder folder;
};

TEST_F(GrfSimTest, OpensASimulationWithItsSizeAndPalette)
{
    CGrfSim host;
    // The empty rectangle far off the screen gives no usable size, so the 300 by 200 below can
    // only come from the file.
    ASSERT_TRUE(host.OpenFile(folder.Path().c_str(), "si000001.dll", &parent, CRect(-10000, -10000, -10000, -10000)));
    EXPECT_FALSE(host.IsVisible()) << "the host shows it when it is placed";
    EXPECT_EQ(host.GetPreferredSize(500, 400), CSize(300, 200));
    CPalette* palette = host.GetPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_GT(palette->GetEntryCount(), 0);

    host.Move(CRect(10, 20, 310, 220));
    host.Show(SW_SHOW);
    EXPECT_TRUE(host.IsVisible());
    // It moves on with the timer and paints its scene.
    uitest::RunFor(300);
    host.GetSimulationWindow()->UpdateWindow();
    EXPECT_EQ(uitest::ClientPixel(host.GetSimulationWindow()->GetSafeHwnd(), 2, 150), RGB(255, 249, 224));
}

TEST_F(GrfSimTest, ADamagedOrUnknownFileGivesNoWindow)
{
    // The fourth name was never written to the folder, and the last one steps out of it.
    for (const char* name : {"si000002.dll", "si000003.dll", "si000004.dll", "si000099.dll", "../si000001.dll"}) {
        CGrfSim host;
        EXPECT_FALSE(host.OpenFile(folder.Path().c_str(), name, &parent, CRect(0, 0, 10, 10))) << name;
        EXPECT_FALSE(VT_SimLastError().IsEmpty()) << name;
        // With nothing open, the size passed in comes back unchanged.
        EXPECT_EQ(host.GetPreferredSize(320, 240), CSize(320, 240)) << name;
        EXPECT_EQ(host.GetPalette(), nullptr) << name;
        EXPECT_FALSE(host.IsVisible()) << name;
    }
}

TEST_F(GrfSimTest, ClosingAndReopeningKeepsThePlace)
{
    CGrfSim host;
    ASSERT_TRUE(host.OpenFile(folder.Path().c_str(), "si000001.dll", &parent, CRect(0, 0, 10, 10)));
    host.Move(CRect(30, 40, 330, 240));
    host.Show(SW_SHOW);
    const CRect before = host.GetWindowRect();
    host.Close();
    EXPECT_EQ(host.GetSimulationWindow(), nullptr);
    EXPECT_EQ(host.GetWindowRect(), before) << "the remembered place";
    // Reopen takes no arguments, so the host itself has to remember the file, the parent, the
    // place and that it was shown.
    host.Reopen();
    ASSERT_NE(host.GetSimulationWindow(), nullptr);
    EXPECT_TRUE(host.IsVisible());
    EXPECT_EQ(host.GetWindowRect(), before);
}

TEST_F(GrfSimTest, AHostEndsQuickTimeAndTheNextMovieWindowStartsIt)
{
    CQTWin movie;
    EXPECT_GT(CQTWin::GetQuickTimeCounter(), 0);
    {
        CGrfSim host;
        // Constructing the host is enough to end the service, even while a movie window exists.
        EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 0);
    }
    EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 0) << "closing the host does not start it";
    CQTWin next;
    // One new window takes the counter from 0 to 3 while two windows are alive, so it does not
    // count windows.
    EXPECT_EQ(CQTWin::GetQuickTimeCounter(), 3);
}

}  // namespace
