#pragma once
// Starts the program's application object as the framework does once its
// program path is set: the start-up itself, a first idle pass and the
// messages these posted; and ends it as the user's closing does. For the tests that run the program whole over the
// small sample (they run inside the Qt application, QT_APPLICATION).

#include "platform/testseam/TestSeam.h"
#include "shell/CBaseWindow.h"
#include "shell/vtapp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The started program's frame, its program path already set; null, with a
// test failure that names the first message shown, when the start-up
// failed.
inline CBaseWindow* StartProgram(CVTApp& app, const std::vector<std::string>& shown)
{
    const BOOL started = app.InitInstance();
    EXPECT_TRUE(started) << (shown.empty() ? "" : shown.front());
    if (!started)
        return nullptr;
    app.OnIdle(0);
    uitest::ProcessMessages();
    CBaseWindow* frame = app.GetBaseWindow();
    EXPECT_NE(frame, nullptr);
    return frame;
}

// The same, setting the program path first.
inline CBaseWindow* StartProgram(CVTApp& app, const std::string& programPath, const std::vector<std::string>& shown)
{
    app.SetProgramPath(programPath.c_str());
    return StartProgram(app, shown);
}

// Closes the frame as the user does, lets the messages it posted run, and
// ends the application; what the application's end returned.
inline int EndProgram(CVTApp& app, CBaseWindow* frame)
{
    frame->SendMessage(WM_CLOSE);
    uitest::ProcessMessages();
    return app.ExitInstance();
}
