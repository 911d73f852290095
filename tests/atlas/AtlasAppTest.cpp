// The atlas in the program over the small sample: the toolbar's Atlas
// button opens it on the world map, and a hot spot's map request goes
// through the program's frame back to the atlas with a Go Back entry.

#include "atlas/AtlasRegistration.h"
#include "atlas/catmnwn.h"
#include "content/cgrfdoc.h"
#include "content/grfrec.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/MessagePayload.h"
#include "shell/CBaseWindow.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"

#include "../shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Runs the whole program over the sample. The folder is declared before the app, so it outlives it
// on destruction and the settings file is there for as long as the app is.
class AtlasAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp before anything is written or registered; googletest then
        // leaves out the test body but still calls TearDown.
        if (SampleDir().empty() || !std::filesystem::exists(SampleDiscOne() + "map_loc.dat"))
            GTEST_SKIP() << "the small sample is not built";
        // The settings file and the program path on the next line share one base name and folder,
        // so both must be changed together.
        folder.Write(ProgramNameOfThisProcess("vt97atlas") + ".ini", SampleProgramSettings());
        app.SetProgramPath(folder.File(ProgramNameOfThisProcess("vt97atlas")).c_str());
        RegisterAtlas(TheShellRegistry());
    }
    void TearDown() override
    {
        // The registry is shared beyond this fixture, so the entry SetUp made is taken out again,
        // or a later test would start with it.
        TheShellRegistry().mainWindows.erase(IDW_ATLAS);
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    TempFolder folder;
    MessageRecorder messages;
    CVTApp app;
};

TEST_F(AtlasAppTest, TheToolbarOpensTheAtlasAndMapLinksComeBackThroughTheFrame)
{
    CBaseWindow* frame = StartProgram(app, messages.texts);
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, ID_TB_ATLAS, 0);
    uitest::ProcessMessages();
    auto* atlas = dynamic_cast<CAtlasMainWin*>(frame->GetAtlasWindow());
    ASSERT_NE(atlas, nullptr) << "the atlas stands in place of the shell's stand-in";
    EXPECT_EQ(frame->GetCurrentMainWindow(), atlas);
    EXPECT_EQ(atlas->GetMapNumber(), static_cast<int>(CAtlasMainWin::kWorldMap));

    // A region's hot spot asks the frame for its map.
    const CGrfDocument* world = atlas->GetDocument();
    DWORD region = 0;
    // Takes the first link target and stops. Without a document the loop never runs, region stays
    // 0 and the assertion below ends the test.
    for (int i = 0; world && i < world->GetHotSpotCount() && region == 0; ++i)
        if (world->GetHotSpot(i)->kind == GrfHotSpot::kindLink)
            region = world->GetHotSpot(i)->target;
    ASSERT_NE(region, 0u);
    // The message is posted with its reference, so nothing has changed yet when this line returns;
    // the map changes during ProcessMessages.
    PostOwnedMessage<CReference>(frame, VTM_SHOWITEM, IDW_ATLAS, std::make_unique<CReference>(region, CString()));
    uitest::ProcessMessages();
    EXPECT_EQ(atlas->GetMapNumber(), static_cast<int>(region));
    EXPECT_TRUE(atlas->GetColumnButton(CAtlasMainWin::ZoomOutButton).IsWindowVisible());
    if (const char* shots = std::getenv("VT_SCREENSHOT_DIR"))
        uitest::ComposedPicture(frame->m_hWnd).SavePng((std::string(shots) + "/atlas-program.png").c_str());
    EXPECT_EQ(EndProgram(app, frame), 0);
}

} // namespace
