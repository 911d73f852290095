#pragma once
// Test support for the drawing layer: a Qt application for fonts and
// images, and device contexts aimed at a surface or at a painter with a
// printer's resolution.

#include "platform/ui/CDC.h"
#include "platform/ui/Surface.h"
#include "platform/testseam/TestSeam.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <memory>

namespace drawing_test {

inline void EnsureApplication()
{
    uitest::EnsureApplication("vt_platform_ui_tests");
}

// A DC drawing on a surface, as a window's DCs do.
class SurfaceDC : public CDC {
public:
    explicit SurfaceDC(CSurface& surface, POINT origin = {0, 0})
    {
        BindSurface(&surface, origin, QRegion(0, 0, surface.Width(), surface.Height()));
    }
    SurfaceDC(CSurface& surface, POINT origin, const QRegion& clip) { BindSurface(&surface, origin, clip); }
};

// A DC drawing through a painter held open on an image, with the
// resolution of a printer.
class PrinterLikeDC : public CDC {
public:
    PrinterLikeDC(int width, int height, int dpi)
        : m_image(width, height, QImage::Format_RGB32), m_painter(std::make_unique<QPainter>())
    {
        m_image.fill(Qt::white);
        m_painter->begin(&m_image);
        BindPainter(m_painter.get(), SIZE{width, height}, dpi, dpi, true);
    }
    ~PrinterLikeDC() override
    {
        Unbind();
        m_painter->end();
    }
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
};

} // namespace drawing_test
