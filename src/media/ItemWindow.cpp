#include "media/ItemWindow.h"

#include "content/mediakind.h"
#include "shell/ShellIds.h"

int WindowShowingKind(int type)
{
    switch (type) {
    case MEDIA_ARTICLE:
    case MEDIA_TABLE: return IDW_ARTICLE;
    case MEDIA_MAP: return IDW_ATLAS;
    default: return IsSingleMediaKind(type) ? IDW_MEDIA : 0;
    }
}
