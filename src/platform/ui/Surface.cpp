/*
 * Holds a window's or bitmap's pixels and puts off making them. While m_pending is set, the size,
 * ratio and m_fill describe the whole surface and the QImage is null; Realize turns that
 * description into pixels. Fill and some resizes only change the description, while SetPixel and
 * the image getters realize first. Reading can therefore create the image, which is why Realize is
 * const and works on mutable members.
 */
#include "platform/ui/Surface.h"

#include "platform/ui/PixelRatio.h"
#include "platform/ui/QtColors.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

QImage MakeImage(int width, int height, COLORREF fill, qreal ratio)
{
    QImage image(DeviceSizeOf(std::max(width, 0), std::max(height, 0), ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ToQColor(fill));
    return image;
}

} // namespace

// m_image always points to a QImage, if a null one, so the other methods dereference it unchecked.
// An empty surface is not pending, as it has no pixels to make.
CSurface::CSurface() : m_image(std::make_unique<QImage>()) {}

CSurface::CSurface(int width, int height, COLORREF fill)
    : m_image(std::make_unique<QImage>()), m_pending(width > 0 && height > 0), m_width(std::max(width, 0)),
      m_height(std::max(height, 0)), m_fill(fill)
{
}

CSurface::~CSurface() = default;

// Copies the QImage and not the pointer, so drawing on one surface does not show on the other. A
// pending surface is copied as pending.
CSurface::CSurface(const CSurface& other)
    : m_image(std::make_unique<QImage>(*other.m_image)), m_pending(other.m_pending), m_width(other.m_width),
      m_height(other.m_height), m_ratio(other.m_ratio), m_fill(other.m_fill)
{
}

CSurface& CSurface::operator=(const CSurface& other)
{
    if (this != &other) {
        *m_image = *other.m_image;
        m_pending = other.m_pending;
        m_width = other.m_width;
        m_height = other.m_height;
        m_ratio = other.m_ratio;
        m_fill = other.m_fill;
    }
    return *this;
}

int CSurface::Width() const { return m_width; }
int CSurface::Height() const { return m_height; }

double CSurface::Ratio() const { return m_ratio; }

void CSurface::Realize() const
{
    if (!m_pending)
        return;
    *m_image = MakeImage(m_width, m_height, m_fill, m_ratio);
    m_pending = false;
}

void CSurface::Resize(int width, int height, COLORREF fill)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // At an unchanged size `fill` is ignored and the content stays.
    if (width == m_width && height == m_height && (m_pending || !m_image->isNull()))
        return;
    // Not drawn on yet: still one colour throughout when there was no old
    // area or the new area's colour is the old one's.
    if (IsEmpty() || (m_pending && fill == m_fill)) {
        *m_image = QImage();
        m_width = width;
        m_height = height;
        m_fill = fill;
        m_pending = width > 0 && height > 0;
        return;
    }
    // A pending surface with another colour must be made first, or its old area would lose its
    // colour: a white 10x10 widened to 20x10 with black keeps its left ten columns white.
    Realize();
    QImage resized = MakeImage(width, height, fill, m_ratio);
    if (!m_image->isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        // Both images have the same ratio, so the old pixels are copied over one for one, without
        // blending.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *m_image);
    }
    *m_image = std::move(resized);
    // m_fill is left as it was, since it is read only while the surface is pending.
    m_width = width;
    m_height = height;
}

void CSurface::SetRatio(double ratio, COLORREF fill)
{
    if (ratio <= 0 || ratio == m_ratio)
        return;
    m_ratio = ratio;
    // The image at the new ratio is made when it is next drawn on, shown or read.
    *m_image = QImage();
    // The logical size stays but the drawing is dropped, so the owner has to paint again.
    m_fill = fill;
    m_pending = m_width > 0 && m_height > 0;
}

void CSurface::Fill(COLORREF colour)
{
    if (m_pending) {
        m_fill = colour;
        return;
    }
    m_image->fill(ToQColor(colour));
}

COLORREF CSurface::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    // Answers from the description, so that reading a pixel does not make the image.
    if (m_pending)
        return FromQRgb(ToQColor(m_fill).rgb());
    const QPoint device(ToDevicePixels(x, m_ratio), ToDevicePixels(y, m_ratio));
    return m_image->rect().contains(device) ? FromQRgb(m_image->pixel(device)) : 0;
}

void CSurface::SetPixel(int x, int y, COLORREF colour)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    Realize();
    // At a ratio above 1 a logical pixel covers a block of device pixels, cut here to the image.
    const QRect device = ToDevicePixels(QRect(x, y, 1, 1), m_ratio).intersected(m_image->rect());
    for (int dy = device.top(); dy <= device.bottom(); ++dy)
        for (int dx = device.left(); dx <= device.right(); ++dx)
            m_image->setPixel(dx, dy, ToQRgb(colour));
}

QImage CSurface::LogicalImage() const
{
    Realize();
    if (m_ratio == 1)
        return *m_image;
    QImage logical = m_image->scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The scaled image has one pixel per logical pixel, so its ratio has to say 1 as well.
    logical.setDevicePixelRatio(1);
    return logical;
}

// The reference stays bound to the same QImage, but Resize and SetRatio can leave that null until
// the next Realize, so call this again after them.
QImage& CSurface::Image()
{
    Realize();
    return *m_image;
}

const QImage& CSurface::Image() const
{
    Realize();
    return *m_image;
}
