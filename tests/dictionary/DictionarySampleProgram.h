#pragma once
// The fixture of the tests that run the whole program with its dictionary
// tab over the small sample: the settings file that points the program at
// the sample's two discs, the dictionary registered with the shell, and
// the shell's dictionary entries cleared again afterwards. A test's SetUp
// calls WriteSettings first and returns when the test was skipped (the
// small sample is not built); the fixture owns the folder, the message
// recorder and the program.

#include "dictionary/DictionaryRegistration.h"
#include "platform/testseam/TestSeam.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"
#include "support/SampleDiscs.h"

#include "../shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class DictionarySampleProgramTest : public ::testing::Test {
protected:
    // "<program>.ini" in the folder, over the sample's discs; skips the test
    // when the sample's dictionary is missing.
    void WriteSettings(const std::string& program)
    {
        if (SampleDir().empty() || !std::filesystem::exists(SampleDiscOne() + "DICTDEFS.ROM"))
            GTEST_SKIP() << "the small sample is not built";
        folder.Write(program + ".ini", SampleProgramSettings());
    }

    void TearDown() override
    {
        TheShellRegistry().dictionaryTab = nullptr;
        TheShellRegistry().dictionaryEngine = nullptr;
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    TempFolder folder;
    MessageRecorder messages;
    CVTApp app;
};
