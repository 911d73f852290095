// The Qt side of menus: a window's menu bar and its popup menus.

#include "platform/core/QtText.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/ScriptHooks.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

namespace {


// Mirrors a window's HMENU tree in Qt widgets. RefreshMenuBar rebuilds the top level; popups start
// empty and are filled on aboutToShow, when Prepare lets the owner update the items before Fill
// copies them. A chosen command goes back to the owner as a posted WM_COMMAND. OpenMenuBarByKey
// pairs the bar's actions with the menu's items by order, so it and Rebuild must skip the same
// items.
void Fill(QMenu* menu, HMENU source, HWND owner);

// Asks the owner for the popup's state, then shows its current items.
void Prepare(QMenu* menu, HMENU popup, HWND owner, int index, bool fromBar)
{
    if (fromBar)
        if (WindowState* s = StateOf(owner))
            SendMessage(owner, WM_INITMENU, reinterpret_cast<WPARAM>(s->menu), 0);
    // Sent, not posted: the owner's changes to the items must be made before Fill reads them.
    SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(static_cast<WORD>(index), FALSE));
    Fill(menu, popup, owner);
}

QAction* AddCommand(QWidget* container, const HMENU__::Item& item, HWND owner)
{
    auto* action = new QAction(ToQString(item.text), container);
    action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    // Must come before setChecked, which has no effect on an action that isn't checkable.
    action->setCheckable((item.flags & MF_CHECKED) != 0);
    action->setChecked((item.flags & MF_CHECKED) != 0);
    action->setProperty(kMenuCommandProperty, item.id);
    // Copied, since `item` refers into the menu's vector, which may have changed by the time the
    // action fires.
    const UINT id = item.id;
    QObject::connect(action, &QAction::triggered, [owner, id] { PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); });
    container->addAction(action);
    return action;
}

void Fill(QMenu* menu, HMENU source, HWND owner)
{
    // clear() takes out the submenus' actions but leaves the QMenu children, which would pile up
    // with each showing.
    for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        delete sub;
    menu->clear();
    if (!source)
        return;
    for (size_t i = 0; i < source->items.size(); ++i) {
        const HMENU__::Item& item = source->items[i];
        if (item.flags & MF_SEPARATOR) {
            menu->addSeparator();
        } else if (item.popup) {
            QMenu* sub = menu->addMenu(ToQString(item.text));
            sub->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            const HMENU popup = item.popup;
            const int index = static_cast<int>(i);
            QObject::connect(sub, &QMenu::aboutToShow, [sub, popup, owner, index] { Prepare(sub, popup, owner, index, false); });
        } else {
            AddCommand(menu, item, owner);
        }
    }
}

void Rebuild(HWND window)
{
    WindowState* s = StateOf(window);
    if (!s || !s->host)
        return;
    if (!s->menu) {
        // Deferred, so that an event or signal of the bar still being handled can finish first.
        if (s->menuBar)
            s->menuBar->deleteLater();
        s->menuBar = nullptr;
        return;
    }
    if (!s->menuBar) {
        s->menuBar = new QMenuBar(s->host);
        s->menuBar->setNativeMenuBar(false);
        s->menuBar->setStyle(MenuBarDrawing());
        s->menuBar->show();
    }
    QMenuBar* bar = s->menuBar;
    for (QMenu* sub : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        delete sub;
    bar->clear();
    for (size_t i = 0; i < s->menu->items.size(); ++i) {
        const HMENU__::Item& item = s->menu->items[i];
        if (item.flags & MF_SEPARATOR)
            continue;
        if (item.popup) {
            QMenu* menu = bar->addMenu(ToQString(item.text));
            menu->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            const HMENU popup = item.popup;
            // The position in the HMENU, separators included: in File, separator, Help, the owner
            // gets 2 for Help, although it is action 1 of the bar.
            const int index = static_cast<int>(i);
            QObject::connect(menu, &QMenu::aboutToShow, [menu, popup, window, index] { Prepare(menu, popup, window, index, true); });
        } else {
            AddCommand(bar, item, window);
        }
    }
    s->host->SyncGeometry();
}

} // namespace

void RefreshMenuBar(HWND window)
{
    WindowState* s = StateOf(window);
    if (!s)
        return;
    // A bar whose popup is open is rebuilt once the popup has closed.
    if (s->menuBar && s->menuBar->activeAction() && s->menuBar->activeAction()->menu() &&
        s->menuBar->activeAction()->menu()->isVisible()) {
        // Rebuilding deletes the popups, so the check is repeated from the event loop until the
        // open one has closed. The timer is tied to the bar: if the bar goes, the pending call
        // goes too.
        QTimer::singleShot(0, s->menuBar, [window] { RefreshMenuBar(window); });
        return;
    }
    Rebuild(window);
}

namespace {

// The letter a caption underlines ("&&" is a plain "&"); 0 for none.
char MnemonicOf(const CString& text)
{
    const char* p = text.GetString();
    for (; *p; ++p) {
        if (*p != '&')
            continue;
        // In "A&&B &C" the pair is stepped over and the result is C. A lone "&" at the end returns
        // the terminator, again 0.
        if (p[1] != '&')
            return p[1];
        ++p;
    }
    return 0;
}

char FoldCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

void OpenMenuOfBar(QMenuBar& bar, QAction& item)
{
    bar.setActiveAction(&item);
    // Opened from the keyboard, a menu highlights its first item that can be
    // chosen, so that Enter chooses it and the arrows go on from there.
    QMenu* menu = item.menu();
    // Showing the menu has already run Prepare through aboutToShow, so the loop below reads the
    // refilled actions.
    if (!menu || !menu->isVisible())
        return;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
            menu->setActiveAction(action);
            return;
        }
}

bool OpenMenuBarByKey(HWND window, char key)
{
    WindowState* s = StateOf(window);
    if (!s || !s->menu || !s->menuBar)
        return false;
    // The bar's actions are the menu's items without its separators.
    const QList<QAction*> actions = s->menuBar->actions();
    int action = 0;
    for (const HMENU__::Item& item : s->menu->items) {
        if (item.flags & MF_SEPARATOR)
            continue;
        // The bar may still show fewer items than the menu now holds, until it is refreshed.
        if (action >= actions.size())
            break;
        // A caption without a mnemonic gives 0, which no real key equals.
        const bool wanted = key == 0 ? item.popup != nullptr : FoldCase(MnemonicOf(item.text)) == FoldCase(key);
        // A greyed match doesn't end the search, so a later menu with the same letter can still
        // open.
        if (wanted && item.popup && !(item.flags & (MF_GRAYED | MF_DISABLED))) {
            OpenMenuOfBar(*s->menuBar, *actions[action]);
            return true;
        }
        ++action;
    }
    return false;
}

void PlaceMenuBar(WindowState& s)
{
    if (!s.menuBar)
        return;
    const CRect insets = NonClientInsets(s);
    // The bar takes the lowest part of the top inset: with insets of 4 left and 46 top, a height
    // of 20 and a window 300 wide, it lies at y 26 and is 292 wide.
    const int height = MenuBarHeight(s);
    // The frame is as wide on the right as on the left.
    s.menuBar->setGeometry(insets.left, insets.top - height, std::max(0, s.rect.Width() - 2 * insets.left), height);
}
