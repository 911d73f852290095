#include "online/PlusMessages.h"

#include "platform/ui/Messages.h"

UINT PlusParentNotifyMessage()
{
    static const UINT message = RegisterWindowMessage("VTPPLUS_ParentNotify");
    return message;
}

UINT PlusPromptForUpdateMessage()
{
    static const UINT message = RegisterWindowMessage("VTPLUS_PromptForUpdate");
    return message;
}

UINT PlusOnlineUpdateDoneMessage()
{
    static const UINT message = RegisterWindowMessage("VTPLUS_OnlineUpdateDownloadDone");
    return message;
}

UINT PlusFlagFileDoneMessage()
{
    static const UINT message = RegisterWindowMessage("VTPLUS_FlagFileDownloadDone");
    return message;
}

UINT PlusLoadMiniArticlesMessage()
{
    static const UINT message = RegisterWindowMessage("VTPLUS_LoadMiniArticleListbox");
    return message;
}

UINT UpdateFlagFileMessage()
{
    static const UINT message = RegisterWindowMessage("VTUpdateFlagFile");
    return message;
}
