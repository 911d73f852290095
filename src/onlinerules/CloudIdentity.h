#pragma once
// The installation's identity for the online service: a random token made
// once and kept in the profile ("Online"/"Token"), whose file is then made
// readable by its owner only. It is never logged or shown.

#include "platform/core/CString.h"

CString InstallationIdentity();
