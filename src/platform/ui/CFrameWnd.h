#pragma once
// CFrameWnd: a top-level frame window with a menu bar, an accelerator
// table and the frame's command routing (its own handlers, then the
// application's). Before a popup of its menu opens, every item's command
// update is asked; items nobody carries out are grayed. Frames delete
// themselves when their window is destroyed.

#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    // The layer's default position and size.
    static const CRect rectDefault;

    // `menuName` names a menu resource (MAKEINTRESOURCE); creation fails
    // when it cannot be loaded.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* parent = nullptr, LPCTSTR menuName = nullptr,
                DWORD exStyle = 0, CCreateContext* context = nullptr);
    // The frame takes over the table.
    void SetAccelTable(HACCEL table);

    BOOL OnCmdMsg(UINT id, int code, void* extra) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    HACCEL m_hAccelTable = nullptr;
    BOOL m_bAutoMenuEnable = TRUE;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    void OnClose() override;
    void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;

private:
    CMenu m_menu;
    HWND m_lastFocus = nullptr;
};
