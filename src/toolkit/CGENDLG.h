#pragma once
// CGenericDlg: the base of the own-look dialogs. Their templates have no
// system caption; the dialog paints in its client area a caption bar with
// a close box and the caption given to the constructor (also its window
// text, the name the desktop lists it by), a cream
// background and a drop shadow along its right and bottom edges, and its
// window is cut to the box plus its offset shadow. A press in the close
// box cancels the dialog. Geometry and colours are virtual.

#include "platform/ui/CDialog.h"

class CGenericDlg : public CDialog {
public:
    CGenericDlg(UINT templateId, LPCTSTR caption, CWnd* parent = nullptr);
    ~CGenericDlg() override;

    // The framework's initialisation, then the geometry; TRUE.
    BOOL OnInitDialog() override;
    // Caption bar, close box, shadow strips and caption text.
    void DrawCaption(CDC* dc);

    virtual COLORREF GetCaptionColor();
    virtual COLORREF GetCaptionTextColor();
    virtual COLORREF GetBackgroundColor();
    virtual COLORREF GetShadowColor();
    virtual int GetCaptionHeight();
    // Width of the right strip, also the shadow's offset to the right.
    virtual int GetShadowWidth();
    // Height of the bottom strip, also the shadow's offset downwards.
    virtual int GetShadowHeight();

    const CString& GetCaption() const { return m_caption; }
    const CRect& GetCloseBox() const { return m_closeBox; }
    const CRect& GetRightShadow() const { return m_rightShadow; }
    const CRect& GetBottomShadow() const { return m_bottomShadow; }

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    // The close box and the shadow strips from the client rectangle.
    void ComputeGeometry();

    CRect m_closeBox;
    CRect m_rightShadow;
    CRect m_bottomShadow;
    CString m_caption;
};
