#pragma once
// CCmdUI: the state of one command's user interface (a menu item or a
// control standing for the command) as the command's update handler sets
// it: enabled, checked, text.

#include "platform/ui/WinTypes.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int check = 1);
    virtual void SetText(LPCTSTR text);
    // Asks `target` for this command's state. With `disableIfNoHandler`, a
    // command that nobody updates is enabled only when some target carries
    // it out. TRUE when an update handler answered.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;    // the menu holding the item, at m_nIndex
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;    // a control standing for the command
    BOOL m_bEnableChanged = FALSE;
};
