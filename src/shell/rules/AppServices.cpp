/*
 * Releases the services in a fixed order; a repeated call finds null pointers and does nothing.
 */
#include "shell/rules/AppServices.h"

void CAppServices::ShutDown()
{
    cloud.reset();
    thumbnailFactory.reset();
    linkManager.reset();
    referenceFactory.reset();
    if (dictionaryEngine && dictionaryEngine->IsIndexOpen())
        dictionaryEngine->CloseIndex();
    dictionaryEngine.reset();
    stickyNotes.reset();
}
