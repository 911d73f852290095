#pragma once
// CGrfQTWin: the movie window of the media window. It opens the movie file
// that a picture container names (on the container's disc), shows a
// panorama as a still window, follows the container's link hot spots when
// they are clicked (posting 0x401 with a new reference to the frame) and
// keeps its size for centring. The container is borrowed from the media
// window and must outlive the window.

#include "media/cqtwin.h"

class CGrfDocument;
class CReference;

class CGrfQTWin : public CQTWin {
    DECLARE_DYNAMIC(CGrfQTWin)
public:
    CGrfQTWin() = default;

    using CQTWin::Create;
    BOOL Create(CGrfDocument* document, CWnd* parent, const RECT& rect);
    CSize GetSize() const { return m_size; }

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    void FollowLink(std::unique_ptr<CReference> reference);

    CGrfDocument* m_document = nullptr;
    CSize m_size;
    BOOL m_captured = FALSE;
};
