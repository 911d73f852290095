#pragma once
// The profile and disc fakes of the shell's tests: the program's profile
// pointed at a file in a temporary folder, a fake list of drives and
// scripted disc prompts.

#include "platform/core/DialogAnswers.h"
#include "platform/core/Profile.h"
#include "shell/rules/DiscLocator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// Points the program's profile at "vt97.ini" in a folder for the test's
// lifetime.
class ProfileScope {
public:
    explicit ProfileScope(const TempFolder& folder) : m_saved(AfxGetAppProfile().GetPath())
    {
        AfxGetAppProfile().SetPath(folder.File("vt97.ini").c_str());
    }
    ~ProfileScope() { AfxGetAppProfile().SetPath(m_saved); }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

    void Set(const char* section, const char* key, const char* value) const
    {
        AfxGetAppProfile().WriteProfileString(section, key, value);
    }
    CString Get(const char* section, const char* key) const
    {
        return AfxGetAppProfile().GetProfileString(section, key, "");
    }

private:
    CString m_saved;
};

// Drives given by the test. A drive is found by its mount point or device;
// a path lies on the drive whose mount point begins it.
class FakeVolumes : public CDiscVolumes {
public:
    DiscDrive& AddOptical(const char* device, const char* root, const char* label)
    {
        DiscDrive drive;
        drive.device = device;
        drive.root = root;
        drive.label = label;
        drive.optical = true;
        drive.readable = root[0] != '\0';
        drives.push_back(drive);
        return drives.back();
    }
    DiscDrive& AddHardDisk(const char* device, const char* root)
    {
        DiscDrive& drive = AddOptical(device, root, "");
        drive.optical = false;
        return drive;
    }
    // The disc in the drive changes: a new label at a new mount point.
    void Insert(const char* device, const char* root, const char* label)
    {
        for (DiscDrive& drive : drives) {
            if (drive.device == device) {
                drive.root = root;
                drive.label = label;
                drive.readable = root[0] != '\0';
            }
        }
    }

    std::vector<DiscDrive> ListDrives() override { return drives; }
    std::optional<DiscDrive> FindDrive(const CString& rootOrDevice) override
    {
        for (const DiscDrive& drive : drives) {
            const bool byRoot = !drive.root.IsEmpty() && drive.root == WithFinalSeparator(rootOrDevice);
            if (byRoot || drive.device == rootOrDevice)
                return drive;
        }
        return std::nullopt;
    }
    std::optional<DiscDrive> DriveOf(const CString& path) override
    {
        std::optional<DiscDrive> best;
        for (const DiscDrive& drive : drives) {
            if (!drive.root.IsEmpty() && path.Left(drive.root.GetLength()) == drive.root &&
                (!best || drive.root.GetLength() > best->root.GetLength()))
                best = drive;
        }
        return best;
    }
    BOOL AddStandInFolder(const CString&) override { return FALSE; }
    BOOL Eject(const DiscDrive& drive) override
    {
        ejected.push_back(drive.device.str());
        return TRUE;
    }

    std::vector<DiscDrive> drives;
    std::vector<std::string> ejected;
};

// Answers the insert prompts from a script (IDCANCEL when it runs out) and
// the Preferences dialog with IDCANCEL, recording both.
class ScriptedPrompts : public CDiscPrompts {
public:
    int AskForDisc(const CString& text) override
    {
        asked.push_back(text.str());
        if (answers.empty())
            return IDCANCEL;
        const int answer = answers.front();
        answers.pop_front();
        if (onAnswer)
            onAnswer(answer);
        return answer;
    }
    int RunPreferences() override
    {
        ++preferences;
        return preferencesAnswer;
    }

    std::deque<int> answers;
    std::function<void(int)> onAnswer;
    std::vector<std::string> asked;
    int preferences = 0;
    int preferencesAnswer = IDCANCEL;
};
