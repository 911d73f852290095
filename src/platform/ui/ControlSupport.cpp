/*
 * Carries the traffic between a control and the window that hears it, and lends controls their
 * font and line height. Notifications and colour questions both go through NotificationTarget. The
 * colour answer comes back in two parts, the colours set in the DC and the returned brush, so the
 * DC must be read after the message was sent.
 */
#include "platform/ui/ControlSupport.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

CWnd* NotificationTarget(const CWnd& control)
{
    CWnd* owner = control.GetOwner();
    // A control that is its own owner has no target, or its notifications would come back to
    // itself.
    return owner != &control ? owner : nullptr;
}

BOOL NotifyOwner(CWnd& control, WORD code)
{
    // The handle is copied first because the handler may destroy the control; after FALSE the
    // caller must not touch it.
    const HWND self = control.GetSafeHwnd();
    if (CWnd* target = NotificationTarget(control))
        target->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control.GetDlgCtrlID()), code),
                            reinterpret_cast<LPARAM>(self));
    return IsWindow(self);
}

HBRUSH QueryControlColors(CWnd& control, CDC& dc, UINT message)
{
    // Without a target the control's own default procedure answers with
    // the system colours.
    CWnd* target = NotificationTarget(control);
    CWnd& asked = target ? *target : control;
    return reinterpret_cast<HBRUSH>(asked.SendMessage(message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                      reinterpret_cast<LPARAM>(control.GetSafeHwnd())));
}

ControlColors QueryControlColorValues(CWnd& control, UINT message)
{
    // A memory DC only carries the answer: nothing is drawn, so nothing
    // is shown again (the colours are asked for while the control paints).
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const HBRUSH brush = QueryControlColors(control, dc, message);
    ControlColors colors;
    colors.text = dc.GetNearestColor(dc.GetTextColor());
    colors.background = dc.GetNearestColor(dc.GetBkColor());
    // The background colour stands in when there is no brush or it is not a solid one.
    colors.brush = colors.background;
    LOGBRUSH log{};
    if (CBrush* b = brush ? CBrush::FromHandle(brush) : nullptr; b && b->GetLogBrush(&log) && log.lbStyle == BS_SOLID)
        colors.brush = dc.GetNearestColor(log.lbColor);
    return colors;
}

ControlFontScope::ControlFontScope(CWnd& control, CDC& dc) : m_dc(dc)
{
    if (CFont* font = control.GetFont())
        m_previous = dc.SelectObject(font);
}

ControlFontScope::~ControlFontScope()
{
    // Without a font nothing was selected, so there is nothing to put back.
    if (m_previous)
        m_dc.SelectObject(m_previous);
}

int ControlLineHeight(CWnd& control)
{
    CClientDC dc(&control);
    // Declared after the DC and so destroyed before it: the old font goes back while the DC still
    // exists.
    ControlFontScope font(control, dc);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // At least 1, so that a line height can be divided by.
    return std::max<int>(1, metrics.tmHeight);
}

void UseControlClass(CREATESTRUCT& cs, const char* className)
{
    // The class must be registered before the window is created; a class name already set is kept.
    RegisterControlClasses();
    if (!cs.lpszClass)
        cs.lpszClass = className;
}
