#pragma once
// The help window: pages of the program's own help, an index and one page
// per window, shown in a window of their own with Contents, Back and Forward.

#include "platform/core/CString.h"

#include <memory>

// Help commands with the framework's values.
inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_CONTENTS = 0x0003;
inline constexpr UINT HELP_FINDER = 0x000B;

class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // Opens the window (or brings it forward) at the index page.
    void ShowIndex();
    // Opens the page of a context id; an id the help has no page for shows the index.
    void ShowContext(DWORD context);
    // Closes the window.
    void Close();

    // The framework's help call: HELP_CONTEXT shows `data`'s page, HELP_INDEX,
    // HELP_CONTENTS and HELP_FINDER the index, HELP_QUIT closes. FALSE for other commands.
    BOOL WinHelp(DWORD data, UINT command);

    bool IsOpen() const;
    // File name of the page on show ("atlas.html"); empty when closed.
    CString CurrentPage() const;
    // Title of the page on show.
    CString CurrentTitle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
