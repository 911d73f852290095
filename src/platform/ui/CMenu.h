#pragma once
// CMenu: a menu bar or popup menu: items with command ids, text ("&File",
// "&Print...\tCtrl+P"), separators, popups, and their grayed and checked
// states. A window's menu bar is shown above its client area; before a
// popup opens its owner gets WM_INITMENUPOPUP (where the frame asks the
// command update of every item), and a chosen item posts WM_COMMAND.

#include "platform/core/CString.h"
#include "platform/core/CObject.h"
#include "platform/ui/WinTypes.h"

#include <vector>

class CWnd;
struct MenuTemplateItem;

inline constexpr UINT MF_INSERT = 0x0000;
inline constexpr UINT MF_CHANGE = 0x0080;
inline constexpr UINT MF_APPEND = 0x0100;
inline constexpr UINT MF_DELETE = 0x0200;
inline constexpr UINT MF_REMOVE = 0x1000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_DEFAULT = 0x1000;
inline constexpr UINT MF_RIGHTJUSTIFY = 0x4000;

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    // The object that owns a handle, or a wrapper that lives as long as the
    // menu does.
    static CMenu* FromHandle(HMENU menu);

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // A menu resource (Resources.h); only numeric names are found.
    BOOL LoadMenu(UINT resourceId);
    BOOL LoadMenu(LPCTSTR resourceName);
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
    // The previous state (MF_ENABLED/MF_GRAYED ...; -1 when there is no item).
    UINT EnableMenuItem(UINT idOrPosition, UINT flags);
    UINT CheckMenuItem(UINT idOrPosition, UINT flags);
    int GetMenuItemCount() const;
    // -1 for a popup, 0 for a separator.
    UINT GetMenuItemID(int position) const;
    // The item's flags (MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR ...),
    // or -1 when there is no such item.
    UINT GetMenuState(UINT idOrPosition, UINT flags) const;
    // The popup at the position, or null.
    CMenu* GetSubMenu(int position) const;
    // The item's text with its "&" marks (MF_BYCOMMAND or MF_BYPOSITION);
    // its length, 0 with an empty text when there is no such item.
    int GetMenuString(UINT idOrPosition, CString& text, UINT flags) const;

    // Platform code: fills the menu from a menu resource's items.
    BOOL LoadFromTemplate(const std::vector<MenuTemplateItem>& items);

private:
    bool m_wrapper = false;
    friend struct HMENU__;
};
