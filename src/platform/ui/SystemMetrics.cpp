/*
 * Answers questions about screen and window-frame sizes. Screen sizes are asked from Qt on each
 * call and so follow changes, while frame, icon and caption sizes are fixed numbers that do not
 * depend on the host desktop. Where there is no GUI application, fixed values stand in, so the
 * functions also work without one.
 */
#include "platform/ui/SystemMetrics.h"

#include "platform/ui/NonClient.h"
#include "platform/ui/Timers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

namespace {

QRect ScreenGeometry(bool available)
{
    // The cast gives null both without an application object and with a plain QCoreApplication,
    // which has no screens. The available area leaves out what the desktop keeps for itself, such
    // as a task bar.
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return QRect(0, 0, 800, 600);
    return available ? screen->availableGeometry() : screen->geometry();
}

CRect ToCRect(const QRect& r)
{
    // CRect's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
    // itself. A screen 800 wide at 0 must give 800 and not 799, hence x plus width.
    return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

} // namespace

std::vector<CRect> ScreenRects()
{
    std::vector<CRect> rects{ToCRect(ScreenGeometry(false))};
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen != primary)
                rects.push_back(ToCRect(screen->geometry()));
    }
    return rects;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN: return ScreenGeometry(false).width();
    case SM_CYSCREEN: return ScreenGeometry(false).height();
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED: return ScreenGeometry(true).width();
    case SM_CYFULLSCREEN:
    case SM_CYMAXIMIZED: return ScreenGeometry(true).height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return StandardScrollBarSize;
    case SM_CYCAPTION: return 18;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 19;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_MOUSEPRESENT: return 1;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_SWAPBUTTON: return 0;
    default: return 0;
    }
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle)
{
    if (!rect)
        return FALSE;
    // `rect` comes in as the wanted client area and is grown outward by the frame's thickness on
    // each side. A menu adds one row of SM_CYMENU, 19 pixels, to what the insets are worked out
    // from.
    const CRect insets = NonClientInsets(style, exStyle, menu ? GetSystemMetrics(SM_CYMENU) : 0, true, true);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu)
{
    return AdjustWindowRectEx(rect, style, menu, 0);
}

int WheelScrollLines()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const int lines = app ? QGuiApplication::styleHints()->wheelScrollLines() : 3;
    // A setting of zero or less would stop the wheel from scrolling, so it is replaced by 3.
    return lines > 0 ? lines : 3;
}
