/*
 * Draws labels, icons, rectangles and frames and answers the control's messages. The type bits of
 * the style, read through Kind(), decide what Paint does: shapes use system colours and return
 * early, while the other kinds first ask the owner for colours and a background brush. An icon
 * arrives by STM_SETICON or from the caption at WM_CREATE, and both ways end in ChangeIcon.
 */
#include "platform/ui/CStatic.h"

#include "platform/ui/ControlSupport.h"
#include "platform/ui/Messages.h"
#include "platform/ui/IconData.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowDC.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {

UINT TextFormat(DWORD style)
{
    UINT format = DT_EXPANDTABS;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT | DT_SINGLELINE; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
    }
    // DrawText centres vertically only on a single line. SS_SIMPLE with SS_CENTERIMAGE is
    // therefore centred, while SS_LEFT, which wraps, stays at the top.
    if ((style & SS_CENTERIMAGE) && (format & DT_SINGLELINE))
        format |= DT_VCENTER;
    return format;
}

bool IsTextKind(DWORD kind)
{
    return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP;
}

// The colour of the rectangle and frame kinds.
COLORREF ShapeColour(DWORD kind)
{
    switch (kind) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return GetSysColor(COLOR_WINDOWFRAME);
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return GetSysColor(COLOR_3DSHADOW);
    // The white kinds take the window background colour.
    default: return GetSysColor(COLOR_WINDOW);
    }
}

} // namespace

CStatic::CStatic() = default;

CStatic::~CStatic()
{
    // Destroyed before the base destructor runs, while messages still reach this class's
    // DefWindowProc.
    DestroyWindow();
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(StaticClassName, text, style, rect, parent, id);
}

BOOL CStatic::PreCreateWindow(CREATESTRUCT& cs)
{
    UseControlClass(cs, StaticClassName);
    return CWnd::PreCreateWindow(cs);
}

HICON CStatic::SetIcon(HICON icon)
{
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon), 0));
}

HICON CStatic::GetIcon() const
{
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, STM_GETICON, 0, 0));
}

HICON CStatic::ChangeIcon(HICON icon)
{
    const HICON previous = m_icon;
    m_icon = icon;
    // Only a real icon in an SS_ICON control without SS_CENTERIMAGE changes the size: a 32 by 32
    // icon makes the window 32 by 32 at its old place. The previous icon is handed back and not
    // destroyed.
    if (icon && Kind() == SS_ICON && !(GetStyle() & SS_CENTERIMAGE))
        SetWindowPos(nullptr, 0, 0, icon->image.width(), icon->image.height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
    return previous;
}

void CStatic::Paint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const DWORD kind = Kind();
    // Relies on the order of the SS_ values: the three filled rectangles come first and the three
    // frames follow, so one range test finds the shapes and SS_WHITERECT divides them.
    if (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) {
        const COLORREF colour = ShapeColour(kind);
        if (kind <= SS_WHITERECT)
            dc.FillSolidRect(&client, colour);
        else
            dc.Draw3dRect(&client, colour, colour);
        return;
    }
    ControlFontScope font(*this, dc);
    // Asked before any drawing, since the owner may set text colours on the DC as well as return a
    // brush.
    const HBRUSH brush = QueryControlColors(*this, dc, WM_CTLCOLORSTATIC);
    if (brush)
        dc.FillRect(&client, CBrush::FromHandle(brush));
    if (kind == SS_ICON) {
        if (m_icon) {
            // An icon of 32 in a width of 100 starts at 34. In a width of 20 it starts at -6, so
            // both sides are cut alike.
            const int x = (GetStyle() & SS_CENTERIMAGE) ? (client.Width() - m_icon->image.width()) / 2 : 0;
            const int y = (GetStyle() & SS_CENTERIMAGE) ? (client.Height() - m_icon->image.height()) / 2 : 0;
            dc.DrawIcon(x, y, m_icon);
        }
        return;
    }
    // A kind that is neither shape, icon nor text shows just the background.
    if (!IsTextKind(kind))
        return;
    CString text;
    GetWindowText(text);
    // Transparent, so that the brush painted above shows between the letters.
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    // Comes after the owner's answer, so the grey of a disabled label wins over the owner's text
    // colour.
    if (!IsWindowEnabled())
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc.DrawText(text, &client, TextFormat(GetStyle()));
    dc.SetBkMode(oldMode);
}

LRESULT CStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: LoadIconFromCaption(); return 0;
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return TRUE; // the paint covers the control
    // Without SS_NOTIFY the hit test turns the mouse away. NotifyIfAsked tests the style again,
    // which covers button messages sent straight to the window.
    case WM_NCHITTEST: return GetStyle() & SS_NOTIFY ? CWnd::DefWindowProc(message, wParam, lParam) : HTTRANSPARENT;
    case WM_LBUTTONDOWN: NotifyIfAsked(STN_CLICKED); return 0;
    case WM_LBUTTONDBLCLK: NotifyIfAsked(STN_DBLCLK); return 0;
    case WM_ENABLE: OnEnable(wParam != 0); return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETTEXT: return SetTextAndRepaint(message, wParam, lParam);
    case STM_SETICON: return reinterpret_cast<LRESULT>(ChangeIcon(reinterpret_cast<HICON>(wParam)));
    case STM_GETICON: return reinterpret_cast<LRESULT>(m_icon);
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

void CStatic::LoadIconFromCaption()
{
    if (Kind() != SS_ICON)
        return;
    CString name;
    GetWindowText(name);
    // "#101" loads icon 101. A lone "#" is too short to count, and a number without an icon leaves
    // the control unchanged.
    if (name.GetLength() > 1 && name[0] == '#')
        if (const HICON icon = LoadIconResource(static_cast<UINT>(std::atoi(name.GetString() + 1))))
            ChangeIcon(icon);
}

void CStatic::NotifyIfAsked(UINT code)
{
    if (GetStyle() & SS_NOTIFY)
        NotifyOwner(*this, code);
}

void CStatic::OnEnable(bool enabled)
{
    // The owner may destroy the control in its handler; a false result ends the method before the
    // window is used again.
    if (GetStyle() & SS_NOTIFY)
        if (!NotifyOwner(*this, enabled ? STN_ENABLE : STN_DISABLE))
            return;
    Invalidate();
}

LRESULT CStatic::SetTextAndRepaint(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class stores the new text first, so the repaint draws it and not the old one.
    const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
    Invalidate();
    return result;
}
