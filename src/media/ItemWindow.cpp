#include "media/ItemWindow.h"

#include "content/mediakind.h"
#include "shell/ShellIds.h"

int WindowShowingKind(int type)
{
    switch (type) {
    case MEDIA_ARTICLE:
    case MEDIA_TABLE: return IDW_ARTICLE;
    case MEDIA_MAP: return IDW_ATLAS;
    case MEDIA_ANIMATION:
    case MEDIA_VIDEO:
    case MEDIA_PICTURE:
    case MEDIA_PICTUREANDSOUND:
    case MEDIA_SIMULATION:
    case MEDIA_QTVR:
    case MEDIA_SOUND: return IDW_MEDIA;
    default: return 0;
    }
}
