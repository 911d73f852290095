/*
 * Builds the link between the online service manager and the running program: a set of callbacks
 * that look up the application or its frame at each call.
 */
#include "online/CloudEnvironment.h"

#include "shell/FrameServices.h"
#include "shell/cstatwin.h"
#include "shell/vtapp.h"

CloudEnvironment AppCloudEnvironment()
{
    CloudEnvironment environment;
    environment.downloadDir = [] {
        // Looked up anew on each call and not captured; without an application object the folder
        // is an empty string.
        CVTApp* app = CVTApp::Get();
        return app ? app->GetDownloadDir() : CString();
    };
    environment.setDownloadDir = [](const CString& folder) {
        if (CVTApp* app = CVTApp::Get())
            app->SetDownloadDir(folder);
    };
    environment.defaultDownloadDir = [] {
        CVTApp* app = CVTApp::Get();
        return app ? app->GetDefaultDownloadDir() : CString();
    };
    environment.frame = [] { return ApplicationFrame(); };
    environment.statusLine = []() -> CWnd* {
        CFrameServices* frame = ApplicationFrameServices();
        return frame ? static_cast<CWnd*>(frame->GetStatusWin()) : nullptr;
    };
    return environment;
}
