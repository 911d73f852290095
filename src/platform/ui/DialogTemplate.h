#pragma once
// Dialog templates described in code: the dialog's style, size (dialog
// units), caption and font, and its controls. A template is registered
// under the id the dialog's constructor names. The controls are made by
// class name: the standard control classes register their makers here;
// any other registered window class gives a plain CWnd.
//
// Dialog units: x units are a quarter of the dialog font's average
// character width, y units an eighth of its height.

#include "platform/core/CString.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

class CWnd;

struct DialogItemTemplate {
    CString className; // "BUTTON", "EDIT", "STATIC", "LISTBOX", ... or a registered class
    CString text;
    UINT id = 0;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    int x = 0; // dialog units
    int y = 0;
    int cx = 0;
    int cy = 0;
};

// A visible child control of `className` at (x, y) of size (cx, cy) in
// dialog units, with `style` added to WS_CHILD | WS_VISIBLE.
inline DialogItemTemplate DialogItem(const char* className, const char* text, UINT id, DWORD style, int x, int y,
                                     int cx, int cy)
{
    DialogItemTemplate item;
    item.className = className;
    item.text = text;
    item.id = id;
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

struct DialogTemplate {
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    DWORD exStyle = 0;
    int x = 0; // dialog units; relative to the owner's client area unless DS_ABSALIGN
    int y = 0;
    int cx = 0; // client size
    int cy = 0;
    CString caption;
    CString fontFace = "MS Sans Serif";
    int pointSize = 8;
    std::vector<DialogItemTemplate> items;
};

// Registers (or replaces) the template of a dialog id.
void RegisterDialogTemplate(UINT id, DialogTemplate dialogTemplate);
// The template of an id, or null.
const DialogTemplate* FindDialogTemplate(UINT id);

// The maker of the window object of a control class (case-insensitive).
using DialogControlFactory = std::function<std::unique_ptr<CWnd>()>;
void RegisterDialogControl(LPCTSTR className, DialogControlFactory factory);
// A new object for a control of this class; null when the class is
// neither a registered control nor a registered window class.
std::unique_ptr<CWnd> MakeDialogControl(LPCTSTR className);
