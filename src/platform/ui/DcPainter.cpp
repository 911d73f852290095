/*
 * Opens a QPainter on whatever a DC draws on and sets it up for one drawing call. The clip and
 * offset are worked out first; then a painter held by the target is borrowed, or an own one is
 * opened on its device. If no step yields a painter, m_painter stays null and the object tests
 * false.
 */
#include "platform/ui/DcPainter.h"

#include "platform/ui/CDC.h"

DcState& DcAccess::State(const CDC& dc) { return *dc.m_state; }

DcTarget* DcAccess::Target(const CDC& dc) { return dc.m_target.get(); }

QRegion DcAccess::DeviceClip(const CDC& dc)
{
    DcTarget* target = dc.m_target.get();
    if (!target)
        return {};
    QRegion clip = target->SystemClip();
    // The application's clip is relative to the DC origin: with the origin at (10, 20), its corner
    // (0, 0) lands on device pixel (10, 20).
    if (dc.m_state->clip)
        clip &= dc.m_state->clip->translated(target->Origin());
    return clip;
}

QPoint DcAccess::DeviceOffset(const CDC& dc)
{
    DcTarget* target = dc.m_target.get();
    return target ? target->Origin() : QPoint();
}

DcPainter::DcPainter(const CDC& dc)
{
    DcTarget* target = DcAccess::Target(dc);
    if (!target)
        return;
    m_clip = DcAccess::DeviceClip(dc);
    m_offset = DcAccess::DeviceOffset(dc);
    if (m_clip.isEmpty())
        return;
    if (QPainter* held = target->HeldPainter()) {
        if (!held->isActive())
            return;
        m_painter = held;
        m_held = true;
        m_painter->save();
        m_painter->resetTransform();
    } else {
        QPaintDevice* device = target->Device();
        if (!device)
            return;
        m_own.emplace(device);
        if (!m_own->isActive()) {
            m_own.reset();
            return;
        }
        m_painter = &*m_own;
    }
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    // The clip is in device pixels, so it is set before the translation, which would otherwise
    // shift it a second time.
    m_painter->setClipRegion(m_clip);
    m_painter->translate(m_offset);
}

DcPainter::~DcPainter() { Finish(); }

void DcPainter::Finish()
{
    if (!m_painter)
        return;
    if (m_held)
        m_painter->restore();
    else
        m_own->end();
    // Cleared so that the destructor does nothing after an early Finish.
    m_painter = nullptr;
}
