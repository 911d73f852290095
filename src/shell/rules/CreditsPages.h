#pragma once
// The two pages of the credits window, simplified-HTML files looked for
// first in the program's folder and then in disc 1's data folder.

#include "platform/core/CString.h"

#include <optional>

inline constexpr const char* kCreditsPageFile = "ve97crd.htm";
inline constexpr const char* kAcknowledgmentsPageFile = "ve97ack.htm";

// The bytes of the page from the first folder that holds a readable copy;
// none when neither does.
std::optional<CString> ReadCreditsPage(const char* fileName, const CString& programFolder,
                                       const CString& discFolder);
// The whole file, read-only; none when it cannot be opened or read.
std::optional<CString> ReadWholeFile(const CString& path);
