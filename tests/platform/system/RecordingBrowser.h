#pragma once
// A stand-in for the desktop's browser in the tests: while it lives, the
// system services' browser records every address it is asked to show and
// answers `answer` (true: the desktop took it); the actions installed
// before come back when it goes. It replaces the whole set of desktop
// actions, so the other actions do nothing meanwhile. Not const: showing an
// address changes it.

#include "platform/system/SystemHooks.h"

#include <vector>

class RecordingBrowser {
public:
    explicit RecordingBrowser(bool answer = true) : m_installed(Recording(answer)) {}

    // The addresses shown, in order.
    std::vector<CString> opened;

private:
    SystemHooks Recording(bool answer)
    {
        SystemHooks hooks;
        hooks.openBrowser = [this, answer](const CString& address) {
            opened.push_back(address);
            return answer;
        };
        return hooks;
    }

    ScopedSystemHooks m_installed;
};
