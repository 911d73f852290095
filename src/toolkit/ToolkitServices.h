#pragma once
// What the toolkit needs of the application shell: the two palettes the
// application builds at start-up, the feature main window now shown, and a
// place to note problems that need no answer from the user. The toolkit
// never calls the shell directly; the application registers its
// implementation at start-up (tests register fakes). Until then the
// defaults answer with no palettes and no main window, and notes go to
// standard error.

#include "platform/core/CString.h"

class CPalette;
class CWnd;

class CToolkitServices {
public:
    virtual ~CToolkitServices();

    // The interface palette (74 entries) and the second palette (256
    // entries); both live for the whole run. Null when there is none.
    virtual CPalette* GetAppPalette();
    virtual CPalette* GetSecondPalette();
    // The feature main window now shown; null when there is none.
    virtual CWnd* GetCurrentMainWindow();
    // A problem the program works around without asking the user.
    virtual void LogProblem(const CString& text);
};

// The registered services, or the default ones.
CToolkitServices& ToolkitServices();
// Registers the services the toolkit uses from now on (not owned; null
// returns to the default ones).
void RegisterToolkitServices(CToolkitServices* services);
