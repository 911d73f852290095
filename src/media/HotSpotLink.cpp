/*
 * Builds the navigation options for following a hot spot's link.
 */
#include "media/HotSpotLink.h"

OpenOptions HotSpotLinkOptions()
{
    OpenOptions options;
    options.furtherAsMedia = false;
    options.mediaRequest = MediaRequest::PostedReference;
    options.reportRefused = false;
    return options;
}
