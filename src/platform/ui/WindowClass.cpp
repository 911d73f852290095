/*
 * Keeps the window classes in one table keyed by name without regard to case, and hands out copies
 * of their records or pointers to their names. RegisterClass, FindWindowClass and
 * AfxRegisterWndClass put the framework's own classes in before they touch the table; the other
 * two entry points go through them first. Nothing here removes an entry, so a returned name
 * pointer stays good as long as the table does.
 */
#include "platform/ui/WindowClass.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/WinStyles.h"

#include <map>

namespace {

struct NoCase {
    bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
};

std::map<CString, WindowClassInfo, NoCase>& Classes()
{
    static std::map<CString, WindowClassInfo, NoCase> classes;
    return classes;
}

// The + 1 keeps colour index 0 apart from a null brush: 0 becomes 1.
HBRUSH SystemColourBrushValue(int colourIndex)
{
    // A class brush may name a system colour as its index + 1.
    return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(colourIndex + 1));
}

void RegisterFrameworkClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work, so that a registration coming back through RegisterClass from here
    // returns at once instead of recursing.
    done = true;
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    auto add = [](const char* name, UINT style, HCURSOR cursor, HBRUSH brush) {
        Classes()[name] = WindowClassInfo{name, style, cursor, brush, nullptr};
    };
    add(AFX_WND_CLASS, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow, nullptr);
    add(AFX_FRAME_CLASS, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow, SystemColourBrushValue(COLOR_WINDOW));
    add(AFX_DIALOG_CLASS, CS_DBLCLKS | CS_SAVEBITS, arrow, nullptr);
    // The standard controls, so that dialog templates and CreateEx can name them.
    RegisterControlClasses();
}

} // namespace

BOOL RegisterClass(const WNDCLASS* wndClass)
{
    RegisterFrameworkClasses();
    if (!wndClass || !wndClass->lpszClassName || !*wndClass->lpszClassName)
        return FALSE;
    const CString name = wndClass->lpszClassName;
    // The lookup ignores case: "afxwnd" is refused because "AfxWnd" is there.
    if (Classes().count(name))
        return FALSE;
    Classes()[name] = WindowClassInfo{name, wndClass->style, wndClass->hCursor, wndClass->hbrBackground,
                                      wndClass->hIcon};
    return TRUE;
}

BOOL AfxRegisterClass(const WNDCLASS* wndClass)
{
    // The framework accepts a class that is registered already.
    WNDCLASS existing;
    // The existing class stays as it is, even when the new attributes differ. A null record or
    // name falls through to RegisterClass, which refuses it.
    if (wndClass && wndClass->lpszClassName && GetClassInfo(nullptr, wndClass->lpszClassName, &existing))
        return TRUE;
    return RegisterClass(wndClass);
}

BOOL FindWindowClass(LPCTSTR className, WindowClassInfo& info)
{
    RegisterFrameworkClasses();
    if (!className)
        return FALSE;
    auto it = Classes().find(className);
    if (it == Classes().end())
        return FALSE;
    info = it->second;
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCTSTR className, WNDCLASS* wndClass)
{
    WindowClassInfo info;
    if (!wndClass || !FindWindowClass(className, info))
        return FALSE;
    *wndClass = WNDCLASS{};
    wndClass->style = info.style;
    wndClass->hCursor = info.cursor;
    wndClass->hbrBackground = info.background;
    wndClass->hIcon = info.icon;
    // Taken from the table's key, because the strings in info end with this call; the spelling is
    // the registered one, not the caller's.
    wndClass->lpszClassName = Classes().find(className)->first.GetString();
    return TRUE;
}

LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    RegisterFrameworkClasses();
    CString name;
    // The attributes make up the name, so equal ones find the same class: style 0x8 with null
    // handles gives "Afx:8:0:0:0".
    name.Format("Afx:%x:%lx:%lx:%lx", classStyle, static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(cursor)),
                static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(background)),
                static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(icon)));
    auto it = Classes().find(name);
    if (it == Classes().end())
        it = Classes().emplace(name, WindowClassInfo{name, classStyle, cursor, background, icon}).first;
    return it->first.GetString();
}
