#pragma once
// A push button drawn with two bitmap resources, normal and pressed, at the
// size of its bitmaps. A click (press and release over the button) sends
// WM_COMMAND with its id and BN_CLICKED to its parent, as a push button does.
// The shell's prompts use it until the toolkit's bitmap buttons take over.

#include "platform/ui/CWnd.h"

#include <memory>

class CDib;

class CPictureButton : public CWnd {
    DECLARE_DYNAMIC(CPictureButton)
public:
    CPictureButton();
    ~CPictureButton() override;

    // Creates the visible child at the point; FALSE when a bitmap is missing.
    BOOL Create(UINT id, POINT point, CWnd* parent, UINT normalBitmap, UINT pressedBitmap);
    BOOL IsPressed() const { return m_pressed; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCancelMode() override;

private:
    void SetPressed(BOOL pressed);

    std::unique_ptr<CDib> m_normal;
    std::unique_ptr<CDib> m_down;
    BOOL m_tracking = FALSE;
    BOOL m_pressed = FALSE;
};
