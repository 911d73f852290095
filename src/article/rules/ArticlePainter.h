#pragma once
// What the article text view paints with: filled rectangles, text in one of
// the ten article fonts with its own opaque background, and inline
// pictures. A device context stands behind it on the screen; tests record
// the calls.

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

class ArticlePainter {
public:
    virtual ~ArticlePainter() = default;

    virtual void FillRect(const CRect& rect, COLORREF colour) = 0;
    virtual void DrawText(int font, int x, int y, const char* text, int count, COLORREF textColour,
                          COLORREF background) = 0;
    // Decodes the GIF picture and draws it at its natural size with its top
    // left at (x, y); a picture of two colours shows its white in the page
    // colour. Returns its size; (0, 0) and nothing drawn when it cannot be
    // decoded.
    virtual CSize DrawPicture(const BYTE* data, DWORD length, int x, int y) = 0;
};
