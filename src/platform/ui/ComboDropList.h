#pragma once
// Platform code only: the list a drop-down combo box shows below its
// field: a popup list box that never takes the focus or activation. While
// it is shown it holds the mouse capture and tells its combo box what the
// pointer does: moves choose the line under the pointer, a release over
// a line takes it, a press outside the list closes it; presses on its
// standard scroll bar scroll it.

#include "platform/ui/CListBox.h"
#include "platform/ui/StandardBarPress.h"

class CComboBox;

class ComboDropList : public CListBox {
public:
    explicit ComboDropList(CComboBox& combo) : m_combo(combo) {}

    BOOL CreateFor(DWORD comboStyle);
    void Show(const CRect& screenRect);
    void Hide();

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The line under a client point, -1 outside the lines.
    int LineUnder(CPoint client) const;
    // A point of the list's own scroll bar (window coordinates), or none.
    bool OnOwnBar(CPoint client, UINT& hitTest, CPoint& screen) const;
    // The line under the pointer is selected, or the bar's thumb dragged.
    void OnPointerMove(CPoint point);
    // A press on the bar works it; one outside the list closes it up.
    void OnPress(CPoint point);
    // The end of a thumb drag, or the line released on is chosen.
    void OnRelease(CPoint point);
    // The capture went elsewhere: the list closes up, choosing nothing.
    void CloseUpOnCaptureLoss(HWND taker);

    CComboBox& m_combo;
    StandardBarPress m_barPress;
    // Set while a thumb drag gives the capture back for a moment.
    bool m_keepCapture = false;
};
