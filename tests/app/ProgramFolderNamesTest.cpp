// The program itself started from a folder whose name the code page cannot
// hold, with such a home folder: it finds the profile beside it (so it finds
// the discs the profile names instead of asking for a disc), keeps the
// user's files there, and makes no folder under a mangled name.

#include "support/ProgramName.h"
#include "support/SampleDiscs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// "李 中文" and "Ёлка дом", as the system gives them.
constexpr const char* kProgramFolder = "\xE6\x9D\x8E \xE4\xB8\xAD\xE6\x96\x87/prog";
constexpr const char* kHomeFolder = "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 \xD0\xB4\xD0\xBE\xD0\xBC";

bool HasMangledName(const fs::path& root)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().find('?') != std::string::npos)
            return true;
    return false;
}

// This process's environment with HOME replaced, no configuration folder of
// its own and no screen.
std::vector<std::string> ChildEnvironment(const std::string& home)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "QT_QPA_PLATFORM")
            variables.push_back(variable);
    }
    variables.push_back("HOME=" + home);
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

TEST(ProgramFolderNamesTest, AProgramInAFolderOfAnotherScriptOpensOnTheDiscsItsProfileNames)
{
    if (SampleDir().empty() || !fs::exists(SampleDiscOne() + "VT.DAT"))
        GTEST_SKIP() << "the small sample is not built";
    TempFolder folder;
    const std::string name = ProgramNameOfThisProcess("vt97names");
    const std::string programFolder = folder.File(kProgramFolder) + "/";
    const std::string home = folder.File(kHomeFolder);
    fs::create_directories(programFolder);
    fs::create_directories(home);
    fs::copy_file(VT_PROGRAM, programFolder + name);
    for (const char* file : {"TOP50.DAT", "TITLELNK.DAT", "firstln.dat"})
        fs::copy_file(SampleDir() + "/program/" + file, programFolder + file);
    const std::string profile = std::string(kProgramFolder) + "/" + name + ".ini";
    folder.Write(profile, SampleProgramSettings());

    std::string program = programFolder + name;
    std::vector<std::string> variables = ChildEnvironment(home);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    // The program on its discs indexes the first lines of the articles in
    // its user files' folder as soon as it has found its discs; one that
    // missed its profile asks for a disc instead and makes its folders
    // elsewhere.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool ended = false;
    while (std::chrono::steady_clock::now() < deadline && !fs::exists(programFolder + "firstln.ndx") &&
           !HasMangledName(folder.Dir())) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    EXPECT_FALSE(ended) << "the program ended by itself";
    EXPECT_TRUE(fs::exists(programFolder + "firstln.ndx")) << "the user files live beside the program";
    EXPECT_FALSE(fs::exists(home + "/.config")) << "nothing went to the home's configuration folder";
    EXPECT_FALSE(HasMangledName(folder.Dir()));
}

} // namespace
