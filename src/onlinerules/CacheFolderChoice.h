#pragma once
// The folder a download goes to. The configured cache is used when it is a
// folder this user may read and write, and made when it is missing. A cache
// that cannot be used (a file, a pipe, a device, a link to one of them, a
// folder that cannot be read or written, a folder that cannot be made) is
// never written around in silence: the default folder takes its place, and
// the message says why and names both folders; when the default cannot be
// used either, nothing can be downloaded and the message says so.

#include "platform/core/CString.h"

struct CacheFolderChoice {
    CString folder;        // where downloads go; empty when nowhere
    bool fellBack = false; // `folder` is the default, not the configured cache
    CString message;       // what the user is to be told; empty when all is well
};

CacheFolderChoice ChooseCacheFolder(const CString& configured, const CString& fallback);
