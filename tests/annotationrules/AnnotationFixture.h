/*
 * Gives a test its own folder, profile and message recorder, so that the stores run without
 * touching the user's files or showing a box. SetUp points the global services and profile at the
 * test's objects, and TearDown puts the profile back and withdraws the services. Tests write or
 * read files through the helpers and collect the messages with TakeMessages.
 */
#pragma once
// A fresh folder as the program folder, the program's profile inside it,
// and services that record every message box instead of showing it.

#include "annotationrules/AnnotationServices.h"
#include "platform/core/Profile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

struct ShownMessage {
    std::string text;
    AnnotationIcon icon;
};

class RecordingServices : public CAnnotationServices {
public:
    CString GetAppDir() override { return appDir; }
    void ShowMessage(const CString& text, AnnotationIcon icon) override { messages.push_back({text.str(), icon}); }

    CString appDir;
    std::vector<ShownMessage> messages;
};

// Bytes given as numbers, for the fixed parts of a file.
inline std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    // The cast keeps the low eight bits: 0xFF becomes the single byte FF.
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

class AnnotationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The trailing slash matters: the stores' paths are expected as root, slash, file name.
        services.appDir = CString(root + "/");
        RegisterAnnotationServices(&services);
        // Read before SetPath replaces it, or TearDown would have nothing to go back to.
        savedProfile = AfxGetAppProfile().GetPath();
        AfxGetAppProfile().SetPath(Path("vt.ini").c_str());
    }
    // Runs after the locals of the test body are destroyed, so a store made there can still save
    // and report through the services.
    void TearDown() override
    {
        AfxGetAppProfile().SetPath(savedProfile);
        RegisterAnnotationServices(nullptr);
    }

    std::string Path(const std::string& relative) const { return folder.File(relative); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(Path(relative)); }
    void Write(const std::string& relative, const std::string& bytes) const { folder.Write(relative, bytes); }
    std::string Read(const std::string& relative) const { return folder.Read(relative); }
    void SetNoteFolder(const std::string& value) const
    {
        // Goes to vt.ini in the test folder, and applies to stores made after the call.
        AfxGetAppProfile().WriteProfileString("Veltrane Multimedia Encyclopedia 1997", "SNL", value.c_str());
    }
    // The texts of the messages shown so far, and forgets them.
    std::vector<std::string> TakeMessages()
    {
        // Only the texts are returned; a test of the icons has to look at services.messages before
        // calling this.
        std::vector<std::string> texts;
        for (const ShownMessage& message : services.messages)
            texts.push_back(message.text);
        services.messages.clear();
        return texts;
    }

    // Declared before root, whose initialiser calls folder.Path(): members are initialised in this
    // order.
    TempFolder folder;
    const std::string root = folder.Path();
    RecordingServices services;
    CString savedProfile;
};

inline const std::string kStickyDamaged =
    "The Sticky Note File has become corrupted.\nYou may have lost the sticky notes in the file!";
// Ends where the error number goes, so a test appends it, as in kStickyOpenFailure + "3".
inline const std::string kStickyOpenFailure = "Unable to open sticky note file.\n Error Number = ";
inline const std::string kHiliteDamaged =
    "The Hilite file has become corrupted.\nYou may have lost the highlighter marks data in the file!";
inline const std::string kHiliteOpenFailure = "Unable to open hilite file.\n Error Number = ";
