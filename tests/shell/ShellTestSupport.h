#pragma once
// Shared pieces of the shell tests: the profile and disc fakes of the
// shell's rules and a recorder of message boxes.

#include "platform/ui/ScriptHooks.h"
#include "platform/ui/WinStyles.h"
#include "shell/rules/ProfileAndDiscFakes.h"

#include <string>
#include <vector>

// Records the texts of message boxes while it lives; answers OK, or for a
// box with OK and Cancel the answer set.
class MessageRecorder {
public:
    MessageRecorder()
    {
        MessageBoxHook() = [this](const MessageBoxRequest& request) {
            texts.push_back(request.text.str());
            return (request.type & 0x0F) == MB_OKCANCEL ? okCancelAnswer : IDOK;
        };
    }
    ~MessageRecorder() { MessageBoxHook() = nullptr; }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<std::string> texts;
    int okCancelAnswer = IDCANCEL;
};
