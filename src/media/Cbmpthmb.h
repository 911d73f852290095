#pragma once
// CBitmapThumbnail: previews a picture, a map or a media item without a
// movie of its own by its picture in a thin frame, 4 pixels larger than
// the picture. The thumbnail factory makes it with the item's picture,
// which the thumbnail owns; the status text is the item's first-line text
// or the map's title. Without a picture (one that could not be decoded) it
// keeps the default size and paints only its frame. Messages: WM_CREATE
// (shows the window without activating it), WM_PAINT.

#include "shell/Cthmbn.h"
#include "toolkit/cdib.h"

#include <memory>

class CBitmapThumbnail : public CThumbnail {
    DECLARE_DYNAMIC(CBitmapThumbnail)
public:
    // Takes the picture (may be null); copies the reference and the text.
    CBitmapThumbnail(std::unique_ptr<CDib> picture, const CReference& reference, const CString* text);
    ~CBitmapThumbnail() override;

    // Creates the child at (x, y) with the thumbnail's size; it shows
    // itself once created.
    BOOL Create(CWnd* parent, int x, int y) override;
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }

    const CDib* GetPicture() const { return m_picture.get(); }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void PaintThumbnail(CDC& dc) override;

private:
    std::unique_ptr<CDib> m_picture;
    bool m_createHidden = false;
};
