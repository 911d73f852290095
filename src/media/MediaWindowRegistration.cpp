#include "media/MediaWindowRegistration.h"

#include "content/cref.h"
#include "content/creflst.h"
#include "media/CMedRef.h"
#include "shell/ShellRegistry.h"

void RegisterMediaWindow(ShellRegistry& registry)
{
    registry.mediaEntry = [](const CReference& reference, const CReferenceList* media, int selected) {
        return std::unique_ptr<CHistoryItem>(std::make_unique<MediaPositionEntry>(&reference, media, selected));
    };
}
