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
    : m_image(std::make_unique<QImage>(MakeImage(width, height, fill)))
{
}

CSurface::~CSurface() = default;

CSurface::CSurface(const CSurface& other) : m_image(std::make_unique<QImage>(*other.m_image)) {}

CSurface& CSurface::operator=(const CSurface& other)
{
    if (this != &other)
        *m_image = *other.m_image;
    return *this;
}

int CSurface::Width() const { return m_image->width(); }
int CSurface::Height() const { return m_image->height(); }

void CSurface::Resize(int width, int height, COLORREF fill)
{
    if (width == Width() && height == Height())
        return;
    QImage resized = MakeImage(width, height, fill);
    if (!m_image->isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *m_image);
    }
    *m_image = std::move(resized);
}

void CSurface::Fill(COLORREF colour) { m_image->fill(ToQColor(colour)); }

COLORREF CSurface::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    return FromQRgb(m_image->pixel(x, y));
}

void CSurface::SetPixel(int x, int y, COLORREF colour)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    m_image->setPixel(x, y, ToQRgb(colour));
}

QImage& CSurface::Image() { return *m_image; }
const QImage& CSurface::Image() const { return *m_image; }
