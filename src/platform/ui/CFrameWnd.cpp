/*
 * Creates the frame with its menu, routes commands and keys, and looks after the focus of its
 * child windows. Commands go to the frame's own handlers first and then to the application. When
 * the frame is deactivated it notes which child had the focus, and gives it back when the frame
 * next receives the focus itself. The frame owns its accelerator table and deletes itself once its
 * window is gone.
 */
#include "platform/ui/CFrameWnd.h"

#include "platform/ui/Accelerators.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowClass.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::~CFrameWnd()
{
    DestroyAcceleratorTable(m_hAccelTable);
}

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       LPCTSTR menuName, DWORD exStyle, CCreateContext* context)
{
    // Loaded before the window is made, so a missing menu fails without leaving a window behind.
    if (menuName && !m_menu.LoadMenu(menuName))
        return FALSE;
    // With the default place the width is passed on as CW_USEDEFAULT itself; working out right -
    // left from that extreme value would overflow.
    const bool defaultPlace = rect.left == CW_USEDEFAULT;
    if (!CreateEx(exStyle, className, windowName, style, rect.left, rect.top,
                  defaultPlace ? CW_USEDEFAULT : rect.right - rect.left, rect.bottom - rect.top,
                  parent ? parent->m_hWnd : nullptr, 0, context))
        return FALSE;
    if (m_menu.GetSafeHmenu())
        SetMenu(&m_menu);
    return TRUE;
}

void CFrameWnd::SetAccelTable(HACCEL table)
{
    // Setting the same table again must not destroy it, as it stays in use.
    if (table != m_hAccelTable)
        DestroyAcceleratorTable(m_hAccelTable);
    m_hAccelTable = table;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AFX_FRAME_CLASS;
    return TRUE;
}

void CFrameWnd::PostNcDestroy()
{
    // The frame must therefore come from new, and nothing may touch it after this call.
    delete this;
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra)
{
    if (CWnd::OnCmdMsg(id, code, extra))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, extra);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg)
{
    // TRUE means the key became a command and must not be dispatched as a key too.
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST && m_hAccelTable)
        return TranslateAccelerator(m_hWnd, m_hAccelTable, msg) ? TRUE : FALSE;
    return FALSE;
}

void CFrameWnd::OnClose()
{
    DestroyWindow();
}

void CFrameWnd::OnActivate(UINT state, CWnd* other, BOOL minimized)
{
    // The frame keeps the focus of its window while another one is active.
    if (state == WA_INACTIVE) {
        // Focus outside the frame's children is not noted, and an earlier note is kept.
        if (CWnd* focus = GetFocus(); focus && IsChild(focus))
            m_lastFocus = focus->m_hWnd;
        return;
    }
    CWnd::OnActivate(state, other, minimized);
}

void CFrameWnd::OnSetFocus(CWnd* oldWnd)
{
    CWnd* last = FromHandle(m_lastFocus);
    // Cleared before SetFocus, so each note is used once. A child that is now hidden or disabled
    // is passed over for the default handling.
    m_lastFocus = nullptr;
    if (last && IsChild(last) && last->IsWindowVisible() && last->IsWindowEnabled())
        last->SetFocus();
    else
        CWnd::OnSetFocus(oldWnd);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu)
{
    if (sysMenu || !popup)
        return;
    CCmdUI state;
    state.m_pMenu = popup;
    state.m_nIndexMax = static_cast<UINT>(popup->GetMenuItemCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
            continue; // separators and popups
        // Asks this frame for the item's state; m_bAutoMenuEnable decides whether an item without
        // a handler is grayed.
        state.DoUpdate(this, m_bAutoMenuEnable);
    }
}
