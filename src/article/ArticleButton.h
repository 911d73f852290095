#pragma once
// The bitmap buttons of the article window: a tab button shows its normal,
// pressed, checked and disabled bitmaps; an action button its normal,
// pressed, roll-over and disabled ones. A click (press and release over the
// button) sends WM_COMMAND with the button's id and BN_CLICKED to the
// parent. The window serves until the toolkit's bitmap buttons take over.

#include "platform/ui/CWnd.h"

#include <memory>

class CDib;

struct ArticleButtonBitmaps {
    UINT normal = 0;
    UINT pressed = 0;
    UINT disabled = 0; // 0: the normal bitmap
    UINT checked = 0;  // 0: the button does not stay down
    UINT rollover = 0; // 0: no roll-over
};

class CArticleButton : public CWnd {
    DECLARE_DYNAMIC(CArticleButton)
public:
    CArticleButton();
    ~CArticleButton() override;

    // Creates the visible child at the point, sized to the normal bitmap;
    // FALSE when a bitmap cannot be loaded or the window made.
    BOOL Create(UINT id, POINT point, CWnd* parent, const ArticleButtonBitmaps& bitmaps);
    void SetCheck(BOOL checked);
    BOOL GetCheck() const { return m_checked; }
    CSize GetBitmapSize() const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnCancelMode() override;
    void OnEnable(BOOL enable) override;

private:
    const CDib* CurrentBitmap() const;
    void SetFlag(BOOL& flag, BOOL value);

    std::unique_ptr<CDib> m_normal;
    std::unique_ptr<CDib> m_pressed;
    std::unique_ptr<CDib> m_disabled;
    std::unique_ptr<CDib> m_checkedBitmap;
    std::unique_ptr<CDib> m_rollover;
    BOOL m_tracking = FALSE;
    BOOL m_down = FALSE;
    BOOL m_checked = FALSE;
    BOOL m_hover = FALSE;
};
