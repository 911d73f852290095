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

CSurface::CSurface() : m_image(std::make_unique<QImage>()) {}

CSurface::CSurface(int width, int height, COLORREF fill)
    : m_image(std::make_unique<QImage>(MakeImage(width, height, fill, 1))), m_width(std::max(width, 0)),
      m_height(std::max(height, 0))
{
}

CSurface::~CSurface() = default;

CSurface::CSurface(const CSurface& other)
    : m_image(std::make_unique<QImage>(*other.m_image)), m_width(other.m_width), m_height(other.m_height),
      m_ratio(other.m_ratio)
{
}

CSurface& CSurface::operator=(const CSurface& other)
{
    if (this != &other) {
        *m_image = *other.m_image;
        m_width = other.m_width;
        m_height = other.m_height;
        m_ratio = other.m_ratio;
    }
    return *this;
}

int CSurface::Width() const { return m_width; }
int CSurface::Height() const { return m_height; }

double CSurface::Ratio() const { return m_ratio; }

void CSurface::Resize(int width, int height, COLORREF fill)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height && !m_image->isNull())
        return;
    QImage resized = MakeImage(width, height, fill, Ratio());
    if (!m_image->isNull() && !resized.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *m_image);
    }
    *m_image = std::move(resized);
    m_width = width;
    m_height = height;
}

void CSurface::SetRatio(double ratio, COLORREF fill)
{
    if (ratio <= 0 || ratio == m_ratio)
        return;
    m_ratio = ratio;
    *m_image = MakeImage(m_width, m_height, fill, ratio);
}

void CSurface::Fill(COLORREF colour) { m_image->fill(ToQColor(colour)); }

COLORREF CSurface::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    const qreal ratio = Ratio();
    const QPoint device(ToDevicePixels(x, ratio), ToDevicePixels(y, ratio));
    return m_image->rect().contains(device) ? FromQRgb(m_image->pixel(device)) : 0;
}

void CSurface::SetPixel(int x, int y, COLORREF colour)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    const QRect device = ToDevicePixels(QRect(x, y, 1, 1), Ratio()).intersected(m_image->rect());
    for (int dy = device.top(); dy <= device.bottom(); ++dy)
        for (int dx = device.left(); dx <= device.right(); ++dx)
            m_image->setPixel(dx, dy, ToQRgb(colour));
}

QImage CSurface::LogicalImage() const
{
    if (Ratio() == 1)
        return *m_image;
    QImage logical = m_image->scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    logical.setDevicePixelRatio(1);
    return logical;
}

QImage& CSurface::Image() { return *m_image; }
const QImage& CSurface::Image() const { return *m_image; }
