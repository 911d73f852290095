#pragma once
// CButton: push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons (BS_* in ButtonDefs.h).
//
// A press with the mouse (or the space bar) holds the button down while
// the pointer stays over it; the release over it clicks: automatic check
// boxes and radio buttons change their check state (an automatic radio
// button clears the others of its group), then BN_CLICKED goes to the
// owner. An owner-drawn button asks its owner to draw it (WM_DRAWITEM with
// ODA_DRAWENTIRE when painted, ODA_SELECT when pressed or released,
// ODA_FOCUS when it gains or loses the focus), its owner having set the
// DC's colours first (WM_CTLCOLORBTN); the owner hands the
// request back to the button's DrawItem unless it draws the button itself.
// Owner-drawn and radio buttons (and any with BS_NOTIFY) report double
// clicks with BN_DOUBLECLICKED.

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CWnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();
    ~CButton() override;

    virtual BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // BST_CHECKED, BST_INDETERMINATE, BST_PUSHED and BST_FOCUS bits.
    UINT GetState() const;
    // Shows the button pressed (TRUE) or released.
    void SetState(BOOL highlight);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const;

    // Draws an owner-drawn button (BS_OWNERDRAW); nothing by default.
    virtual void DrawItem(LPDRAWITEMSTRUCT item);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    enum class Kind { Push, Check, Radio, GroupBox, OwnerDraw };
    Kind GetKind() const;
    bool IsAuto() const;
    UINT DialogCode() const;

    void Press(bool fromKeyboard);
    void ShowPushed(bool pushed);
    void Release(bool click);
    // What a click does: the automatic check state, then BN_CLICKED.
    void Click();
    void ClearGroupRadios();
    void Paint();
    // Asks the owner to draw now (owner-drawn buttons).
    void RequestDraw(CDC& dc, UINT action);

    // The window messages' handlers.
    void OnDoubleClick();
    bool IsOver(CPoint client) const;
    void TrackPointer(CPoint client);
    void ReleasePointer(CPoint client);
    void LoseCapture(HWND taker);
    void PressSpace(UINT key, LPARAM flags);
    void ReleaseSpace(UINT key);
    void ChangeFocus(bool focused);
    LRESULT ChangeCaption(WPARAM wParam, LPARAM lParam);
    void ChangeCheck(int check);
    void ChangeStyle(DWORD style, bool redraw);
    void ClickIfEnabled();

    int m_check = BST_UNCHECKED;
    bool m_pushed = false;
    bool m_focused = false;
    bool m_mouseTracking = false;
    bool m_spaceDown = false;
};
