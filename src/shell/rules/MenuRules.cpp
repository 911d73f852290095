/*
 * Works out menu item states from a MenuContext, whose online fields ReadOnlineState fills
 * beforehand.
 */
#include "shell/rules/MenuRules.h"

#include "shell/rules/CloudBase.h"
#include "shell/rules/ShellIds.h"

MenuItemState MenuItemRule(UINT command, const MenuContext& context)
{
    switch (command) {
    case ID_FILE_PRINT:
        return {context.canPrint, std::nullopt};
    case ID_EDIT_COPY:
        // The article window goes by its own flag, which must be exactly 1; other windows answer
        // for themselves.
        return {context.currentWindow == IDW_ARTICLE ? context.articleCopy == 1 : context.windowAllowsCopy,
                std::nullopt};
    case ID_EDIT_PREFERENCES:
        // "y" or "Y" disables the item; an empty value leaves it enabled.
        return {context.locked.CompareNoCase("y") != 0, std::nullopt};
    case ID_TOOLS_CLEAR_ARTICLE_MARKS:
        return {context.articleHighlights, std::nullopt};
    case ID_ONLINE_CONNECT:
        if (!context.onlineActive || context.cannotConnect)
            return {false, false};
        return {true, context.onlineConnected};
    case ID_ONLINE_DISCONNECT:
        if (!context.onlineActive || context.cannotDisconnect)
            return {false, false};
        return {true, !context.onlineConnected};
    default:
        return {true, std::nullopt};
    }
}

void ReadOnlineState(CCloudBase* cloud, MenuContext& context)
{
    // Without an active service the other three fields keep their old values, which does no harm
    // because both online rules test onlineActive first.
    context.onlineActive = cloud && cloud->IsActive() != FALSE;
    if (!context.onlineActive)
        return;
    context.onlineConnected = cloud->IsConnected() != FALSE;
    context.cannotConnect = cloud->CannotConnect() != FALSE;
    context.cannotDisconnect = cloud->CannotDisconnect() != FALSE;
}
