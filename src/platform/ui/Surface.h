#pragma once
// CSurface: a 32-bit image that a window (or a bitmap) draws into. Device
// contexts draw on it; the window's host widget only shows it. The image is
// made when it is first drawn on, shown or read: until then the surface is
// its size and the colour it would be filled with, so that the many windows
// that are made hidden, sized and never shown take no memory.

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
    void Fill(COLORREF colour);
    // Plain RGB of one pixel (0 outside the image).
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF colour);

    // Platform code only: the image itself (QImage::Format_RGB32).
    QImage& Image();
    const QImage& Image() const;

private:
    // Makes the image when it has not been made yet.
    void Realize() const;

    mutable std::unique_ptr<QImage> m_image;
    // While the image is not made: its size and colour.
    mutable bool m_pending = false;
    int m_width = 0;
    int m_height = 0;
    COLORREF m_fill = RGB(255, 255, 255);
};
