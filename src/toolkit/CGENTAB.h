#pragma once
// CGenericTabWin: the base of the floating tab panels. A child window
// whose non-client area holds a drawn caption bar (23 pixels, the window
// text in capitals), a close box and a 5-pixel drop shadow on the right
// and at the bottom; the window region leaves out the two shadow corners.
// Closing only hides the panel. A press in the close box tells the main
// window that the tab buttons are up (VTM_TABCLOSED, 0, 3) and posts
// WM_CLOSE to the panel.

#include "platform/ui/CWnd.h"

#include <memory>

class CBrush;
class CDC;

class CGenericTabWin : public CWnd {
    DECLARE_DYNAMIC(CGenericTabWin)
public:
    CGenericTabWin();
    ~CGenericTabWin() override;

    // CWnd::Create with WS_CHILD and WS_CLIPSIBLINGS added; the window
    // name is the caption.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    // Default: entry 42 of the application palette.
    virtual COLORREF GetCaptionColor();
    // Default: entry 21 of the application palette.
    virtual COLORREF GetCaptionTextColor();
    // Default: entry 21 of the application palette.
    virtual COLORREF GetShadowColor();

    // Takes the brushes that fill the 5 x 5 ends of the shadow strips (the
    // top right and the bottom left corner) and repaints those corners; a
    // null brush leaves its corner as it is.
    void SetShadowCorners(CBrush* topRight, CBrush* bottomLeft);

    // Hides the panel; it stays as it is for the next show.
    void OnClose() override;

protected:
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params) override;
    void OnNcPaint() override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnNcLButtonDown(UINT hitTest, CPoint point) override;
    void OnWindowPosChanged(WINDOWPOS* pos) override;

private:
    CPoint ToWindow(CPoint screen) const;
    // Fills the shadow corners that have a brush (of those asked for).
    void PaintCorners(bool topRight, bool bottomLeft);
    void PaintCorners(CDC& dc, bool topRight, bool bottomLeft);

    std::unique_ptr<CBrush> m_topRightBrush;
    std::unique_ptr<CBrush> m_bottomLeftBrush;
};
