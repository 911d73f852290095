/*
 * Announces the change synchronously, so the windows have handled the message before the factory
 * rebuilds its index; a factory of another type is passed over.
 */
#include "online/FlagFileChange.h"

#include "media/cthbfact.h"
#include "online/PlusMessages.h"
#include "platform/ui/CWnd.h"
#include "shell/vtapp.h"

void AnnounceFlagFileChange(CWnd& frame)
{
    frame.SendMessage(UpdateFlagFileMessage(), 0, 0);
    frame.SendMessageToDescendants(UpdateFlagFileMessage(), 0, 0, TRUE);
    if (const CVTApp* app = CVTApp::Get()) {
        if (auto* factory = dynamic_cast<CThumbnailFactory*>(app->GetThumbnailFactory()))
            factory->BuildFlagIndex();
    }
}
