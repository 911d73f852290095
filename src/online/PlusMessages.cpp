/*
 * Gives each message name its number, registered with Windows on the function's first call and
 * kept in a static from then on. Windows returns the same number for the same name throughout a
 * session, so sender and receiver need to share only the name. The numbers are not compile-time
 * constants.
 */
#include "online/PlusMessages.h"

#include "content/WindowProtocol.h"
#include "platform/ui/Messages.h"

UINT PlusParentNotifyMessage()
{
    static const UINT message = RegisterWindowMessage(kPlusParentNotifyMessage);
    return message;
}

UINT PlusPromptForUpdateMessage()
{
    static const UINT message = RegisterWindowMessage(kPlusPromptForUpdateMessage);
    return message;
}

UINT PlusOnlineUpdateDoneMessage()
{
    static const UINT message = RegisterWindowMessage(kPlusOnlineUpdateDoneMessage);
    return message;
}

UINT PlusFlagFileDoneMessage()
{
    static const UINT message = RegisterWindowMessage(kPlusFlagFileDoneMessage);
    return message;
}

UINT PlusLoadMiniArticlesMessage()
{
    static const UINT message = RegisterWindowMessage(kPlusLoadMiniArticlesMessage);
    return message;
}

UINT UpdateFlagFileMessage()
{
    static const UINT message = RegisterWindowMessage(kUpdateFlagFileMessage);
    return message;
}
