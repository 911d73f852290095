#pragma once
// The registered messages of the Plus window and its children, registered
// by name at program start.
//
// "VTPPLUS_ParentNotify" from a child to the Plus window: wParam 1 a list
// page closed itself (lParam 0), 2 a calendar day was chosen (lParam the
// day), 3 a list page item was double-clicked (lParam the offset of its
// "flag.upd" record). The others the window posts to itself.

#include "platform/ui/WinTypes.h"

enum PlusNotifyCode : WPARAM {
    kPlusPageClosed = 1,
    kPlusDayChosen = 2,
    kPlusItemOpened = 3,
};

UINT PlusParentNotifyMessage();
UINT PlusPromptForUpdateMessage();
UINT PlusOnlineUpdateDoneMessage();
UINT PlusFlagFileDoneMessage();
UINT PlusLoadMiniArticlesMessage();
UINT UpdateFlagFileMessage();
