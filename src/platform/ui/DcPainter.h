#pragma once
// Platform-only: a QPainter opened for one drawing call of a DC, clipped to
// the DC's visible region and translated so that it takes logical
// coordinates. A painter the target holds open is saved and restored
// instead, so that nothing stays changed or open after the call.

#include "platform/ui/DcState.h"
#include "platform/ui/DcTarget.h"

#include <QPainter>
#include <QRegion>

#include <optional>

class CDC;

// Reaches the private parts of a CDC for the drawing code.
class DcAccess {
public:
    static DcState& State(const CDC& dc);
    static DcTarget* Target(const CDC& dc);
    // The clip in device pixels: the system's, cut by the application's.
    static QRegion DeviceClip(const CDC& dc);
    // Logical coordinates plus this give device pixels.
    static QPoint DeviceOffset(const CDC& dc);
};

class DcPainter {
public:
    explicit DcPainter(const CDC& dc);
    ~DcPainter();
    DcPainter(const DcPainter&) = delete;
    DcPainter& operator=(const DcPainter&) = delete;

    // False when the DC has no target or nothing of it is visible.
    explicit operator bool() const { return m_painter != nullptr; }
    QPainter* operator->() const { return m_painter; }
    QPainter& operator*() const { return *m_painter; }
    const QRegion& Clip() const { return m_clip; }
    // Ends the painting early, before pixels are changed directly.
    void Finish();
    QPoint Offset() const { return m_offset; }

private:
    std::optional<QPainter> m_own;
    QPainter* m_painter = nullptr;
    bool m_held = false;
    QRegion m_clip;
    QPoint m_offset;
};
