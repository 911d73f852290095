// The program as a session's log-out leaves it: a termination signal that
// arrives while a message box is open ends the box and then the program as
// a normal exit does, so the notes file and the profile's mark of a clean
// exit are written.

#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBox.h"
#include "shell/rules/ProfileKeys.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/SampleDiscs.h"
#include "support/TempFolder.h"

#include "../shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace {

constexpr UINT_PTR kBoxTimer = 77;
int g_boxAnswer = 0;

// The box of a failed download, opened from a timer once the program runs,
// with the request to end arriving while it is up.
void OpenBoxAndSignal(HWND window, UINT, UINT_PTR id, DWORD)
{
    if (CWnd* wnd = CWnd::FromHandle(window))
        wnd->KillTimer(id);
    std::raise(SIGTERM);
    g_boxAnswer = AfxMessageBox("The Updates file download failed.\nServer error", MB_OKCANCEL | MB_ICONEXCLAMATION);
}

class SignalledProgram : public CVTApp {
public:
    BOOL InitInstance() override
    {
        // The start's own boxes are answered; the one under test is real.
        MessageRecorder start;
        const BOOL started = CVTApp::InitInstance();
        if (started && m_pMainWnd)
            m_pMainWnd->SetTimer(kBoxTimer, 200, OpenBoxAndSignal);
        return started;
    }
};

TEST(TerminationAppTest, ASignalUnderAnOpenBoxEndsTheProgramAsANormalExit)
{
    const std::string dir = SampleDir();
    const std::string data = dir + "/discs/VTDS400/info_dat/";
    if (dir.empty() || !std::filesystem::exists(data + "ERASORT.dat"))
        GTEST_SKIP() << "the small sample is not built";
    TempFolder folder;
    const std::string name = ProgramNameOfThisProcess("vt97signal");
    folder.Write(name + ".ini", SampleProgramSettings());
    for (const char* file : {"TOP50.DAT", "TITLELNK.DAT"})
        std::filesystem::copy_file(dir + "/program/" + file, folder.File(file));
    g_boxAnswer = 0;
    {
        SignalledProgram program;
        program.SetProgramPath(folder.File(name).c_str());
        std::string argument = folder.File(name);
        char* argv[] = {argument.data(), nullptr};
        EXPECT_EQ(AfxWinMain(1, argv), 0);
    }
    EXPECT_EQ(g_boxAnswer, IDCANCEL) << "the box ended as closed without a button";
    EXPECT_TRUE(std::filesystem::exists(folder.File("sticky.nte")));
    const std::string profile = folder.Read(name + ".ini");
    EXPECT_NE(profile.find(std::string("[") + kCleanUpSection + "]"), std::string::npos) << profile;
    EXPECT_NE(profile.find(std::string(kNormalExitKey) + "=Y"), std::string::npos) << "the exit was a normal one";
}

} // namespace
