/*
 * Applies an enabled state, a check mark or a text to a menu item by position or, when there is no
 * menu, to a control. DoUpdate hands this object to the target's update handler through OnCmdMsg,
 * and m_bEnableChanged then tells whether Enable was called on the way.
 */
#include "platform/ui/CCmdUI.h"

#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"

void CCmdUI::Enable(BOOL on)
{
    if (m_pMenu) {
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        // A control that loses its enabled state must not keep the focus.
        if (!on && CWnd::GetFocus() == m_pOther)
            if (CWnd* parent = m_pOther->GetParent())
                if (CWnd* next = parent->GetNextDlgTabItem(m_pOther); next && next != m_pOther)
                    next->SetFocus();
        m_pOther->EnableWindow(on);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check)
{
    if (m_pMenu)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    else if (m_pOther)
        m_pOther->SendMessage(BM_SETCHECK, static_cast<WPARAM>(check), 0);
}

void CCmdUI::SetText(LPCTSTR text)
{
    if (m_pMenu) {
        // ModifyMenu replaces the item's flags, so the grayed, disabled and checked bits are read
        // first and passed back in.
        const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
                            m_nID, text);
    } else if (m_pOther) {
        m_pOther->SetWindowText(text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (!target)
        return FALSE;
    m_bEnableChanged = FALSE;
    const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    // A handler that set only the text or check leaves the flag FALSE, so the probe still decides
    // the enabled state.
    if (disableIfNoHandler && !m_bEnableChanged)
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, CCmdTarget::HandlerProbe()));
    return handled;
}
