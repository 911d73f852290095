#pragma once
// CThumbnail: the base of the small child windows that preview one item
// (article, table, picture, map, movie, sound, mini-article) in a grid or
// column of previews owned by another window (the article text view, the
// media browser, the time line). The media viewers derive the kinds of
// thumbnail from it and make them through the application's thumbnail
// factory; the owner calls Create(parent, x, y), places the thumbnail and
// deletes it.
//
// The thumbnail owns its own copy of the item's reference. A press posts
// 0x403 (0, a new copy of the reference) to the parent, which owns that
// copy. While the pointer rests on it, it shows its status text in the
// frame's status line: 0x40C (0, a new CString) to the main window when the
// pointer arrives, 0x40C (0, 0) when it leaves or presses (the item opens);
// the mouse is captured in between, so the move that leaves is seen, and
// leaving the frame altogether is tracked (WM_MOUSELEAVE). An online item
// that is not downloaded yet shows a cursor of its own (179); the class
// cursor is the pointing hand (106).
//
// An owner may make its thumbnails tab stops: a thumbnail with the focus
// shows a dotted frame just inside its border, drawn over whatever the kind
// paints, and Space or Enter opens its item as a press does.

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "toolkit/Cscrlwn.h"

#include <memory>

class CDC;
class CReference;

class CThumbnail : public CVTScrollWnd {
    DECLARE_DYNAMIC(CThumbnail)
public:
    static constexpr int kDefaultWidth = 140;
    static constexpr int kDefaultHeight = 105;
    static constexpr UINT kHandCursor = 106;
    static constexpr UINT kNotDownloadedCursor = 179;

    // Without a reference (the text views that show no item).
    CThumbnail();
    // Keeps a copy of the reference.
    explicit CThumbnail(const CReference& reference);
    ~CThumbnail() override;

    // The window class of every thumbnail: double clicks, redraw on resize,
    // the pointing hand, no background brush.
    static LPCTSTR GetWindowClass();

    // Creates a visible child at (x, y), 140 by 105 pixels, without an id;
    // the kinds size themselves.
    virtual BOOL Create(CWnd* parent, int x, int y);
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // Keeps the rectangle (parent client coordinates) without moving.
    virtual void SetBounds(int top, int left, int right, int bottom);
    virtual CRect GetBounds() const { return m_bounds; }
    // Keeps the rectangle and moves the window there, repainting.
    virtual void MoveTo(int left, int top, int right, int bottom);
    void MoveTo(const CRect& rect) { MoveTo(rect.left, rect.top, rect.right, rect.bottom); }

    // A new copy of the thumbnail's reference, owned by the caller; null
    // when it has none.
    std::unique_ptr<CReference> CloneReference() const;
    const CReference* GetReference() const { return m_reference.get(); }
    const CString& GetStatusText() const { return m_statusText; }

protected:
    void SetReference(const CReference& reference);
    // Posts 0x403 with a copy of the reference to the parent.
    void PostClick();
    // What a press or Space or Enter does: the status text is done with and
    // the item opens.
    void OpenItem();
    // Each kind draws itself here, into the paint context of its window.
    virtual void PaintThumbnail(CDC& dc) {}
    // How far inside the client area the kind's border ends, where the focus
    // mark is drawn.
    virtual int BorderWidth() const { return 1; }
    // Clears the status line if the status text is shown, and releases the
    // mouse.
    void ClearStatus();

    void OnDestroy() override;
    void OnPaint() final;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    void OnCaptureChanged(CWnd* newCapture) override;

    int m_height = 0;
    int m_width = 0;
    CRect m_bounds;
    // The text shown in the status line while the pointer rests here.
    CString m_statusText;

private:
    std::unique_ptr<CReference> m_reference;
    bool m_statusPosted = false;
};
