/*
 * Connects the media window to the shell by filling slots in the registry. Nothing is created
 * here: the window and the Go Back entry are made, and the movie service started or stopped, when
 * a slot is called.
 */
#include "media/MediaWindowRegistration.h"

#include "content/cref.h"
#include "content/creflst.h"
#include "media/CMERSMWN.h"
#include "media/CMedRef.h"
#include "media/cqtwin.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"

void RegisterMediaWindow(ShellRegistry& registry)
{
    registry.mainWindows[IDW_MEDIA] = [] { return std::unique_ptr<CVTMainWin>(std::make_unique<CMediaResourceMainWin>()); };
    registry.mediaEntry = [](const CReference& reference, const CReferenceList* media, int selected) {
        return std::unique_ptr<CHistoryItem>(std::make_unique<MediaPositionEntry>(&reference, media, selected));
    };
    registry.startUpQuickTime = [] {
        CQTWin::StartUpQuickTime();
        return 0;
    };
    registry.shutDownQuickTime = &CQTWin::ShutDownQuickTime;
}
