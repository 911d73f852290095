#pragma once
// Platform code only: the program's coordinates (logical pixels) and the
// pixels of an image drawn at a screen's device pixel ratio. A window's
// image holds ratio x ratio device pixels per logical pixel; its painters
// take logical coordinates, while code that touches pixels itself maps
// them here. Edges go to the nearest device pixel, the same for every
// rectangle, so that neighbours meet without a gap or an overlap at
// fractional ratios (1.25, 1.5).

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cmath>

inline int ToDevicePixels(int logical, qreal ratio) { return static_cast<int>(std::lround(logical * ratio)); }

inline QRect ToDevicePixels(const QRect& logical, qreal ratio)
{
    if (ratio == 1)
        return logical;
    const int left = ToDevicePixels(logical.left(), ratio);
    const int top = ToDevicePixels(logical.top(), ratio);
    return QRect(left, top, ToDevicePixels(logical.left() + logical.width(), ratio) - left,
                 ToDevicePixels(logical.top() + logical.height(), ratio) - top);
}

inline QRegion ToDevicePixels(const QRegion& logical, qreal ratio)
{
    if (ratio == 1)
        return logical;
    QRegion device;
    for (const QRect& r : logical)
        device += ToDevicePixels(r, ratio);
    return device;
}

// The logical pixel a device pixel belongs to.
inline int ToLogicalPixel(int device, qreal ratio)
{
    return ratio == 1 ? device : static_cast<int>(std::floor((device + 0.5) / ratio));
}

// The size of the image that holds `logical` pixels at `ratio`.
inline QSize DeviceSizeOf(int width, int height, qreal ratio)
{
    return QSize(ToDevicePixels(width, ratio), ToDevicePixels(height, ratio));
}
