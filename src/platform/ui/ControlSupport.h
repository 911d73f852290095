#pragma once
// What the standard controls share: their notifications to the owner, the
// control colour message, their font in a device context and the
// registration of their window classes.

#include "platform/ui/CDC.h"
#include "platform/ui/WinTypes.h"

class CWnd;

// Control window class names, as dialog templates name them.
inline constexpr const char* ButtonClassName = "Button";
inline constexpr const char* EditClassName = "Edit";
inline constexpr const char* ListBoxClassName = "ListBox";
inline constexpr const char* ComboBoxClassName = "ComboBox";
inline constexpr const char* ComboDropListClassName = "ComboLBox";
inline constexpr const char* StaticClassName = "Static";
inline constexpr const char* ProgressClassName = "msctls_progress32";
inline constexpr const char* RichEditClassName = "RichEdit20A";

// Registers the control window classes and their makers for dialog
// templates; later calls do nothing.
void RegisterControlClasses();
// Registers the control classes and makes className the window class of a
// control created without one.
void UseControlClass(CREATESTRUCT& cs, const char* className);

// The window that hears a control's notifications: its owner when one is
// set, else its parent (null for a control on its own).
CWnd* NotificationTarget(const CWnd& control);
// WM_COMMAND with the control's id and `code` and its handle, to the
// notification target. Returns FALSE when the control is gone afterwards.
BOOL NotifyOwner(CWnd& control, WORD code);

// Colours of a control: the notification target answers the control colour
// message (WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC, ...) by setting the text and
// background colours in `dc`; the brush it returns paints the background.
// A control without a target gets the system's colours.
HBRUSH QueryControlColors(CWnd& control, CDC& dc, UINT message);
// The colours asked for, as plain RGB values, without drawing anything.
struct ControlColors {
    COLORREF text = 0;
    COLORREF background = 0;
    COLORREF brush = 0;
};
ControlColors QueryControlColorValues(CWnd& control, UINT message);

// Selects the control's font (WM_GETFONT) into a DC for a scope.
class ControlFontScope {
public:
    ControlFontScope(CWnd& control, CDC& dc);
    ~ControlFontScope();
    ControlFontScope(const ControlFontScope&) = delete;
    ControlFontScope& operator=(const ControlFontScope&) = delete;

private:
    CDC& m_dc;
    CFont* m_previous = nullptr;
};

// The height of a line of text in the control's font.
int ControlLineHeight(CWnd& control);
