#pragma once
// The pages of the program's help and the context ids that lead to them.
// A window's context id is 0x20000 plus its main-window or tab id.

#include "platform/core/Types.h"

#include <span>

inline constexpr DWORD kHelpContextBase = 0x20000;

struct HelpTopic {
    DWORD context; // 0 for pages reached only from other pages
    const char* page;
};

// Every page of the help, the index first.
std::span<const HelpTopic> HelpTopics();

inline constexpr const char* kHelpIndexPage = "index.html";

// The page of a context id, or nullptr when the help has no page for it.
const char* HelpPageForContext(DWORD context);
