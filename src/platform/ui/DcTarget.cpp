/*
 * Answers, for the kinds of DC target, which image is drawn on, how large it is and where drawing
 * may go. A missing surface, bitmap or painter gives a null image.
 */
#include "platform/ui/DcTarget.h"

#include "platform/ui/GdiObjectData.h"
#include "platform/ui/Surface.h"

#include <QPainter>

QImage* SurfaceTarget::Image() { return m_surface ? &m_surface->Image() : nullptr; }

QRegion SurfaceTarget::SystemClip() const
{
    if (!m_surface)
        return {};
    // Cut to the surface, so a window reaching past its edge cannot draw outside it.
    return m_clip.intersected(QRect(0, 0, m_surface->Width(), m_surface->Height()));
}

QSize SurfaceTarget::DeviceSize() const
{
    return m_surface ? QSize(m_surface->Width(), m_surface->Height()) : QSize();
}

QImage* BitmapTarget::Image()
{
    BitmapData* data = gdi::As<BitmapData>(m_bitmap);
    return data ? &data->surface.Image() : nullptr;
}

QRegion BitmapTarget::SystemClip() const
{
    // Without a bitmap the size is invalid and the region empty, so DcPainter opens nothing.
    const QSize size = DeviceSize();
    return QRegion(0, 0, size.width(), size.height());
}

QSize BitmapTarget::DeviceSize() const
{
    const BitmapData* data = gdi::As<BitmapData>(m_bitmap);
    return data ? QSize(data->surface.Width(), data->surface.Height()) : QSize();
}

QImage* PainterTarget::Image()
{
    QPaintDevice* device = Device();
    // The cast holds only for image devices; others, such as a printer, give null.
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

QPaintDevice* PainterTarget::Device() { return m_painter ? m_painter->device() : nullptr; }
