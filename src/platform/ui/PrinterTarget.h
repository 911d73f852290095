#pragma once
// Platform-only: a DC aimed at a printer device. Drawing goes through the
// device's painter (only while a page is open); sizes and resolution are
// the printer's. When the DC lets go of the target without detaching
// (DeleteDC, or the DC destroyed while attached), the device is deleted
// with it, as deleting a printer DC deletes its handle.

#include "platform/ui/DcTarget.h"

class PrinterDevice;

class PrinterTarget final : public DcTarget {
public:
    explicit PrinterTarget(PrinterDevice* device);
    ~PrinterTarget() override;
    PrinterTarget(const PrinterTarget&) = delete;
    PrinterTarget& operator=(const PrinterTarget&) = delete;

    QImage* Image() override { return nullptr; }
    QPaintDevice* Device() override { return nullptr; }
    QPainter* HeldPainter() override;
    QRegion SystemClip() const override;
    QSize DeviceSize() const override;
    int DpiX() const override;
    int DpiY() const override;
    bool IsPrinter() const override { return true; }

    PrinterDevice* Printer() const { return m_device; }
    // The DC is detaching: the device stays for whoever holds its handle.
    void KeepDevice() { m_keepDevice = true; }

private:
    PrinterDevice* m_device;
    bool m_keepDevice = false;
};
