#pragma once
// Shared pieces of the toolkit tests: a recorder of message boxes (which
// answers them with OK), temporary folders and the framework's thrown
// exceptions caught as values.

#include "platform/core/Exceptions.h"
#include "platform/ui/ScriptHooks.h"
#include "platform/ui/WinStyles.h"
#include "support/TempFolder.h"

#include <string>
#include <vector>

// Records the texts of message boxes shown while it lives.
class MessageRecorder {
public:
    MessageRecorder()
    {
        MessageBoxHook() = [this](const MessageBoxRequest& request) {
            texts.push_back(request.text.str());
            return IDOK;
        };
    }
    ~MessageRecorder() { MessageBoxHook() = nullptr; }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<std::string> texts;
};

// Runs `action` and returns the cause of the CFileException it throws
// (-1 when it throws none); the exception is deleted.
template <class Action>
int FileExceptionCause(Action&& action, std::string* fileName = nullptr)
{
    try {
        action();
    } catch (CFileException* e) {
        const int cause = e->m_cause;
        if (fileName)
            *fileName = e->m_strFileName.str();
        e->Delete();
        return cause;
    }
    return -1;
}

// TRUE when `action` throws an exception of class T (which is deleted).
template <class T, class Action>
bool Throws(Action&& action)
{
    try {
        action();
    } catch (T* e) {
        e->Delete();
        return true;
    }
    return false;
}
