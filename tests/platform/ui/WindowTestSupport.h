#pragma once
// Test support for the window layer: the Qt application, a fixture that
// leaves no window, message or script behind, and a window that records
// the messages it gets.

#include "platform/ui/CWnd.h"
#include "platform/ui/Messages.h"
#include "platform/testseam/TestSeam.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace window_test {

inline void EnsureApplication()
{
    uitest::EnsureApplication("vt_platform_ui_tests");
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
    void TearDown() override
    {
        uitest::SetMessageBoxResponder(nullptr);
        uitest::SetModalDialogHandler(nullptr);
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }
};

// A window that records every message reaching its window procedure, and
// can be given a reaction to one.
class RecorderWnd : public CWnd {
public:
    struct Entry {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    ~RecorderWnd() override { DestroyWindow(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        log.push_back({message, wParam, lParam});
        if (onMessage)
            if (LRESULT result = 0; onMessage(message, wParam, lParam, result))
                return result;
        return CWnd::WindowProc(message, wParam, lParam);
    }

    // Child at a rectangle of the parent's client area.
    BOOL CreateChild(CWnd* parent, const RECT& rect, UINT id = 1, DWORD style = WS_VISIBLE, LPCTSTR cls = nullptr)
    {
        return CreateEx(0, cls, "child", WS_CHILD | style, rect, parent, id);
    }
    // A frameless top-level window at a screen rectangle.
    BOOL CreateTop(const RECT& rect, DWORD style = WS_VISIBLE, LPCTSTR cls = nullptr)
    {
        return CreateEx(0, cls, "top", WS_POPUP | style, rect, nullptr, 0);
    }

    std::vector<Entry> Of(UINT message) const
    {
        std::vector<Entry> found;
        std::copy_if(log.begin(), log.end(), std::back_inserter(found), [message](const Entry& e) { return e.message == message; });
        return found;
    }
    std::vector<UINT> Messages() const
    {
        std::vector<UINT> ids;
        for (const Entry& e : log)
            ids.push_back(e.message);
        return ids;
    }

    std::vector<Entry> log;
    // Answers TRUE (with `result`) to take a message over.
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> onMessage;
};

// An application's main window, made with new: it deletes itself once
// destroyed, as the program's frame does.
class MainWnd : public RecorderWnd {
protected:
    void PostNcDestroy() override { delete this; }
};

} // namespace window_test
