#pragma once
// Platform-only: what a DC draws on. A surface of a window, the bitmap
// selected into a memory DC, or a painter someone else holds open.

#include "platform/ui/GdiTypes.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

class CSurface;
class QPainter;
class QPaintDevice;

class DcTarget {
public:
    virtual ~DcTarget() = default;
    // The image drawn on, when the target is one (pixel operations need it).
    virtual QImage* Image() = 0;
    // The device to open a painter on, when no painter is held.
    virtual QPaintDevice* Device() { return Image(); }
    // A painter held open by the owner of the target, else null.
    virtual QPainter* HeldPainter() { return nullptr; }
    // Device pixel of the DC's logical origin.
    virtual QPoint Origin() const { return {}; }
    // Where the target may be drawn on, in device pixels.
    virtual QRegion SystemClip() const = 0;
    virtual QSize DeviceSize() const = 0;
    virtual int DpiX() const { return 96; }
    virtual int DpiY() const { return 96; }
    virtual bool IsPrinter() const { return false; }
};

class SurfaceTarget final : public DcTarget {
public:
    SurfaceTarget(CSurface* surface, QPoint origin, QRegion clip)
        : m_surface(surface), m_origin(origin), m_clip(std::move(clip))
    {
    }
    QImage* Image() override;
    QPoint Origin() const override { return m_origin; }
    QRegion SystemClip() const override;
    QSize DeviceSize() const override;

private:
    CSurface* m_surface;
    QPoint m_origin;
    QRegion m_clip;
};

// A memory DC draws into its selected bitmap; it takes the resolution of
// the DC it was made compatible with.
class BitmapTarget final : public DcTarget {
public:
    BitmapTarget(HBITMAP bitmap, int dpiX, int dpiY) : m_bitmap(bitmap), m_dpiX(dpiX), m_dpiY(dpiY) {}
    QImage* Image() override;
    QRegion SystemClip() const override;
    QSize DeviceSize() const override;
    int DpiX() const override { return m_dpiX; }
    int DpiY() const override { return m_dpiY; }
    void SetBitmap(HBITMAP bitmap) { m_bitmap = bitmap; }

private:
    HBITMAP m_bitmap;
    int m_dpiX;
    int m_dpiY;
};

class PainterTarget final : public DcTarget {
public:
    PainterTarget(QPainter* painter, QSize size, int dpiX, int dpiY, bool printer)
        : m_painter(painter), m_size(size), m_dpiX(dpiX), m_dpiY(dpiY), m_printer(printer)
    {
    }
    QImage* Image() override;
    QPaintDevice* Device() override;
    QPainter* HeldPainter() override { return m_painter; }
    QRegion SystemClip() const override { return QRegion(0, 0, m_size.width(), m_size.height()); }
    QSize DeviceSize() const override { return m_size; }
    int DpiX() const override { return m_dpiX; }
    int DpiY() const override { return m_dpiY; }
    bool IsPrinter() const override { return m_printer; }

private:
    QPainter* m_painter;
    QSize m_size;
    int m_dpiX;
    int m_dpiY;
    bool m_printer;
};
