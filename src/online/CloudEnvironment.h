#pragma once
// CloudEnvironment: what the online service manager needs of the
// application: the download folder (read, stored, and its default), the
// frame that owns the progress dialogs, and the window whose rectangle the
// progress strip covers. The program fills it from the application object
// (AppCloudEnvironment); tests fill it with their own folders and windows.

#include "platform/core/CString.h"

#include <functional>

class CWnd;

struct CloudEnvironment {
    std::function<CString()> downloadDir;          // ends in a separator
    std::function<void(const CString&)> setDownloadDir;
    std::function<CString()> defaultDownloadDir;   // ends in a separator
    std::function<CWnd*()> frame;                  // owner of the dialogs; may be null
    std::function<CWnd*()> statusLine;             // the strip the progress covers; may be null
};

// The environment of the running program, from the application object.
CloudEnvironment AppCloudEnvironment();
