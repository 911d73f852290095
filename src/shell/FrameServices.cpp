/*
 * Finds the frame's services by casting a window to CBaseWindow, so a null frame or one of another
 * class gives null.
 */
#include "shell/FrameServices.h"

#include "shell/CBaseWindow.h"
#include "shell/vtapp.h"

CFrameServices::~CFrameServices() = default;

CFrameServices* FrameServicesOf(const CWnd& window, FrameReach reach)
{
    return dynamic_cast<CBaseWindow*>(FrameOf(window, reach));
}

CWnd* ApplicationFrame()
{
    const CVTApp* app = CVTApp::Get();
    return app ? app->GetBaseWindow() : nullptr;
}

CFrameServices* ApplicationFrameServices()
{
    return dynamic_cast<CBaseWindow*>(ApplicationFrame());
}
