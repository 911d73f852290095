/*
 * Maps a reference type to a window id, falling back to the media window when the shell's own
 * mapping gives 0.
 */
#include "media/ItemWindow.h"

#include "content/mediakind.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShowItemWindow.h"

int WindowShowingKind(int type)
{
    if (const int window = ShowItemWindowOf(type))
        return window;
    return IsSingleMediaKind(type) ? IDW_MEDIA : 0;
}
