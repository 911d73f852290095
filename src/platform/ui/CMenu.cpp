/*
 * Keeps menus as trees of HMENU__ nodes, each holding its items by value and owning the popups
 * those items point to. A CMenu is either the owner of a node, linked both ways through m_hMenu
 * and owner, or a wrapper that the node itself owns. Edits and queries find their item through
 * FindItem, and edits then call Changed so that a menu bar on show is refreshed. Once a popup is
 * inserted, its parent menu deletes it, which is why LoadFromTemplate detaches each popup as it
 * hands it over.
 */
#include "platform/ui/CMenu.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScriptHooks.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {

using Item = HMENU__::Item;

constexpr UINT StateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// The item named by id (searching popups too) or by position.
Item* FindItem(HMENU menu, UINT idOrPosition, UINT flags, HMENU* holder = nullptr, size_t* index = nullptr)
{
    if (!menu)
        return nullptr;
    // A position counts within this menu alone and never descends into popups.
    if (flags & MF_BYPOSITION) {
        if (idOrPosition >= menu->items.size())
            return nullptr;
        if (holder)
            *holder = menu;
        if (index)
            *index = idOrPosition;
        return &menu->items[idOrPosition];
    }
    for (size_t i = 0; i < menu->items.size(); ++i) {
        Item& item = menu->items[i];
        // Popup and separator items are passed over in a search by id, so an id of 0 does not stop
        // at a separator.
        if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == idOrPosition) {
            if (holder)
                *holder = menu;
            if (index)
                *index = i;
            return &item;
        }
        // Depth first: a match inside an earlier popup wins over a later item of this menu. The
        // holder is then the popup, not the menu the search began in.
        if (item.popup)
            if (Item* found = FindItem(item.popup, idOrPosition, flags, holder, index))
                return found;
    }
    return nullptr;
}

Item MakeItem(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    Item item;
    // Strips the bits that steer the call rather than describe the item. MF_HILITE shares its
    // value with MF_CHANGE and MF_DEFAULT with MF_REMOVE, so those two states are not stored
    // either.
    item.flags = flags & ~(MF_BYPOSITION | MF_CHANGE | MF_APPEND | MF_DELETE | MF_REMOVE);
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        if (item.popup) {
            item.popup->isPopup = true;
            // Marks the popup as held by a menu, which keeps a CMenu that still owns it from
            // deleting it in its destructor.
            item.popup->inMenu = true;
        }
    } else {
        item.id = static_cast<UINT>(idOrPopup);
    }
    if (!(flags & MF_SEPARATOR) && text)
        item.text = text;
    return item;
}

void Changed(HMENU menu)
{
    if (menu && menu->bar)
        RefreshMenuBar(menu->bar);
}

} // namespace

// Deletes the popups, and through them the whole tree below, then clears the owner's handle so
// that a surviving CMenu does not point at freed memory.
HMENU__::~HMENU__()
{
    for (Item& item : items)
        delete item.popup;
    if (owner)
        owner->m_hMenu = nullptr;
}

CMenu::~CMenu()
{
    // A wrapper belongs to its menu and is destroyed with it, so it must not destroy the menu in
    // turn.
    if (m_wrapper || !m_hMenu)
        return;
    // A menu that a window still shows stays with the window, and a popup
    // with the menu that holds it.
    if (m_hMenu->bar || m_hMenu->inMenu) {
        // The menu outlives this object; without this its destructor would later write into a dead
        // CMenu.
        m_hMenu->owner = nullptr;
        return;
    }
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (!menu)
        return nullptr;
    // The owner takes precedence; a wrapper is made only for a menu without one, then kept and
    // returned on later calls.
    if (menu->owner)
        return menu->owner;
    if (!menu->wrapper) {
        menu->wrapper = std::make_unique<CMenu>();
        menu->wrapper->m_hMenu = menu;
        menu->wrapper->m_wrapper = true;
    }
    return menu->wrapper.get();
}

BOOL CMenu::CreateMenu()
{
    if (m_hMenu)
        return FALSE;
    m_hMenu = new HMENU__;
    m_hMenu->owner = this;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu()
{
    if (!CreateMenu())
        return FALSE;
    m_hMenu->isPopup = true;
    return TRUE;
}

BOOL CMenu::LoadFromTemplate(const std::vector<MenuTemplateItem>& items)
{
    for (const MenuTemplateItem& t : items) {
        if (t.separator) {
            AppendMenu(MF_SEPARATOR);
        } else if (t.IsPopup()) {
            // Filled recursively before it is attached. On failure the local object still owns the
            // half-built popup and deletes it on return.
            CMenu popup;
            if (!popup.CreatePopupMenu() || !popup.LoadFromTemplate(t.items))
                return FALSE;
            // Detached first, so that the local CMenu's destructor leaves the popup alone.
            AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), t.text);
        } else {
            AppendMenu(MF_STRING | (t.grayed ? MF_GRAYED : 0) | (t.checked ? MF_CHECKED : 0), t.id, t.text);
        }
    }
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    MenuTemplate menu;
    // CreateMenu comes last, so an unknown resource leaves the object without a menu; a failure
    // while filling is undone below.
    if (m_hMenu || !LoadMenuResource(resourceId, menu) || !CreateMenu())
        return FALSE;
    if (!LoadFromTemplate(menu.items)) {
        DestroyMenu();
        return FALSE;
    }
    return TRUE;
}

BOOL CMenu::LoadMenu(LPCTSTR resourceName)
{
    // The name must be a number carried in the pointer value; a real string is refused.
    if (!IS_INTRESOURCE(resourceName))
        return FALSE;
    return LoadMenu(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(resourceName)));
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    // The handle is copied out and the object emptied first. A window showing the menu then lets
    // go of it before the memory is freed.
    HMENU menu = Detach();
    if (menu->bar)
        if (CWnd* window = CWnd::FromHandle(menu->bar))
            window->SetMenu(nullptr);
    delete menu;
    return TRUE;
}

BOOL CMenu::Attach(HMENU menu)
{
    // Refuses a menu that another CMenu owns, since both would delete it.
    if (m_hMenu || !menu || (menu->owner && menu->owner != this))
        return FALSE;
    m_hMenu = menu;
    menu->owner = this;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    // A wrapper is not the owner, so detaching one leaves the real owner's link in place.
    if (menu && menu->owner == this)
        menu->owner = nullptr;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    if (!m_hMenu)
        return FALSE;
    m_hMenu->items.push_back(MakeItem(flags, idOrPopup, text));
    Changed(m_hMenu);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    HMENU holder = nullptr;
    Item* item = FindItem(m_hMenu, position, flags, &holder);
    if (!item)
        return FALSE;
    Item replacement = MakeItem(flags, idOrPopup, text);
    // The old popup is deleted unless the new item carries the same one, as when only its text
    // changes.
    if (item->popup && item->popup != replacement.popup)
        delete item->popup;
    *item = replacement;
    Changed(holder);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT idOrPosition, UINT flags)
{
    HMENU holder = nullptr;
    Item* item = FindItem(m_hMenu, idOrPosition, flags, &holder);
    if (!item)
        return static_cast<UINT>(-1);
    const UINT previous = item->flags & (MF_GRAYED | MF_DISABLED);
    // The flags carry both the lookup mode and the new state. Both bits are cleared before the new
    // ones are set: an item with 0x0009 (grayed, checked) given MF_ENABLED becomes 0x0008, and the
    // call returns 0x0001.
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    Changed(holder);
    return previous;
}

UINT CMenu::CheckMenuItem(UINT idOrPosition, UINT flags)
{
    HMENU holder = nullptr;
    Item* item = FindItem(m_hMenu, idOrPosition, flags, &holder);
    if (!item)
        return static_cast<UINT>(-1);
    const UINT previous = item->flags & MF_CHECKED;
    // Only the check mark changes; MF_UNCHECKED is 0, so passing it simply clears the bit.
    item->flags = (item->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    Changed(holder);
    return previous;
}

int CMenu::GetMenuItemCount() const
{
    return m_hMenu ? static_cast<int>(m_hMenu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    // The sign is tested before the cast to size_t, which would turn -1 into a huge position.
    if (!m_hMenu || position < 0 || static_cast<size_t>(position) >= m_hMenu->items.size())
        return static_cast<UINT>(-1);
    const Item& item = m_hMenu->items[static_cast<size_t>(position)];
    if (item.flags & MF_POPUP)
        return static_cast<UINT>(-1);
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

UINT CMenu::GetMenuState(UINT idOrPosition, UINT flags) const
{
    const Item* item = FindItem(m_hMenu, idOrPosition, flags);
    if (!item)
        return static_cast<UINT>(-1);
    return item->flags & (StateBits | MF_POPUP | MF_SEPARATOR);
}

