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
class QAction;
class QMenuBar;
class QStyle;

// Platform code: the Qt property of a menu bar's action that holds its
// command id, by which the test seam finds an item.
inline constexpr const char* kMenuCommandProperty = "vtCommand";

// Platform code: the window's menu bar shows the menu's current items.
void RefreshMenuBar(HWND window);
// Platform code: opens the bar's menu of `item` with its first item that
// can be chosen highlighted, as a menu opened from the keyboard is.
void OpenMenuOfBar(QMenuBar& bar, QAction& item);
// Platform code: opens the menu of the window's bar whose caption
// underlines `key` (its "&" letter, in either case), or the first menu for
// key 0; false when there is none.
bool OpenMenuBarByKey(HWND window, char key);
// Platform code: selects the window's bar for the keyboard, as Alt pressed
// and released on its own does: its first menu is highlighted; while it is
// selected, MenuBarSelectionTakesKey takes the keys. False when the window
// has no bar.
bool SelectMenuBarByKeyboard(HWND window);
// Platform code: the keys of a selected bar, before they reach any window.
// A letter opens the menu it underlines (a beep when none does), Left and
// Right move the highlight, Down, Up, Enter and Space open the highlighted
// menu, Esc and Alt end the selection, Shift is kept for a letter; any other
// key ends it and goes on.
// True when the key was the bar's.
bool MenuBarSelectionTakesKey(HWND focusTopLevel, UINT virtualKey, bool down);
// Platform code: a mouse press ends the selection.
void EndMenuBarSelection();
// Platform code: the style menu bars are drawn with, which shows the
// keyboard's selection.
QStyle* MenuBarDrawing();
// Platform code: puts the menu bar at the top of the non-client area.
void PlaceMenuBar(WindowState& state);
