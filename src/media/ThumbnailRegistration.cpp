/*
 * Nothing is built here: the stored lambda calls ProgramFiles and makes a new factory each time it
 * runs.
 */
#include "media/ThumbnailRegistration.h"

#include "media/cthbfact.h"
#include "shell/ShellRegistry.h"

void RegisterThumbnails(ShellRegistry& registry)
{
    registry.thumbnailFactory = [] { return std::make_unique<CThumbnailFactory>(CThumbnailFactory::ProgramFiles()); };
}
