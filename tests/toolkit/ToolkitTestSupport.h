#pragma once
// Shared pieces of the toolkit tests: a recorder of message boxes (which
// answers them with OK), temporary files, and the framework's thrown
// exceptions caught as values.

#include "platform/core/Exceptions.h"
#include "platform/ui/ScriptHooks.h"
#include "platform/ui/WinStyles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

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

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder()
    {
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("vt_toolkit_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(std::string_view name) const { return (m_path / name).string(); }
    std::string Write(std::string_view name, std::string_view bytes) const
    {
        const std::string path = File(name);
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string Write(std::string_view name, const std::vector<std::uint8_t>& bytes) const
    {
        return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

private:
    std::filesystem::path m_path;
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
