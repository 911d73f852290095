#pragma once
// CStatic: a label (SS_LEFT, SS_CENTER, SS_RIGHT, SS_SIMPLE,
// SS_LEFTNOWORDWRAP), an icon (SS_ICON: the control takes the icon's size)
// or a plain rectangle or frame. The owner gives its colours through
// WM_CTLCOLORSTATIC. Without SS_NOTIFY the control lets the mouse through
// to the window below; with it, clicks and double clicks are reported
// (STN_CLICKED, STN_DBLCLK) and so are WM_ENABLE changes.

#include "platform/ui/CWnd.h"
#include "platform/ui/StaticDefs.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();
    ~CStatic() override;

    // An SS_ICON control named "#<id>" shows that icon resource.
    virtual BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // Sets the icon (SS_ICON) and sizes the control to it; returns the old one.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    DWORD Kind() const { return GetStyle() & SS_TYPEMASK; }
    void Paint();
    HICON ChangeIcon(HICON icon);
    // An SS_ICON control whose caption is "#<number>" shows that icon.
    void LoadIconFromCaption();
    // Tells the owner when the control has SS_NOTIFY.
    void NotifyIfAsked(UINT code);
    void OnEnable(bool enabled);
    LRESULT SetTextAndRepaint(UINT message, WPARAM wParam, LPARAM lParam);

    HICON m_icon = nullptr;
};
