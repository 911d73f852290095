/*
 * Answers a DC's questions about painter, size and resolution from its printer device, and in its
 * destructor deletes that device unless KeepDevice was called.
 */
#include "platform/ui/PrinterTarget.h"

#include "platform/ui/PrinterDevice.h"

PrinterTarget::PrinterTarget(PrinterDevice* device) : m_device(device) {}

PrinterTarget::~PrinterTarget()
{
    // Must precede DeleteHandle, which frees the device m_device points to.
    m_device->SetAttachedDC(nullptr);
    if (!m_keepDevice)
        PrinterDevice::DeleteHandle(m_device->Handle());
}

QPainter* PrinterTarget::HeldPainter() { return m_device->Painter(); }

QRegion PrinterTarget::SystemClip() const
{
    const QSize size = m_device->PageSize();
    return QRegion(0, 0, size.width(), size.height());
}

QSize PrinterTarget::DeviceSize() const { return m_device->PageSize(); }
int PrinterTarget::DpiX() const { return m_device->DpiX(); }
int PrinterTarget::DpiY() const { return m_device->DpiY(); }
