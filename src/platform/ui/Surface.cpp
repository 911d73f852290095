#include "platform/ui/Surface.h"

#include "platform/ui/QtColors.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

QImage MakeImage(int width, int height, COLORREF fill)
{
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(ToQColor(fill));
    return image;
}

} // namespace

CSurface::CSurface() : m_image(std::make_unique<QImage>()) {}

CSurface::CSurface(int width, int height, COLORREF fill)
    : m_image(std::make_unique<QImage>()), m_pending(width > 0 && height > 0), m_width(std::max(width, 0)),
      m_height(std::max(height, 0)), m_fill(fill)
{
}

CSurface::~CSurface() = default;

CSurface::CSurface(const CSurface& other)
    : m_image(std::make_unique<QImage>(*other.m_image)), m_pending(other.m_pending), m_width(other.m_width),
      m_height(other.m_height), m_fill(other.m_fill)
{
}

CSurface& CSurface::operator=(const CSurface& other)
{
    if (this != &other) {
        *m_image = *other.m_image;
        m_pending = other.m_pending;
        m_width = other.m_width;
        m_height = other.m_height;
        m_fill = other.m_fill;
    }
    return *this;
}

int CSurface::Width() const { return m_pending ? m_width : m_image->width(); }
int CSurface::Height() const { return m_pending ? m_height : m_image->height(); }

void CSurface::Realize() const
{
    if (!m_pending)
        return;
    *m_image = MakeImage(m_width, m_height, m_fill);
    m_pending = false;
}

void CSurface::Resize(int width, int height, COLORREF fill)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height())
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
    Realize();
    QImage resized = MakeImage(width, height, fill);
    if (!resized.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *m_image);
    }
    *m_image = std::move(resized);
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
    Realize();
    return FromQRgb(m_image->pixel(x, y));
}

void CSurface::SetPixel(int x, int y, COLORREF colour)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    Realize();
    m_image->setPixel(x, y, ToQRgb(colour));
}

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
