#pragma once
// Opening web addresses in the user's browser.

#include "platform/core/CString.h"

enum class WebOpenResult {
    Opened,  // the desktop took the address
    Refused, // not a well-formed http or https address: nothing was started
    Failed,  // well formed, but the desktop could not show it
};

// True for a well-formed absolute "http://" or "https://" address with a host
// and without user name or password, at most 4096 characters, without blanks
// or control characters. Blanks around the address are ignored.
bool IsOpenableWebAddress(const CString& address);

// Checks the address and hands it to the desktop's browser (never a shell).
WebOpenResult OpenWebAddress(const CString& address);
