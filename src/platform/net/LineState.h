#pragma once
// The system's network as the internet service sees it (platform code):
// whether the line is up for a host, and the desktop's network settings
// program.

#include "platform/core/CString.h"

#include <vector>

// True when an interface other than loopback is up and running with an
// address, or when `host` is a loopback name or address and the loopback
// interface is up.
bool LineIsUp(const CString& host);

// True for "localhost" and the loopback addresses.
bool IsLoopbackHost(const CString& host);

// The program (an absolute path) and arguments of the first network settings
// program found on the search path; empty when there is none.
std::vector<CString> NetworkSettingsCommand();
