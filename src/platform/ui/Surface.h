#pragma once
// CSurface: a 32-bit image that a window (or a bitmap) draws into. Device
// contexts draw on it; the window's host widget only shows it. Its size is
// in logical pixels; a window's image is drawn at its screen's device pixel
// ratio (bitmaps at 1), so that it holds ratio x ratio pixels for each. The
// image is made when it is first drawn on, shown or read: until then the
// surface is its size and the colour it would be filled with, so that the
// many windows that are made hidden, sized and never shown take no memory.

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <memory>

class QImage;

class CSurface {
public:
    CSurface();
    CSurface(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~CSurface();
    CSurface(const CSurface& other);
    CSurface& operator=(const CSurface& other);

    int Width() const;
    int Height() const;
    CSize GetSize() const { return {Width(), Height()}; }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }

    // New size; the old content stays at the top left, new area gets `fill`.
    void Resize(int width, int height, COLORREF fill = RGB(255, 255, 255));
    // The device pixel ratio the image is drawn at; a new ratio leaves an
    // image of `fill` to be drawn again.
    double Ratio() const;
    void SetRatio(double ratio, COLORREF fill = RGB(255, 255, 255));
    void Fill(COLORREF colour);
    // Plain RGB of one logical pixel (0 outside the image); at a ratio above
    // 1 it reads the pixel's top left device pixel, and sets all of them.
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF colour);

    // Platform code only: the image at one pixel per logical pixel (for
    // code that hands the pixels on: clipboard, pattern brushes).
    QImage LogicalImage() const;
    // Platform code only: the image itself (QImage::Format_RGB32, with the
    // ratio as its device pixel ratio).
    QImage& Image();
    const QImage& Image() const;

private:
    // Makes the image when it has not been made yet.
    void Realize() const;

    mutable std::unique_ptr<QImage> m_image;
    // While the image is not made: its size, ratio and colour.
    mutable bool m_pending = false;
    int m_width = 0;
    int m_height = 0;
    double m_ratio = 1; // kept apart, as an empty image has none
    COLORREF m_fill = RGB(255, 255, 255);
};
