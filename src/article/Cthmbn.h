#pragma once
// CThumbnail: a small child window that previews one item in the article
// text and opens it when pressed: a press posts 0x403 (0, a new copy of its
// reference) to its parent, which owns that copy. The media viewers derive
// their kinds of thumbnail from it and make them through the application's
// thumbnail factory; this base shows the item's title in a frame.

#include "platform/core/Geometry.h"
#include "platform/ui/CWnd.h"

#include <memory>

class CReference;

class CThumbnail : public CWnd {
    DECLARE_DYNAMIC(CThumbnail)
public:
    // The thumbnail keeps a copy of the reference.
    explicit CThumbnail(const CReference& reference);
    ~CThumbnail() override;

    static constexpr int kDefaultWidth = 140;
    static constexpr int kDefaultHeight = 105;

    // Creates the visible child at (x, y), 140 by 105 pixels unless the
    // kind sizes itself.
    virtual BOOL Create(CWnd* parent, int x, int y);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    // Keeps the rectangle (parent client coordinates) and moves there.
    virtual void MoveTo(const CRect& rect);
    // A new copy of the thumbnail's reference, owned by the caller.
    std::unique_ptr<CReference> CloneReference() const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

    CRect m_rect;

private:
    std::unique_ptr<CReference> m_reference;
};
