#pragma once
// When the frame's menu items are enabled and ticked: one rule per command
// over what the frame knows at the moment the menu opens. Commands without
// a rule here are always enabled.

#include "platform/core/CString.h"

#include <optional>

// Menu commands of "VtMenu".
inline constexpr UINT ID_FILE_PRINT = 9001;
inline constexpr UINT ID_FILE_PRINT_SETUP = 9002;
inline constexpr UINT ID_FILE_EXIT = 9003;
inline constexpr UINT ID_EDIT_COPY = 9004;
inline constexpr UINT ID_EDIT_FIND = 9007;
inline constexpr UINT ID_EDIT_FIND_NEXT = 9008;
inline constexpr UINT ID_ONLINE_CONNECT = 9010;
inline constexpr UINT ID_ONLINE_DISCONNECT = 9011;
inline constexpr UINT ID_ONLINE_CONFIGURE = 9013;
inline constexpr UINT ID_TOOLS_HISTORY = 9014;
inline constexpr UINT ID_TOOLS_STICKY_LIST = 9016;
inline constexpr UINT ID_TOOLS_CLEAR_ALL_MARKS = 9017;
inline constexpr UINT ID_HELP_ABOUT = 9020;
inline constexpr UINT ID_ONLINE_DELETE_DOWNLOADS = 40021;
inline constexpr UINT ID_EDIT_PREFERENCES = 40035;
inline constexpr UINT ID_TOOLS_NOTEPAD = 40036;
inline constexpr UINT ID_TOOLS_CLEAR_ARTICLE_MARKS = 40037;
inline constexpr UINT ID_HELP_INDEX = 57671;

struct MenuContext {
    int currentWindow = 0;            // main-window id of the current window; 0 none
    bool canPrint = false;            // the current window's CanPrint
    int articleCopy = 0;              // the frame's article-copy flag
    bool windowAllowsCopy = false;    // the current window's copy update (other windows)
    CString locked;                   // preference "LOCKED"
    bool articleHighlights = false;   // the article window has highlights
    bool onlineActive = false;
    bool onlineConnected = false;
    bool cannotConnect = false;
    bool cannotDisconnect = false;
};

struct MenuItemState {
    bool enabled = true;
    std::optional<bool> checked; // none: the rule leaves the tick mark alone
};

MenuItemState MenuItemRule(UINT command, const MenuContext& context);

class CCloudBase;

// Fills the online part of the context from the online service manager
// (none: online services are off).
void ReadOnlineState(CCloudBase* cloud, MenuContext& context);
