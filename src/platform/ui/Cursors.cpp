/*
 * Turns cursor handles into Qt cursors and keeps the program's current cursor and wait depth.
 * LoadCursor yields shared handles, and SetCursor remembers one and applies it to the host of the
 * window concerned. The wait cursor is separate: it is Qt's override cursor, laid over whatever
 * SetCursor chose.
 */
#include "platform/ui/Cursors.h"

#include "platform/ui/IconData.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

#include <map>
#include <memory>

namespace {

struct StandardShape {
    WORD id;
    Qt::CursorShape shape;
};

// The ids are the values of the IDC_ constants; LoadCursor answers null for a standard id that has
// no row here.
constexpr StandardShape StandardShapes[] = {
    {32512, Qt::ArrowCursor},     {32513, Qt::IBeamCursor},      {32514, Qt::WaitCursor},
    {32515, Qt::CrossCursor},     {32516, Qt::UpArrowCursor},    {32642, Qt::SizeFDiagCursor},
    {32643, Qt::SizeBDiagCursor}, {32644, Qt::SizeHorCursor},    {32645, Qt::SizeVerCursor},
    {32646, Qt::SizeAllCursor},   {32648, Qt::ForbiddenCursor},  {32649, Qt::PointingHandCursor},
    {32650, Qt::BusyCursor},      {32651, Qt::WhatsThisCursor},
};

HCURSOR g_current = nullptr;
int g_waitDepth = 0;

// Made on first use and owned by the map, so the same id gives the same handle for the whole run.
HCURSOR StandardCursor(WORD id)
{
    static std::map<WORD, std::unique_ptr<HICON__>> cursors;
    auto& slot = cursors[id];
    if (!slot) {
        slot = std::make_unique<HICON__>();
        slot->standardCursor = id;
    }
    return slot.get();
}

QCursor ToQCursor(HCURSOR cursor)
{
    // A null handle hides the pointer, while an unknown id or an empty image falls back to the
    // arrow.
    if (!cursor)
        return QCursor(Qt::BlankCursor);
    if (cursor->standardCursor) {
        for (const StandardShape& s : StandardShapes)
            if (s.id == cursor->standardCursor)
                return QCursor(s.shape);
        return QCursor(Qt::ArrowCursor);
    }
    if (cursor->image.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(cursor->image), cursor->hotSpot.x(), cursor->hotSpot.y());
}

bool HaveGui()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name)
{
    // Cursors are found by number; a name given as a string yields null.
    if (!IS_INTRESOURCE(name))
        return nullptr;
    const WORD id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    if (!instance) {
        for (const StandardShape& s : StandardShapes)
            if (s.id == id)
                return StandardCursor(id);
        return nullptr;
    }
    return LoadCursorResource(id);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR previous = g_current;
    g_current = cursor;
    // The capturing window comes first, as it gets the pointer's messages wherever the pointer is.
    // With no such window the cursor is still remembered.
    const HWND over = WindowManager::capture ? WindowManager::capture : WindowManager::lastMouse;
    if (WindowState* s = StateOf(over); s && s->host)
        s->host->setCursor(ToQCursor(cursor));
    return previous;
}

HCURSOR GetCursor()
{
    return g_current;
}

void AfxBeginWaitCursor()
{
    // Only the outermost call touches Qt: Begin, Begin, End, End takes the depth through 1, 2, 1,
    // 0, with one override set and one restored.
    if (g_waitDepth++ == 0 && HaveGui())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void AfxEndWaitCursor()
{
    // A surplus End is ignored, so the depth never goes below zero.
    if (g_waitDepth == 0)
        return;
    if (--g_waitDepth == 0 && HaveGui())
        QGuiApplication::restoreOverrideCursor();
}

void AfxRestoreWaitCursor()
{
    // Replaces the override instead of stacking another, so the single restore in AfxEndWaitCursor
    // still matches.
    if (g_waitDepth > 0 && HaveGui())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}
