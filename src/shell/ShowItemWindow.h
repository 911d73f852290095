#pragma once
// Which main window shows an item that a feature window opens by posting
// VTM_SHOWITEM to the frame: the article window for articles and tables,
// the atlas for maps. Any other type gives 0: media items go to the media
// window with a Go Back entry of their own (VTM_SHOWMEDIA), and an unknown
// type is the caller's to report.

#include "content/mediakind.h"
#include "shell/rules/ShellIds.h"

inline constexpr int ShowItemWindowOf(int type)
{
    if (type == MEDIA_ARTICLE || type == MEDIA_TABLE)
        return IDW_ARTICLE;
    if (type == MEDIA_MAP)
        return IDW_ATLAS;
    return 0;
}
