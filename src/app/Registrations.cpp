#include "app/Registrations.h"

#include "article/ArticleRegistration.h"
#include "atlas/AtlasRegistration.h"
#include "browser/BrowserRegistration.h"
#include "dictionary/DictionaryRegistration.h"
#include "media/MediaWindowRegistration.h"
#include "media/MiniArticleRegistration.h"
#include "media/ThumbnailRegistration.h"
#include "online/OnlineRegistration.h"
#include "search/SearchRegistration.h"
#include "shell/ShellRegistry.h"
#include "timeline/TimelineRegistration.h"

void RegisterFeatureSubsystems()
{
    // Each feature subsystem adds its makers to TheShellRegistry() here as
    // it joins the program; the shell's own stand-ins serve the others.
    RegisterArticleViewer(TheShellRegistry());
    RegisterSearch(TheShellRegistry());
    RegisterBrowser(TheShellRegistry());
    RegisterDictionary(TheShellRegistry());
    RegisterThumbnails(TheShellRegistry());
    RegisterAtlas(TheShellRegistry());
    RegisterOnlineServices(TheShellRegistry());
    RegisterMiniArticleView(TheShellRegistry());
    RegisterMediaWindow(TheShellRegistry());
    RegisterTimeline(TheShellRegistry());
}
