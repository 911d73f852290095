#pragma once
// Platform-only: the printer behind a printer DC handle. It owns the Qt
// printer and the painter of its job and keeps where the job stands:
// StartDoc only names the document; the output (the PDF file, or the job
// at the printer) begins with the first StartPage, so a document without
// pages leaves nothing behind. A CDC attaches to the handle to draw
// (CDC::Attach); handles are registered, so a stale or foreign handle is
// simply not a printer.

#include "platform/core/CString.h"
#include "platform/ui/GdiTypes.h"

#include <QPainter>
#include <QPrinter>
#include <QSize>
#include <QString>

#include <memory>

class PrinterDevice {
public:
    // Registers a printer; the device lives until DeleteHandle (or until a
    // DC attached to it is deleted).
    static HDC CreateHandle(std::unique_ptr<QPrinter> printer);
    static PrinterDevice* FromHandle(HDC handle);
    // Ends an unfinished job unprinted and frees the device.
    static bool DeleteHandle(HDC handle);

    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    HDC Handle() { return &m_handle; }
    CDC* AttachedDC() const { return m_handle.dc; }
    void SetAttachedDC(CDC* dc) { m_handle.dc = dc; }

    // The painter DC drawing goes through: the job's while a page is open,
    // else one that is not active, so that drawing outside pages is lost.
    QPainter* Painter() { return m_state == State::InPage ? &m_painter : &m_idle; }
    // The printable area in device pixels and the resolution.
    QSize PageSize() const;
    int DpiX() const;
    int DpiY() const;

    // The job calls; each answers a positive number or SP_ERROR. An empty
    // `output` prints where the device was set up to.
    int StartDoc(const CString& docName, const CString& output);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    // The parts of a print command print into one document: from now on a
    // StartDoc while the document is open joins it (answering its job id)
    // and EndDoc leaves it open, until EndSharedDocument ends it.
    void ShareDocument() { m_shared = true; }
    int EndSharedDocument();

private:
    enum class State { Idle, Started, InPage, BetweenPages };
    explicit PrinterDevice(std::unique_ptr<QPrinter> printer);
    void Finish();

    HDC__ m_handle;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QPainter m_idle;
    State m_state = State::Idle;
    bool m_failed = false;
    bool m_shared = false;
    int m_jobId = 0;
    // The set-up a job's own output replaced, given back at its end.
    int m_savedFormat = 0;
    QString m_savedFile;
};
