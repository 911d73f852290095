#pragma once
// Platform code only: what a menu handle holds.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

#include <memory>
#include <vector>

class CMenu;

struct HMENU__ {
    struct Item {
        UINT flags = 0; // MF_* state and kind bits
        UINT id = 0;
        CString text;
        HMENU popup = nullptr; // owned by this menu
    };
    std::vector<Item> items;
    bool isPopup = false;
    // A popup that belongs to an item of another menu.
    bool inMenu = false;
    // The window whose menu bar this is.
    HWND bar = nullptr;
    // The CMenu object that owns this menu, and the wrapper made by
    // FromHandle for menus no object owns.
    CMenu* owner = nullptr;
    std::unique_ptr<CMenu> wrapper;

    ~HMENU__();
};

struct WindowState;

// Platform code: the window's menu bar shows the menu's current items.
void RefreshMenuBar(HWND window);
// Platform code: opens the menu of the window's bar whose caption
// underlines `key` (its "&" letter, in either case), or the first menu for
// key 0; false when there is none.
bool OpenMenuBarByKey(HWND window, char key);
// Platform code: puts the menu bar at the top of the non-client area.
void PlaceMenuBar(WindowState& state);
